#include "tools/quenby-sample/BookValue.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long kNewRulesFrom = 20070401;  // the new methods and the five-year write-off
constexpr long k200PercentFrom = 20120401;

int MonthIndex(int year, int month) { return year * 12 + month - 1; }

// Rates in thousandths.
double OldStraightRate(int life) { return std::floor(1000.0 / life); }
double NewStraightRate(int life) { return std::ceil(1000.0 / life); }
double OldDecliningRate(int life) { return std::round(1000.0 * (1.0 - std::pow(0.1, 1.0 / life))); }
double NewDecliningRate(int life, const Ymd& acquired) {
  const double percent = acquired.Number() >= k200PercentFrom ? 2000.0 : 2500.0;
  return std::min(1000.0, std::round(percent / life));
}

struct Asset {
  int method;
  int life;
  Ymd acquired;
  double cost;
  int residualPercent;
  double limit;  // where the old methods stop, whole yen
  double floor;  // what the new methods and the five-year write-off keep: 1 yen or nothing
};

// One business year of an old-method asset: down to its limit, then, from the new rules on,
// the limit over five years.
double OldMethodAmount(const Asset& a, double book, int months, const Ymd& start) {
  if (a.limit > 0 && start.Number() >= kNewRulesFrom && book <= a.limit) {
    // A fifth each year, rounded up so that the fifth year ends at the floor.
    return std::min(std::ceil((a.limit - a.floor) / 5), book - a.floor);
  }
  const double base = a.method == 2
                          ? a.cost * (100 - a.residualPercent) / 100 * OldStraightRate(a.life)
                          : book * OldDecliningRate(a.life);
  return std::min(std::floor(base / 1000 * months / 12), book - a.limit);
}

double NewMethodAmount(const Asset& a, double book, int months) {
  const double base = a.method == 2 ? a.cost * NewStraightRate(a.life)
                                    : book * NewDecliningRate(a.life, a.acquired);
  return std::min(std::floor(base / 1000 * months / 12), book - a.floor);
}

}  // namespace

double BookValueAt(int method, int life, Ymd acquired, double cost, double residual,
                   int residualPercent, int limitPercent, Ymd yearStart) {
  const bool depreciated = method == 1 || method == 2 || method == 3 || method == 5;
  if (!depreciated || life <= 0 || acquired.IsEmpty() || !(acquired < yearStart)) return cost;
  const double limit = std::floor(cost * limitPercent / 100);
  const Asset a{method, life, acquired, cost, residualPercent, limit, limit > 0 ? 1.0 : 0.0};
  const bool oldMethod = acquired.Number() < kNewRulesFrom;
  Ymd first{acquired.year, yearStart.month, yearStart.day};
  if (acquired < first) first.year -= 1;
  double book = cost;
  for (Ymd start = first; start < yearStart; ++start.year) {
    const int months = start == first ? MonthIndex(start.year + 1, start.month) -
                                            MonthIndex(acquired.year, acquired.month)
                                      : 12;
    double amount = 0;
    if (method == 3) {
      amount = std::min(std::floor(cost * months / life), book);
    } else if (method == 5) {
      amount = std::min(std::floor((cost - residual) * months / life), book - residual);
    } else if (oldMethod) {
      amount = OldMethodAmount(a, book, months, start);
    } else {
      amount = NewMethodAmount(a, book, months);
    }
    book -= std::max(amount, 0.0);
  }
  return book;
}
