#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SisanCalcFixture.h"
#include "calc/SisanYearRoll.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

// Business years of the fixture's corporation: April to March, rounding down.
constexpr int kYearFrom = 20130401;

// The figures of one business year, or of each year of a span of years.
struct YearRow {
  int from;  // the calendar year the business year begins in
  int to;    // the last year of the span (as `from` for one year)
  int rate;  // Shoukyakuritu, per mille
  double booked;
  double closing;  // KimatuChouboKagaku
};

struct LifeCase {
  std::string name;
  int houhou;
  int syutoku;
  double cost;
  int life;
  std::vector<YearRow> years;  // every year from the acquisition on, in order
};

// The statutory rates the expectations below are worked from (per mille; guarantee rates per
// hundred thousand):
// - new straight line, life 3: 1/3 -> 0.334; life 50: 0.020;
// - 250 % declining balance, life 8: 0.313, revised 0.334, guarantee 0.05111; life 3: 0.833,
//   revised 1.000, guarantee 0.02789;
// - 200 % declining balance, life 10: 0.200, revised 0.250, guarantee 0.06552;
// - old straight line, life 5: 0.200 of the cost less its 10 % residual value;
// - old declining balance, life 4: 0.438.
// Amounts are rounded down each year. The first year counts the months from the month of
// acquisition. The new methods stop at 1 yen. The old ones stop at 5 % of the cost and, from
// the first business year under the 2007 rules, write 5 % less 1 yen off over 60 months.
std::vector<LifeCase> Lives() {
  return {
      // 1,000,000 x 0.334 x 8/12 = 222,666.67; then 334,000 a year; the fourth year takes
      // what is left above 1 yen.
      {"new straight line",
       2,
       20130820,
       1000000,
       3,
       {{2013, 2013, 334, 222666, 777334},
        {2014, 2014, 334, 334000, 443334},
        {2015, 2015, 334, 334000, 109334},
        {2016, 2016, 334, 109333, 1},
        {2017, 2019, 334, 0, 1}}},
      // A building: 30,000,000 x 0.020 = 600,000 a year for fifty years.
      {"new straight line, fifty years",
       2,
       20080401,
       30000000,
       50,
       {{2008, 2056, 20, 600000, -1}, {2057, 2057, 20, 599999, 1}, {2058, 2059, 20, 0, 1}}},
      // The guarantee amount is 1,000,000 x 0.05111 = 51,110. In 2014 the amount before
      // adjustment, 113,118 x 0.313 = 35,405, falls below it: from then on the revised rate
      // applies to the revised cost 113,118, the book value at the start of 2014.
      {"250 % declining balance",
       1,
       20080615,
       1000000,
       8,
       {{2008, 2008, 313, 260833, 739167},
        {2009, 2009, 313, 231359, 507808},
        {2010, 2010, 313, 158943, 348865},
        {2011, 2011, 313, 109194, 239671},
        {2012, 2012, 313, 75017, 164654},
        {2013, 2013, 313, 51536, 113118},
        {2014, 2014, 334, 37781, 75337},
        {2015, 2015, 334, 37781, 37556},
        {2016, 2016, 334, 37555, 1},
        {2017, 2019, 334, 0, 1}}},
      // Life 3 (0.833, revised 1.000, guarantee 0.02789: 27,890): in 2010 the amount before
      // adjustment, 23,231, falls below the guarantee amount while the book value 27,889 is
      // itself below it; the revised acquisition cost is still that book value, and the
      // revised rate takes it down to 1 yen.
      {"250 % declining balance below its guarantee amount",
       1,
       20080401,
       1000000,
       3,
       {{2008, 2008, 833, 833000, 167000},
        {2009, 2009, 833, 139111, 27889},
        {2010, 2010, 1000, 27888, 1},
        {2011, 2013, 1000, 0, 1}}},
      // A car, life 3 at 200 % (0.667, revised 1.000, guarantee 0.11089: 110,890): its third
      // year opens at 110,889, below the guarantee amount, which is the revised acquisition
      // cost; the year takes it to 1 yen.
      {"200 % declining balance of a car, life 3",
       1,
       20120401,
       1000000,
       3,
       {{2012, 2012, 667, 667000, 333000},
        {2013, 2013, 667, 222111, 110889},
        {2014, 2014, 1000, 110888, 1},
        {2015, 2017, 1000, 0, 1}}},
      // The guarantee amount is 2,000,000 x 0.06552 = 131,040; 2017's 144,725 is above it,
      // 2018's 578,903 x 0.200 = 115,780 below: the revised cost is 578,903.
      {"200 % declining balance",
       1,
       20120910,
       2000000,
       10,
       {{2012, 2012, 200, 233333, 1766667},
        {2013, 2013, 200, 353333, 1413334},
        {2014, 2014, 200, 282666, 1130668},
        {2015, 2015, 200, 226133, 904535},
        {2016, 2016, 200, 180907, 723628},
        {2017, 2017, 200, 144725, 578903},
        {2018, 2018, 250, 144725, 434178},
        {2019, 2019, 250, 144725, 289453},
        {2020, 2020, 250, 144725, 144728},
        {2021, 2021, 250, 144725, 3},
        {2022, 2022, 250, 2, 1},
        {2023, 2025, 250, 0, 1}}},
      // 900,000 x 0.200 = 180,000 a year down to the limit of 50,000, then nothing until the
      // 2007 rules: 49,999 x 12/60 = 9,999 a year, the sixth year the last 4 yen.
      {"old straight line",
       2,
       19991001,
       1000000,
       5,
       {{1999, 1999, 200, 90000, 910000},
        {2000, 2003, 200, 180000, -1},
        {2004, 2004, 200, 140000, 50000},
        {2005, 2006, 200, 0, 50000},
        {2007, 2007, 0, 9999, 40001},
        {2008, 2010, 0, 9999, -1},
        {2011, 2011, 0, 9999, 5},
        {2012, 2012, 0, 4, 1},
        {2013, 2015, 0, 0, 1}}},
      // Bought in the business year 1988-04 to 1989-03, which runs from Showa into Heisei.
      {"old declining balance",
       1,
       19881101,
       1000000,
       4,
       {{1988, 1988, 438, 182500, 817500},
        {1989, 1989, 438, 358065, 459435},
        {1990, 1990, 438, 201232, 258203},
        {1991, 1991, 438, 113092, 145111},
        {1992, 1992, 438, 63558, 81553},
        {1993, 1993, 438, 31553, 50000},
        {1994, 2006, 438, 0, 50000},
        {2007, 2007, 0, 9999, 40001},
        {2008, 2010, 0, 9999, -1},
        {2011, 2011, 0, 9999, 5},
        {2012, 2012, 0, 4, 1},
        {2013, 2015, 0, 0, 1}}},
  };
}

// The asset of a case as a register holds it when bought: booked in full, with the residual
// value and the limit of the old methods.
SisanData AssetOf(SisanCalcEnv& env, const LifeCase& c) {
  SisanData d = env.Asset(c.houhou, c.syutoku, c.cost, c.life);
  d.ShoukyakuJishiritu = 100;
  d.ZanzonInputRitu = 10;
  d.ShoukyakukanouInputRitu = 5;
  return d;
}

// Each year's rate, depreciation and closing book value over the whole life, each year
// computed from the opening values the year before carried into it (a closing value of -1
// is checked through the next year's figures only).
TEST(SisanYearRoll, WholeLifeYearByYear) {
  for (const LifeCase& c : Lives()) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env;
    CSisanYearRoll roll(&env.container, kYearFrom);
    SisanData d = AssetOf(env, c);
    double opening = c.cost;
    for (const YearRow& row : c.years) {
      for (int year = row.from; year <= row.to; ++year) {
        SCOPED_TRACE(year);
        roll.CalcYear(&d, year);
        EXPECT_EQ(d.Shoukyakuritu, row.rate);
        EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, row.booked);
        EXPECT_DOUBLE_EQ(d.KimatuChouboKagaku, opening - row.booked);
        if (row.closing >= 0) {
          EXPECT_DOUBLE_EQ(d.KimatuChouboKagaku, row.closing);
        }
        opening = d.KimatuChouboKagaku;
        roll.CarryToNext(&d, year);
        EXPECT_DOUBLE_EQ(d.Kisyuchoubokakaku, opening);
      }
    }
  }
}

// Rolling straight to a year gives the opening values that computing every year gives, also
// across the years in which an old asset waits at its limit for the 2007 rules, and carries
// the revised acquisition cost fixed in the year of the switch.
TEST(SisanYearRoll, RollToMatchesEveryYear) {
  struct Target {
    std::string name;
    int year;
    double opening;
    double revisedCost;  // 0: none carried
  };
  const std::vector<Target> targets = {
      {"new straight line", 2016, 109334, 0},
      {"new straight line", 2020, 1, 0},
      {"new straight line, fifty years", 2030, 16800000, 0},
      {"new straight line, fifty years", 2057, 600000, 0},
      {"new straight line, fifty years", 2070, 1, 0},
      {"250 % declining balance", 2014, 113118, 0},
      {"250 % declining balance", 2015, 75337, 113118},
      {"250 % declining balance", 2030, 1, 113118},
      {"200 % declining balance", 2021, 144728, 578903},
      {"250 % declining balance below its guarantee amount", 2011, 1, 27889},
      {"250 % declining balance below its guarantee amount", 2020, 1, 27889},
      {"200 % declining balance of a car, life 3", 2014, 110889, 0},
      {"200 % declining balance of a car, life 3", 2015, 1, 110889},
      {"200 % declining balance of a car, life 3", 2025, 1, 110889},
      {"old straight line", 2006, 50000, 0},
      {"old straight line", 2008, 40001, 0},
      {"old straight line", 2012, 5, 0},
      {"old declining balance", 1989, 817500, 0},
      {"old declining balance", 2007, 50000, 0},
      {"old declining balance", 2010, 20003, 0},
      {"old declining balance", 2020, 1, 0},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name + " to " + std::to_string(t.year));
    const std::vector<LifeCase> lives = Lives();
    const LifeCase* c = nullptr;
    for (const LifeCase& life : lives) {
      if (life.name == t.name) c = &life;
    }
    ASSERT_NE(c, nullptr);
    SisanCalcEnv env;
    CSisanYearRoll roll(&env.container, kYearFrom);
    SisanData d = AssetOf(env, *c);
    roll.RollTo(&d, t.year);
    EXPECT_DOUBLE_EQ(d.Kisyuchoubokakaku, t.opening);
    EXPECT_EQ(d.TeirituKintougakuKubun, t.revisedCost > 0 ? 1 : 0);
    EXPECT_DOUBLE_EQ(d.TeirituKintougakuInput, t.revisedCost);
    EXPECT_DOUBLE_EQ(d.KisyuShoukyakuKafusoku, 0);
  }
}

struct SkipCase {
  std::string name;
  Period period;
  int houhou;
  int syutoku;
  double cost;
  int life;
  std::function<void(SisanCalcEnv&, SisanData&)> adjust;
  int year;  // rolled to
};

// Rolling straight to a year skips the quiet years and the years that book the same amount;
// what it carries into the year is what computing every year carries.
TEST(SisanYearRoll, RollToSkipsOnlyYearsThatChangeNothing) {
  Period calendarYear;
  calendarYear.from = 20130101;
  calendarYear.to = 20131231;
  Period individual = calendarYear;
  individual.hojinKojinKubun = 2;
  const auto none = [](SisanCalcEnv&, SisanData&) {};
  auto RoundedBy = [](int hasuu) {
    Period p;
    p.hasuuSyoukyaku = hasuu;
    return p;
  };
  const std::vector<SkipCase> cases = {
      {"old straight line booked at half the limit", Period(), 2, 19850701, 4800000, 20,
       [](SisanCalcEnv&, SisanData& d) { d.ShoukyakuJishiritu = 50; }, 2040},
      {"old straight line of a living asset", Period(), 2, 19900401, 1800000, 15,
       [](SisanCalcEnv& env, SisanData& d) { d.SisanSyuruiPtr = &env.living; }, 2013},
      {"old declining balance", Period(), 1, 19900510, 7000000, 10, none, 2013},
      {"old declining balance rounded up", RoundedBy(2), 1, 19880601, 3333333, 6, none, 2013},
      {"old declining balance rounded half up", RoundedBy(3), 1, 19950301, 777777, 8, none, 2013},
      {"old declining balance still above its limit in 2007", Period(), 1, 20050601, 10000000, 15,
       none, 2013},
      {"an individual's old declining balance", individual, 1, 19870715, 5000000, 5, none, 2013},
      {"200 % declining balance into the revised rate", Period(), 1, 20120601, 5000000, 15, none,
       2035},
      {"200 % declining balance of a car to 1 yen", Period(), 1, 20120801, 1000000, 3, none, 2020},
      {"an individual's car to 1 yen", individual, 1, 20130301, 2400000, 3, none, 2020},
      {"new straight line with a residual input", Period(), 2, 20080401, 9000000, 30,
       [](SisanCalcEnv&, SisanData& d) { d.ZanzonBokaInputKubun = 1, d.ZanzonBoka = 1000; }, 2045},
      {"lease over 60 months", Period(), 5, 20091001, 3000000, 60,
       [](SisanCalcEnv&, SisanData& d) { d.ZanzonInputKingaku = 100000; }, 2016},
      {"deferred over 60 months", Period(), 3, 20100115, 1200000, 60,
       [](SisanCalcEnv& env, SisanData& d) { d.SisanSyuruiPtr = &env.other; }, 2014},
      {"calendar years through Showa 64", calendarYear, 2, 19860301, 2000000, 8, none, 2013},
      {"an individual's old straight line", individual, 2, 19880601, 6000000, 15, none, 2013},
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(c.period);
    CSisanYearRoll roll(&env.container, c.period.from);
    SisanData every = env.Asset(c.houhou, c.syutoku, c.cost, c.life);
    every.ShoukyakuJishiritu = 100;
    every.ZanzonInputRitu = 10;
    every.ShoukyakukanouInputRitu = 5;
    c.adjust(env, every);
    SisanData rolled = every;
    for (int year = roll.YearOf(c.syutoku); year < c.year; ++year) {
      roll.CalcYear(&every, year);
      roll.CarryToNext(&every, year);
    }
    roll.RollTo(&rolled, c.year);
    EXPECT_GT(every.Kisyuchoubokakaku, 0);
    EXPECT_DOUBLE_EQ(rolled.Kisyuchoubokakaku, every.Kisyuchoubokakaku);
    EXPECT_DOUBLE_EQ(rolled.KisyuShoukyakuKafusoku, every.KisyuShoukyakuKafusoku);
    EXPECT_EQ(rolled.TeirituKintougakuKubun, every.TeirituKintougakuKubun);
    EXPECT_DOUBLE_EQ(rolled.TeirituKintougakuInput, every.TeirituKintougakuInput);
  }
}

}  // namespace

namespace {

using namespace sisancalc_test;

struct CarryCase {
  std::string name;
  int houhou;
  std::function<void(SisanData&)> firstYear;  // what the register holds in 2013 only
  double booked2013;
  double booked2014;  // the next year, booked in full
  double closing2014;
  std::function<void(const SisanData&)> check2014 = [](const SisanData&) {};
};

// What one year leaves to the next through the register, seen in the next year's figures:
// 1,000,000 over 10 years bought on 2013-04-01, rate 0.100 straight line and 0.200 for the
// 200 % declining balance.
TEST(SisanYearRoll, CarriedIntoTheNextYear) {
  const std::vector<CarryCase> cases = {
      // Special depreciation of 30 % booked at half the limit of 400,000: the 200,000 left of
      // it is carried as a shortfall and raises the next limit; the special depreciation
      // itself is not taken again.
      {"special depreciation shortfall", 2,
       [](SisanData& d) {
         d.ShoukyakuJishiritu = 50;
         d.TokubetuJissiKubun = 1;
         d.TokubetuKubun = 1;
         d.TokubetuWariai = 30;
         d.TokubetuKeiriKubun = 1;
       },
       200000, 300000, 500000,
       [](const SisanData& d) {
         EXPECT_DOUBLE_EQ(d.ShoukyakuGendogaku, 300000);
         EXPECT_DOUBLE_EQ(d.KisyuShoukyakuFusoku, 200000);
         EXPECT_DOUBLE_EQ(d.YokukiShoukyakuKafusoku, 0);
       }},
      // 250,000 booked against a limit of 200,000: the excess of 50,000 is carried, and the
      // next declining-balance amount works on the tax book value 750,000 + 50,000.
      {"depreciation excess", 1,
       [](SisanData& d) {
         d.ToukishoukyakugakuInputKubun = 1;
         d.ToukishoukyakugakuInput = 250000;
       },
       250000, 160000, 590000,
       [](const SisanData& d) {
         EXPECT_DOUBLE_EQ(d.KisyuShoukyakuChouka, 50000);
         EXPECT_DOUBLE_EQ(d.YokukiShoukyakuKafusoku, 50000);
       }},
      // A valuation loss of 30,000 lowers the book value once and stays in the accumulated
      // loss, outside the accumulated depreciation.
      {"valuation loss", 2, [](SisanData& d) { d.HyoukasonTouki = 30000; }, 100000, 100000, 770000,
       [](const SisanData& d) {
         EXPECT_DOUBLE_EQ(d.HyoukasonRuikei, 30000);
         EXPECT_DOUBLE_EQ(d.ShoukyakuRuikeiGaku, 200000);
       }},
      // A reserve of 400,000 reversed by 40,000 in 2013 opens 2014 at 360,000, which the year
      // neither restarts from the compression amount nor reverses again.
      {"compression reserve", 2,
       [](SisanData& d) {
         d.KaiteiSyutokugaku = 600000;
         d.AssyukuKeiriKubun = 2;
         d.AssyukuKichougaku = 400000;
         d.AssyukuTorikuzushigaku = 40000;
       },
       100000, 100000, 800000,
       [](const SisanData& d) {
         EXPECT_DOUBLE_EQ(d.AssyukuKisyuhikiatekiZandaka, 360000);
         EXPECT_DOUBLE_EQ(d.AssyukuKimatuZandaka, 360000);
       }},
  };
  for (const CarryCase& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env;
    CSisanYearRoll roll(&env.container, kYearFrom);
    SisanData d = env.Asset(c.houhou, 20130401);
    d.ShoukyakuJishiritu = 100;
    c.firstYear(d);
    roll.CalcYear(&d, 2013);
    EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, c.booked2013);
    roll.CarryToNext(&d, 2013);
    d.ShoukyakuJishiritu = 100;
    roll.CalcYear(&d, 2014);
    EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, c.booked2014);
    EXPECT_DOUBLE_EQ(d.KimatuChouboKagaku, c.closing2014);
    c.check2014(d);
  }
}

// The year end turns the year's events into the register's state of the next year: a
// retirement of the year is one of an earlier year, the region moved to is the previous
// region, and a fixed-asset-tax value given for the year is the one given for the year before.
TEST(SisanYearRoll, YearEndState) {
  SisanCalcEnv env;
  CSisanYearRoll roll(&env.container, kYearFrom);
  SisanData d = env.Asset(2, 20100401);
  d.Kisyuchoubokakaku = 700000;
  d.JyokyakuKubun = 1;
  d.JyokyakuNengappi = Entered(20140331);
  d.IdouUmu = 1;
  d.TiikiNaibuCode = "00000002";
  d.TiikiNaibuCodeZenkai = "00000001";
  d.ToukiHyoukaInputKubun = 1;
  d.ToukiHyoukaInputKingaku = 456789;
  roll.CalcYear(&d, 2013);
  roll.CarryToNext(&d, 2013);
  EXPECT_EQ(d.ZenkiJyokyakuKubun, 1);
  EXPECT_EQ(d.IdouUmu, 0);
  EXPECT_EQ(d.TiikiNaibuCodeZenkai, "00000002");
  EXPECT_EQ(d.ZenHyoukaInputKubun, 1);
  EXPECT_DOUBLE_EQ(d.ZenHyoukaInputKingaku, 456789);
  EXPECT_EQ(d.ToukiHyoukaInputKubun, 0);
  // A retirement after the year end stays ahead.
  SisanData later = env.Asset(2, 20100401);
  later.JyokyakuKubun = 1;
  later.JyokyakuNengappi = Entered(20140401);
  roll.CarryToNext(&later, 2013);
  EXPECT_EQ(later.ZenkiJyokyakuKubun, 0);
}

}  // namespace
