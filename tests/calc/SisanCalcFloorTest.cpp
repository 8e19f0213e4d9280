#include <gtest/gtest.h>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

Period Year(int from, int to, int hasuuZanzon = 1) {
  Period p;
  p.from = from;
  p.to = to;
  p.hasuuZanzon = hasuuZanzon;
  return p;
}

// An old tangible asset in the first period under the 2007 rules: no depreciable limit, a
// memorandum value of 1 yen, the 5 % amount; the floor is the 5 % amount until the opening
// book value reaches it, then 1 yen.
TEST(SisanCalcFloor, OldAssetInThe2007Period) {
  struct Case {
    int hasuu;
    double fivePercent;
  };
  for (const Case& c : {Case{1, 61728}, Case{2, 61729}, Case{3, 61728}}) {
    SCOPED_TRACE(c.hasuu);
    SisanCalcEnv env(Year(20070401, 20080331, c.hasuu));
    SisanData d = env.Asset(1, 20000401, 1234567);
    d.ShoukyakukanouInputRitu = 95;
    d.Kisyuchoubokakaku = 500000;
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.ShoukyakuKanouGendogaku, 0);
    EXPECT_EQ(d.Bibokagaku, 1);
    EXPECT_EQ(d.Sashihikikagaku5Per, c.fivePercent);
    EXPECT_EQ(env.calc._GetKagengaku(&d), c.fivePercent);
    d.Kisyuchoubokakaku = c.fivePercent;
    env.calc.CalcAll(&d);
    EXPECT_EQ(env.calc._GetKagengaku(&d), 1);
  }
}

// At an interim before 2007-04-01 of a period that ends after it, the limit is 5 % of the
// cost whatever ratio was entered; a living asset's is the residual value of the same run.
TEST(SisanCalcFloor, InterimBeforeThe2007Rules) {
  Period p = Year(20061001, 20070930);
  p.cyuukan = 20070331;
  p.keisanSiteibi = 20070331;
  p.kessannKubun = 2;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(2, 20000401, 1000000);
  d.ShoukyakukanouInputRitu = 10;
  d.ZanzonInputRitu = 10;
  d.Kisyuchoubokakaku = 400000;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.ShoukyakuKanouGendogaku, 50000);
  EXPECT_EQ(d.ZanzonKakaku, 100000);
  EXPECT_EQ(d.Sashihikikagaku5Per, 0);
  EXPECT_EQ(env.calc._GetKagengaku(&d), 50000);  // both ends before 2007-04-01

  SisanData living = d;
  living.SisanSyuruiPtr = &env.living;
  living.ZanzonKakaku = 777;  // left from an earlier run
  env.calc.CalcAll(&living);
  EXPECT_EQ(living.ShoukyakuKanouGendogaku, 100000);
  living.ZanzonInputRitu = 20;
  env.calc.CalcAll(&living);
  EXPECT_EQ(living.ShoukyakuKanouGendogaku, 200000);

  // The compression-entry twin follows the same rule on the cost before compression.
  SisanData asyuku = d;
  asyuku.AssyukuKeiriKubun = 2;
  asyuku.AssyukuKichougaku = 200000;
  env.calc.CalcAll(&asyuku);
  EXPECT_EQ(asyuku.ShoukyakuKanouGendogakuAsyuku, 60000);
  EXPECT_EQ(asyuku.ZanzonKakakuAsyuku, 120000);
  EXPECT_EQ(env.calc._GetKagengakuAsyuku(&asyuku), 60000);
}

TEST(SisanCalcFloor, EnteredAmountsAndRatios) {
  struct Case {
    const char* name;
    int hasuu;
    int zanzonKubun;
    double zanzonKingaku;
    int zanzonRitu;
    int kanouKubun;
    double kanouKingaku;
    int kanouRitu;
    double zanzon, kanou;
  };
  const Case cases[] = {
      // A residual value or limit entered above the cost is capped at the cost.
      {"amounts above the cost", 1, 1, 2000000, 0, 1, 3000000, 0, 1234567, 1234567},
      {"amounts", 1, 1, 123456, 0, 1, 61728, 0, 123456, 61728},
      // 10 % of 1,234,567 is 123,456.7, rounded in the client's residual kind.
      {"ratios, truncated", 1, 0, 0, 10, 0, 0, 5, 123456, 61728},
      {"ratios, raised", 2, 0, 0, 10, 0, 0, 5, 123457, 61729},
      {"ratios, half up", 3, 0, 0, 10, 0, 0, 5, 123457, 61728},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(Year(20060401, 20070331, c.hasuu));
    SisanData d = env.Asset(1, 20000401, 1234567);
    d.ZanzonInputKubun = c.zanzonKubun;
    d.ZanzonInputKingaku = c.zanzonKingaku;
    d.ZanzonInputRitu = c.zanzonRitu;
    d.ShoukyakukanouInputKubun = c.kanouKubun;
    d.ShoukyakukanouInputKingaku = c.kanouKingaku;
    d.ShoukyakukanouInputRitu = c.kanouRitu;
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.ZanzonKakaku, c.zanzon);
    EXPECT_EQ(d.ShoukyakuKanouGendogaku, c.kanou);
    EXPECT_EQ(d.Bibokagaku, 0);
    EXPECT_EQ(env.calc._GetKagengaku(&d), c.kanou);
  }
}

TEST(SisanCalcFloor, CompressionEntryAmounts) {
  SisanCalcEnv env(Year(20060401, 20070331));
  SisanData d = env.Asset(1, 20000401, 800000);
  d.AssyukuKeiriKubun = 3;
  d.AssyukuKichougaku = 200000;
  d.ZanzonInputKubun_Asyuku = 1;
  d.ZanzonInputKingaku_Asyuku = 1500000;
  d.ShoukyakukanouInputKubun_Asyuku = 1;
  d.ShoukyakukanouInputKingaku_Asyuku = 3000000;
  env.calc.CalcAll(&d);
  // The residual value is capped at the cost before compression; the limit is not.
  EXPECT_EQ(d.ZanzonKakakuAsyuku, 1000000);
  EXPECT_EQ(d.ShoukyakuKanouGendogakuAsyuku, 3000000);
  // Without a compression entry the twins stay 0.
  d.AssyukuKeiriKubun = 1;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.ZanzonKakakuAsyuku, 0);
  EXPECT_EQ(d.ShoukyakuKanouGendogakuAsyuku, 0);
  EXPECT_EQ(env.calc._GetKagengakuAsyuku(&d), 0);
  d.AssyukuKeiriKubun = 4;
  EXPECT_EQ(MessageOf([&] { env.calc._GetKagengakuAsyuku(&d); }), "圧縮記帳の区分が不正です。");
  EXPECT_EQ(MessageOf([&] { env.calc.CalcZanzon(&d, 1); }), "圧縮記帳の区分が不正です。");
}

TEST(SisanCalcFloor, NewAssetsGoDownToTheMemorandumValue) {
  SisanCalcEnv env;
  SisanData d = env.Asset(1, 20100101, 1000000);
  d.ZanzonInputRitu = 10;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.ZanzonKakaku, 0);
  EXPECT_EQ(d.Bibokagaku, 1);
  EXPECT_EQ(env.calc._GetKagengaku(&d), 1);
  d.ZanzonBokaInputKubun = 1;
  d.ZanzonBoka = 10;
  env.calc.CalcAll(&d);
  EXPECT_EQ(env.calc._GetKagengaku(&d), 10);
  // An intangible asset keeps no memorandum value.
  SisanData mukei = env.Asset(2, 20100101, 1000000);
  mukei.SisanSyuruiPtr = &env.intangible;
  env.calc.CalcAll(&mukei);
  EXPECT_EQ(mukei.Bibokagaku, 0);
  EXPECT_EQ(env.calc._GetKagengaku(&mukei), 0);
}

TEST(SisanCalcFloor, LivingOldAssetKeepsItsResidualValue) {
  SisanCalcEnv env;  // 2013-04-01 to 2014-03-31
  SisanData d = env.Asset(2, 20000401, 1000000);
  d.SisanSyuruiPtr = &env.living;
  d.ZanzonInputRitu = 10;
  d.Kisyuchoubokakaku = 300000;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.ZanzonKakaku, 100000);
  EXPECT_EQ(d.Sashihikikagaku5Per, 0);
  EXPECT_EQ(env.calc._GetKagengaku(&d), 100000);
  d.Kisyuchoubokakaku = 100000;  // at its residual value: on to the memorandum value
  env.calc.CalcAll(&d);
  EXPECT_EQ(env.calc._GetKagengaku(&d), 1);
}

TEST(SisanCalcFloor, OtherCases) {
  SisanCalcEnv env(Year(20060401, 20070331));
  // Method 5: the residual value entered is the floor.
  SisanData d = env.Asset(5, 20000401, 1000000, 60);
  d.ZanzonInputKubun = 1;
  d.ZanzonInputKingaku = 2000;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.ZanzonKakaku, 2000);
  EXPECT_EQ(d.ShoukyakuKanouGendogaku, 2000);
  EXPECT_EQ(env.calc._GetKagengaku(&d), 2000);
  // Not depreciated and written off at once: no floor.
  for (int sokuji : {0, 1}) {
    SisanData e = env.Asset(1, 20000401, 1000000);
    e.Shoukyakukubun = sokuji ? 1 : 2;
    e.SokujishoukyakuKubun = sokuji;
    e.ZanzonInputRitu = 10;
    env.calc.CalcAll(&e);
    EXPECT_EQ(e.ZanzonKakaku, 0);
    EXPECT_EQ(env.calc._GetKagengaku(&e), 0);
  }
  EXPECT_EQ(MessageOf([&] { env.calc.CalcKanouGendogaku(&d, 0); }),
            "データ分類の取得に失敗しました。");
}

TEST(SisanCalcFloor, AnUnknownSettlementKindLeavesTheOldFiguresAtZero) {
  Period p = Year(20070401, 20080331);
  p.kessannKubun = 3;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(1, 20000401, 1000000);
  d.ZanzonInputRitu = 10;
  d.ShoukyakukanouInputRitu = 5;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.ZanzonKakaku, 0);
  EXPECT_EQ(d.ShoukyakuKanouGendogaku, 0);
  EXPECT_EQ(d.Bibokagaku, 0);
  EXPECT_EQ(d.Sashihikikagaku5Per, 0);
}

}  // namespace
