// The fixed-asset-tax values of fixed assets against an exact model: every value is the
// declared cost times its rates, rounded once on the exact fraction. A grid of generated
// assets covers both methods, the rules before 2007 and the 2007 rules, the classes of the
// year (increase, held), given values, the client's rounding kinds, lives, acquisition dates
// and business years.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DeclarationGrid.h"
#include "ExactFraction.h"
#include "SisanCalcFixture.h"
#include "calc/RateTables.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;
using exact_model::Fraction;
using exact_model::Truncated;
using namespace declaration_grid;

// What the model reads: the record after the run (its inputs) and the client.
struct Asset {
  // The record as it stands after CalcAll: the model reads its inputs, including the given values
  // and their kubun flags, back from it.
  SisanData d;
  bool kojin = false;
  bool rules2007 = false;  // ShokyakuSisanCalcH19
  // The client's rounding kind, passed to RoundingOfKind for the 5 % floor in Limit; the grid
  // draws 1 to 3.
  int hasuuZanzon = 1;
};

// Builds the four expected values of a record from the exact fractions, rounding each value once
// at its end rather than year by year.
class TaxModel {
 public:
  // Holds references to the Asset, so the Asset must outlive the model. The rates are looked up
  // once by life; m_ is the first year's months and n_ the years held up to the current window.
  TaxModel(const Asset& a, const Window& current)
      : a_(a),
        d_(a.d),
        current_(current),
        before_(WindowOf(current.nendo - 1)),
        c_(d_.SinkokuSyutokukakaku),
        life_(d_.TaiyouNennsuu),
        acquired_(d_.SyutokuNengappi.YMD),
        m_(FirstYearMonths(acquired_)),
        n_(YearsHeld(acquired_, current)),
        kyu_(CSisanRateTables::GetKyuTeirituShoukyakuritu(life_)),
        q1_(CSisanRateTables::GetZanzonrituSyonendo(life_)),
        q_(CSisanRateTables::GetZanzonritu(life_)),
        teiritu_(CSisanRateTables::GetTeirituShoukyakuritu(life_, d_.SyutokuNengappi, 0, 0)),
        kaiteiRate_(CSisanRateTables::GetKaiteiShoukyakuritu(life_, d_.SyutokuNengappi, 0, 0)),
        hosyou_(CSisanRateTables::GetHosyouritu(life_, d_.SyutokuNengappi, 0, 0)) {}

  // The current year's value. A given current value wins outright. Otherwise, with n_ = 3 for
  // example, it is cost x q1/1000 x (q/1000)^2, rounded once, and never below the 5 % limit.
  double Hyouka() const {
    const int k = ClassNow();
    if (!Valued(k)) return 0;
    if (d_.ToukiHyoukaInputKubun == 1) return Life(d_.ToukiHyoukaInputKingaku);
    double v = 0;
    // An asset of the year starts from its cost. An individual's asset with a given opening book
    // value and a given previous value starts from that previous value instead.
    if (k == 3 && !(KojinGiven() && d_.ZenHyoukaInputKubun == 1)) {
      v = Truncated(c_, q1_, 1000);
    } else if (d_.ZenHyoukaInputKubun == 1) {
      v = Truncated(d_.ZenHyoukaInputKingaku, q_, 1000);
    } else {
      v = Fraction(c_).Times(q1_, 1000).Times(q_, 1000, n_ - 1).Round();
    }
    return Life(std::max(v, Limit()));
  }

  // The exponent is 0 for an asset acquired in the previous window, whose value is cost x q1 only.
  double HyoukaZenki() const {
    const int k = ClassBefore();
    if (!Valued(k)) return 0;
    if (d_.ZenHyoukaInputKubun == 1) return Life(d_.ZenHyoukaInputKingaku);
    const double v = Fraction(c_).Times(q1_, 1000).Times(q_, 1000, k == 1 ? n_ - 2 : 0).Round();
    return Life(std::max(v, Limit()));
  }

  // Before the 2007 rules, the book value is the first-year amount, then (1 - kyu) for each
  // further year held.
  double Choubo() const {
    const int k = ClassNow();
    if (!Valued(k)) return 0;
    if (Rules2007(current_.nendo)) return Life(Choubo2007(k, false));
    if (d_.ToukiChouboInputKubun == 1) return Life(d_.ToukiChouboInputKingaku);
    double v = 0;
    if (k == 3) {
      const bool fromZen = KojinGiven() && d_.ZenChouboInputKubun == 1;
      v = FirstYear(fromZen ? d_.ZenChouboInputKingaku : c_, kyu_).Round();
    } else if (d_.ZenChouboInputKubun == 1) {
      v = Truncated(d_.ZenChouboInputKingaku, q_, 1000);
    } else {
      v = FirstYear(c_, kyu_).Times(1000 - kyu_, 1000, n_ - 1).Round();
    }
    return Life(std::max(v, Limit()));
  }

  double ChouboZenki() const {
    const int k = ClassBefore();
    if (!Valued(k)) return 0;
    if (Rules2007(before_.nendo)) return Life(Choubo2007(k, true));
    if (d_.ZenChouboInputKubun == 1) return Life(d_.ZenChouboInputKingaku);
    const double v = FirstYear(c_, kyu_).Times(1000 - kyu_, 1000, k == 1 ? n_ - 2 : 0).Round();
    return Life(std::max(v, Limit()));
  }

 private:
  bool IsNew() const { return acquired_ >= 20070401; }
  bool KojinGiven() const { return a_.kojin && d_.KisyuchoubokakakuInputKubun == 1; }
  // Method 3, a life over 100, and classes 0 and 1-less years all give 0 through the callers.
  bool Valued(int k) const {
    const bool method = d_.ShoukyakuHouhou == 1 || d_.ShoukyakuHouhou == 2;
    return method && life_ <= 100 && (k == 1 || k == 3);
  }
  double Life(double value) const { return life_ == 0 ? 0 : value; }
  // From nendo 21 the 2007 rules cover every asset; in nendo 20 they cover only assets acquired
  // from 2007-04-01.
  bool Rules2007(int nendo) const {
    return a_.rules2007 && (nendo > 20 || (nendo == 20 && IsNew()));
  }

  // The class is 0 when the asset is acquired after the window, 3 when it is acquired inside it,
  // and 1 when it is acquired before it.
  int ClassNow() const {
    if (acquired_ > current_.to) return 0;
    return acquired_ >= current_.from ? 3 : 1;
  }
  int ClassBefore() const {
    if (acquired_ >= current_.from) return 0;
    return acquired_ >= before_.from ? 3 : 1;
  }
  // amount x (1 - rate x m / 12), the rate per mille.
  Fraction FirstYear(double amount, int rate) const {
    // At a rate of 250 and m_ = 6, the factor is (12000 - 1500) / 12000 = 0.875.
    return Fraction(amount).Times(12000 - rate * m_, 12000);
  }
  double Limit() const {
    const double limit =
        Fraction(c_).Times(5, 100).Round(exact_model::RoundingOfKind(a_.hasuuZanzon));
    return limit > 0 ? limit : 0;
  }

  double Guarantee() const { return Truncated(c_, hosyou_, 100000); }
  // The revised acquisition cost is found by starting at the book value after the first year and
  // stepping a whole year at a time while book x rate still reaches the guarantee. It is the first
  // book value whose year falls below it. It is 0 if the roll reaches 0 or 1 yen first.
  double Kaitei() const {
    Fraction book(c_ - Fraction(c_).Times(teiritu_ * m_, 12000).Round());
    const double guarantee = Guarantee();
    for (Fraction x = Fraction(book).Times(teiritu_, 1000); x.AtLeast(guarantee);
         x = Fraction(book).Times(teiritu_, 1000)) {
      book.Times(1000 - teiritu_, 1000);
      if (x.AtMost(0) || book.AtMost(1)) return 0;
    }
    return book.Round();
  }
  // Always truncated, unlike Limit, which follows the client's rounding kind.
  double FivePercent() const { return Truncated(c_, 5, 100); }

  // The book value by the 2007 rules (a memorandum value of one yen).
  double Choubo2007(int k, bool zenki) const {
    // Under the 2007 rules the book value keeps a memorandum yen, so computed values are floored
    // at 1.
    auto yen = [](double v) { return std::max(v, 1.0); };
    const int r = IsNew() ? teiritu_ : kyu_;
    const int years = zenki ? n_ - 2 : n_ - 1;
    const int nendo = zenki ? before_.nendo : current_.nendo;
    const int givenKubun = zenki ? d_.ZenChouboInputKubun : d_.ToukiChouboInputKubun;
    // A given value is returned as it is, without the 1 yen floor.
    if (givenKubun == 1) return zenki ? d_.ZenChouboInputKingaku : d_.ToukiChouboInputKingaku;
    if (k == 3) {
      const bool fromZen = KojinGiven() && d_.ZenChouboInputKubun == 1;
      return yen(FirstYear(fromZen ? d_.ZenChouboInputKingaku : c_, zenki ? r : teiritu_).Round());
    }
    // A given previous book value steps one year on. A new asset takes the rate while it is above
    // the revised cost, and the revised amount once it is not. An old asset takes q down to the 5
    // % limit, then one fifth of (5 % - 1) a year; at 5 % = 50,000 that is 49,999 x 12 / 60 =
    // 9,999.
    if (d_.ZenChouboInputKubun == 1) {
      const double v = d_.ZenChouboInputKingaku;
      if (IsNew()) {
        const double kaitei = Kaitei();
        if (v > kaitei) return yen(Truncated(v, 1000 - teiritu_, 1000));
        return yen(v - Truncated(kaitei, kaiteiRate_, 1000));
      }
      const double x = FivePercent();
      if (v > x) return std::max(Truncated(v, q_, 1000), Limit());
      return yen(v - Truncated(x - 1, 12, 60));
    }
    // The year of the switch is the first year whose rounded amount a - b falls below the
    // guarantee. From then on, each remaining year subtracts the revised cost x the revised rate.
    if (IsNew()) {
      for (int i = 0; i < years; ++i) {
        const double a = FirstYear(c_, r).Times(1000 - r, 1000, i).Round();
        const double b = FirstYear(c_, r).Times(1000 - r, 1000, i + 1).Round();
        if (Guarantee() > a - b) {
          double value = a;
          for (int j = i; j < years; ++j) value -= Truncated(Kaitei(), kaiteiRate_, 1000);
          return yen(value);
        }
      }
      // When years is negative, max keeps the exponent at 0.
      return yen(FirstYear(c_, r).Times(1000 - r, 1000, std::max(years, 0)).Round());
    }
    // Once an old asset's value reaches 5 %, it loses one fifth of (5 % - 1) for each year counted
    // from nendo 20. That count is capped by the years left.
    const double x = FivePercent();
    double value = FirstYear(c_, r).Round();
    for (int i = 0; i < years; ++i) {
      value = FirstYear(c_, r).Times(1000 - r, 1000, i + 1).Round();
      if (value <= x) {
        if (i + 1 == years) return x;
        const int t = std::min(nendo - 20, years - i - 1);
        return yen(x - t * Truncated(x - 1, 12, 60));
      }
    }
    return value;
  }

  const Asset& a_;
  const SisanData& d_;
  Window current_, before_;
  double c_;
  int life_, acquired_, m_, n_;
  int kyu_, q1_, q_, teiritu_, kaiteiRate_, hosyou_;
};

TEST(SisanCalcTaxValuesExact, GridAgainstTheExactModel) {
  // An old asset that never reaches 5 % keeps its rolled value with no floor.
  Grid grid(20070401);
  int values = 0;
  int differences = 0;
  for (const BusinessYear& year : BusinessYears()) {
    Period period;
    period.from = year.from;
    period.to = year.to;
    SisanCalcEnv env(period);
    const Window window = ServedBy(year.from, year.to);
    ASSERT_EQ(env.calc.GetNendo().SikokuKaishiYMD, window.from);
    // There are 160 assets for each business year, giving 640 compared values.
    for (int i = 0; i < 160; ++i) {
      Asset a;
      a.kojin = grid.Chance(30);
      a.rules2007 = grid.Chance(50);
      a.hasuuZanzon = grid.Int(1, 3);
      // The client settings are written before env.Asset, so each asset is calculated under its
      // own client.
      env.Kanyosaki().HojinKojinKubun = a.kojin ? 2 : 1;
      env.Kanyosaki().ShokyakuSisanCalcH19 = a.rules2007 ? 1 : 0;
      env.Kanyosaki().HasuuZanzon = a.hasuuZanzon;

      const double cost = grid.Cost();
      const int life = grid.Life();
      SisanData& d = a.d;
      // The grid gives method 1 or 2 nine times in ten. Method 3 must come out as 0 in all four
      // values.
      d = env.Asset(grid.Chance(90) ? grid.Int(1, 2) : 3, grid.Acquired(window, year.to), cost,
                    life);
      d.TiikiNaibuCode = "001";
      // The opening book value is half the cost; under the model it counts only where
      // KisyuchoubokakakuInputKubun is set.
      d.Kisyuchoubokakaku = std::floor(cost / 2);
      d.ShoukyakuSyutokugakuInput = 1;
      d.ShoukyakuSyutokugaku = cost;
      d.KisyuchoubokakakuInputKubun = a.kojin && grid.Chance(30);
      // Each given value is set one time in seven or so (a 15 % chance), with an amount drawn from
      // the grid.
      auto given = [&](int* kubun, double* amount) {
        *kubun = grid.Chance(15);
        *amount = grid.Given();
      };
      given(&d.ZenChouboInputKubun, &d.ZenChouboInputKingaku);
      given(&d.ZenHyoukaInputKubun, &d.ZenHyoukaInputKingaku);
      given(&d.ToukiChouboInputKubun, &d.ToukiChouboInputKingaku);
      given(&d.ToukiHyoukaInputKubun, &d.ToukiHyoukaInputKingaku);

      env.calc.CalcAll(&d);
      // The model is built only after the run, from the same record the run filled.
      const TaxModel model(a, window);
      const double expected[] = {model.Hyouka(), model.HyoukaZenki(), model.Choubo(),
                                 model.ChouboZenki()};
      const double actual[] = {d.ToukiHyoukagaku, d.ZenHyoukagaku, d.ToukiChouboKagaku,
                               d.ZenChouboKagaku};
      const char* names[] = {"ToukiHyoukagaku", "ZenHyoukagaku", "ToukiChouboKagaku",
                             "ZenChouboKagaku"};
      for (int v = 0; v < 4; ++v) {
        ++values;
        if (expected[v] == actual[v]) continue;
        // Every difference is counted, but only the first 10 are reported with their period,
        // method, acquisition date, cost, life and rules.
        if (++differences <= 10) {
          ADD_FAILURE() << names[v] << " " << actual[v] << ", exact " << expected[v] << ": period "
                        << year.from << ", method " << d.ShoukyakuHouhou << ", acquired "
                        << d.SyutokuNengappi.YMD << ", cost " << cost << ", life " << life
                        << ", 2007 rules " << a.rules2007;
        }
      }
    }
  }
  EXPECT_EQ(differences, 0) << "of " << values << " values";
  // At 640 values a business year, this needs more than 15 business years, so a shrunken year list
  // fails here.
  EXPECT_GT(values, 10000);
}

}  // namespace
