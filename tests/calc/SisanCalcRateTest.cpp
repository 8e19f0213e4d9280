#include <gtest/gtest.h>

#include <functional>

#include "SisanCalcFixture.h"
#include "calc/RateTables.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

TEST(SisanCalcRate, MonthlyRateRaisedAtTheFourthDecimal) {
  struct Case {
    int months, life, expected;
  };
  const Case cases[] = {
      {12, 7, 143},                // 142.857…
      {12, 10, 100}, {7, 10, 59},  // 58.33…
      {6, 1, 500},   {1, 100, 1},  // 0.833…
      {0, 7, 0},     {-1, 7, 0},  {12, 0, 0}, {12, 101, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CSisanCalc::CalcGetuwariShoukyakuritu(c.months, c.life), c.expected)
        << c.months << " months, life " << c.life;
  }
}

// A record of the method, held from before the period with its whole cost as the opening
// book value (far from any limit).
SisanData Held(SisanCalcEnv& env, int houhou, int syutoku, int life) {
  SisanData d = env.Asset(houhou, syutoku, 1000000, life);
  d.Kisyuchoubokakaku = 1000000;
  return d;
}

struct RateCase {
  const char* name;
  Period period;
  int houhou;
  int syutoku;
  int life;
  std::function<void(SisanData&)> setup;
  int rate;
  int keisanTaiyou;
};

Period Months(int from, int to) {
  Period p;
  p.from = from;
  p.to = to;
  return p;
}

Period Kojin() {
  Period p = Months(20130101, 20131231);
  p.hojinKojinKubun = 2;
  return p;
}

Period Interim(int cyukanCalcKubun) {
  Period p;
  p.cyuukan = 20130930;
  p.keisanSiteibi = 20130930;
  p.kessannKubun = 2;
  p.cyukanCalcKubun = cyukanCalcKubun;
  return p;
}

// Under the 250 % table whatever the acquisition date.
void Table250(SisanData& d) {
  d.KeikasotiKubun = 1;
  d.Keikasoti = 1;
}

TEST(SisanCalcRate, RatesOfFullAndShortPeriods) {
  const Period year;                                // 2013-04-01 to 2014-03-31
  const Period seven = Months(20130401, 20131031);  // a changed year of seven months
  const Period half = Months(20130401, 20130930);   // a half year
  const RateCase cases[] = {
      // A whole year: the table rate, and the life it was taken at.
      {"new declining balance, 200 %", year, 1, 20120401, 10, nullptr, 200, 10},
      {"new declining balance, 250 %", year, 1, 20120331, 10, nullptr, 250, 10},
      {"new straight line", year, 2, 20100101, 10, nullptr, 100, 10},
      {"old declining balance", year, 1, 20050101, 10, nullptr, 206, 10},
      {"old straight line", year, 2, 20050101, 10, nullptr, 100, 10},
      // Seven months: the new rates prorated and raised, the old declining balance by the
      // life stretched to a year.
      {"seven months, 250 % life 15", seven, 1, 20100101, 15, Table250, 98, 0},
      {"seven months, old declining balance", seven, 1, 20050101, 10, nullptr, 127, 17},
      {"seven months, new straight line", seven, 2, 20100101, 10, nullptr, 59, 0},
      {"seven months, old straight line", seven, 2, 20050101, 10, nullptr, 59, 0},
      // Six months and a life of 60: the stretched life is beyond the table.
      {"half year, old declining balance life 60", half, 1, 20050101, 60, nullptr, 38, 120},
      // The interim by months of the interim, or as a whole year.
      {"interim by months", Interim(1), 1, 20120401, 10, nullptr, 100, 0},
      {"interim by months, straight line", Interim(1), 2, 20100101, 10, nullptr, 50, 0},
      {"interim as a year", Interim(2), 1, 20120401, 10, nullptr, 200, 10},
      // An individual takes the table rate and no life.
      {"individual", Kojin(), 1, 20120401, 10, nullptr, 200, 0},
      {"individual, old declining balance", Kojin(), 1, 20050101, 10, nullptr, 206, 0},
      // Lives outside the tables give no rate.
      {"life 0", year, 1, 20120401, 0, nullptr, 0, 0},
      {"life 101", year, 1, 20120401, 101, nullptr, 0, 0},
      // Methods without a table rate.
      {"method 3", year, 3, 20120401, 10, nullptr, 0, 0},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(c.period);
    SisanData d = Held(env, c.houhou, c.syutoku, c.life);
    if (c.setup) c.setup(d);
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.Shoukyakuritu, c.rate);
    EXPECT_EQ(d.KeisanTaiyouNennsuu, c.keisanTaiyou);
  }
  // An intangible asset by straight line takes the basic rate.
  SisanCalcEnv env(seven);
  SisanData d = Held(env, 2, 20050101, 5);
  d.SisanSyuruiPtr = &env.intangible;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.Shoukyakuritu, 117);  // 200 x 7 / 12, raised
}

TEST(SisanCalcRate, AnInterimWithoutItsDateHasNoMonthsAndNoRate) {
  Period p = Interim(1);
  p.cyuukan = 0;
  SisanCalcEnv env(p);
  for (int syutoku : {20050101, 20120401}) {
    SisanData d = Held(env, 1, syutoku, 10);
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.Shoukyakuritu, 0) << syutoku;
    EXPECT_EQ(d.KeisanTaiyouNennsuu, 0) << syutoku;
  }
}

TEST(SisanCalcRate, RevisedRateOnceTheGuaranteeIsUndercut) {
  // 200 % life 10: rate 200, revised 250, guarantee 6,552 per 100,000. A book value of
  // 262,144 gives 52,428 before adjustment, below the guarantee amount of 65,520.
  const Period year = Months(20180401, 20190331);
  const Period seven = Months(20180401, 20181031);
  auto undercutEarlier = [](SisanData& d) {
    d.TaiyouNennsuuHenkouKubun = 1;
    d.HoshougakuUnderKubun = 1;
  };
  const RateCase cases[] = {
      {"whole year", year, 1, 20130401, 10, nullptr, 250, 10},
      {"seven months", seven, 1, 20130401, 10, nullptr, 146, 0},
      {"undercut earlier, whole year", year, 1, 20130401, 10, undercutEarlier, 100, 10},
      {"undercut earlier, seven months", seven, 1, 20130401, 10, undercutEarlier, 59, 0},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(c.period);
    SisanData d = env.Asset(c.houhou, c.syutoku, 1000000, c.life);
    d.Kisyuchoubokakaku = 262144;
    if (c.setup) c.setup(d);
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.Shoukyakuritu, c.rate);
    EXPECT_EQ(d.KeisanTaiyouNennsuu, c.keisanTaiyou);
  }
  // Above the guarantee the basic rate holds.
  SisanCalcEnv env(year);
  SisanData d = env.Asset(1, 20130401, 1000000, 10);
  d.Kisyuchoubokakaku = 327680;  // 65,536 before adjustment
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.Shoukyakuritu, 200);
}

TEST(SisanCalcRate, AnOldAssetAtItsLimitHasNoRate) {
  // Old straight line in a period from 2007-04-01: the limit is 5 % of the cost (50,000).
  SisanCalcEnv env;
  for (double boka : {50000.0, 50001.0}) {
    SisanData d = env.Asset(2, 20000101, 1000000, 10);
    d.Kisyuchoubokakaku = boka;
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.Shoukyakuritu, boka <= 50000 ? 0 : 100) << boka;
  }
}

TEST(SisanCalcRate, CompressionEntryRates) {
  // The twin treats every client as a corporation: an individual's short period stretches
  // the old declining-balance life on the compression-entry figures only.
  Period p = Months(20130101, 20130731);
  p.hojinKojinKubun = 2;
  SisanCalcEnv env(p);
  SisanData d = Held(env, 1, 20050101, 10);
  d.AssyukuKeiriKubun = 2;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.Shoukyakuritu, 206);
  EXPECT_EQ(d.KeisanTaiyouNennsuu, 0);
  EXPECT_EQ(d.ShoukyakurituAsyuku, 127);  // life 17

  // No twin without a compression entry, and none for a life outside the tables.
  SisanCalcEnv year;
  for (int kubun : {0, 1, 2}) {
    SisanData e = Held(year, 1, 20120401, kubun == 2 ? 101 : 10);
    e.AssyukuKeiriKubun = kubun;
    e.ShoukyakurituAsyuku = 7;
    year.calc.CalcAll(&e);
    EXPECT_EQ(e.ShoukyakurituAsyuku, 0) << kubun;
  }
  SisanData e = Held(year, 1, 20120401, 10);
  e.AssyukuKeiriKubun = 2;
  e.AssyukuKichougaku = 100000;
  year.calc.CalcAll(&e);
  EXPECT_EQ(e.ShoukyakurituAsyuku, 200);
  e.AssyukuKeiriKubun = 5;
  EXPECT_EQ(MessageOf([&] { year.calc.CalcShoukyakurituAsyuku(&e); }),
            "圧縮記帳の区分が不正です。");
}

}  // namespace
