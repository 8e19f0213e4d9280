#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

struct ExtraCase {
  std::string name;
  Period period;
  std::function<void(SisanData&)> adjust;
  double zouka, tokubetu, gendo;
};

Period At(int keisanSiteibi) {
  Period p;
  p.keisanSiteibi = keisanSiteibi;
  return p;
}

void Special(SisanData& d, int kubun, int wariai, int inputKubun, double input) {
  d.TokubetuJissiKubun = 1;
  d.TokubetuKubun = kubun;
  d.TokubetuWariai = wariai;
  d.TokubetuInputKubun = inputKubun;
  d.TokubetuInput = input;
  d.TokubetuKeiriKubun = 1;
}

// Increased, special and additional depreciation of a new straight-line asset of 1,000,000
// over 10 years acquired on the first day of the period (ordinary amount 100,000), and the
// limit of the year they make.
TEST(SisanCalcExtra, AmountsAndLimit) {
  const std::vector<ExtraCase> cases = {
      {"increased by 20 %", Period(),
       [](SisanData& d) {
         d.ZoukaJissiKubun = 1;
         d.ZoukaWriai = 20;
       },
       20000, 0, 120000},
      {"increased, given", Period(),
       [](SisanData& d) {
         d.ZoukaJissiKubun = 1;
         d.ZoukaInputKubun = 1;
         d.ZoukaInput = 3000;
       },
       3000, 0, 103000},
      {"special by 30 % of the cost", Period(), [](SisanData& d) { Special(d, 1, 30, 0, 0); }, 0,
       300000, 400000},
      {"special given", Period(), [](SisanData& d) { Special(d, 1, 0, 1, 5000); }, 0, 5000, 105000},
      {"special given before the period end", At(20130831),
       [](SisanData& d) { Special(d, 1, 0, 1, 5000); }, 0, 0, 41666},
      {"additional by ratio before the period end", At(20130831),
       [](SisanData& d) { Special(d, 2, 10, 0, 0); }, 0, 4166, 45832},
      {"special given: cut to the book value", Period(),
       [](SisanData& d) { Special(d, 1, 0, 1, 2000000); }, 0, 900000, 1000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(c.period);
    SisanData d = env.Asset(2, 20130401);
    d.ShoukyakuJishiritu = 100;
    c.adjust(d);
    env.calc.CalcAll(&d);
    EXPECT_DOUBLE_EQ(d.ZoukaShoukyakugaku, c.zouka);
    EXPECT_DOUBLE_EQ(d.TokubetuShoukyakugaku, c.tokubetu);
    EXPECT_DOUBLE_EQ(d.ShoukyakuGendogaku, c.gendo);
    EXPECT_DOUBLE_EQ(d.TokubetuZoukaGaku, c.zouka + c.tokubetu);
  }
}

// A switched-off increase clears its whole block; an unknown special kind throws.
TEST(SisanCalcExtra, ClearedBlockAndBadKind) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20130401);
  d.ZoukaWriai = 20;
  d.ZoukaInputKubun = 1;
  d.ZoukaInput = 3000;
  d.ZoukaShoukyakugaku = 777;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.ZoukaWriai, 0);
  EXPECT_EQ(d.ZoukaInputKubun, 0);
  EXPECT_DOUBLE_EQ(d.ZoukaInput, 0);
  EXPECT_DOUBLE_EQ(d.ZoukaShoukyakugaku, 0);

  SisanData bad = env.Asset(2, 20130401);
  Special(bad, 3, 10, 0, 0);
  EXPECT_NE(MessageOf([&] { env.calc.CalcAll(&bad); }).find("特別償却の区分が不正です。"),
            std::string::npos);
}

// An increase that would take the book value below the floor is cut, never below 0.
TEST(SisanCalcExtra, IncreaseCutAtTheFloor) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20040401);
  d.Kisyuchoubokakaku = 100000;
  d.ZoukaJissiKubun = 1;
  d.ZoukaWriai = 50;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.SansyutuShoukyakugaku, 50000);
  EXPECT_DOUBLE_EQ(d.ZoukaShoukyakugaku, 0);
}

// Booked special depreciation that the year did not use is carried on as a shortfall.
TEST(SisanCalcExtra, SpecialShortfallCarriedOn) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20130401);
  d.ShoukyakuJishiritu = 50;
  Special(d, 1, 30, 0, 0);
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 200000);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakuFusoku, 200000);
  EXPECT_DOUBLE_EQ(d.FusokuKurikosiTaishou, 200000);
  EXPECT_DOUBLE_EQ(d.FusokuKirisute, 0);
  EXPECT_DOUBLE_EQ(d.YokukiShoukyakuKafusoku, -200000);
}

}  // namespace
