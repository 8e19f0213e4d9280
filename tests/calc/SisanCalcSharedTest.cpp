/*
 * Tests the calculator's shared queries. They cover whether a current or earlier impairment
 * applies, the impairment totals, the limit-reached codes and tests, the declaration classes and
 * years held for the fixed-asset tax, the 5 % floor, clearing impairment inputs a method does not
 * use, and span codes with their month counts. Each test is table-driven. A case list holds a
 * period, a setup lambda applied after the fixture record's base values, and the expected result.
 * A fresh SisanCalcEnv is built whenever the period differs, and one query is compared per case.
 * Unless a case sets it, the period is the fixture default.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

// Sets only the bounds and establishment date and leaves the rest at the Period defaults. seturitu
// 0 stands for no establishment date, which one impairment case relies on.
Period Year(int from, int to, int seturitu = 0) {
  Period p;
  p.from = from;
  p.to = to;
  p.seturitu = seturitu;
  return p;
}

// A null setup leaves the base record unchanged. expected is the 0 or 1 result of the query.
struct GensonCase {
  const char* name;
  Period period;
  std::function<void(SisanData&)> setup;
  int expected;
};

TEST(SisanCalcShared, WhenAnImpairmentOfThisPeriodApplies) {
  Period beforeCalc;
  beforeCalc.keisanSiteibi = 20130831;
  Period kojin;
  kojin.hojinKojinKubun = 2;
  // The base record is a straight-line asset acquired 2000-01-01 with an impairment dated
  // 2013-09-01. A calculation date of 2013-08-31 falls before that date, which gives 0.
  const GensonCase cases[] = {
      {"in the period", Period(), nullptr, 1},
      {"after the calculation date", beforeCalc, nullptr, 0},
      {"an individual's", kojin, nullptr, 0},
      {"method 3", Period(), [](SisanData& d) { d.ShoukyakuHouhou = 3; }, 0},
      {"written off at once", Period(), [](SisanData& d) { d.SokujishoukyakuKubun = 1; }, 1},
      {"retired earlier", Period(),
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.ZenkiJyokyakuKubun = 1;
       },
       0},
      {"retired in place before the period", Period(),
       [](SisanData& d) {
         // Taken out of use in place on 2012-12-31, before the period starts, so no impairment of
         // this period applies.
         d.YuushiUmn = 1;
         d.YuushiJyokyaku = Entered(20121231);
       },
       0},
      {"no impairment", Period(), [](SisanData& d) { d.GensonToukiFlag = 0; }, 0},
      // Before 2004-04-01: a company established earlier applies it from its period ending on
      // or after 2004-03-31.
      {"period ending 2004-09-30", Year(20031001, 20040930, 19900401),
       [](SisanData& d) { d.GensonTNengappi = Entered(20040101); }, 1},
      {"period ending 2004-03-30", Year(20030331, 20040330, 19900401),
       [](SisanData& d) { d.GensonTNengappi = Entered(20040101); }, 0},
      {"period ending 2004-03-30, no establishment date", Year(20030331, 20040330),
       [](SisanData& d) { d.GensonTNengappi = Entered(20040101); }, 0},
  };
  for (const GensonCase& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(c.period);
    SisanData d = env.Asset(2, 20000101);
    d.GensonToukiFlag = 1;
    d.GensonTNengappi = Entered(20130901);
    // The setup runs after the base values, so a case can move GensonTNengappi.
    if (c.setup) c.setup(d);
    EXPECT_EQ(env.calc.IsToukiGenson(&d), c.expected);
  }
}

TEST(SisanCalcShared, WhenAnEarlierImpairmentApplies) {
  Period kojin;
  kojin.hojinKojinKubun = 2;
  const GensonCase cases[] = {
      {"earlier", Period(), nullptr, 1},
      {"in this period", Period(), [](SisanData& d) { d.GensonKNengappi = Entered(20130401); }, 0},
      {"an individual's", kojin, nullptr, 0},
  };
  for (const GensonCase& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(c.period);
    SisanData d = env.Asset(2, 20000101);
    d.GensonKanendoFlag = 1;
    // The earlier impairment is dated 2012-01-01, before the period. Moving it to the period's
    // first day 2013-04-01 makes it a current one, which gives 0.
    d.GensonKNengappi = Entered(20120101);
    if (c.setup) c.setup(d);
    EXPECT_EQ(env.calc.IsKanendoGenson(&d), c.expected);
  }
}

TEST(SisanCalcShared, ImpairmentTotalsOfTheRun) {
  SisanCalcEnv env;
  SisanData d = env.Asset(2, 20000101);
  d.GensonToukiFlag = 1;
  d.GensonTNengappi = Entered(20130901);
  d.GensonTSonsitu = 50000;
  d.GensonTZanzonFlag = 1;  // the residual value in force after the impairment
  d.GensonTZanzon = 7;
  d.GensonKSonsituRui = 3000;
  d.ToukiShoukyakugaku = 100;
  d.ShoukyakuRuikeiGaku = 1000;
  // CalcAll recomputes the depreciation amounts, so the 100 and 1,000 set above are not fixed
  // expectations. The checks add the impairment to whatever values CalcAll leaves.
  env.calc.CalcAll(&d);
  // 50,000 of this period plus 3,000 carried from earlier.
  EXPECT_EQ(d.GensonSonsituRuikei, 53000);
  EXPECT_EQ(d.ToukiShoukyakuGensonGaku, d.ToukiShoukyakugaku + 50000);
  EXPECT_EQ(d.ShoukyakuRuikeiGensonGaku, d.ShoukyakuRuikeiGaku + 53000);
  // The flag makes the entered residual value of 7 the one used.
  EXPECT_EQ(d.GensonZanzonKagaku, 7);
}

// From the cases: 1 means not reached, 2 reached after 2007-04-01, 3 reached in the period
// spanning that date, and -1 not applicable.
TEST(SisanCalcShared, DepreciableLimitKinds) {
  struct Case {
    const char* name;
    Period period;
    int houhou;
    int syutoku;
    double boka;
    int expected;
  };
  // The interim calculation date 2007-03-31 falls before 2007-04-01, which gives -1.
  Period interim = Year(20061001, 20070930);
  interim.cyuukan = 20070331;
  interim.keisanSiteibi = 20070331;
  interim.kessannKubun = 2;
  const Period after = Year(20080401, 20090331);
  const Period spanning = Year(20070101, 20071231);
  const Case cases[] = {
      // The 5 % amount of the cost of 1,000,000 is 50,000.
      {"reached after 2007-04-01", after, 2, 20000101, 50000, 2},
      {"not reached after 2007-04-01", after, 2, 20000101, 50001, 1},
      {"reached in the spanning period", spanning, 1, 20000101, 50000, 3},
      {"not reached in the spanning period", spanning, 1, 20000101, 50001, 1},
      {"an interim before 2007-04-01", interim, 2, 20000101, 10000, -1},
      {"acquired on 2007-04-01", after, 1, 20070401, 10000, -1},
      {"method 3", after, 3, 20000101, 10000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SisanCalcEnv env(c.period);
    SisanData d = env.Asset(c.houhou, c.syutoku, 1000000);
    d.Kisyuchoubokakaku = c.boka;
    env.calc.CalcAll(&d);
    EXPECT_EQ(env.calc.GetGendoToutatuKubun(&d), c.expected);
  }
  SisanCalcEnv env;
  // A null record gives -1 without throwing.
  EXPECT_EQ(env.calc.GetGendoToutatuKubun(nullptr), -1);
}

TEST(SisanCalcShared, LimitTestsOnEachFamily) {
  SisanCalcEnv env(Year(20080401, 20090331));
  SisanData d = env.Asset(2, 20000101, 800000);
  d.AssyukuKeiriKubun = 2;
  d.AssyukuKichougaku = 200000;
  d.Kisyuchoubokakaku = 45000;
  env.calc.CalcAll(&d);
  // Plain 5 %: 40,000 against 45,000 - reserve 0 + 0; compressed: 50,000 against 45,000.
  EXPECT_EQ(env.calc.IsGendoToutatu(&d), 0);
  EXPECT_EQ(env.calc.IsGendoToutatuAsyuku(&d), 1);
  EXPECT_EQ(env.calc.IsGendoToutatuKisyuboka(&d), 1);
  // No new CalcAll follows: the limit tests read the compression code straight from the record,
  // against the figures of the earlier run.
  d.AssyukuKeiriKubun = 1;
  EXPECT_EQ(env.calc.IsGendoToutatuAsyuku(&d), 0);
  EXPECT_EQ(env.calc.IsGendoToutatuKisyuboka(&d), 0);  // the plain 40,000 now
  d.AssyukuKeiriKubun = 7;
  // An unknown compression code is refused with this message rather than treated as no entry.
  EXPECT_EQ(MessageOf([&] { env.calc.IsGendoToutatuAsyuku(&d); }), "圧縮記帳の区分が不正です。");
}

TEST(SisanCalcShared, DeclarationClasses) {
  // Period 2013-04-01 to 2014-03-31: declared for 2014, window 2013-01-02 to 2014-01-01; the
  // year before 2012-01-02 to 2013-01-01. The asset's region is "001", before a move "000".
  struct Case {
    const char* name;
    int syutoku;
    std::function<void(SisanData&)> setup;
    const char* tiiki;
    int kubun, zenki;
  };
  // Each factory captures the date by value, so every case keeps its own date after the factory
  // returns.
  auto retired = [](int ymd) {
    return [=](SisanData& d) {
      d.JyokyakuKubun = 1;
      d.JyokyakuNengappi = Full(ymd);
    };
  };
  auto yuusi = [](int ymd) {
    return [=](SisanData& d) {
      d.YuushiUmn = 1;
      d.YuushiJyokyaku = Full(ymd);
    };
  };
  auto earlier = [](SisanData& d) {
    d.JyokyakuKubun = 1;
    d.ZenkiJyokyakuKubun = 1;
  };
  auto moved = [](SisanData& d) { d.IdouUmu = 1; };
  const Case cases[] = {
      {"another region", 20100101, nullptr, "999", 0, 0},
      {"held", 20100101, nullptr, "001", 1, 1},
      {"held, in the year before", 20120601, nullptr, "001", 1, 3},
      {"held, asked for the region before", 20100101, nullptr, "000", 1, 1},
      {"acquired in the window", 20130601, nullptr, "001", 3, 0},
      {"acquired in the window, region before", 20130601, nullptr, "000", 0, 0},
      {"acquired after the window", 20140102, nullptr, "001", 0, 0},
      {"acquired and retired in the window", 20130601, retired(20130801), "001", 0, 0},
      {"acquired in the window, retired earlier", 20130601, earlier, "001", 0, 0},
      {"acquired and in place in the window", 20130601, yuusi(20130801), "001", 0, 0},
      {"held, retired earlier", 20100101, earlier, "001", 2, 1},
      {"held, retired earlier, region before", 20100101, earlier, "000", 2, 1},
      {"held, retired in the window", 20100101, retired(20130801), "001", 2, 1},
      {"held, retired in the window, region before", 20100101, retired(20130801), "000", 0, 1},
      {"held, retired before the window", 20100101, retired(20121231), "001", 0, 1},
      {"held, retired after the window", 20100101, retired(20140201), "001", 1, 1},
      {"held, in place before the window", 20100101, yuusi(20121231), "001", 0, 0},
      {"held, in place in the window", 20100101, yuusi(20130801), "001", 2, 1},
      {"moved in", 20100101, moved, "001", 3, 1},
      {"moved out", 20100101, moved, "000", 2, 1},
      {"no month", 20100101,
       [](SisanData& d) {
         d.SyutokuNengappi = WarekiYMD{20100101, 4, 22, 0, 0};
       },
       "001", 0, 0},
      {"no acquisition date", 20100101,
       [](SisanData& d) {
         // The case treats this YMD as no acquisition date, giving 0 for both classes. YearsHeld
         // gets -1 for the same value.
         d.SyutokuNengappi = WarekiYMD{18010101, 4, 1, 1, 1};
       },
       "001", 0, 0},
      {"method 3", 20100101, [](SisanData& d) { d.ShoukyakuHouhou = 3; }, "001", 0, 0},
      {"written off at once", 20100101, [](SisanData& d) { d.SokujishoukyakuKubun = 1; }, "001", 1,
       1},
  };
  // One environment serves every case, since the period never changes. Each record is rebuilt,
  // with current region "001" and previous region "000".
  SisanCalcEnv env;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SisanData d = env.Asset(2, 0);
    d.SyutokuNengappi = Full(c.syutoku);
    d.TiikiNaibuCode = "001";
    d.TiikiNaibuCodeZenkai = "000";
    if (c.setup) c.setup(d);
    // The region passed is the one being asked about. "999" matches neither code, so both classes
    // are 0.
    EXPECT_EQ(env.calc.GetSikokubunrui(&d, c.tiiki), c.kubun);
    EXPECT_EQ(env.calc.GetSikokubunruiZenki(&d, c.tiiki), c.zenki);
  }
}

TEST(SisanCalcShared, YearsHeldForTheFixedAssetTax) {
  // Declared for 2007: window 2006-01-02 to 2007-01-01.
  SisanCalcEnv env(Year(20060401, 20070331));
  struct Case {
    int syutoku, expected;
  };
  // Window 2006-01-02 to 2007-01-01. The 2005-01-01 date gives 3 while 2005-01-02 gives 2, so the
  // count turns at the window's start day. 2006-01-02 and 2007-01-01 give 0, and 2007-01-02, after
  // the window, gives -1.
  const Case cases[] = {{20050101, 3}, {20050102, 2},  {20040615, 3}, {20060102, 0},
                        {20070101, 0}, {20070102, -1}, {18010101, -1}};
  for (const Case& c : cases) {
    WarekiYMD date;
    // Only YMD is set; the other date parts keep their defaults.
    date.YMD = c.syutoku;
    EXPECT_EQ(env.calc.GetSisanKeikaNensuu(&date), c.expected) << c.syutoku;
  }
}

TEST(SisanCalcShared, FivePercentFloorOfTheTaxValues) {
  struct Case {
    int hasuu;
    double cost, expected;
  };
  // 5 % of 1,234,567 is 61,728.35: mode 1 gives 61,728, mode 2 gives 61,729, mode 3 gives 61,728.
  // 5 % of 1,234,570 is 61,728.5, which mode 3 takes up to 61,729. Zero and negative costs give 0.
  const Case cases[] = {{1, 1234567, 61728}, {2, 1234567, 61729}, {3, 1234567, 61728},
                        {3, 1234570, 61729}, {1, 0, 0},           {2, -100, 0}};
  for (const Case& c : cases) {
    Period p;
    p.hasuuZanzon = c.hasuu;
    SisanCalcEnv env(p);
    SisanData d;
    d.SinkokuSyutokukakaku = c.cost;
    EXPECT_EQ(env.calc.ChouboHyoukaLimit(&d), c.expected) << c.hasuu << " " << c.cost;
  }
  SisanCalcEnv env;
  // A null record gives 1.0.
  EXPECT_EQ(env.calc.GetBibouKagaku(nullptr), 1.0);
}

// Every money field is set to 9 and every flag to 1, then ClearGensonInput runs. A field must read
// 0 exactly when its name is in the case's cleared list; every other field keeps its value.
TEST(SisanCalcShared, ClearsTheImpairmentInputsAMethodDoesNotUse) {
  struct Field {
    const char* name;
    std::function<double&(SisanData&)> money;
    std::function<int&(SisanData&)> flag;
  };
  const std::vector<Field> fields = {
      {"TMaechouboFlag", nullptr, [](SisanData& d) -> int& { return d.GensonTMaechouboFlag; }},
      {"TZanzonFlag", nullptr, [](SisanData& d) -> int& { return d.GensonTZanzonFlag; }},
      {"TZanzon", [](SisanData& d) -> double& { return d.GensonTZanzon; }, nullptr},
      {"TZanzonSaiyou", [](SisanData& d) -> double& { return d.GensonTZanzonSaiyou; }, nullptr},
      {"KZanzonFlag", nullptr, [](SisanData& d) -> int& { return d.GensonKZanzonFlag; }},
      {"KZanzon", [](SisanData& d) -> double& { return d.GensonKZanzon; }, nullptr},
      {"KZanzonSaiyou", [](SisanData& d) -> double& { return d.GensonKZanzonSaiyou; }, nullptr},
      {"KKisoFlag", nullptr, [](SisanData& d) -> int& { return d.GensonKKisoFlag; }},
      {"KKiso", [](SisanData& d) -> double& { return d.GensonKKiso; }, nullptr},
      {"KKisoSaiyou", [](SisanData& d) -> double& { return d.GensonKKisoSaiyou; }, nullptr},
      {"KKaitei", [](SisanData& d) -> double& { return d.GensonKKaitei; }, nullptr},
      {"TShoukyakuFlag", nullptr, [](SisanData& d) -> int& { return d.GensonTShoukyakuFlag; }},
      {"TShoukyaku", nullptr, [](SisanData& d) -> int& { return d.GensonTShoukyaku; }},
      {"KShoukyakuFlag", nullptr, [](SisanData& d) -> int& { return d.GensonKShoukyakuFlag; }},
      {"KShoukyaku", nullptr, [](SisanData& d) -> int& { return d.GensonKShoukyaku; }},
  };
  struct Case {
    int syutoku, houhou, thouhou;
    // The trailing blank keeps "KKiso " from matching inside "KKisoFlag " or "KKisoSaiyou ".
    std::string cleared;  // the names, each followed by a blank
  };
  const std::string newCommon =
      "TZanzonFlag TZanzon TZanzonSaiyou KZanzonFlag KZanzon KZanzonSaiyou KKisoFlag KKiso "
      "KKisoSaiyou ";
  const std::string method5 =
      "TShoukyakuFlag TShoukyaku KShoukyakuFlag KShoukyaku KKisoFlag KKiso KKisoSaiyou KKaitei ";
  // The cases differ by acquisition date on either side of 2007-04-01, by depreciation method and
  // by impairment method. An empty list means nothing is cleared.
  const Case cases[] = {
      {20070401, 1, 2, "TMaechouboFlag " + newCommon},
      {20070401, 1, 1, newCommon},
      {20070401, 2, 2, "TMaechouboFlag " + newCommon + "KKaitei "},
      {20000101, 5, 2, "TMaechouboFlag " + method5},
      {20100101, 5, 1, method5},
      {20070331, 1, 2, "TMaechouboFlag KKaitei "},
      {20070331, 2, 1, "KKisoFlag KKiso KKisoSaiyou KKaitei "},
      {20070331, 3, 2, ""},
      {20100101, 6, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.syutoku << " method " << c.houhou << " kind " << c.thouhou);
    SisanData d;
    d.SyutokuNengappi = Full(c.syutoku);
    d.ShoukyakuHouhou = c.houhou;
    d.GensonThouhou = c.thouhou;
    for (const Field& f : fields) {
      if (f.money) f.money(d) = 9;
      if (f.flag) f.flag(d) = 1;
    }
    CSisanCalc::ClearGensonInput(&d);
    for (const Field& f : fields) {
      const bool cleared = c.cleared.find(std::string(f.name) + " ") != std::string::npos;
      // Flags are converted to double so both kinds compare alike. Only 0 counts as cleared.
      const double value = f.money ? f.money(d) : f.flag(d);
      EXPECT_EQ(value == 0, cleared) << f.name;
    }
  }
}

TEST(SisanCalcShared, SpanCodesAndTheirMonths) {
  auto retired = [](int houhou, int ymd) {
    return [=](SisanData& d) {
      d.JyokyakuKubun = 1;
      d.JyokyakuKeisanhouhou = houhou;
      d.JyokyakuNengappi = Full(ymd);
    };
  };
  auto yuusi = [](int houhou, int ymd) {
    return [=](SisanData& d) {
      d.YuushiUmn = 1;
      d.YuushiKeisanhouhou = houhou;
      d.YuushiJyokyaku = Full(ymd);
    };
  };
  struct Case {
    const char* name;
    std::function<void(SisanData&)> setup;
    int keisanSiteibi, kessann;
    int kubun, months;
  };
  // Period 2013-04-01 to 2014-03-31, interim date 2013-09-30.
  const Case cases[] = {
      {"held", nullptr, 20140331, 1, 9, 12},
      {"held, interim", nullptr, 20130930, 2, 10, 6},
      {"acquired after the period", [](SisanData& d) { d.SyutokuNengappi = Full(20140401); },
       20140331, 1, -1, -1},
      {"earlier kind 2", [](SisanData& d) { d.ZenkiJyokyakuKubun = 2; }, 20140331, 1, -1, -1},
      {"in place before the period", yuusi(1, 20130331), 20140331, 1, -1, -1},
      {"retired by 1, passed", retired(1, 20130815), 20140331, 1, 3, 12},
      {"retired by 1, ahead", retired(1, 20130815), 20130731, 1, 1, 12},
      {"retired by 1, ahead, interim", retired(1, 20130815), 20130731, 2, 2, 6},
      {"retired by 2, passed", retired(2, 20130815), 20140331, 1, 7, 5},
      {"retired by 2, ahead, interim", retired(2, 20130815), 20130731, 2, 6, 5},
      {"retired by 3 counts as held", retired(3, 20130815), 20140331, 1, 9, 12},
      {"in place by 1, passed, interim", yuusi(1, 20131031), 20140331, 2, 4, 6},
      {"in place by 2, ahead", yuusi(2, 20131031), 20130731, 1, 5, 7},
      {"in place by 0", yuusi(0, 20131031), 20140331, 1, 9, 12},
      {"acquired in July", [](SisanData& d) { d.SyutokuNengappi = Full(20130715); }, 20140331, 1, 9,
       9},
  };
  // Only the interim date is set here. The period bounds and calculation dates are passed
  // explicitly to each call.
  Period p;
  p.cyuukan = 20130930;
  SisanCalcEnv env(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SisanData d = env.Asset(2, 0);
    // The acquisition date is set before the setup runs, so the "acquired" cases can replace it.
    d.SyutokuNengappi = Full(20100101);
    if (c.setup) c.setup(d);
    const int kubun = CSisanCalc::GetKikanKubun(&d, c.keisanSiteibi, 20130401, 20140331, c.kessann);
    EXPECT_EQ(kubun, c.kubun);
    // A span code of -1 gives -1 months, so a record outside the period reports no months.
    EXPECT_EQ(env.calc.GetKikanTukisuu(kubun, &d, 20130401, 20140331, 20130930), c.months);
  }
  SisanData d = env.Asset(2, 0);
  // Codes 0 and 11 are not produced by any case above and give 0 months.
  EXPECT_EQ(env.calc.GetKikanTukisuu(0, &d, 20130401, 20140331, 20130930), 0);
  EXPECT_EQ(env.calc.GetKikanTukisuu(11, &d, 20130401, 20140331, 20130930), 0);
}

}  // namespace
