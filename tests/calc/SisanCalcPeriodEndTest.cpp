#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SisanCalcFixture.h"
#include "calc/Rounding.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

Period Kojin() {
  Period p;
  p.hojinKojinKubun = 2;
  return p;
}

// A corporation booking 80 % of a limit of 100,000: a shortfall of 20,000, nothing carried
// on; the period-end values follow the booked amount.
TEST(SisanCalcPeriodEnd, ShortfallAndPeriodEndValues) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20130401);
  d.ShoukyakuJishiritu = 80;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 80000);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakuFusoku, 20000);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakuChouka, 0);
  EXPECT_DOUBLE_EQ(d.YokukiShoukyakuKafusoku, 0);
  EXPECT_DOUBLE_EQ(d.FusokuKurikosiTaishou, 0);
  EXPECT_DOUBLE_EQ(d.KimatuChouboKagaku, 920000);
  EXPECT_DOUBLE_EQ(d.ShoukyakuRuikeiGaku, 80000);
  EXPECT_DOUBLE_EQ(d.ToukiZoukaGaku, 1000000);
  EXPECT_DOUBLE_EQ(d.ToukiGenshouGaku, 0);
  EXPECT_DOUBLE_EQ(d.SinkokuSyutokukakaku, 1000000);
}

// Booked 130,000 against a limit of 100,000 with an excess of 10,000 carried in: 30,000 of
// the year, 40,000 carried on.
TEST(SisanCalcPeriodEnd, ExcessCarriedOn) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20100401);
  d.Kisyuchoubokakaku = 700000;
  d.KisyuShoukyakuKafusoku = 10000;
  d.ToukishoukyakugakuInputKubun = 1;
  d.ToukishoukyakugakuInput = 130000;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.ShoukyakuGendogaku, 100000);
  EXPECT_DOUBLE_EQ(d.KisyuShoukyakuChouka, 10000);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakuChouka, 30000);
  EXPECT_DOUBLE_EQ(d.ToukiNinyougaku, 0);
  EXPECT_DOUBLE_EQ(d.YokukiShoukyakuKafusoku, 40000);
  EXPECT_DOUBLE_EQ(d.KimatuChouboKagaku, 570000);
}

// A retirement in the period with depreciation: the decrease is the book value less the
// year's amount, and nothing is left at the period end.
TEST(SisanCalcPeriodEnd, RetiredInThePeriod) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20100401);
  d.ShoukyakuJishiritu = 100;
  d.Kisyuchoubokakaku = 700000;
  d.JyokyakuKubun = 1;
  d.JyokyakuNengappi = Entered(20130930);
  d.JyokyakuKeisanhouhou = 2;
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 50000);
  EXPECT_DOUBLE_EQ(d.ToukiGenshouGaku, 650000);
  EXPECT_DOUBLE_EQ(d.KimatuChouboKagaku, 0);
  EXPECT_DOUBLE_EQ(d.ShoukyakuRuikeiGaku, 350000);
}

struct ShareCase {
  std::string name;
  std::vector<std::string> ratios;  // numerator and denominator of the three headings
  double hanbai, seizou, eigyou;
};

// An individual's expense of the year split over the three headings: the parts add up to
// the amount exactly, or are all 0 when the shares do not add up to one.
TEST(SisanCalcPeriodEnd, ExpenseSplit) {
  const std::vector<ShareCase> cases = {
      {"three equal shares", {"1", "3", "1", "3", "1", "3"}, 33334, 33333, 33333},
      {"halves and nothing", {"50", "100", "50", "100", "0", "100"}, 50000, 50000, 0},
      {"different denominators", {"1", "2", "1", "4", "1", "4"}, 50000, 25000, 25000},
      {"shares short of one", {"50", "100", "30", "100", "10", "100"}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(Kojin());
    SisanData d = env.Asset(2, 20130401);
    d.JigyouSenyouWariaiBunsi = "1";
    d.JigyouSenyouWariaiBunbo = "1";
    d.HanbaikanrihiBunsi = c.ratios[0];
    d.HanbaikanrihiBunbo = c.ratios[1];
    d.SeizougenkaBunsi = c.ratios[2];
    d.SeizougenkaBunbo = c.ratios[3];
    d.EigyougaihiyouBunsi = c.ratios[4];
    d.EigyougaihiyouBunbo = c.ratios[5];
    env.calc.CalcAll(&d);
    EXPECT_DOUBLE_EQ(d.KeihiSannyuugaku, 100000);
    EXPECT_DOUBLE_EQ(d.HanbaikanrihiGaku, c.hanbai);
    EXPECT_DOUBLE_EQ(d.SeizouKeihiGaku, c.seizou);
    EXPECT_DOUBLE_EQ(d.EigyougaihiyouGaku, c.eigyou);
  }
}

// An individual's business-use share: the fraction is kept, the text is the percentage; the
// expense and the declared cost follow it; a share above 100 % keeps the earlier values.
TEST(SisanCalcPeriodEnd, BusinessUseShare) {
  SisanCalcEnv env(Kojin());
  SisanData d = env.Asset(2, 20130401);
  d.JigyouSenyouWariaiBunsi = "1";
  d.JigyouSenyouWariaiBunbo = "2";
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.JigyouSenyouWariai, 0.5);
  EXPECT_DOUBLE_EQ(ReadNumberText(d.JigyouSenyouWariaiMoji), 50);
  EXPECT_DOUBLE_EQ(d.KeihiSannyuugaku, 50000);
  EXPECT_DOUBLE_EQ(d.SinkokuSyutokukakaku, 500000);

  d.JigyouSenyouWariaiBunsi = "3";
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.JigyouSenyouWariai, 0.5);
  EXPECT_DOUBLE_EQ(ReadNumberText(d.JigyouSenyouWariaiMoji), 50);

  d.JigyouSenyouWariaiBunbo = "0";
  env.calc.CalcAll(&d);
  EXPECT_DOUBLE_EQ(d.JigyouSenyouWariai, 0);
  EXPECT_EQ(d.JigyouSenyouWariaiMoji, "");
  EXPECT_DOUBLE_EQ(d.KeihiSannyuugaku, 0);
}

}  // namespace

namespace {

using namespace sisancalc_test;

struct NotDepreciatedCase {
  std::string name;
  int syutoku;
  std::function<void(SisanData&)> adjust;
  double genshou;  // ToukiGenshouGaku
  double kimatu;   // KimatuChouboKagaku
};

// An asset that is not depreciated (calculation case 4), land booked at 2,000,000 (after a
// direct compression entry of 1,000,000), held at 1,990,000 after an earlier loss, with a
// valuation loss of 5,000 in the period 2013-04-01 to 2014-03-31: it decreases by its whole
// value when retired, the loss of the year not added.
TEST(SisanCalcPeriodEnd, DecreaseOfAnAssetNotDepreciated) {
  auto retired = [](SisanData& d) {
    d.JyokyakuKubun = 1;
    d.JyokyakuNengappi = Entered(20140131);
    d.JyokyakuKeisanhouhou = 2;
  };
  const std::vector<NotDepreciatedCase> cases = {
      {"held: no decrease, the loss comes off the book value", 20000401, [](SisanData&) {}, 0,
       1985000},
      {"held and retired: the opening book value", 20000401, retired, 1990000, 0},
      {"bought and retired in the period: the booked cost", 20130601, retired, 2000000, 0},
  };
  for (const NotDepreciatedCase& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env;
    SisanData d = env.Asset(0, c.syutoku, 2000000);
    d.Shoukyakukubun = 2;
    d.AssyukuKeiriKubun = 1;
    d.AssyukuKichougaku = 1000000;
    d.Kisyuchoubokakaku = c.syutoku < 20130401 ? 1990000 : 7;
    d.HyoukasonTouki = 5000;
    c.adjust(d);
    env.calc.CalcAll(&d);
    EXPECT_DOUBLE_EQ(d.ToukiGenshouGaku, c.genshou);
    EXPECT_DOUBLE_EQ(d.KimatuChouboKagaku, c.kimatu);
    EXPECT_DOUBLE_EQ(d.ToukiShoukyakugaku, 0);
    EXPECT_DOUBLE_EQ(d.ShoukyakuRuikeiGaku, 0);
  }
}

}  // namespace
