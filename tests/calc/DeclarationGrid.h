#pragma once
#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

// What the exact models of the fixed-asset-tax values share: the declaration windows of a
// business year, the months and years an asset is counted with, and a generator of the grid
// of assets and years they are checked over.
namespace declaration_grid {

// A declaration year Y (a Heisei year) declares the acquisitions of January 2 of the year
// before to January 1 of Y.
struct Window {
  int nendo = 0;
  int from = 0;
  int to = 0;
};

inline Window WindowOf(int nendo) {
  return {nendo, nendo * 10000 + 19870102, nendo * 10000 + 19880101};
}

// The declaration year a business year serves: the Heisei year of its end, or the year after
// when the business year starts and ends in the same year.
inline Window ServedBy(int from, int to) {
  const int start = from / 10000 - 1988;
  const int end = to / 10000 - 1988;
  return WindowOf(start < end ? end : end + 1);
}

// Months of the first declaration year: from the acquisition month to December; one for an
// acquisition on 1 January.
inline int FirstYearMonths(int ymd) { return ymd % 10000 == 101 ? 1 : 13 - ymd / 100 % 100; }

// Declaration years an asset acquired before the window has been held, counting the first:
// one more for an acquisition on 1 January; 0 inside the window, -1 after it.
inline int YearsHeld(int acquired, const Window& w) {
  if (acquired > w.to) return -1;
  if (acquired >= w.from) return 0;
  return w.from / 10000 - acquired / 10000 + 1 + (acquired % 10000 == 101 ? 1 : 0);
}

// Business years of twelve months from April and from January.
struct BusinessYear {
  int from, to;
};
inline std::vector<BusinessYear> BusinessYears() {
  return {{20040401, 20050331}, {20050401, 20060331}, {20060401, 20070331}, {20070401, 20080331},
          {20080401, 20090331}, {20090401, 20100331}, {20100401, 20110331}, {20110401, 20120331},
          {20120401, 20130331}, {20130401, 20140331}, {20140401, 20150331}, {20150401, 20160331},
          {20060101, 20061231}, {20070101, 20071231}, {20080101, 20081231}, {20100101, 20101231},
          {20130101, 20131231}, {20160101, 20161231}};
}

class Grid {
 public:
  explicit Grid(unsigned seed) : rng_(seed) {}

  int Int(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }
  bool Chance(int percent) { return Int(1, 100) <= percent; }
  int Pick(std::initializer_list<int> values) {
    return *(values.begin() + Int(0, static_cast<int>(values.size()) - 1));
  }

  // Round costs meet whole-yen values most often; a few odd and half-yen ones.
  double Cost() {
    if (Chance(15)) return Int(1, 5000000) + (Chance(30) ? 0.5 : 0.0);
    return Pick({100000,  120000,  150000,  180000,  200000,  240000,  250000,  300000,
                 360000,  400000,  480000,  500000,  600000,  720000,  750000,  800000,
                 1000000, 1200000, 1500000, 2000000, 2400000, 3000000, 5000000, 10000000});
  }
  // A value given by hand: half a cost, or any whole amount.
  double Given() { return Chance(50) ? std::floor(Cost() / 2) : Int(1, 2000000); }

  // A useful life of the tables, now and then 0 or one beyond them.
  int Life() {
    if (Chance(3)) return Pick({0, 100, 101});
    return Pick({2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 17, 20, 22, 25, 31, 38, 40, 47, 50, 60});
  }

  // An acquisition date up to fifteen years before the window of the year, inside the
  // window, or after it within the business year; 1 January now and then.
  int Acquired(const Window& w, int periodTo) {
    for (;;) {
      const int year = w.from / 10000 - Int(-1, 15);
      const int ymd =
          Chance(8) ? year * 10000 + 101 : year * 10000 + Int(1, 12) * 100 + Pick({1, 2, 10, 28});
      if (ymd <= periodTo && ymd >= 19890108) return ymd;
    }
  }

 private:
  std::mt19937 rng_;
};

}  // namespace declaration_grid
