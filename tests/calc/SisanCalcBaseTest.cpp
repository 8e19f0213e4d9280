#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/SisanData.h"

namespace {

using namespace sisancalc_test;

struct OrdinaryCase {
  std::string name;
  Period period;
  std::function<SisanData(SisanCalcEnv&)> asset;
  double kiso;
  double sansyutu;
  double mae;
};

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
  p.keisanSiteibi = 20130930;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(2, 20130401);
  d.NinniShoukyakuInputKubun = 1;
  d.NinniShoukyakuInput = 123456;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.SansyutuShoukyakugaku, 50000);
  EXPECT_EQ(d.NinniShoukyakuInputKubun, 1);
}

// A recalculated copy does not keep the amounts of an earlier run.
TEST(SisanCalcOrdinary, StaleAmountsAreCleared) {
  SisanCalcEnv env;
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
