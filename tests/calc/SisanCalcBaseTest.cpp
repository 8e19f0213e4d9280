/*
 * Checks, through tables of cases, what CSisanCalc::CalcAll writes for an asset's ordinary
 * depreciation and for its base after a compression entry. Each case makes its own SisanCalcEnv
 * from a Period and builds an asset with env.Asset from a method code and an acquisition date,
 * with a booked cost in the compression test. It then changes the fields the case needs, runs
 * CalcAll and compares the base, the computed amount and the amount before any cut or
 * discretionary input. Interim supplies the half-year calculation date for the two interim cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

// One ordinary row. asset builds the asset from the case's own environment so it can use that
// environment's kinds; kiso, sansyutu and mae are the expected KeisanKisogaku,
// SansyutuShoukyakugaku and SansyutuShoukyakugakuMae.
struct OrdinaryCase {
  std::string name;
  Period period;
  std::function<SisanData(SisanCalcEnv&)> asset;
  double kiso;
  double sansyutu;
  double mae;
};

// Puts the calculation date at the interim date 2013-09-30 with kessannKubun 2, and
// cyukanCalcKubun picks the interim method that the two interim rows compare.
Period Interim(int cyukanCalcKubun) {
  Period p;
  p.cyuukan = 20130930;
  p.keisanSiteibi = 20130930;
  p.kessannKubun = 2;
  p.cyukanCalcKubun = cyukanCalcKubun;
  return p;
}

// The base and the ordinary amount of the period in each way of computing it; the period is
// 2013-04-01 to 2014-03-31 unless the case sets another.
TEST(SisanCalcOrdinary, BaseAndAmountByCase) {
  // Worked rows: 100,000 and 200,000 are the base of 1,000,000 at 0.100 and 0.200. In the limit
  // row, 49,999 is 5 % of the cost less 1 yen, and 9,999 is 49,999 × 12 / 60 = 9,999.8 cut to the
  // yen. The half-year row gets half of 100,000. The cut row keeps 100,000 before the cut and
  // 50,000 after it. The discretionary row takes the input 123,456 while mae keeps the ordinary
  // 100,000.
  const std::vector<OrdinaryCase> cases = {
      {"new straight line, whole year", Period(),
       [](SisanCalcEnv& e) { return e.Asset(2, 20130401); }, 1000000, 100000, 100000},
      {"new declining balance, 200 %", Period(),
       [](SisanCalcEnv& e) { return e.Asset(1, 20130401); }, 1000000, 200000, 200000},
      {"old straight line, opening value", Period(),
       [](SisanCalcEnv& e) {
         SisanData d = e.Asset(2, 20000401);
         d.Kisyuchoubokakaku = 400000;
         return d;
       },
       1000000, 100000, 100000},
      {"old asset at its limit: last 5 % over 60 months", Period(),
       [](SisanCalcEnv& e) {
         SisanData d = e.Asset(2, 19900401);
         d.Kisyuchoubokakaku = 50000;
         return d;
       },
       49999, 9999, 9999},
      {"half-year convention", Period(),
       [](SisanCalcEnv& e) {
         SisanData d = e.Asset(2, 20131001);
         d.CyutoKeisanKubun = 2;
         return d;
       },
       1000000, 50000, 50000},
      {"interim kind 2 divides by the whole period", Interim(2),
       [](SisanCalcEnv& e) {
         SisanData d = e.Asset(2, 20100401);
         d.Kisyuchoubokakaku = 700000;
         return d;
       },
       1000000, 50000, 50000},
      {"interim kind 1: the months elapsed at their own rate", Interim(1),
       [](SisanCalcEnv& e) {
         SisanData d = e.Asset(2, 20100401);
         d.Kisyuchoubokakaku = 700000;
         return d;
       },
       1000000, 50000, 50000},
      {"cut to the book value less the floor", Period(),
       [](SisanCalcEnv& e) {
         SisanData d = e.Asset(2, 20040401);
         d.Kisyuchoubokakaku = 100000;
         return d;
       },
       1000000, 50000, 100000},
      {"retired in the period without depreciation", Period(),
       [](SisanCalcEnv& e) {
         SisanData d = e.Asset(2, 20100401);
         d.Kisyuchoubokakaku = 700000;
         d.JyokyakuKubun = 1;
         d.JyokyakuNengappi = Entered(20130901);
         d.JyokyakuKeisanhouhou = 1;
         return d;
       },
       1000000, 0, 0},
      {"discretionary amount at the period end", Period(),
       [](SisanCalcEnv& e) {
         SisanData d = e.Asset(2, 20130401);
         d.NinniShoukyakuInputKubun = 1;
         d.NinniShoukyakuInput = 123456;
         return d;
       },
       1000000, 123456, 100000},
  };
  // A fresh environment per row, so no row sees a period or calculator state left by another;
  // SCOPED_TRACE names the row that fails.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(c.period);
    SisanData d = c.asset(env);
    env.calc.CalcAll(&d);
    EXPECT_DOUBLE_EQ(d.KeisanKisogaku, c.kiso);
    EXPECT_DOUBLE_EQ(d.SansyutuShoukyakugaku, c.sansyutu);
    EXPECT_DOUBLE_EQ(d.SansyutuShoukyakugakuMae, c.mae);
  }
}

// A discretionary amount at a date before the calculation end is set aside for the step: the
// ordinary computation applies and the input flag is back afterwards.
TEST(SisanCalcOrdinary, DiscretionaryAmountSetAsideBeforeTheEnd) {
  Period p;
  // With the calculation date at mid-period, the amount is the ordinary one for six months,
  // 100,000 × 6 / 12 = 50,000, and the input 123,456 is not used.
  p.keisanSiteibi = 20130930;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(2, 20130401);
  d.NinniShoukyakuInputKubun = 1;
  d.NinniShoukyakuInput = 123456;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.SansyutuShoukyakugaku, 50000);
  // The flag must be restored after the step, or a later run at the period end would lose the
  // input.
  EXPECT_EQ(d.NinniShoukyakuInputKubun, 1);
}

// A recalculated copy does not keep the amounts of an earlier run.
TEST(SisanCalcOrdinary, StaleAmountsAreCleared) {
  SisanCalcEnv env;
  // Method 4 with Shoukyakukubun 2 is an asset that is not depreciated; the 777 left in both
  // amounts must come back as 0, not be kept.
  SisanData d = env.Asset(4, 20130401);
  d.SisanSyuruiPtr = &env.tangible;
  d.Shoukyakukubun = 2;
  d.SansyutuShoukyakugaku = 777;
  d.SansyutuShoukyakugakuMae = 777;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.SansyutuShoukyakugaku, 0);
  EXPECT_DOUBLE_EQ(d.SansyutuShoukyakugakuMae, 0);
}

}  // namespace

namespace {

using namespace sisancalc_test;

// One compression row: houhou and syutoku go to env.Asset with the booked cost 600,000, adjust
// changes the shared base, and limit keeps -1 when the row does not check the limit.
struct AsyukuCase {
  std::string name;
  int houhou;
  int syutoku;
  std::function<void(SisanData&)> adjust;
  double kiso;        // KeisanKisogaku, on the booked cost of 600,000
  double asyuku;      // KeisanKisogakuAsyuku, on the cost before compression of 1,000,000
  double limit = -1;  // ToukiShoukyakuGendogaku, when checked
};

// The calculation base on the figures before a reserve-method compression entry: an asset
// bought for 1,000,000 and booked at 600,000 after a compression of 400,000, life 10, in the
// period 2013-04-01 to 2014-03-31 (rates 0.200 for the 200 % declining balance, 0.100 straight
// line; guarantee 0.06552: 65,520 before compression, 39,312 after).
TEST(SisanCalcOrdinary, CompressionEntryBaseByCase) {
  const auto none = [](SisanData&) {};
  // Worked rows: the held declining balance gives 800,000 − 320,000 = 480,000, 800,000 before the
  // reserve and a limit of 800,000 × 0.200 = 160,000. Old straight line gives 600,000 × 0.9 =
  // 540,000 and 1,000,000 × 0.9 = 900,000. The changed row gives 48,000 − 30,000 = 18,000 and
  // 80,000 − 50,000 = 30,000, and the next row's 12,000 − 30,000 is held at 0.
  const std::vector<AsyukuCase> cases = {
      {"declining balance bought in the period: the cost", 1, 20130601, none, 600000, 1000000},
      {"declining balance held: the book value, the reserve not taken off", 1, 20120401,
       [](SisanData& d) {
         d.Kisyuchoubokakaku = 800000;
         d.AssyukuKisyuhikiatekiZandaka = 320000;
       },
       480000, 800000, 160000},
      {"declining balance below its guarantee amount: the revised cost", 1, 20120401,
       [](SisanData& d) {
         d.Kisyuchoubokakaku = 300000;
         d.TeirituKintougakuKubun_Asyuku = 1;
         d.TeirituKintougakuInput_Asyuku = 262144;
       },
       300000, 262144},
      {"old declining balance at its limit: 5 % of the cost less 1 yen", 1, 20000401,
       [](SisanData& d) { d.Kisyuchoubokakaku = 50000; }, 50000, 49999, 9999},
      {"straight line: the cost", 2, 20120401, [](SisanData& d) { d.Kisyuchoubokakaku = 900000; },
       600000, 1000000, 100000},
      {"straight line after a change of life: the book value at the change", 2, 20120401,
       [](SisanData& d) {
         d.TaiyouNennsuuHenkouKubun = 1;
         d.HouhouhenkouKisyuboka = 500000;
         d.HouhouhenkouKisyuboka_Asyuku = 700000;
       },
       500000, 700000},
      {"old straight line: the cost less its residual value", 2, 20000401,
       [](SisanData& d) { d.Kisyuchoubokakaku = 500000; }, 540000, 900000},
      {"old straight line changed below its residual value: less 5 % of the cost", 2, 20000401,
       [](SisanData& d) {
         d.Kisyuchoubokakaku = 200000;
         d.ShoukyakuHouhouHenkouKubun = 1;
         d.HouhouhenkouKisyuboka = 48000;
         d.HouhouhenkouKisyuboka_Asyuku = 80000;
       },
       18000, 30000},
      {"and never below 0", 2, 20000401,
       [](SisanData& d) {
         d.Kisyuchoubokakaku = 200000;
         d.ShoukyakuHouhouHenkouKubun = 1;
         d.HouhouhenkouKisyuboka = 12000;
         d.HouhouhenkouKisyuboka_Asyuku = 20000;
       },
       0, 0},
      {"lease: the cost less its residual value", 5, 20120401,
       [](SisanData& d) {
         d.TaiyouNennsuu = 60;
         d.ZanzonInputKingaku = 60000;
         d.ZanzonInputKingaku_Asyuku = 100000;
       },
       540000, 900000},
      {"discretionary, held: the book value", 6, 20120401,
       [](SisanData& d) { d.Kisyuchoubokakaku = 700000; }, 700000, 700000},
      {"deferred by months: none", 3, 20120401, [](SisanData& d) { d.TaiyouNennsuu = 60; }, 600000,
       0},
      {"a direct compression entry: none", 2, 20120401,
       [](SisanData& d) { d.AssyukuKeiriKubun = 1; }, 600000, 0},
  };
  for (const AsyukuCase& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env;
    // Shared base: a reserve-method compression (AssyukuKeiriKubun 2) of 400,000, a residual rate
    // of 10 and a rate of 5 that yields the 30,000 and 50,000 of the changed row. adjust runs
    // after this, so a row can override any of them, as the direct-entry row does.
    SisanData d = env.Asset(c.houhou, c.syutoku, 600000);
    d.ShoukyakuJishiritu = 100;
    d.AssyukuKeiriKubun = 2;
    d.AssyukuKichougaku = 400000;
    d.ZanzonInputRitu = 10;
    d.ShoukyakukanouInputRitu = 5;
    c.adjust(d);
    env.calc.CalcAll(&d);
    EXPECT_DOUBLE_EQ(d.KeisanKisogaku, c.kiso);
    EXPECT_DOUBLE_EQ(d.KeisanKisogakuAsyuku, c.asyuku);
    if (c.limit >= 0) {
      EXPECT_DOUBLE_EQ(d.ToukiShoukyakuGendogaku, c.limit);
    }
  }
}

}  // namespace
