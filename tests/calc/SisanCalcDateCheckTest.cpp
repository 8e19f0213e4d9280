/*
 * Tests each date check of CSisanCalc on its own. A check returns 0 or its own error code, and
 * afterwards the checked date holds its completed yyyymmdd. It is 0 instead when its flag is off
 * or when its parts make no date. RunCheck and CheckedYMD map a Check value to the method to call
 * and the field it writes, so one table covers every code of every check. The helpers set a flag
 * and its date; Yuusi gives its date complete because the disposal and impairment rows only
 * compare against it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SisanCalcFixture.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

using namespace sisancalc_test;

// A date of era, year and month without a day; the period's month-end kind completes it.
WarekiYMD NoDay(int gengou, int yy, int mm) { return WarekiYMD{0, gengou, yy, mm, 0}; }
// Parts that make no date: a month 13 with a day.
WarekiYMD Broken() { return WarekiYMD{0, 4, 25, 13, 1}; }

// One value per check, with codes as the table shows: acquisition 0 to 2, retirement 3 to 6,
// retirement in place 7 to 9, disposal 10 to 14, this period's impairment 15 to 20, an earlier
// period's 21 to 26.
enum class Check { kSyutoku, kJyokyaku, kYuusi, kShobun, kGensonT, kGensonK };

struct Case {
  const char* name;
  Check check;
  std::function<void(SisanData&)> setup;
  // 0 when the date passes, else the check's own error number.
  int code;
  int ymd;  // the checked date's yyyymmdd afterwards
};

int RunCheck(CSisanCalc& calc, Check check, SisanData* d) {
  switch (check) {
    case Check::kSyutoku:
      return calc.CheckYMDSyutoku(d);
    case Check::kJyokyaku:
      return calc.CheckYMDJyokyaku(d);
    case Check::kYuusi:
      return calc.CheckYMDYuusiJyokyaku(d);
    case Check::kShobun:
      return calc.CheckYMDYuusiShobun(d);
    case Check::kGensonT:
      return calc.CheckYMDGensonTouki(d);
    case Check::kGensonK:
      return calc.CheckYMDGensonKanendo(d);
  }
  // Reached only for a value outside the enum; -1 matches no expected code or date.
  return -1;
}

int CheckedYMD(Check check, const SisanData& d) {
  switch (check) {
    case Check::kSyutoku:
      return d.SyutokuNengappi.YMD;
    case Check::kJyokyaku:
      return d.JyokyakuNengappi.YMD;
    case Check::kYuusi:
      return d.YuushiJyokyaku.YMD;
    case Check::kShobun:
      return d.YuushiShobun.YMD;
    case Check::kGensonT:
      return d.GensonTNengappi.YMD;
    case Check::kGensonK:
      return d.GensonKNengappi.YMD;
  }
  return -1;
}

// Period 2013-04-01 to 2014-03-31; the asset was acquired on 2010-01-01 unless the case says
// otherwise (its yyyymmdd already completed, as the run does before the other checks).
void Retired(SisanData& d, int ymd) {
  d.JyokyakuKubun = 1;
  d.JyokyakuNengappi = Entered(ymd);
}
// Full rather than Entered: the rows using this run only the disposal or impairment check, which
// compares against this date without completing it.
void Yuusi(SisanData& d, int ymd) {
  d.YuushiUmn = 1;
  d.YuushiJyokyaku = Full(ymd);
}
void Shobun(SisanData& d, int ymd) {
  d.YuushiShobunUmn = 1;
  d.YuushiShobun = Entered(ymd);
}
void GensonT(SisanData& d, int ymd) {
  d.GensonToukiFlag = 1;
  d.GensonTNengappi = Entered(ymd);
}
void GensonK(SisanData& d, int ymd) {
  d.GensonKanendoFlag = 1;
  d.GensonKNengappi = Entered(ymd);
}

TEST(SisanCalcDateCheck, EveryCodeOfEveryCheck) {
  // Rows to read together: a retirement in place before the period passes, but an earlier period's
  // impairment dated inside this period fails with 26. An impairment on the retirement day passes,
  // while one a day later gets 18. The clears rows wipe even a complete date to 0 because the flag
  // is off or the retirement is an earlier one. Every bad-date row leaves 0. A retirement before
  // an acquisition in the period gets 6, not the 4 of a retirement before the period.
  const Case cases[] = {
      // Acquisition: an empty date stands for the establishment date, else 18010101.
      {"empty, no establishment", Check::kSyutoku,
       [](SisanData& d) { d.SyutokuNengappi = WarekiYMD{}; }, 0, 18010101},
      {"bad parts", Check::kSyutoku, [](SisanData& d) { d.SyutokuNengappi = Broken(); }, 1, 0},
      {"era, year and month", Check::kSyutoku,
       [](SisanData& d) { d.SyutokuNengappi = NoDay(4, 25, 6); }, 0, 20130630},
      {"full date", Check::kSyutoku, [](SisanData& d) { d.SyutokuNengappi = Entered(20120229); }, 0,
       20120229},
      // Retirement.
      {"not retired clears", Check::kJyokyaku,
       [](SisanData& d) { d.JyokyakuNengappi = Full(20130505); }, 0, 0},
      {"retired earlier clears", Check::kJyokyaku,
       [](SisanData& d) {
         Retired(d, 20130505);
         d.ZenkiJyokyakuKubun = 1;
       },
       0, 0},
      {"retirement bad", Check::kJyokyaku,
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.JyokyakuNengappi = Broken();
       },
       3, 0},
      {"retired before the period", Check::kJyokyaku, [](SisanData& d) { Retired(d, 20130331); }, 4,
       20130331},
      {"retired after the period", Check::kJyokyaku, [](SisanData& d) { Retired(d, 20140401); }, 5,
       20140401},
      {"retired before an acquisition in the period", Check::kJyokyaku,
       [](SisanData& d) {
         d.SyutokuNengappi = Full(20130601);
         Retired(d, 20130531);
       },
       6, 20130531},
      {"retired in the period", Check::kJyokyaku, [](SisanData& d) { Retired(d, 20140331); }, 0,
       20140331},
      // Retirement in place.
      {"no retirement in place clears", Check::kYuusi,
       [](SisanData& d) { d.YuushiJyokyaku = Full(20130505); }, 0, 0},
      {"in place bad", Check::kYuusi,
       [](SisanData& d) {
         d.YuushiUmn = 1;
         d.YuushiJyokyaku = Broken();
       },
       7, 0},
      {"in place before the acquisition", Check::kYuusi,
       [](SisanData& d) {
         d.YuushiUmn = 1;
         d.YuushiJyokyaku = Entered(20091231);
       },
       8, 20091231},
      {"in place after the period", Check::kYuusi,
       [](SisanData& d) {
         d.YuushiUmn = 1;
         d.YuushiJyokyaku = Entered(20140401);
       },
       9, 20140401},
      {"in place before the period", Check::kYuusi,
       [](SisanData& d) {
         d.YuushiUmn = 1;
         d.YuushiJyokyaku = Entered(20120101);
       },
       0, 20120101},
      // Disposal after a retirement in place.
      {"no disposal clears", Check::kShobun,
       [](SisanData& d) {
         Yuusi(d, 20130601);
         d.YuushiShobun = Full(20130701);
       },
       0, 0},
      {"disposal bad", Check::kShobun,
       [](SisanData& d) {
         Yuusi(d, 20130601);
         d.YuushiShobunUmn = 1;
         d.YuushiShobun = Broken();
       },
       10, 0},
      {"disposal before the acquisition", Check::kShobun,
       [](SisanData& d) {
         Yuusi(d, 20130601);
         Shobun(d, 20091231);
       },
       11, 20091231},
      {"disposal after the period", Check::kShobun,
       [](SisanData& d) {
         Yuusi(d, 20130601);
         Shobun(d, 20140401);
       },
       12, 20140401},
      {"disposal before the retirement in place", Check::kShobun,
       [](SisanData& d) {
         Yuusi(d, 20130601);
         Shobun(d, 20130531);
       },
       13, 20130531},
      {"disposal before the period", Check::kShobun,
       [](SisanData& d) {
         Yuusi(d, 20120101);
         Shobun(d, 20120601);
       },
       14, 20120601},
      {"disposal in the period", Check::kShobun,
       [](SisanData& d) {
         Yuusi(d, 20120101);
         Shobun(d, 20130401);
       },
       0, 20130401},
      // Impairment of this period.
      {"no impairment clears", Check::kGensonT,
       [](SisanData& d) { d.GensonTNengappi = Full(20130505); }, 0, 0},
      {"impairment bad", Check::kGensonT,
       [](SisanData& d) {
         d.GensonToukiFlag = 1;
         d.GensonTNengappi = Broken();
       },
       15, 0},
      {"impairment before the acquisition", Check::kGensonT,
       [](SisanData& d) { GensonT(d, 20091231); }, 16, 20091231},
      {"impairment after the period", Check::kGensonT, [](SisanData& d) { GensonT(d, 20140401); },
       17, 20140401},
      {"impairment after the retirement", Check::kGensonT,
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.JyokyakuNengappi = Full(20130801);
         GensonT(d, 20130802);
       },
       18, 20130802},
      {"impairment after the retirement in place", Check::kGensonT,
       [](SisanData& d) {
         Yuusi(d, 20130801);
         GensonT(d, 20130802);
       },
       19, 20130802},
      {"impairment before the period", Check::kGensonT, [](SisanData& d) { GensonT(d, 20130331); },
       20, 20130331},
      {"impairment in the period", Check::kGensonT,
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.JyokyakuNengappi = Full(20130801);
         GensonT(d, 20130801);
       },
       0, 20130801},
      // Impairment of an earlier period.
      {"no earlier impairment clears", Check::kGensonK,
       [](SisanData& d) { d.GensonKNengappi = Full(20120505); }, 0, 0},
      {"earlier impairment bad", Check::kGensonK,
       [](SisanData& d) {
         d.GensonKanendoFlag = 1;
         d.GensonKNengappi = Broken();
       },
       21, 0},
      {"earlier impairment before the acquisition", Check::kGensonK,
       [](SisanData& d) { GensonK(d, 20091231); }, 22, 20091231},
      {"earlier impairment after the period", Check::kGensonK,
       [](SisanData& d) { GensonK(d, 20140401); }, 23, 20140401},
      {"earlier impairment after the retirement", Check::kGensonK,
       [](SisanData& d) {
         d.JyokyakuKubun = 1;
         d.JyokyakuNengappi = Full(20120101);
         GensonK(d, 20120102);
       },
       24, 20120102},
      {"earlier impairment after the retirement in place", Check::kGensonK,
       [](SisanData& d) {
         Yuusi(d, 20120101);
         GensonK(d, 20120102);
       },
       25, 20120102},
      {"earlier impairment in this period", Check::kGensonK,
       [](SisanData& d) { GensonK(d, 20130401); }, 26, 20130401},
      {"earlier impairment before the period", Check::kGensonK,
       [](SisanData& d) { GensonK(d, 20130331); }, 0, 20130331},
  };
  // One environment for every row. Each asset's acquisition is set complete to 2010-01-01 before
  // the setup, so the other checks can compare against it without CheckYMDSyutoku; the acquisition
  // rows overwrite it.
  SisanCalcEnv env;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SisanData d = env.Asset(2, 0);
    d.SyutokuNengappi = Full(20100101);
    c.setup(d);
    EXPECT_EQ(RunCheck(env.calc, c.check, &d), c.code);
    EXPECT_EQ(CheckedYMD(c.check, d), c.ymd);
  }
}

TEST(SisanCalcDateCheck, AcquisitionAgainstTheEstablishmentDate) {
  Period p;
  p.seturitu = 20100401;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(2, 0);
  // An empty date becomes the establishment date.
  EXPECT_EQ(env.calc.CheckYMDSyutoku(&d), 0);
  EXPECT_EQ(d.SyutokuNengappi.YMD, 20100401);
  // A day before the establishment date is refused with 2, yet the date is still completed, not
  // cleared; the establishment day itself passes.
  d.SyutokuNengappi = Entered(20100331);
  EXPECT_EQ(env.calc.CheckYMDSyutoku(&d), 2);
  EXPECT_EQ(d.SyutokuNengappi.YMD, 20100331);
  d.SyutokuNengappi = Entered(20100401);
  EXPECT_EQ(env.calc.CheckYMDSyutoku(&d), 0);
}

TEST(SisanCalcDateCheck, MonthEndKindTwoCompletesOnThePeriodEndDay) {
  Period p;
  // A period from the 21st to the 20th: a date given without its day takes the period end day 20,
  // not the month end, so June 2013 becomes 2013-06-20.
  p.from = 20130321;
  p.to = 20140320;
  SisanCalcEnv env(p);
  SisanData d = env.Asset(2, 0);
  d.SyutokuNengappi = NoDay(4, 25, 6);
  EXPECT_EQ(env.calc.CheckYMDSyutoku(&d), 0);
  EXPECT_EQ(d.SyutokuNengappi.YMD, 20130620);
}

}  // namespace
