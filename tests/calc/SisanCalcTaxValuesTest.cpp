#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/SisanData.h"

namespace {

using namespace sisancalc_test;

struct TaxCase {
  std::string name;
  int syutoku;
  std::function<void(SisanData&)> adjust;
  double hyouka, zenHyouka, choubo, zenChoubo;
  int zanzonritu;
};

// The fixed-asset-tax values of a straight-line asset of 1,000,000 over 10 years in the
// period 2013-04-01 to 2014-03-31 (declaration window 2013-01-02 to 2014-01-01): first-year
// residual rate 897 ‰, later years 794 ‰, old declining-balance rate 0.206.
TEST(SisanCalcTaxValues, ValuesByClassAndInput) {
  const std::vector<TaxCase> cases = {
      {"acquired in June of the window", 20130601, nullptr, 897000, 0, 879833, 0, 897},
      {"held since June of the year before", 20120601, nullptr, 712218, 897000, 698587, 879833,
       794},
      {"given current values are taken without the floor", 20120601,
       [](SisanData& d) {
         d.ToukiHyoukaInputKubun = 1;
         d.ToukiHyoukaInputKingaku = 123;
         d.ToukiChouboInputKubun = 1;
         d.ToukiChouboInputKingaku = 456;
       },
       123, 897000, 456, 879833, 794},
      {"long held: the 5 % floor", 19900601, nullptr, 50000, 50000, 50000, 50000, 794},
      {"life above 100", 20120601, [](SisanData& d) { d.TaiyouNennsuu = 101; }, 0, 0, 0, 0, 0},
      {"not depreciated", 20120601, [](SisanData& d) { d.ShoukyakuHouhou = 3; }, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env;
    SisanData d = env.Asset(2, c.syutoku);
    d.TiikiNaibuCode = "001";
    d.Kisyuchoubokakaku = 500000;
    if (c.adjust) c.adjust(d);
    env.calc.CalcAll(&d);
    EXPECT_DOUBLE_EQ(d.ToukiHyoukagaku, c.hyouka);
    EXPECT_DOUBLE_EQ(d.ZenHyoukagaku, c.zenHyouka);
    EXPECT_DOUBLE_EQ(d.ToukiChouboKagaku, c.choubo);
    EXPECT_DOUBLE_EQ(d.ZenChouboKagaku, c.zenChoubo);
    EXPECT_EQ(d.SikokuZanzonritu, c.zanzonritu);
  }
}

// With the 2007 option a new asset's declaration book value follows the asset's own
// declining-balance rate (200 % from 2012-04-01: 0.200).
TEST(SisanCalcTaxValues, BookValueByThe2007Rules) {
  SisanCalcEnv env;
  env.Kanyosaki().ShokyakuSisanCalcH19 = 1;
  SisanData d = env.Asset(2, 20120601);
  d.TiikiNaibuCode = "001";
  d.Kisyuchoubokakaku = 500000;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.ToukiChouboKagaku, 706666);
  EXPECT_DOUBLE_EQ(d.ZenChouboKagaku, 883333);

  // From a given value of the year before, the residual rate is the asset's own: 1000 less
  // 200, not the 250 % table's 750.
  d.ZenChouboInputKubun = 1;
  d.ZenChouboInputKingaku = 800000;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.ToukiChouboKagaku, 640000);
  EXPECT_DOUBLE_EQ(d.ZenChouboKagaku, 800000);
}

}  // namespace
