/*
 * Tests how CSisanCalc sorts an asset before computing it, and when it refuses to run. DataCase
 * maps the depreciation flag, the kind's class, the method and the write-off flag to a case
 * number. DataKubun folds the acquisition, retirement, retirement in place and disposal dates
 * against the period into one code and rewrites method codes in the asset. GetJyokyakuKubun gives
 * the retirement kind used for the schedules. The run tests cover the SetJigyounendoData guard, a
 * failed period call, and what CalcAll leaves for assets it skips or runs with nothing to
 * depreciate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

TEST(SisanCalcClassify, DataCaseOfEveryClassAndMethod) {
  SisanCalcEnv env;
  struct Case {
    int shoukyakukubun;
    SisanSyuruiData* kind;
    int houhou;
    int sokuji;
    int expected;  // 0: throws the message
    const char* message;
  };
  // Order matters. Shoukyakukubun 2 answers 4 before the kind is read, so even a null kind passes.
  // Any flag other than 1 or 2 throws, and only after that are a missing kind or the investment
  // class refused. The write-off flag weighs differently by class: intangible ignores it (method 2
  // with it still gives 5). Other puts method 6 first (10) but otherwise gives 8 with the flag.
  // Tangible gives 8 with the flag even for method 0, which throws without it.
  const Case cases[] = {
      // Not depreciated comes first, even without a kind.
      {2, nullptr, 0, 0, 4, ""},
      {2, &env.investment, 1, 1, 4, ""},
      {0, &env.tangible, 1, 0, 0, "償却区分の設定が不正です。"},
      {3, &env.tangible, 1, 0, 0, "償却区分の設定が不正です。"},
      {1, nullptr, 1, 0, 0, "資産種類の設定がされていません。"},
      {1, &env.investment, 1, 0, 0, "[投資等]-[有形固定資産]が設定されています。"},
      // Intangible: straight line, the further methods 6 and 5; written off at once is no
      // method of its own there.
      {1, &env.intangible, 2, 0, 5, ""},
      {1, &env.intangible, 6, 0, 10, ""},
      {1, &env.intangible, 5, 0, 3, ""},
      {1, &env.intangible, 2, 1, 5, ""},
      {1, &env.intangible, 1, 0, 0, "[無形固定資産]で不正な償却方法が設定されています。"},
      {1, &env.intangible, 3, 0, 0, "[無形固定資産]で不正な償却方法が設定されています。"},
      // Other: method 6 before the write-off at once.
      {1, &env.other, 6, 1, 10, ""},
      {1, &env.other, 1, 1, 8, ""},
      {1, &env.other, 4, 0, 7, ""},
      // Tangible: written off at once, then the six methods.
      {1, &env.tangible, 0, 1, 8, ""},
      {1, &env.tangible, 1, 0, 1, ""},
      {1, &env.tangible, 2, 0, 2, ""},
      {1, &env.tangible, 3, 0, 6, ""},
      {1, &env.tangible, 4, 0, 7, ""},
      {1, &env.tangible, 5, 0, 3, ""},
      {1, &env.tangible, 6, 0, 9, ""},
      {1, &env.tangible, 0, 0, 0, "償却方法のデータ区分が不正です。"},
      {1, &env.tangible, 7, 0, 0, "償却方法のデータ区分が不正です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shoukyakukubun << "/" << c.houhou << "/" << c.sokuji
                                    << " class " << (c.kind ? c.kind->BunriuKubun : -1));
    SisanData d;
    d.Shoukyakukubun = c.shoukyakukubun;
    d.SisanSyuruiPtr = c.kind;
    d.ShoukyakuHouhou = c.houhou;
    d.SokujishoukyakuKubun = c.sokuji;
    if (c.expected != 0) {
      EXPECT_EQ(env.calc.DataCase(&d), c.expected);
    } else {
      EXPECT_EQ(MessageOf([&] { env.calc.DataCase(&d); }), c.message);
    }
  }
  // Class codes 0 and 5 are refused with their own message once the flag is 1 and a kind is set.
  SisanSyuruiData badClass;
  for (int bunrui : {0, 5}) {
    badClass.BunriuKubun = bunrui;
    SisanData d;
    d.Shoukyakukubun = 1;
    d.SisanSyuruiPtr = &badClass;
    d.ShoukyakuHouhou = 1;
    EXPECT_EQ(MessageOf([&] { env.calc.DataCase(&d); }), "資産分類区分の設定が不正です。");
  }
}

TEST(SisanCalcClassify, ErrorsCarryTheirTrace) {
  SisanCalcEnv env;
  // Method 9 is none that DataCase accepts, so the run throws there.
  SisanData d = env.Asset(9, 20100101);
  try {
    env.calc.CalcAll(&d);
    FAIL();
  } catch (CJVException& e) {
    // Two entries, innermost first: the method that threw, then CalcAll, through which the
    // exception passed.
    ASSERT_EQ(e.GetTraceCount(), 2);
    EXPECT_EQ(e.GetTraceAt(0).className, "CSisanCalc");
    EXPECT_EQ(e.GetTraceAt(0).method, "DataCase()");
    EXPECT_EQ(e.GetTraceAt(1).method, "CalcAll()");
  }
}

// Period 2013-04-01 to 2014-03-31, calculation date 2013-12-31.
TEST(SisanCalcClassify, DataKubunOfTimingRetirementInPlaceAndRetirement) {
  Period p;
  p.keisanSiteibi = 20131231;
  SisanCalcEnv env(p);
  // Row builders: retired marks a retirement with its date and method; yuusi marks a retirement in
  // place and, when shobun is not 0, a disposal after it.
  auto retired = [](int ymd, int houhou) {
    return [=](SisanData& d) {
      d.JyokyakuKubun = 1;
      d.JyokyakuNengappi = Entered(ymd);
      d.JyokyakuKeisanhouhou = houhou;
    };
  };
  auto yuusi = [](int ymd, int houhou, int shobun = 0) {
    return [=](SisanData& d) {
      d.YuushiUmn = 1;
      d.YuushiJyokyaku = Entered(ymd);
      d.YuushiKeisanhouhou = houhou;
      if (shobun != 0) {
        d.YuushiShobunUmn = 1;
        d.YuushiShobun = Entered(shobun);
      }
    };
  };
  struct Case {
    const char* name;
    int syutoku;
    std::function<void(SisanData&)> setup;
    int expected;
  };
  // Reading the codes: a held asset gives 20000 and one acquired in the period gives 10000. A
  // retirement by method 1 or 2 in the period adds 11 or 12, a retirement in place in the period
  // adds 1011 or 1012, one before the period adds 2000, and its disposal in the period adds 100
  // more. 0 leaves the asset out: acquired after the calculation date, retired outside the period,
  // a broken date, or a disposal before the period. A retirement, retirement in place or disposal
  // after the calculation date reads as not yet made.
  const Case cases[] = {
      {"held", 20100101, nullptr, 20000},
      {"acquired in the period", 20130401, nullptr, 10000},
      {"acquired on the calculation date", 20131231, nullptr, 10000},
      {"acquired after the calculation date", 20140101, nullptr, 0},
      {"acquisition date left empty", 0, nullptr, 20000},
      {"acquisition parts broken", 0,
       [](SisanData& d) {
         d.SyutokuNengappi = WarekiYMD{0, 4, 25, 13, 1};
       },
       0},
      {"retired by method 1", 20100101, retired(20130601, 1), 20011},
      {"retired by method 2", 20100101, retired(20130601, 2), 20012},
      {"acquired and retired in the period", 20130501, retired(20130601, 1), 10011},
      {"retired after the calculation date", 20100101, retired(20140101, 1), 20000},
      {"retired after the period", 20100101, retired(20140401, 1), 0},
      {"retired before the period", 20100101, retired(20130331, 1), 0},
      {"retired earlier", 20100101,
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.ZenkiJyokyakuKubun = 1;
       },
       20020},
      {"acquired in the period, retired earlier", 20130501,
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.ZenkiJyokyakuKubun = 1;
       },
       0},
      {"in place, method 1", 20100101, yuusi(20130601, 1), 21011},
      {"in place, method 2", 20100101, yuusi(20130601, 2), 21012},
      {"acquired and in place in the period", 20130501, yuusi(20130601, 2), 11012},
      {"in place before the period", 20100101, yuusi(20120601, 1), 22000},
      {"in place before, disposed of in the period", 20100101, yuusi(20120601, 1, 20130601), 22100},
      {"in place and disposed of, method 1", 20100101, yuusi(20130601, 1, 20130701), 21111},
      {"in place and disposed of, method 2", 20100101, yuusi(20130601, 2, 20130701), 21112},
      {"disposed of after the calculation date", 20100101, yuusi(20130601, 2, 20140201), 21012},
      {"in place after the calculation date", 20100101, yuusi(20140201, 1), 20000},
      {"in place with a disposal before the period", 20100101, yuusi(20120601, 1, 20120701), 0},
      {"in place with a broken date", 20100101,
       [](SisanData& d) {
         d.YuushiUmn = 1;
         d.YuushiJyokyaku = WarekiYMD{0, 4, 25, 13, 1};
       },
       0},
      {"in place and retired", 20100101,
       [&](SisanData& d) {
         yuusi(20130601, 1)(d);
         retired(20130701, 1)(d);
       },
       21022},
      {"in place and retired earlier", 20100101,
       [&](SisanData& d) {
         yuusi(20130601, 1)(d);
         d.JyokyakuKubun = 1;
         d.ZenkiJyokyakuKubun = 1;
       },
       21031},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a straight-line asset; syutoku 0 leaves the date for DataKubun to fill,
    // and the empty-date row relies on that.
    SisanData d = env.Asset(2, c.syutoku);
    if (c.setup) c.setup(d);
    EXPECT_EQ(env.calc.DataKubun(&d), c.expected);
  }
}

TEST(SisanCalcClassify, DataKubunRewritesMethodCodes) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20100101);
  // No method set: it is read as method 2 and 2 is written back into the asset.
  d.JyokyakuKubun = 1;
  d.JyokyakuNengappi = Entered(20130601);
  EXPECT_EQ(env.calc.DataKubun(&d), 20012);
  EXPECT_EQ(d.JyokyakuKeisanhouhou, 2);
  // A retirement method of 3 is refused.
  d.JyokyakuKeisanhouhou = 3;
  EXPECT_EQ(MessageOf([&] { env.calc.DataKubun(&d); }), "除却方法の区分が不正です。");

  SisanData y = env.Asset(2, 20100101);
  y.YuushiUmn = 1;
  y.YuushiJyokyaku = Entered(20130601);
  // An unknown in-place method is not refused but rewritten to 1, unlike the retirement method
  // above.
  y.YuushiKeisanhouhou = 7;
  EXPECT_EQ(env.calc.DataKubun(&y), 21011);
  EXPECT_EQ(y.YuushiKeisanhouhou, 1);
}

TEST(SisanCalcClassify, AnEmptyAcquisitionDateTakesTheEstablishmentDate) {
  Period p;
  p.seturitu = 20130601;  // inside the period: the period starts then
  SisanCalcEnv env(p);
  SisanData d = env.Asset(2, 0);
  // The filled date falls inside the period, so the asset counts as acquired in it.
  EXPECT_EQ(env.calc.DataKubun(&d), 10000);
  EXPECT_EQ(d.SyutokuNengappi.YMD, 20130601);
}

TEST(SisanCalcClassify, RetirementKindForTheSchedules) {
  SisanCalcEnv env;
  struct Case {
    const char* name;
    std::function<void(SisanData&)> setup;
    int expected;
    const char* message;
  };
  // Kinds: 0 is not retired and 1 is retired in an earlier period. 2 and 3 are retired by method 1
  // and method 2, and method 0 counts as 2. 4 and 5 are retired in place before and within the
  // period. A retirement in place with no date throws instead of answering.
  const Case cases[] = {
      {"not retired", nullptr, 0, ""},
      {"in place before the period",
       [](SisanData& d) {
         d.YuushiUmn = 1;
         d.YuushiJyokyaku = Entered(20130331);
       },
       4, ""},
      {"in place in the period",
       [](SisanData& d) {
         d.YuushiUmn = 1;
         d.YuushiJyokyaku = Entered(20130401);
       },
       5, ""},
      {"in place without a date", [](SisanData& d) { d.YuushiUmn = 1; }, 0,
       "有姿除却年月日が不正です。"},
      {"retired earlier",
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.ZenkiJyokyakuKubun = 1;
       },
       1, ""},
      {"method 1",
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.JyokyakuKeisanhouhou = 1;
       },
       2, ""},
      {"method 2",
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.JyokyakuKeisanhouhou = 2;
       },
       3, ""},
      {"method 0", [](SisanData& d) { d.JyokyakuKubun = 1; }, 3, ""},
      {"method 7",
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.JyokyakuKeisanhouhou = 7;
       },
       0, "除却方法が不正です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SisanData d = env.Asset(2, 20100101);
    if (c.setup) c.setup(d);
    if (*c.message == '\0') {
      EXPECT_EQ(env.calc.GetJyokyakuKubun(&d), c.expected);
    } else {
      EXPECT_EQ(MessageOf([&] { env.calc.GetJyokyakuKubun(&d); }), c.message);
    }
  }
  SisanData d = env.Asset(2, 20100101);
  d.JyokyakuKubun = 1;
  // Method 0 is also written back into the asset as 2.
  env.calc.GetJyokyakuKubun(&d);
  EXPECT_EQ(d.JyokyakuKeisanhouhou, 2);
  d.YuushiUmn = 1;
  d.JyokyakuKubun = 0;
  // A retirement in place given as era, year and month only is completed to the month end
  // 2013-06-30, inside the period, so the kind is 5.
  d.YuushiJyokyaku = WarekiYMD{0, 4, 25, 6, 0};
  EXPECT_EQ(env.calc.GetJyokyakuKubun(&d), 5);
  EXPECT_EQ(d.YuushiJyokyaku.YMD, 20130630);
}

TEST(SisanCalcRun, RefusesToRunBeforeThePeriodIsSet) {
  CSisanCalc calc;
  SisanData d;
  // Until SetJigyounendoData succeeds, CalcAll throws at once with only itself on the trace.
  try {
    calc.CalcAll(&d);
    FAIL();
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage(), "[SetJigyounendoData()]関数が実行されていません。");
    ASSERT_EQ(e.GetTraceCount(), 1);
    EXPECT_EQ(e.GetTraceAt(0).method, "CalcAll()");
  }
  // A period that fails leaves the calculator not ready.
  EXPECT_THROW(calc.SetJigyounendoData(Full(20140401), Full(20130331), {}, {}), CJVException);
  EXPECT_EQ(calc.IsReady(), 0);
  EXPECT_EQ(MessageOf([&] { calc.CalcAll(&d); }),
            "[SetJigyounendoData()]関数が実行されていません。");
}

TEST(SisanCalcRun, AFailedPeriodKeepsTheLastOne) {
  SisanCalcEnv env;
  EXPECT_THROW(env.calc.SetJigyounendoData(Full(20140401), Full(20130331), {}, {}), CJVException);
  // The same reversed period on a ready calculator still throws, but the earlier period stays in
  // force, shown by its start 2013-04-01.
  EXPECT_EQ(env.calc.IsReady(), 1);
  EXPECT_EQ(env.calc.GetNendo().JigyonendoFrom.YMD, 20130401);
}

TEST(SisanCalcRun, WithoutAnAssetKindNothingIsWritten) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20100101);
  // With no kind, CalcAll returns without throwing and leaves the acquisition date unfilled, the
  // total at 0 despite the 7 and the compression amount at 5. DataCase called directly still
  // refuses the asset.
  d.SisanSyuruiPtr = nullptr;
  d.AssyukuKichougaku = 5;
  d.ToukiShoukyakugaku = 7;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.SyutokuNengappi.YMD, 0);
  EXPECT_EQ(d.ToukiShoukyakuGensonGaku, 0);
  EXPECT_EQ(d.AssyukuKichougaku, 5);
  EXPECT_EQ(MessageOf([&] { env.calc.DataCase(&d); }), "資産種類の設定がされていません。");
}

TEST(SisanCalcRun, ARetirementInPlaceWithARetirementIsNotComputed) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20100101);
  d.YuushiUmn = 1;
  d.YuushiJyokyaku = Entered(20130601);
  // A retirement in place together with a retirement in an earlier period is not computed: the
  // totals stay 0 whatever the year's and impairment inputs hold.
  d.JyokyakuKubun = 1;
  d.ZenkiJyokyakuKubun = 1;
  d.ToukiShoukyakugaku = 7;
  d.GensonKSonsituRui = 3;
  env.calc.CalcAll(&d);
  EXPECT_EQ(d.ToukiShoukyakuGensonGaku, 0);
  EXPECT_EQ(d.GensonSonsituRuikei, 0);
  EXPECT_EQ(d.ChouboSyutokukakaku, 0);
}

TEST(SisanCalcRun, AnAssetAcquiredAfterTheCalculationDateRunsEveryStep) {
  Period p;
  p.keisanSiteibi = 20131231;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(2, 20140201, 500000);
  d.ToukiShoukyakugaku = 7;
  d.ShoukyakuRuikeiGaku = 11;
  d.GensonKSonsituRui = 3;
  d.GensonKZanzonSaiyou = 13;
  // DataKubun leaves this asset out (0), yet CalcAll still runs its steps on it, as the cleared
  // and recomputed fields below show.
  EXPECT_EQ(env.calc.DataKubun(&d), 0);
  env.calc.CalcAll(&d);
  // The totals follow the year's figures the run computed (nothing is depreciated).
  EXPECT_EQ(d.ToukiShoukyakugaku, 0);
  EXPECT_EQ(d.ToukiShoukyakuGensonGaku, d.ToukiShoukyakugaku);
  // The accumulated total adds the earlier impairment loss of 3 to the accumulated depreciation.
  EXPECT_EQ(d.ShoukyakuRuikeiGensonGaku, d.ShoukyakuRuikeiGaku + 3);
  EXPECT_EQ(d.GensonSonsituRuikei, 3);
  // The year's step clears impairment inputs the asset does not use before the total is taken.
  EXPECT_EQ(d.GensonZanzonKagaku, d.GensonKZanzonSaiyou);
}

TEST(SisanCalcRun, OpeningBookValueOfAnAssetAcquiredInThePeriod) {
  SisanCalcEnv env;
  struct Case {
    int syutoku;
    int inputKubun;
    double expected;
  };
  // The opening book value is copied from Kisyuchoubokakaku only for an asset acquired in the
  // period with the input flag 1. Both the first and the last day of the period count. Otherwise
  // it is 0, which overwrites the stale 123.
  const Case cases[] = {
      {20130401, 1, 800000}, {20140331, 1, 800000}, {20130401, 0, 0}, {20130331, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.syutoku);
    SisanData d = env.Asset(2, c.syutoku);
    d.KisyuchoubokakakuInputKubun = c.inputKubun;
    d.Kisyuchoubokakaku = 800000;
    d.SyutokuKisyuChoubokakaku = 123;
    env.calc.CalcAll(&d);
    EXPECT_EQ(d.SyutokuKisyuChoubokakaku, c.expected);
  }
}

}  // namespace
