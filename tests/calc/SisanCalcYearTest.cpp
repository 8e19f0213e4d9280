#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

struct YearCase {
  std::string name;
  Period period;
  std::function<void(SisanData&)> adjust;
  double limit;   // ToukiShoukyakuGendogaku
  double booked;  // ToukiShoukyakugaku
};

Period WithRounding(int hasuu) {
  Period p;
  p.hasuuSyoukyaku = hasuu;
  return p;
}

Period At(int keisanSiteibi, int kessannKubun = 1, int cyuukan = 0) {
  Period p;
  p.keisanSiteibi = keisanSiteibi;
  p.kessannKubun = kessannKubun;
  p.cyuukan = cyuukan;
  return p;
}

// The year's depreciation of a new straight-line asset of 1,000,010 over 10 years, acquired
// on the first day of the period 2013-04-01 to 2014-03-31 (limit 100,001), booked in full
// unless the case says otherwise.
TEST(SisanCalcYear, BookedAmountByCase) {
  const std::vector<YearCase> cases = {
      {"booked in full", Period(), [](SisanData&) {}, 100001, 100001},
      {"80 % truncated", WithRounding(1), [](SisanData& d) { d.ShoukyakuJishiritu = 80; }, 100001,
       80000},
      {"80 % rounded half up", WithRounding(3), [](SisanData& d) { d.ShoukyakuJishiritu = 80; },
       100001, 80001},
      {"given amount at the period end", Period(),
       [](SisanData& d) {
         d.ToukishoukyakugakuInputKubun = 1;
         d.ToukishoukyakugakuInput = 70000;
       },
       0, 70000},
      {"given amount above what the book value allows is taken as given", Period(),
       [](SisanData& d) {
         d.ToukishoukyakugakuInputKubun = 1;
         d.ToukishoukyakugakuInput = 2000000;
       },
       0, 2000000},
      {"given amount before the period end is set aside, no booking share", At(20130930),
       [](SisanData& d) {
         d.ShoukyakuJishiritu = 80;
         d.ToukishoukyakugakuInputKubun = 1;
         d.ToukishoukyakugakuInput = 70000;
       },
       50000, 50000},
      {"given amount at an interim that is not the client's interim date",
       At(20130831, 2, 20130930),
       [](SisanData& d) {
         d.ShoukyakuJishiritu = 80;
         d.ToukishoukyakugakuInputKubun = 1;
         d.ToukishoukyakugakuInput = 70000;
       },
       41667, 41667},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(c.period);
    SisanData d = env.Asset(2, 20130401, 1000010);
    d.ShoukyakuJishiritu = 100;
    c.adjust(d);
    const int inputKubun = d.ToukishoukyakugakuInputKubun;
    env.calc.CalcAll(&d);
    EXPECT_DOUBLE_EQ(d.ToukiShoukyakuGendogaku, c.limit);
    EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, c.booked);
    EXPECT_EQ(d.ToukishoukyakugakuInputKubun, inputKubun);
  }
}

// A given amount of an asset retired after the calculation date counts for the months used
// of its span: 6 of 12 gives half.
TEST(SisanCalcYear, GivenAmountSharedByTheMonthsUsed) {
  SisanCalcEnv env(At(20130930));
  SisanData d = env.Asset(2, 20100401);
  d.Kisyuchoubokakaku = 700000;
  d.JyokyakuKubun = 1;
  d.JyokyakuNengappi = Entered(20140201);
  d.JyokyakuKeisanhouhou = 1;
  d.ToukishoukyakugakuInputKubun = 1;
  d.ToukishoukyakugakuInput = 100000;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 50000);
}

// A non-depreciable asset books nothing and loses its given amount; a recalculated copy
// does not keep the figures of an earlier run.
TEST(SisanCalcYear, NonDepreciableAssetClearsItsInputsAndFigures) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20130401);
  d.Shoukyakukubun = 2;
  d.ToukishoukyakugakuInputKubun = 1;
  d.ToukishoukyakugakuInput = 5000;
  d.ToukiShoukyakugaku = 777;
  d.ToukiShoukyakuGendogaku = 777;
  d.ShoukyakuGendogaku = 777;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.ToukishoukyakugakuInputKubun, 0);
  EXPECT_DOUBLE_EQ(d.ToukishoukyakugakuInput, 0);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 0);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakuGendogaku, 0);
  EXPECT_DOUBLE_EQ(d.ShoukyakuGendogaku, 0);
}

// A shortfall of special depreciation carried in raises the limit of the year.
TEST(SisanCalcYear, CarriedShortfallRaisesTheLimit) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20100401);
  d.ShoukyakuJishiritu = 100;
  d.Kisyuchoubokakaku = 700000;
  d.KisyuShoukyakuKafusoku = -30000;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.ShoukyakuGendogaku, 130000);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 130000);
}

}  // namespace

namespace {

using namespace sisancalc_test;

// A reserve-method compression entry works its limit out again on the figures before
// compression: new straight line, 12 months, rate 0.100 on 1,000,000, plus the carried-in
// shortfall.
TEST(SisanCalcYear, ReserveMethodLimitOnTheCostBeforeCompression) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20100401, 600000);
  d.ShoukyakuJishiritu = 100;
  d.AssyukuKeiriKubun = 2;
  d.AssyukuKichougaku = 400000;
  d.Kisyuchoubokakaku = 700000;
  d.KisyuShoukyakuKafusoku = -20000;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.ChouboSyutokukakaku, 1000000);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakuGendogaku, 120000);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 120000);
}

}  // namespace
