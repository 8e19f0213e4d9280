#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SisanCalcFixture.h"
#include "calc/MonthRate.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

using Amount = double SisanData::*;
using Count = int SisanData::*;

struct GensonCase {
  std::string name;
  std::function<void(SisanData&)> adjust;
  std::vector<std::pair<Amount, double>> amounts;
  std::vector<std::pair<Count, int>> counts = {};
  Period period = Period();
};

// A new straight-line asset of 1,200,000 over 10 years (rate 100), acquired 2010-04-01 and
// held at 840,000 at the start of the period 2013-04-01 to 2014-03-31 (three years of
// 120,000).
SisanData StraightLine(SisanCalcEnv& env) {
  SisanData d = env.Asset(2, 20100401, 1200000, 10);
  d.ShoukyakuJishiritu = 100;
  d.Kisyuchoubokakaku = 840000;
  return d;
}

// Impaired on 2013-09-30 (the months before and after it: 6 and 6) with a loss of `loss`.
void ImpairedThisPeriod(SisanData& d, double loss, int houhou = 1) {
  d.GensonToukiFlag = 1;
  d.GensonThouhou = houhou;
  d.GensonTNengappi = Entered(20130930);
  d.GensonTSonsitu = loss;
}

// Impaired on 2012-09-30, in the period before: left at 480,000 with 7 years to run after a
// loss of 300,000, then half a year at 1/7 (rate 143: 34,320), so the period opens at 445,680.
void ImpairedEarlier(SisanData& d) {
  d.GensonKanendoFlag = 1;
  d.GensonKhouhou = 1;
  d.GensonKNengappi = Entered(20120930);
  d.GensonKAtochoubo = 480000;
  d.GensonKSonsituRui = 300000;
  d.GensonKTaiyou = 7;
  d.Kisyuchoubokakaku = 445680;
}

// The interim settlement at 2013-09-30, computed over the months up to it.
Period Interim() {
  Period p;
  p.cyuukan = 20130930;
  p.keisanSiteibi = 20130930;
  p.kessannKubun = 2;
  p.cyukanCalcKubun = 1;
  return p;
}

void RunCases(const std::vector<GensonCase>& cases,
              const std::function<SisanData(SisanCalcEnv&)>& asset = StraightLine) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(c.period);
    SisanData d = asset(env);
    c.adjust(d);
    env.calc.CalcAll(&d);
    for (const auto& [field, value] : c.amounts) EXPECT_DOUBLE_EQ(d.*field, value);
    for (const auto& [field, value] : c.counts) EXPECT_EQ(d.*field, value);
  }
}

// Three hand-computed years of the straight-line asset above.
//
// This period only: 6 months before the impairment at 120,000 a year (60,000) leave 780,000;
// the loss leaves 480,000 with 10 - 3 - 1 = 6 years to run (rate 167); 6 months after it:
// 167 x 480,000 x 6 / 12 / 1000 = 40,080; the year 100,080.
//
// Earlier only: the whole year at 1/7 of the book value left by the earlier impairment:
// 143 x 480,000 / 1000 = 68,640.
//
// Both: 6 months on the earlier impairment's figures (34,320) leave 411,360; a loss of 100,000
// leaves 311,360 for 6 years; 6 months: 167 x 311,360 x 6 / 12 / 1000 = 25,998.56, truncated
// to 25,998; the year 60,318.
TEST(SisanCalcGenson, HandComputedYears) {
  RunCases({
      {"impaired in this period",
       [](SisanData& d) { ImpairedThisPeriod(d, 300000); },
       {{&SisanData::GensonTMaeShoukyakugaku, 60000},
        {&SisanData::GensonTMaechouboSaiyou, 780000},
        {&SisanData::GensonTAtochoubo, 480000},
        {&SisanData::GensonTAtoShoukyakugaku, 40080},
        {&SisanData::GensonToukiShoukyakugaku, 100080},
        {&SisanData::ToukiShoukyakugaku, 100080},
        {&SisanData::GensonSonsituGoukei, 300000},
        {&SisanData::KimatuChouboKagaku, 439920},
        {&SisanData::GensonSonsituRuikei, 300000},
        {&SisanData::ToukiShoukyakuGensonGaku, 400080},
        {&SisanData::ShoukyakuRuikeiGensonGaku, 760080},
        {&SisanData::GensonZanzonKagaku, 0}},
       {{&SisanData::GensonTMaeTukisuu, 6},
        {&SisanData::GensonTAtoTukisuu, 6},
        {&SisanData::GensonMaeShoukyakuritu, 100},
        {&SisanData::GensonTTaiyouSaiyou, 6},
        {&SisanData::GensonTShoukyakuSaiyou, 167}}},
      {"impaired in an earlier period",
       [](SisanData& d) { ImpairedEarlier(d); },
       {{&SisanData::GensonKShoukyakugaku, 68640},
        {&SisanData::ToukiShoukyakugaku, 68640},
        {&SisanData::KimatuChouboKagaku, 377040},
        {&SisanData::GensonSonsituRuikei, 300000},
        {&SisanData::ToukiShoukyakuGensonGaku, 68640},
        {&SisanData::ShoukyakuRuikeiGensonGaku, 822960}},
       {{&SisanData::GensonKShoukyakuSaiyou, 143}}},
      {"impaired in both",
       [](SisanData& d) {
         ImpairedEarlier(d);
         ImpairedThisPeriod(d, 100000);
       },
       {{&SisanData::GensonTKMaeShoukyakugaku, 34320},
        {&SisanData::GensonTMaechouboSaiyou, 411360},
        {&SisanData::GensonTAtochoubo, 311360},
        {&SisanData::GensonTAtoShoukyakugaku, 25998},
        {&SisanData::ToukiShoukyakugaku, 60318},
        {&SisanData::GensonSonsituGoukei, 400000},
        {&SisanData::KimatuChouboKagaku, 285362},
        {&SisanData::GensonSonsituRuikei, 400000},
        {&SisanData::ToukiShoukyakuGensonGaku, 160318},
        {&SisanData::ShoukyakuRuikeiGensonGaku, 914638}},
       {{&SisanData::GensonKShoukyakuSaiyou, 143}, {&SisanData::GensonTShoukyakuSaiyou, 167}}},
  });
}

// A 200 % declining-balance asset of 1,000,000 over 10 years acquired 2012-04-01 (rate 200),
// opening at 800,000: 6 months before the impairment (80,000) leave 720,000; a loss of
// 300,000 leaves 420,000 with 10 - 1 - 1 = 8 years to run at that life's rate 250 (its
// guarantee amount 420,000 x 0.07909 = 33,217 stays below 105,000); 6 months after it: 52,500.
TEST(SisanCalcGenson, DecliningBalanceImpairedInThisPeriod) {
  SisanCalcEnv env;
  SisanData d = env.Asset(1, 20120401, 1000000, 10);
  d.ShoukyakuJishiritu = 100;
  d.Kisyuchoubokakaku = 800000;
  ImpairedThisPeriod(d, 300000);
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.GensonMaeShoukyakuritu, 200);
  EXPECT_DOUBLE_EQ(d.GensonTMaeShoukyakugaku, 80000);
  EXPECT_DOUBLE_EQ(d.GensonTAtochoubo, 420000);
  EXPECT_EQ(d.GensonTTaiyouSaiyou, 8);
  EXPECT_DOUBLE_EQ(d.GensonTChouseiMaeShoukyakugaku, 105000);
  EXPECT_DOUBLE_EQ(d.GensonTShoukyakuHosyougaku, 33217);
  EXPECT_EQ(d.GensonTShoukyakuSaiyou, 250);
  EXPECT_DOUBLE_EQ(d.GensonTAtoShoukyakugaku, 52500);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 132500);
  EXPECT_DOUBLE_EQ(d.KimatuChouboKagaku, 367500);
}

// A car of life 3 at 200 % in the year of its switch (opening book value 110,889, below its
// guarantee amount of 110,890), impaired on 2014-09-30: the six months before the impairment
// take the revised rate 1.000 of the revised acquisition cost 110,889, the opening book value.
TEST(SisanCalcGenson, SwitchYearBeforeTheImpairment) {
  Period p;
  p.from = 20140401;
  p.to = 20150331;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(1, 20120401, 1000000, 3);
  d.ShoukyakuJishiritu = 100;
  d.Kisyuchoubokakaku = 110889;
  ImpairedThisPeriod(d, 50000);
  d.GensonTNengappi = Entered(20140930);
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.KaiteiSyutokukakaku, 110889);
  EXPECT_EQ(d.GensonMaeShoukyakuritu, 1000);
  EXPECT_DOUBLE_EQ(d.GensonTMaeShoukyakugaku, 55444);
  EXPECT_DOUBLE_EQ(d.GensonTAtochoubo, 5445);
}

// The variations of the year of the asset impaired in this period (100,080 as it stands).
TEST(SisanCalcGenson, YearOfAnAssetImpairedInThisPeriod) {
  RunCases({
      {"as from the period start: the year after the impairment alone, at 1/7 of 540,000",
       [](SisanData& d) { ImpairedThisPeriod(d, 300000, 2); },
       {{&SisanData::GensonTMaeShoukyakugaku, 0},
        {&SisanData::GensonTAtochoubo, 540000},
        {&SisanData::ToukiShoukyakugaku, 77220}},
       {{&SisanData::GensonTMaeTukisuu, 0},
        {&SisanData::GensonTAtoTukisuu, 12},
        {&SisanData::GensonTTaiyouSaiyou, 7}}},
      {"at the interim date 2013-09-30, impaired 2013-06-30: 3 months at 100 before, 3 of the "
       "interim's 6 months at its rate 84 (167 over 6 months, first decimal 5 raised) after",
       [](SisanData& d) {
         ImpairedThisPeriod(d, 300000);
         d.GensonTNengappi = Entered(20130630);
       },
       {{&SisanData::GensonTMaeShoukyakugaku, 30000},
        {&SisanData::GensonTAtochoubo, 510000},
        {&SisanData::GensonTAtoShoukyakugaku, 21420},
        {&SisanData::ToukiShoukyakugaku, 51420}},
       {{&SisanData::GensonTMaeTukisuu, 3},
        {&SisanData::GensonTAtoTukisuu, 3},
        {&SisanData::GensonTShoukyakuSaiyou, 84}},
       Interim()},
      {"booking 50 % halves the year",
       [](SisanData& d) {
         ImpairedThisPeriod(d, 300000);
         d.ShoukyakuJishiritu = 50;
       },
       {{&SisanData::ToukiShoukyakugaku, 50040}}},
      {"the book value before the impairment entered: 840,000 - 790,000 before it",
       [](SisanData& d) {
         ImpairedThisPeriod(d, 300000);
         d.GensonTMaechouboFlag = 1;
         d.GensonTMaechoubo = 790000;
       },
       {{&SisanData::GensonTMaeShoukyakugaku, 50000},
        {&SisanData::GensonTAtochoubo, 490000},
        {&SisanData::GensonTAtoShoukyakugaku, 40915},
        {&SisanData::ToukiShoukyakugaku, 90915}}},
      {"a loss above the book value leaves nothing",
       [](SisanData& d) { ImpairedThisPeriod(d, 900000); },
       {{&SisanData::GensonTAtochoubo, 0},
        {&SisanData::ToukiShoukyakugaku, 0},
        {&SisanData::KimatuChouboKagaku, 0}}},
      {"a year entered by hand for whole months is taken as entered",
       [](SisanData& d) {
         ImpairedThisPeriod(d, 300000);
         d.ToukishoukyakugakuInputKubun = 1;
         d.ToukishoukyakugakuInput = 90000;
       },
       {{&SisanData::ToukiShoukyakugaku, 90000}}},
      {"more entered than is left: what is left after the loss",
       [](SisanData& d) {
         ImpairedThisPeriod(d, 300000);
         d.ToukishoukyakugakuInputKubun = 1;
         d.ToukishoukyakugakuInput = 10000000;
       },
       {{&SisanData::GensonTAtoShoukyakugaku, 480000}, {&SisanData::ToukiShoukyakugaku, 540000}}},
      {"retired in the year without depreciation: figures, no depreciation",
       [](SisanData& d) {
         ImpairedThisPeriod(d, 300000);
         d.JyokyakuKubun = 1;
         d.JyokyakuNengappi = Entered(20140301);
         d.JyokyakuKeisanhouhou = 1;
       },
       {{&SisanData::GensonTAtochoubo, 540000},
        {&SisanData::GensonSonsituGoukei, 300000},
        {&SisanData::ToukiShoukyakugaku, 0}}},
      {"not depreciable: the three figures only",
       [](SisanData& d) {
         ImpairedThisPeriod(d, 300000);
         d.Shoukyakukubun = 2;
       },
       {{&SisanData::GensonTMaechouboSaiyou, 840000},
        {&SisanData::GensonTAtochoubo, 540000},
        {&SisanData::GensonSonsituGoukei, 300000},
        {&SisanData::ToukiShoukyakugaku, 0},
        {&SisanData::KimatuChouboKagaku, 540000}}},
  });
}

// A year entered by hand counts for the months used of its span: used until 2013-09-30 of a
// year that runs to the period end, half of 100,000.
TEST(SisanCalcGenson, EnteredYearIsSharedByTheMonthsUsed) {
  Period p;
  p.keisanSiteibi = 20130930;
  SisanCalcEnv env(p);
  SisanData d = StraightLine(env);
  ImpairedEarlier(d);
  d.JyokyakuKubun = 1;
  d.JyokyakuNengappi = Entered(20140201);
  d.JyokyakuKeisanhouhou = 1;
  d.ToukishoukyakugakuInputKubun = 1;
  d.ToukishoukyakugakuInput = 100000;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.GensonKShoukyakugaku, 50000);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 50000);
}

// What is left after the impairment is less than a year at its rate: it is spread over the
// months after the impairment. Acquired 2013-10-01 (6 months), impaired as from the period
// start with a loss of 600,000 and one year to run (rate 1000): round(6 x 599,999 / 12).
TEST(SisanCalcGenson, RestBelowTheYearIsSpreadOverTheMonthsAfter) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20131001, 1200000, 10);
  d.ShoukyakuJishiritu = 100;
  d.GensonToukiFlag = 1;
  d.GensonThouhou = 2;
  d.GensonTNengappi = Entered(20140131);
  d.GensonTSonsitu = 600000;
  d.GensonTTaiyouFlag = 1;
  d.GensonTTaiyou = 1;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.GensonTAtoKikanGaku, 600000);
  EXPECT_DOUBLE_EQ(d.GensonTAtoTukiwariGaku, 300000);
  EXPECT_DOUBLE_EQ(d.GensonTAtoShoukyakugaku, 299999);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 299999);
}

// An old-rule straight-line asset already at its 5 % amount in a period that spans
// 2007-04-01 waits for the write-off: nothing before the impairment.
TEST(SisanCalcGenson, OldAssetAtItsLimitInTheSpanningPeriodWaits) {
  Period p;
  p.from = 20061001;
  p.to = 20070930;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(2, 19900401, 1000000, 10);
  d.ShoukyakuJishiritu = 100;
  d.ZanzonInputRitu = 10;
  d.Kisyuchoubokakaku = 50000;
  d.GensonToukiFlag = 1;
  d.GensonThouhou = 1;
  d.GensonTNengappi = Entered(20070630);
  d.GensonTSonsitu = 10000;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.GensonTMaeKikanGaku, 0);
  EXPECT_DOUBLE_EQ(d.GensonTMaeShoukyakugaku, 0);
  EXPECT_DOUBLE_EQ(d.GensonTMaechouboSaiyou, 50000);
}

// An old-rule declining-balance asset (cost 1,000,000, 5 % amount 50,000) opening at 300,000
// and impaired as from the period start by 200,000, with 5 years to run: a residual of 0
// takes the old table's 369 and spreads the last tenth (x 10/9: 41,000); a residual of 1 yen
// takes the rate that brings 100,000 down to 1 in 5 years (900), cut at the 5 % amount.
TEST(SisanCalcGenson, OldDecliningBalanceRateAfterTheImpairment) {
  struct Case {
    std::string name;
    int life;
    double zanzon;
    int rate;
    double year;
  };
  const std::vector<Case> cases = {
      {"residual 0: the table rate", 5, 0, 369, 41000},
      {"residual 1: the computed rate", 5, 1, 900, 50000},
      {"a life above 100 has no rate", 101, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env;
    SisanData d = env.Asset(1, 20000401, 1000000, 10);
    d.ShoukyakuJishiritu = 100;
    d.Kisyuchoubokakaku = 300000;
    ImpairedThisPeriod(d, 200000, 2);
    d.GensonTTaiyouFlag = 1;
    d.GensonTTaiyou = c.life;
    d.GensonTZanzonFlag = 1;
    d.GensonTZanzon = c.zanzon;
    env.calc.CalcAll(&d);
    EXPECT_DOUBLE_EQ(d.GensonTAtochoubo, 100000);
    EXPECT_EQ(d.GensonTShoukyakuSaiyou, c.rate);
    EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, c.year);
  }
}

// The remaining life of an asset acquired in this period: the impaired year counts unless the
// impairment is taken as from the period start.
TEST(SisanCalcGenson, RemainingLifeOfAnAssetAcquiredInThePeriod) {
  for (const auto& [houhou, life] : std::vector<std::pair<int, int>>{{1, 9}, {2, 10}}) {
    SCOPED_TRACE(houhou);
    SisanCalcEnv env;
    SisanData d = env.Asset(2, 20130501, 1200000, 10);
    d.ShoukyakuJishiritu = 100;
    ImpairedThisPeriod(d, 100000, houhou);
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.GensonTTaiyouSaiyou, life);
  }
}

// In a six-month period the rate before the impairment is the yearly rate over 6 months,
// raised: 167 x 6 / 12 = 83.5 gives 84.
TEST(SisanCalcGenson, RateBeforeTheImpairmentInAShortPeriod) {
  Period p;
  p.from = 20130401;
  p.to = 20130930;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(2, 20100401, 600000, 6);
  d.ShoukyakuJishiritu = 100;
  d.Kisyuchoubokakaku = 300000;
  d.GensonToukiFlag = 1;
  d.GensonThouhou = 1;
  d.GensonTNengappi = Entered(20130630);
  d.GensonTSonsitu = 10000;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.GensonMaeShoukyakuritu, 84);
}

TEST(SisanCalcGenson, MonthRateRoundings) {
  EXPECT_EQ(CeilByMonths(145, 1), 13);
  EXPECT_EQ(FirstDecimalByMonths(145, 1), 12);
  EXPECT_EQ(CeilByMonths(167, 6), 84);
  EXPECT_EQ(FirstDecimalByMonths(167, 6), 84);  // 83.5
  EXPECT_EQ(FirstDecimalByMonths(120, 6), 60);
  EXPECT_EQ(FirstDecimalByMonths(0, 6), 0);
}

// An old-rule declining-balance asset impaired three years back as from that period's start,
// left at 500,000 with 5 years to run and no residual value (rate 369): the base carried to
// this period is one year on 500,000 (315,500), then two more (199,081, then 125,621); the
// year is 369 x 125,621 x 10 / 9 / 1000 = 51,504.
TEST(SisanCalcGenson, BaseCarriedFromAnEarlierImpairment) {
  SisanCalcEnv env;
  SisanData d = env.Asset(1, 20000401, 1000000, 10);
  d.ShoukyakuJishiritu = 100;
  d.Kisyuchoubokakaku = 125621;
  d.GensonKanendoFlag = 1;
  d.GensonKhouhou = 2;
  d.GensonKNengappi = Entered(20100930);
  d.GensonKAtochoubo = 500000;
  d.GensonKSonsituRui = 200000;
  d.GensonKTaiyou = 5;
  d.GensonKZanzonFlag = 1;
  d.GensonKZanzon = 0;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.GensonKShoukyakuSaiyou, 369);
  EXPECT_DOUBLE_EQ(d.GensonKKisoSaiyou, 125621);
  EXPECT_DOUBLE_EQ(d.GensonKShoukyakugaku, 51504);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 51504);
}

// A recalculated copy keeps nothing of an earlier run's impairment figures once the
// impairment is taken off.
TEST(SisanCalcGenson, RecalculationWithoutImpairmentClearsTheFigures) {
  SisanCalcEnv env;
  SisanData d = StraightLine(env);
  ImpairedThisPeriod(d, 300000);
  env.calc.CalcAll(&d);
  ASSERT_DOUBLE_EQ(d.GensonTAtochoubo, 480000);
  d.GensonToukiFlag = 0;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.GensonTAtochoubo, 0);
  EXPECT_DOUBLE_EQ(d.GensonToukiShoukyakugaku, 0);
  EXPECT_EQ(d.GensonTShoukyakuSaiyou, 0);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 120000);
}

}  // namespace
