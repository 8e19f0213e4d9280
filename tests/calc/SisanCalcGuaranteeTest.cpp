#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "SisanCalcFixture.h"
#include "calc/RateTables.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

// Whole-yen reference arithmetic on integers: numerator / denominator rounded by the client's
// rounding kind (1 truncate, 2 raise, 3 half up), for non-negative values.
int64_t Divide(int64_t numerator, int64_t denominator, int kind) {
  switch (kind) {
    case 1:
      return numerator / denominator;
    case 2:
      return (numerator + denominator - 1) / denominator;
    default:
      return (2 * numerator + denominator) / (2 * denominator);
  }
}

struct Expected {
  int64_t guarantee;
  int64_t revisedCost;
};

// An asset acquired on the first day of a twelve-month period: its first year is a full one,
// so the revised cost is the book value at the start of the first year whose amount before
// adjustment falls below the guarantee amount.
Expected Reference(int64_t cost, int rate, int hosyouRate, int kind) {
  const int64_t guarantee = Divide(hosyouRate * cost, 100000, kind);
  int64_t base = cost;
  int64_t amount = Divide(rate * base, 1000, kind);
  if (guarantee > amount) return {guarantee, base};
  // Down to 1 yen, or an amount of nothing, before the switch: none.
  while (amount >= guarantee) {
    if (amount <= 0 || base - amount <= 1) return {guarantee, 0};
    base -= amount;
    amount = Divide(rate * base, 1000, kind);
  }
  return {guarantee, base};
}

Period Year(int from, int to, int hasuu = 1) {
  Period p;
  p.from = from;
  p.to = to;
  p.hasuuSyoukyaku = hasuu;
  return p;
}

// The guarantee amount and revised cost of a new declining-balance asset, for both tables,
// every life with a guarantee rate and each rounding kind, as whole yen.
TEST(SisanCalcGuarantee, EveryTableLifeAndRoundingKind) {
  struct Table {
    const char* name;
    int from, to;  // acquired on the first day
  };
  const Table tables[] = {{"250 %", 20100401, 20110331}, {"200 %", 20130401, 20140331}};
  for (const Table& t : tables) {
    for (int kind = 1; kind <= 3; ++kind) {
      SisanCalcEnv env(Year(t.from, t.to, kind));
      for (int life = 3; life <= 100; ++life) {
        SCOPED_TRACE(testing::Message() << t.name << " kind " << kind << " life " << life);
        const double cost = 1234567;
        SisanData d = env.Asset(1, t.from, cost, life);
        env.calc.CalcAll(&d);
        const int rate = CSisanRateTables::GetTeirituShoukyakuritu(life, d.SyutokuNengappi, 0, 0);
        const int hosyou = CSisanRateTables::GetHosyouritu(life, d.SyutokuNengappi, 0, 0);
        ASSERT_GT(rate, 0);
        ASSERT_GT(hosyou, 0);
        const Expected e = Reference(1234567, rate, hosyou, kind);
        EXPECT_EQ(d.ShoukyakuHosyougaku, static_cast<double>(e.guarantee));
        EXPECT_EQ(d.KaiteiSyutokukakaku, static_cast<double>(e.revisedCost));
        EXPECT_EQ(d.ChouseiMaeShoukyakugaku,
                  static_cast<double>(Divide(rate * 1234567, 1000, kind)));
      }
    }
  }
}

TEST(SisanCalcGuarantee, PublishedExamples) {
  struct Case {
    int from, to;
    int kind;
    double guarantee, revisedCost;
  };
  // A cost of 1,000,000 over 10 years.
  const Case cases[] = {
      // 200 %: 200,000, 160,000, 128,000, 102,400, 81,920, 65,536, then 52,428 < 65,520.
      {20130401, 20140331, 1, 65520, 262144},
      {20130401, 20140331, 3, 65520, 262144},
      // 250 %: the fourth year's 105,468.75 and later amounts round apart.
      {20100401, 20110331, 1, 44480, 133485},
      {20100401, 20110331, 2, 44480, 133483},
      {20100401, 20110331, 3, 44480, 133483},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " kind " << c.kind);
    SisanCalcEnv env(Year(c.from, c.to, c.kind));
    SisanData d = env.Asset(1, c.from, 1000000, 10);
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.ShoukyakuHosyougaku, c.guarantee);
    EXPECT_EQ(d.KaiteiSyutokukakaku, c.revisedCost);
  }
}

TEST(SisanCalcGuarantee, EdgeCases) {
  struct Case {
    const char* name;
    int syutoku;
    double cost;
    int life;
    std::function<void(SisanData&)> setup;
    double chouseiMae, guarantee, revisedCost;
  };
  const Case cases[] = {
      // Life 2 has no guarantee amount: the walk runs until the amount is 1 yen or less.
      {"life 2", 20130401, 1000000, 2, nullptr, 1000000, 0, 0},
      // Already under the guarantee amount in its first year of the calculation.
      {"held below the guarantee", 20130401, 1000000, 10,
       [](SisanData& d) {
         d.SyutokuNengappi = Entered(20120401);
         d.Kisyuchoubokakaku = 200000;
       },
       40000, 65520, 200000},
      // A changed asset acquired in the period: its guarantee is taken of the book value of
      // the change, above the year's amount, so the revised cost is the cost itself.
      {"changed, below from the start", 20130401, 1000000, 10,
       [](SisanData& d) {
         d.TaiyouNennsuuHenkouKubun = 1;
         d.HouhouhenkouKisyuboka = 10000000;
       },
       2000000, 655200, 1000000},
      // The amount falls to 1 yen before it drops below a guarantee of 0.
      {"tiny cost", 20130401, 10, 10, nullptr, 2, 0, 0},
      // A given revised cost is taken without any check.
      {"given", 20130401, 1000000, 10,
       [](SisanData& d) {
         d.TeirituKintougakuKubun = 1;
         d.TeirituKintougakuInput = 777;
         d.TaiyouNennsuuHenkouKubun = 1;
         d.HoshougakuUnderKubun = 1;
       },
       0, 0, 777},
      // Undercut in an earlier year: nothing before adjustment, no guarantee, no walk.
      {"undercut earlier", 20130401, 1000000, 10,
       [](SisanData& d) {
         d.TaiyouNennsuuHenkouKubun = 1;
         d.HoshougakuUnderKubun = 1;
       },
       0, 0, 0},
      // Acquired after the period end: not acquired in the period, no opening book value.
      {"acquired after the period", 20140401, 1000000, 10, nullptr, 0, 65520, 0},
      // Acquired in the middle of the period: six months in the first year.
      {"acquired in October", 20131001, 1000000, 10, nullptr, 200000, 65520, 294912},
      // Increased depreciation of 30 % and additional depreciation of 20 % in the first year:
      // 200,000 + 60,000 + 52,000.
      {"increased and additional", 20130401, 1000000, 10,
       [](SisanData& d) {
         d.ZoukaJissiKubun = 1;
         d.ZoukaWriai = 30;
         d.TokubetuJissiKubun = 1;
         d.TokubetuKeiriKubun = 1;
         d.TokubetuKubun = 2;
         d.TokubetuWariai = 20;
       },
       200000, 65520, 281805},
      // Special depreciation of 30 % of the cost.
      {"special", 20130401, 1000000, 10,
       [](SisanData& d) {
         d.TokubetuJissiKubun = 1;
         d.TokubetuKeiriKubun = 1;
         d.TokubetuKubun = 1;
         d.TokubetuWariai = 30;
       },
       200000, 65520, 320000},
      // Special depreciation not booked adds nothing.
      {"special not booked", 20130401, 1000000, 10,
       [](SisanData& d) {
         d.TokubetuJissiKubun = 1;
         d.TokubetuKubun = 1;
         d.TokubetuWariai = 30;
       },
       200000, 65520, 262144},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(Year(20130401, 20140331));
    SisanData d = env.Asset(1, c.syutoku, c.cost, c.life);
    if (c.setup) c.setup(d);
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.ChouseiMaeShoukyakugaku, c.chouseiMae);
    EXPECT_EQ(d.ShoukyakuHosyougaku, c.guarantee);
    EXPECT_EQ(d.KaiteiSyutokukakaku, c.revisedCost);
  }
}

TEST(SisanCalcGuarantee, OnlyNewDecliningBalanceAssetsKeepTheirRevisedCostInput) {
  SisanCalcEnv env(Year(20130401, 20140331));
  for (int houhou : {1, 2}) {
    SisanData d = env.Asset(houhou, houhou == 1 ? 20050101 : 20130401, 1000000, 10);
    d.TeirituKintougakuKubun = 1;
    d.TeirituKintougakuInput = 777;
    d.TeirituKintougakuKubun_Asyuku = 1;
    d.TeirituKintougakuInput_Asyuku = 555;
    d.AssyukuKeiriKubun = 2;
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.TeirituKintougakuKubun, 0);
    EXPECT_EQ(d.TeirituKintougakuInput, 0);
    EXPECT_EQ(d.KaiteiSyutokukakaku, 0);
    EXPECT_EQ(d.TeirituKintougakuKubun_Asyuku, 0);
    EXPECT_EQ(d.TeirituKintougakuInput_Asyuku, 0);
  }
}

TEST(SisanCalcGuarantee, IndividualFirstYearCountsTwelfths) {
  // A calendar year of an individual; acquired on 1 October: 3/12 of 200,000 in the first year.
  Period p = Year(20130101, 20131231);
  p.hojinKojinKubun = 2;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(1, 20131001, 1000000, 10);
  env.calc.CalcAll(&d);
  // 1,000,000 - 50,000 = 950,000, then 190,000, 152,000, 121,600, 97,280, 77,824, and
  // 62,259 < 65,520 at 311,296.
  EXPECT_EQ(d.KaiteiSyutokukakaku, 311296);
}

TEST(SisanCalcGuarantee, CompressionEntryTwins) {
  SisanCalcEnv env(Year(20130401, 20140331));
  SisanData d = env.Asset(1, 20130401, 800000, 10);
  d.AssyukuKeiriKubun = 2;
  d.AssyukuKichougaku = 200000;
  env.calc.CalcAll(&d);
  // On the cost before compression (1,000,000) …
  EXPECT_EQ(d.ChouseiMaeShoukyakugakuAsyuku, 200000);
  EXPECT_EQ(d.ShoukyakuHosyougakuAsyuku, 65520);
  EXPECT_EQ(d.KaiteiSyutokukakakuAsyuku, 262144);
  // … and on the cost after it.
  const Expected plain = Reference(800000, 200, 6552, 1);
  EXPECT_EQ(d.ChouseiMaeShoukyakugaku, 160000);
  EXPECT_EQ(d.ShoukyakuHosyougaku, static_cast<double>(plain.guarantee));
  EXPECT_EQ(d.KaiteiSyutokukakaku, static_cast<double>(plain.revisedCost));

  // A held asset: before adjustment on the opening value less the reserve plus the carried
  // excess; the twin on the opening book value.
  SisanData held = env.Asset(1, 20120401, 800000, 10);
  held.AssyukuKeiriKubun = 3;
  held.AssyukuKichougaku = 200000;
  held.Kisyuchoubokakaku = 500000;
  held.AssyukuKisyuhikiatekiZandaka = 100000;
  held.KisyuShoukyakuKafusoku = 20000;
  env.calc.CalcAll(&held);
  EXPECT_EQ(held.ChouseiMaeShoukyakugaku, 84000);
  EXPECT_EQ(held.ChouseiMaeShoukyakugakuAsyuku, 100000);

  // No twins without a compression entry.
  for (int kubun : {0, 1}) {
    SisanData e = env.Asset(1, 20130401, 800000, 10);
    e.AssyukuKeiriKubun = kubun;
    e.AssyukuKichougaku = 200000;
    env.calc.CalcAll(&e);
    EXPECT_EQ(e.ChouseiMaeShoukyakugakuAsyuku, 0);
    EXPECT_EQ(e.ShoukyakuHosyougakuAsyuku, 0);
    EXPECT_EQ(e.KaiteiSyutokukakakuAsyuku, 0);
  }
}

TEST(SisanCalcGuarantee, ImpairmentFigures) {
  SisanCalcEnv env(Year(20130401, 20140331));
  SisanData d = env.Asset(1, 20120401, 1000000, 10);
  env.calc.CalcAll(&d);
  d.Kisyuchoubokakaku = 500000;
  d.GensonKTaiyou = 10;
  d.GensonKAtochoubo = 400000;
  EXPECT_EQ(env.calc.CalcGensonChouseiMaeShoukyakugaku(&d), 100000);
  EXPECT_EQ(env.calc.CalcGensonShoukyakuHosyougaku(&d), 26208);
  // A changed life takes the life and book value given for the change.
  d.GensonTaiyouNennsuuHenkouKubun = 1;
  d.GensonTaiyouNennsuuKeisan = 5;
  d.GensonKisyubokaKeisan = 300000;
  EXPECT_EQ(env.calc.CalcGensonChouseiMaeShoukyakugaku(&d), 200000);
  EXPECT_EQ(env.calc.CalcGensonShoukyakuHosyougaku(&d), 32400);
  // Only the new declining balance has them.
  d.ShoukyakuHouhou = 2;
  EXPECT_EQ(env.calc.CalcGensonChouseiMaeShoukyakugaku(&d), 0);
  EXPECT_EQ(env.calc.CalcGensonShoukyakuHosyougaku(&d), 0);
  d.ShoukyakuHouhou = 1;
  d.GensonKTaiyou = 101;
  EXPECT_EQ(env.calc.CalcGensonChouseiMaeShoukyakugaku(&d), 0);
}

}  // namespace
