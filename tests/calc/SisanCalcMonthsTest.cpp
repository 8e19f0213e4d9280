/*
 * Table-driven gtest cases pin down CSisanCalc's month arithmetic and a few per-asset steps. They
 * cover counting months between two dates under the period's month-end kind, months of use and
 * base months with the share of an amount they give, and depreciation months with what becomes of
 * a manual month input. They also cover acquisition-cost fields by compression-entry kind, the
 * getters that pick plain or compression twin fields, and two single-line sums. Each case builds a
 * Period, wraps it in a SisanCalcEnv, takes an asset from env.Asset and sets only the fields it
 * tests; error paths are checked through MessageOf, which runs a callable and yields the message
 * text it raised.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

// The same dates count differently depending on whether the period ends on a month's last day or
// on the 20th, so each case carries its own period bounds.
TEST(SisanCalcMonths, CountsUnderBothMonthEndKinds) {
  struct Case {
    int periodFrom, periodTo;
    int from, to;
    int expected;
  };
  // Worked example for the 20th-ending period: 20130420 lies in the month Mar 21–Apr 20 and
  // 20130521 in May 21–Jun 20, so three months are counted (Mar 21–Apr 20, Apr 21–May 20, May
  // 21–Jun 20), while 20130421–20130520 spans exactly one.
  const Case cases[] = {
      // Periods ending on the last day of a month count calendar months, both ends included.
      {20130401, 20140331, 20130401, 20140331, 12},
      {20130401, 20140331, 20130415, 20130415, 1},
      {20130401, 20140331, 20130930, 20130401, 0},  // reversed
      {20130401, 20140331, 18010101, 20130930, 6},  // 18010101 stands for the period start
      {20130401, 20140331, 20130401, 0, 0},
      // A period ending on the 20th: a month runs from the 21st to the 20th.
      {20130321, 20140320, 20130421, 20130520, 1},
      {20130321, 20140320, 20130420, 20130521, 3},
      {20130321, 20140320, 20130321, 20140320, 12},
      {20130321, 20140320, 20130321, 20130321, 1},
      {20130321, 20140320, 20131221, 20140120, 1},  // across the new year
      {20130321, 20140320, 18010101, 20130920, 6},
      // Reversed dates and a missing date count no months.
      {20130321, 20140320, 20130521, 20130420, 0},
      {20130321, 20140320, 20130321, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.periodFrom << ": " << c.from << " - " << c.to);
    Period p;
    p.from = c.periodFrom;
    p.to = c.periodTo;
    // A fresh env per case, since the period bounds set the month-end kind the count uses.
    SisanCalcEnv env(p);
    EXPECT_EQ(env.calc.CalcKikanTukisuu(c.from, c.to), c.expected);
  }
  // A calculator built directly, without the env giving it a period, has no month-end kind, so
  // CalcKikanTukisuu raises the message instead of returning a count.
  CSisanCalc fresh;
  EXPECT_EQ(MessageOf([&] { fresh.CalcKikanTukisuu(20130401, 20130501); }),
            "末日区分の計算が正しくありません。");
}

// Months of use and base months, and the share of an amount they give.
TEST(SisanCalcMonths, UseBaseAndShare) {
  // keisanSiteibi is the calculation date, kessann the settlement kind (2 is the interim cases),
  // cyuukan the interim date; siyou and kijyun are the expected months of use and base months.
  struct Case {
    const char* name;
    int keisanSiteibi;
    int kessann;
    int cyuukan;
    std::function<void(SisanData&)> setup;
    int siyou, kijyun;
    double share;  // of 1,200,000
  };
  // Where both counts are positive the share is 1,200,000 × siyou / kijyun, e.g. acquired in July
  // gives 3/9 = 400,000. With no depreciation both counts are 0 yet the whole amount is kept,
  // while an interim without its date (base 0) gives 0.
  const Case cases[] = {
      {"held, half the year", 20130930, 1, 0, nullptr, 6, 12, 600000},
      {"acquired in July", 20130930, 1, 0,
       [](SisanData& d) { d.SyutokuNengappi = Entered(20130715); }, 3, 9, 400000},
      {"retired by method 2", 20130930, 1, 0,
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.JyokyakuKeisanhouhou = 2;
         d.JyokyakuNengappi = Entered(20130815);
       },
       5, 5, 1200000},
      {"retired in place by method 1", 20140331, 1, 0,
       [](SisanData& d) {
         d.YuushiUmn = 1;
         d.YuushiKeisanhouhou = 1;
         d.YuushiJyokyaku = Entered(20131031);
       },
       7, 7, 1200000},
      {"acquired after the calculation date", 20130930, 1, 0,
       [](SisanData& d) { d.SyutokuNengappi = Entered(20131001); }, 0, 12, 0},
      {"not depreciated", 20130930, 1, 0, [](SisanData& d) { d.Shoukyakukubun = 2; }, 0, 0,
       1200000},
      {"interim", 20130930, 2, 20130930, nullptr, 6, 6, 1200000},
      {"interim, one third", 20130731, 2, 20130930, nullptr, 4, 6, 800000},
      // An interim settlement without an interim date has no base months: no share.
      {"interim without its date", 20130930, 2, 0, nullptr, 6, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Period p;
    p.keisanSiteibi = c.keisanSiteibi;
    p.kessannKubun = c.kessann;
    p.cyuukan = c.cyuukan;
    SisanCalcEnv env(p);
    // Method 2, acquired in 2010, so without a setup the asset counts as held for the whole
    // stretch up to the calculation date.
    SisanData d = env.Asset(2, 20100101);
    if (c.setup) c.setup(d);
    EXPECT_EQ(env.calc.CalcSiyouTukisuu(&d), c.siyou);
    EXPECT_EQ(env.calc.CalcKijyunTukisuu(&d), c.kijyun);
    EXPECT_EQ(env.calc.CalcKikanAnbun(&d, 1200000), c.share);
  }
}

TEST(SisanCalcMonths, ShareIsTruncatedToWholeYen) {
  Period p;
  p.keisanSiteibi = 20130930;
  // Half up is set here, yet the expected share is the truncated figure.
  p.hasuuSyoukyaku = 3;  // the share ignores the client's kinds
  SisanCalcEnv env(p);
  SisanData d = env.Asset(2, 20130715);
  // 100,000 × 3 / 9 = 33,333.33…, kept as 33,333.
  EXPECT_EQ(env.calc.CalcKikanAnbun(&d, 100000), 33333);  // 3/9 of it
}

TEST(SisanCalcMonths, DepreciationMonths) {
  struct Case {
    const char* name;
    int houhou;
    int keisanSiteibi;
    std::function<void(SisanData&)> setup;
    int months;
    // Whether ShoukyakuTukisuuInputKubun is still set after the call, showing if the manual input
    // survived.
    int inputKubunAfter;
  };
  // Builds a setup that marks the month count as manually entered with the given value.
  auto input = [](int months) {
    return [=](SisanData& d) {
      d.ShoukyakuTukisuuInputKubun = 1;
      d.ShoukyakuTukisuuInput = months;
    };
  };
  const Case cases[] = {
      {"held, whole year", 2, 20140331, nullptr, 12, 0},
      {"held, half year", 2, 20130930, nullptr, 6, 0},
      {"acquired in July", 1, 20140331, [](SisanData& d) { d.SyutokuNengappi = Entered(20130715); },
       9, 0},
      {"input at the period end", 2, 20140331, input(5), 5, 1},
      {"input ignored before the period end", 2, 20130930, input(5), 6, 1},
      {"input above the months so far", 2, 20140331, input(15), 12, 1},
      // Method 3: the input counts at any date, capped by the life in months.
      {"method 3 input", 3, 20130930, input(5), 5, 1},
      {"method 3 capped by the life", 3, 20140331, [](SisanData& d) { d.TaiyouNennsuu = 7; }, 7, 0},
      {"method 3 with a life below zero", 3, 20140331, [](SisanData& d) { d.TaiyouNennsuu = -1; },
       0, 0},
      // Method 5 (months of life).
      {"method 5 capped", 5, 20140331, [](SisanData& d) { d.TaiyouNennsuu = 4; }, 4, 0},
      {"retired by method 2", 2, 20140331,
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.JyokyakuKeisanhouhou = 2;
         d.JyokyakuNengappi = Entered(20130815);
       },
       5, 0},
      {"retired by method 1 clears the input", 2, 20140331,
       [&](SisanData& d) {
         // The manual entry is applied first, so the retirement that follows shows whether it is
         // cleared (method 2 asset) or kept (method 3 asset).
         input(5)(d);
         d.JyokyakuKubun = 1;
         d.JyokyakuKeisanhouhou = 1;
         d.JyokyakuNengappi = Entered(20130815);
       },
       0, 0},
      {"method 3 retired by method 1 keeps the input", 3, 20140331,
       [&](SisanData& d) {
         input(4)(d);
         d.JyokyakuKubun = 1;
         d.JyokyakuKeisanhouhou = 1;
         d.JyokyakuNengappi = Entered(20130815);
       },
       4, 1},
      {"not depreciated clears", 2, 20140331,
       [&](SisanData& d) {
         input(5)(d);
         d.Shoukyakukubun = 2;
       },
       0, 0},
      {"method 4 clears", 4, 20140331, input(5), 0, 0},
      {"acquired after the calculation date keeps the input", 2, 20130930,
       [&](SisanData& d) {
         input(5)(d);
         d.SyutokuNengappi = Entered(20131015);
       },
       0, 1},
      {"in place and retired clears", 2, 20140331,
       [&](SisanData& d) {
         input(5)(d);
         d.YuushiUmn = 1;
         d.YuushiJyokyaku = Entered(20130601);
         d.JyokyakuKubun = 1;
         d.JyokyakuNengappi = Entered(20130701);
       },
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Period p;
    p.keisanSiteibi = c.keisanSiteibi;
    SisanCalcEnv env(p);
    // A life of 60 years is long enough that method 3's cap by the life binds only where a case
    // lowers TaiyouNennsuu.
    SisanData d = env.Asset(c.houhou, 20100101, 1000000, 60);
    if (c.setup) c.setup(d);
    // Preset to 99 so every case, including those expecting 0, proves the field is overwritten.
    d.ShoukyakuTukisuu = 99;
    // DataCase supplies the asset's own data classification, which CalcShoukyakuTukisuu takes as
    // its second argument.
    env.calc.CalcShoukyakuTukisuu(&d, env.calc.DataCase(&d));
    EXPECT_EQ(d.ShoukyakuTukisuu, c.months);
    EXPECT_EQ(d.ShoukyakuTukisuuInputKubun, c.inputKubunAfter);
  }
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20100101);
  // Passing a classification of 11 makes the call raise the message rather than compute months.
  EXPECT_EQ(MessageOf([&] { env.calc.CalcShoukyakuTukisuu(&d, 11); }),
            "データ分類の取得に失敗しました。");
}

TEST(SisanCalcMonths, AcquisitionCostByCompressionKind) {
  struct Case {
    const char* name;
    int kubun;
    int syutoku;
    double mae, choubo, kichou, kisyuZandaka, torikuzushi, kimatu;
  };
  // Cost after compression 800,000; compression 200,000; reserve at the start 150,000;
  // reversal 30,000.
  const Case cases[] = {
      {"none clears the inputs", 0, 20100101, 800000, 800000, 0, 0, 0, 0},
      {"direct reduction", 1, 20100101, 1000000, 800000, 200000, 0, 0, 0},
      {"reserve, held", 2, 20100101, 1000000, 1000000, 200000, 150000, 30000, 120000},
      {"reserve, acquired in the period", 3, 20130601, 1000000, 1000000, 200000, 0, 30000, 170000},
  };
  SisanCalcEnv env;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cost after compression 800,000, the figure the direct-reduction case keeps as the book cost.
    SisanData d = env.Asset(2, c.syutoku, 800000);
    d.AssyukuKeiriKubun = c.kubun;
    d.AssyukuKichougaku = 200000;
    d.AssyukuKisyuhikiatekiZandaka = 150000;
    d.AssyukuTorikuzushigaku = 30000;
    // A stray value of 5 shows the closing reserve is recomputed. Kind 2, held: 150,000 − 30,000 =
    // 120,000; kind 3, acquired in the period, starts from the compression amount: 200,000 −
    // 30,000 = 170,000.
    d.AssyukuKimatuZandaka = 5;
    env.calc.CalcSyutokukakaku(&d);
    EXPECT_EQ(d.AssyukuMaeSyutokukakaku, c.mae);
    EXPECT_EQ(d.ChouboSyutokukakaku, c.choubo);
    EXPECT_EQ(d.AssyukuKichougaku, c.kichou);
    EXPECT_EQ(d.AssyukuKisyuhikiatekiZandaka, c.kisyuZandaka);
    EXPECT_EQ(d.AssyukuTorikuzushigaku, c.torikuzushi);
    EXPECT_EQ(d.AssyukuKimatuZandaka, c.kimatu);
  }
  // A reversal beyond the reserve leaves none, never less.
  SisanData d = env.Asset(2, 20100101, 800000);
  d.AssyukuKeiriKubun = 2;
  d.AssyukuKisyuhikiatekiZandaka = 10000;
  d.AssyukuTorikuzushigaku = 30000;
  env.calc.CalcSyutokukakaku(&d);
  // 10,000 − 30,000 would be negative; the closing reserve stops at 0.
  EXPECT_EQ(d.AssyukuKimatuZandaka, 0);
  // Kinds 0 to 3 are the only ones accepted; 4 raises the message.
  d.AssyukuKeiriKubun = 4;
  EXPECT_EQ(MessageOf([&] { env.calc.CalcSyutokukakaku(&d); }), "圧縮記帳の区分が不正です。");
}

TEST(SisanCalcMonths, ItemGettersPickTheFamilyByCompressionKind) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20100101);
  d.ChouseiMaeShoukyakugaku = 1;
  d.ChouseiMaeShoukyakugakuAsyuku = 2;
  d.HoshougakuUnderKubun = 0;
  d.HoshougakuUnderKubun_Asyuku = 1;
  d.ZanzonInputRitu = 10;
  d.ZanzonInputKingaku = 7;
  // Kinds 0 and 1 read the plain fields: item 24 gives ChouseiMaeShoukyakugaku (1) and item 28
  // HoshougakuUnderKubun (0).
  for (int kubun : {0, 1}) {
    d.AssyukuKeiriKubun = kubun;
    EXPECT_EQ(env.calc._GetAsyukuKingaku(&d, 24), 1);
    EXPECT_EQ(env.calc._GetAsyukuKubun(&d, 28), 0);
  }
  // Kinds 2 and 3 switch to the compression twins, as the values 2 and 1 show.
  for (int kubun : {2, 3}) {
    d.AssyukuKeiriKubun = kubun;
    EXPECT_EQ(env.calc._GetAsyukuKingaku(&d, 24), 2);
    EXPECT_EQ(env.calc._GetAsyukuKubun(&d, 28), 1);
    // Single values whatever the kind; unknown items give 0.
    EXPECT_EQ(env.calc._GetAsyukuRitu(&d, 32), 10);
    EXPECT_EQ(env.calc._GetAsyukuKingaku(&d, 34), 7);
    EXPECT_EQ(env.calc._GetAsyukuKingaku(&d, 41), 0);
    EXPECT_EQ(env.calc._GetAsyukuRitu(&d, 33), 0);
  }
  // An invalid kind raises the message from every getter, whatever item is asked for.
  d.AssyukuKeiriKubun = -1;
  EXPECT_EQ(MessageOf([&] { env.calc._GetAsyukuKingaku(&d, 34); }), "圧縮記帳の区分が不正です。");
  EXPECT_EQ(MessageOf([&] { env.calc._GetAsyukuKubun(&d, 33); }), "圧縮記帳の区分が不正です。");
  EXPECT_EQ(MessageOf([&] { env.calc._GetAsyukuRitu(&d, 32); }), "圧縮記帳の区分が不正です。");
}

TEST(SisanCalcMonths, OneLineSteps) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20100101);
  d.ZoukaShoukyakugaku = 300;
  d.SansyutuShoukyakugaku = 1200;
  d.HyoukasonZenkiRuikei = 50;
  d.HyoukasonTouki = 7;
  env.calc.CalcFutuuShoukyakuGendogaku(&d);
  env.calc.CalcHyoukasonRuikei(&d);
  // The limit is the sum of increased and additional depreciation: 300 + 1,200 = 1,500.
  EXPECT_EQ(d.FutuuShoukyakuGendogaku, 1500);
  // The running total adds this period's loss to the previous total: 50 + 7 = 57.
  EXPECT_EQ(d.HyoukasonRuikei, 57);
}

}  // namespace
