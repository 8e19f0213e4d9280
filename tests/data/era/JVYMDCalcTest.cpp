#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "data/era/JVYMDCalc.h"
#include "platform/date/Calendar.h"
#include "platform/date/DateData.h"

namespace {

WarekiYMD Date(int ymd) {
  WarekiYMD w;
  w.YMD = ymd;
  CJVYMDCalc::SetWareki(&w);
  return w;
}

WarekiYMD Era(int gengou, int yy, int mm, int dd) { return WarekiYMD{0, gengou, yy, mm, dd}; }

CJVYMDCalc Period(int from, int to, int seturitu = 0, int cyuukan = 0) {
  CJVYMDCalc calc;
  calc.SetNendoData(Date(from), Date(to), seturitu ? Date(seturitu) : WarekiYMD{},
                    cyuukan ? Date(cyuukan) : WarekiYMD{});
  return calc;
}

TEST(JVYMDCalc, WorkedExampleYearFromApril) {
  CJVYMDCalc calc = Period(20060401, 20070331);
  const NendoData& n = calc.GetNendo();
  EXPECT_EQ(n.MatujituKubun, 1);
  EXPECT_EQ(n.HenkouNendoKubun, 1);
  EXPECT_EQ(n.SeturituKubun, 0);
  EXPECT_EQ(n.ToukiTukisuu, 12);
  EXPECT_EQ(n.SikokuNendo, 19);
  EXPECT_EQ(n.SikokuKaishiYMD, 20060102);
  EXPECT_EQ(n.SikokuSyuuryouYMD, 20070101);
  EXPECT_EQ(n.ZenSikokuNendo, 18);
  EXPECT_EQ(n.ZenSikokuKaishiYMD, 20050102);
  EXPECT_EQ(n.ZenSikokuSyuuryouYMD, 20060101);
  EXPECT_EQ(n.SikokushoTaishouUmu, 1);
  EXPECT_EQ(n.KeikaTukisuu, 0);
  EXPECT_EQ(n.JigyonendoFrom, (WarekiYMD{20060401, 4, 18, 4, 1}));
  int32_t buffer[32];
  EXPECT_EQ(calc.GetNendoData(buffer)[25], 19);
  EXPECT_EQ(buffer[13], 20070331);
}

TEST(JVYMDCalc, PeriodKindsAndDeclarationYears) {
  struct Case {
    int from, to, seturitu, cyuukan;
    int henkou, seturituKubun, matujitu, touki, keika, sikoku, taishou;
  };
  const Case cases[] = {
      // Calendar year: declared the next year; ends on 31 December.
      {20070101, 20071231, 0, 0, 1, 0, 1, 12, 0, 20, 1},
      // Half year inside one calendar year: no declaration falls due.
      {20070101, 20070630, 0, 0, 0, 0, 1, 6, 0, 20, 0},
      // Established inside the period: months count from the establishment month.
      {20070401, 20080331, 20070801, 0, 1, 2, 1, 8, 0, 20, 1},
      // A year ending on the 20th, with an interim date.
      {20070321, 20080320, 0, 20070920, 1, 0, 2, 12, 6, 20, 1},
      // A first business year of nine months after establishment.
      {20070701, 20080331, 20070701, 0, 2, 3, 1, 9, 0, 20, 1},
      // Heisei 31 continues past 1 May 2019; 2025-03-31 is Heisei 37.
      {20240401, 20250331, 0, 20240930, 1, 0, 1, 12, 6, 37, 1},
  };
  for (const Case& c : cases) {
    CJVYMDCalc calc = Period(c.from, c.to, c.seturitu, c.cyuukan);
    const NendoData& n = calc.GetNendo();
    SCOPED_TRACE(c.from);
    EXPECT_EQ(n.HenkouNendoKubun, c.henkou);
    EXPECT_EQ(n.SeturituKubun, c.seturituKubun);
    EXPECT_EQ(n.MatujituKubun, c.matujitu);
    EXPECT_EQ(n.ToukiTukisuu, c.touki);
    EXPECT_EQ(n.KeikaTukisuu, c.keika);
    EXPECT_EQ(n.SikokuNendo, c.sikoku);
    EXPECT_EQ(n.SikokushoTaishouUmu, c.taishou);
  }
}

TEST(JVYMDCalc, FailedPeriodThrowsWithItsTrace) {
  struct Case {
    WarekiYMD from, to;
  };
  const Case cases[] = {
      {Date(20080401), Date(20070331)},  // start after end
      {WarekiYMD{}, Date(20070331)},     // no start
  };
  for (const Case& c : cases) {
    CJVYMDCalc calc;
    try {
      calc.SetNendoData(c.from, c.to, {}, {});
      ADD_FAILURE() << "no exception";
    } catch (CJVException& e) {
      EXPECT_EQ(e.GetMessage(), "当期月数の計算に誤りがあります。");
      ASSERT_EQ(e.GetTraceCount(), 3);
      EXPECT_EQ(e.GetTraceAt(0).className, "CJVYMDCalc");
      EXPECT_EQ(e.GetTraceAt(0).method, "_CalcToukiTukisuu()");
      EXPECT_EQ(e.GetTraceAt(1).method, "_CalcNendo()");
      EXPECT_EQ(e.GetTraceAt(2).method, "SetNendoData()");
    }
  }
}

TEST(JVYMDCalc, MonthCounts) {
  CJVYMDCalc monthEnd = Period(20070401, 20080331);
  CJVYMDCalc otherDay = Period(20070321, 20080320);
  struct Case {
    const CJVYMDCalc* calc;
    int from, to, months;
  };
  const Case cases[] = {
      {&monthEnd, 20070401, 20080331, 12},
      {&otherDay, 20070321, 20080320, 12},
      {&otherDay, 20070320, 20080320, 13},
      {&monthEnd, 20070415, 20070415, 1},
      {&monthEnd, 20080331, 20070401, 0},
      {&monthEnd, 20070401, 0, 0},
      // Across the change of era (Showa 64 to Heisei 1) months count by the calendar.
      {&monthEnd, 19881001, 19890331, 6},
      {&monthEnd, 19850401, 20130930, 342},
      {&otherDay, 19881221, 19890120, 1},
  };
  for (const Case& c : cases) {
    WarekiYMD from = Date(c.from), to = c.to ? Date(c.to) : WarekiYMD{};
    EXPECT_EQ(c.calc->CalcYMDTukisuu(&from, &to), c.months) << c.from << "-" << c.to;
  }
}

// A business year that runs from Showa into Heisei is twelve months like any other.
TEST(JVYMDCalc, YearAcrossTheChangeOfEra) {
  for (const auto& [from, to] : {std::pair{Era(3, 63, 4, 1), Era(4, 1, 3, 31)},
                                 std::pair{Era(3, 64, 1, 1), Era(4, 1, 12, 31)}}) {
    CJVYMDCalc calc;
    calc.SetNendoData(from, to, {}, {});
    EXPECT_EQ(calc.GetNendo().ToukiTukisuu, 12) << from.YY;
  }
}

TEST(JVYMDCalc, ChecksAndCompletesDates) {
  CJVYMDCalc monthEnd = Period(20070401, 20080331);
  CJVYMDCalc endsOn30th = Period(20060331, 20070330);
  ASSERT_EQ(endsOn30th.GetNendo().MatujituKubun, 2);
  struct Case {
    WarekiYMD date;
    int check, monthEndAjust, thirtiethAjust;
  };
  const Case cases[] = {
      {Era(4, 19, 4, 1), 0, 20070401, 20070401},
      {Era(4, 0, 0, 0), 1, 0, 0},
      {Era(4, 19, 2, 0), 2, 20070228, 20070230},  // no calendar check on the 30th
      {Era(4, 20, 2, 0), 2, 20080229, 20080230},
      {Era(4, 19, 12, 0), 2, 20071231, 20071230},
      {Era(0, 18, 4, 1), 0, 19430401, 19430401},  // era 0 reads as Showa
      {Era(0, 18, 2, 30), 3, 0, 0},
      {Era(0, 18, 2, 0), 4, 0, 0},
      {Era(4, 19, 0, 5), 99, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.date.Gengou << "/" << c.date.YY << "/" << c.date.MM << "/" << c.date.DD);
    EXPECT_EQ(monthEnd.GetYMDCheck(&c.date), c.check);
    EXPECT_EQ(monthEnd.AjustYMD(&c.date), c.monthEndAjust);
    EXPECT_EQ(endsOn30th.AjustYMD(&c.date), c.thirtiethAjust);
    WarekiYMD copy = c.date;
    EXPECT_EQ(monthEnd.SetSeireki(&copy, 1), c.monthEndAjust);
    EXPECT_EQ(copy.YMD, c.monthEndAjust);
  }
}

TEST(JVYMDCalc, LumpSumAcquisitionCheck) {
  CJVYMDCalc calc = Period(20070401, 20080331, 20050601);
  WarekiYMD empty = Era(4, 0, 0, 0);
  empty.YMD = 123;
  EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&empty), 1);
  EXPECT_EQ(empty.YMD, 0);
  WarekiYMD before = Era(4, 17, 5, 31);
  EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&before), 2);
  EXPECT_EQ(before.YMD, 20050531);
  WarekiYMD monthOnly = Era(4, 19, 6, 0);
  EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&monthOnly), 0);
  EXPECT_EQ(monthOnly.YMD, 20070630);
  WarekiYMD noEra = Era(0, 19, 6, 0);  // code 4: no date can be made
  EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&noEra), 2);
  EXPECT_EQ(noEra.YMD, 0);
}

TEST(JVYMDCalc, EraConversions) {
  struct Case {
    int ymd;
    WarekiYMD wareki;
  };
  // Without a calendar date the era stays and the parts are 0; a value of other than eight
  // digits is Heisei without parts.
  const Case cases[] = {
      {20070401, {20070401, 4, 19, 4, 1}},
      {20070400, {20070400, 4, 19, 4, 0}},
      {20070000, {20070000, 4, 19, 0, 0}},
      {19890107, {19890107, 3, 64, 1, 7}},
      {19890108, {19890108, 4, 1, 1, 8}},
      {20190501, {20190501, 4, 31, 5, 1}},
      {19120730, {19120730, 2, 1, 7, 30}},
      {18680908, {18680908, 1, 1, 9, 8}},
      {20070230, {20070230, 0, 0, 0, 0}},
      {0, {0, 0, 0, 0, 0}},
      {-1, {-1, 0, 0, 0, 0}},
      {123456789, {123456789, 4, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    WarekiYMD w;
    w.YMD = c.ymd;
    CJVYMDCalc::SetWareki(&w);
    EXPECT_EQ(w, c.wareki) << c.ymd;
  }
  WarekiYMD h37 = Era(4, 37, 3, 31);
  EXPECT_EQ(CJVYMDCalc::GetSeirekiYMD(&h37), 20250331);
  EXPECT_EQ(CJVYMDCalc::GetSeirekiYear(&h37), 2025);
  WarekiYMD bad = Era(4, 19, 2, 30);
  EXPECT_EQ(CJVYMDCalc::GetSeirekiYMD(&bad), 0);
  EXPECT_EQ(CJVYMDCalc::GetFmDateGengou(1), 0);
  EXPECT_EQ(CJVYMDCalc::GetFmDateGengou(0), 2);
  EXPECT_EQ(CJVYMDCalc::GetGengouName("4"), "平成");
  EXPECT_EQ(CJVYMDCalc::GetGengouName("5"), "");
  int ymd = 20070401, none = 0;
  EXPECT_EQ(CJVYMDCalc::FormatYMD(&ymd, "ＷYY年MM月DD日", 1), "平成19年04月01日");
  EXPECT_EQ(CJVYMDCalc::FormatYMD(&none, "ＷYY年MM月DD日", 1), "");
}

// What the date formatter writes for a yyyymmdd as "WYYMMDD", read back two characters a part:
// the reference SetWareki answers without formatting. A missing month or day is formatted as
// the first and reads back as 0.
WarekiYMD FromFormatter(int ymd) {
  WarekiYMD w{ymd, 0, 0, 0, 0};
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08d", ymd);
  std::string text = digits;
  if (text.size() != 8) return WarekiYMD{ymd, 4, 0, 0, 0};
  const bool noDay = text.compare(6, 2, "00") == 0;
  if (noDay) text.replace(6, 2, "01");
  const bool noMonth = text.compare(4, 2, "00") == 0;
  if (noMonth) text.replace(4, 2, "01");
  const std::string wareki = CFmDate(text).GetFormat("WYYMMDD", 1, 1, 1);
  const std::string letters = "MTSH";
  if (!wareki.empty() && letters.find(wareki[0]) != std::string::npos) {
    w.Gengou = static_cast<int>(letters.find(wareki[0])) + 1;
  }
  auto part = [&](size_t at) {
    return wareki.size() >= at + 2 ? std::stoi(wareki.substr(at, 2)) : 0;
  };
  w.YY = part(1);
  w.MM = noMonth ? 0 : part(3);
  w.DD = noDay ? 0 : part(5);
  return w;
}

TEST(JVYMDCalc, EraConversionAgreesWithTheDateFormatter) {
  // Every day from before Meiji to past the hundredth Heisei year, with the day or the month
  // left out, and values that are no date.
  for (int year = 1860; year <= 2130; ++year) {
    for (int month = 0; month <= 12; ++month) {
      const int days = month == 0 ? 0 : calendar::DaysInMonth(year, month);
      for (int day = 0; day <= days + 1; ++day) {
        const int ymd = year * 10000 + month * 100 + day;
        ASSERT_EQ(Date(ymd), FromFormatter(ymd)) << ymd;
      }
    }
  }
  for (int ymd : {0, 1, 101, 10101, 99999999, 100000000, -1, -9999999, -10000000, 20071301,
                  99991231, 2147483647, -2147483647}) {
    EXPECT_EQ(Date(ymd), FromFormatter(ymd)) << ymd;
  }
}

}  // namespace
