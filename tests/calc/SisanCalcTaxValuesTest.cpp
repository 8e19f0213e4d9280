#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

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

// An exact whole yen stays whole: old declining balance (rate 0.280 for 7 years) on 100,000
// acquired 2006-04-10: 100,000 x (1 - 0.280 x 9 / 12) = 79,000 in its first declaration year,
// and 79,000 x 0.720 = 56,880 the year after.
TEST(SisanCalcTaxValues, ExactBookValuesAreNotCutBelowTheirWholeYen) {
  struct Year {
    int from, to;
    double choubo, zenChoubo;
  };
  const Year years[] = {{20060401, 20070331, 79000, 0}, {20070401, 20080331, 56880, 79000}};
  for (const Year& y : years) {
    SCOPED_TRACE(y.from);
    Period period;
    period.from = y.from;
    period.to = y.to;
    SisanCalcEnv env(period);
    SisanData d = env.Asset(1, 20060410, 100000, 7);
    d.TiikiNaibuCode = "001";
    d.Kisyuchoubokakaku = 79000;
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.ToukiChouboKagaku, y.choubo);
    EXPECT_EQ(d.ZenChouboKagaku, y.zenChoubo);
  }
}

}  // namespace

namespace {

using namespace sisancalc_test;

struct MovedCase {
  std::string name;
  int syutoku;
  double hyouka, zenHyouka;
  double choubo;  // -1: not checked
  int zanzonritu;
};

// An asset moved into the region "002" from "001" (IdouUmu 1), valued in its new region as the
// run values it (the same asset of 1,000,000 over 10 years and period as above). The move
// alone does not make it an increase: held from before the declaration window it is valued as
// held, whatever class the region gives it; only an asset acquired in the window is an
// increase, and one acquired after the window is valued as held too.
TEST(SisanCalcTaxValues, AssetMovedBetweenRegions) {
  const std::vector<MovedCase> cases = {
      {"held since June of the year before", 20120601, 712218, 897000, 698587, 794},
      {"acquired in June of the window", 20130601, 897000, 0, 879833, 897},
      {"acquired after the window", 20140201, 897000, 0, -1, 794},
  };
  for (const MovedCase& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env;
    SisanData d = env.Asset(2, c.syutoku);
    d.Kisyuchoubokakaku = 500000;
    d.IdouUmu = 1;
    d.TiikiNaibuCode = "002";
    d.TiikiNaibuCodeZenkai = "001";
    env.calc.CalcAll(&d);
    EXPECT_DOUBLE_EQ(d.ToukiHyoukagaku, c.hyouka);
    EXPECT_DOUBLE_EQ(d.ZenHyoukagaku, c.zenHyouka);
    if (c.choubo >= 0) {
      EXPECT_DOUBLE_EQ(d.ToukiChouboKagaku, c.choubo);
    }
    EXPECT_EQ(d.SikokuZanzonritu, c.zanzonritu);
  }
}

}  // namespace
