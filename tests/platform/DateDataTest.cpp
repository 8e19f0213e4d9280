/*
 * These tests pin down how CDateData, CFmDate and the calendar functions behave, with dates held
 * as yyyymmdd integers. Text must be exactly eight digits that name a real Gregorian date in years
 * 1..9999. Any other text gives an invalid date whose GetYMD is 0. Day, month and year moves clamp
 * to the month's end and turn the date invalid once they leave years 1..9999, and an invalid date
 * stays invalid through later moves. CFmDate renders a date through a pattern in Western or era
 * years, and invalid dates render specially.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/date/Calendar.h"
#include "platform/date/DateData.h"

namespace {

// Each case pairs a text with the yyyymmdd it must read as, and 0 marks text that must give an
// invalid date. Leap rules are checked at 1900 (not leap) and 2000 (leap). Year 0000, seven or
// nine characters, a space, a sign and letters all fail.
TEST(DateData, ReadsOnlyRealDatesFromText) {
  struct Case {
    const char* text;
    int ymd;  // 0: invalid
  } cases[] = {
      {"20070401", 20070401}, {"20040229", 20040229}, {"00010101", 10101}, {"99991231", 99991231},
      {"20070230", 0},        {"20030229", 0},        {"19000229", 0},     {"20000229", 20000229},
      {"00000000", 0},        {"20071301", 0},        {"20070400", 0},     {"2007041", 0},
      {"200704011", 0},       {"2007 401", 0},        {"+2007041", 0},     {"", 0},
      {"abcdefgh", 0},
  };
  for (const Case& c : cases) {
    const CDateData date(c.text, -1);
    // Both the flag and the number are checked, so an invalid date must also report 0 rather than
    // the digits it was given.
    EXPECT_EQ(c.ymd != 0, date.IsValid()) << c.text;
    EXPECT_EQ(c.ymd, date.GetYMD()) << c.text;
  }
  EXPECT_FALSE(CDateData().IsValid());
}

// The arguments are (era year, month, day, era index), and the era year maps to a Western year
// without any check against the era's span. Index 3 adds 1988, so year 37 gives 2025. Index 7
// falls back to the 1925 offset, so year 1 gives 1926. Only the resulting calendar date is
// checked: Feb 30 fails, -1988 at index 3 lands on year 0, and INT_MAX lies far past 9999.
TEST(DateData, EraConstructorValidatesTheCalendarOnly) {
  EXPECT_EQ(20250331, CDateData(37, 3, 31, 3).GetYMD());  // Heisei has no end
  EXPECT_EQ(20190501, CDateData(31, 5, 1, 3).GetYMD());
  EXPECT_EQ(19890108, CDateData(64, 1, 8, 2).GetYMD());  // past Showa's end, still a date
  EXPECT_EQ(18680101, CDateData(1, 1, 1, 0).GetYMD());   // before Meiji's first day
  EXPECT_EQ(19120730, CDateData(1, 7, 30, 1).GetYMD());
  EXPECT_EQ(19260101, CDateData(1, 1, 1, 7).GetYMD());  // any other index is Showa
  EXPECT_FALSE(CDateData(16, 2, 30, 3).IsValid());
  EXPECT_FALSE(CDateData(-1988, 1, 1, 3).IsValid());  // year 0
  EXPECT_FALSE(CDateData(INT_MAX, 1, 1, 3).IsValid());
}

// Month and year moves keep the day when the target month has it and otherwise clamp to that
// month's last day. So Jan 31 plus one month is Feb 28 in 2007 and Feb 29 in 2008. Month counts
// carry into years: Dec 31 2007 plus 14 months reaches Feb 2009, which clamps to the 28th. Any
// move before 0001-01-01 or past 9999-12-31, including counts of INT_MIN and INT_MAX, must give an
// invalid date that reports 0.
TEST(DateData, MonthAndYearMovesClampToTheMonthEnd) {
  struct Case {
    const char* from;
    char unit;  // 'd' days, 'm' months, 'y' years
    int n;
    int ymd;  // 0: invalid
  } cases[] = {
      {"20070131", 'm', 1, 20070228},
      {"20080131", 'm', 1, 20080229},
      {"20070331", 'm', -1, 20070228},
      {"20070315", 'm', -15, 20051215},
      {"20071215", 'm', 1, 20080115},
      {"20071231", 'm', 14, 20090228},
      {"20040229", 'y', 1, 20050228},
      {"20040229", 'y', 4, 20080229},
      {"19000228", 'd', 1, 19000301},
      {"20000228", 'd', 1, 20000229},
      {"20071231", 'd', 1, 20080101},
      {"20080301", 'd', -1, 20080229},
      {"20070401", 'd', 365000, 30060802},
      {"00010101", 'd', -1, 0},
      {"99991231", 'd', 1, 0},
      {"99991201", 'm', 1, 0},
      {"00010115", 'm', -1, 0},
      {"99990101", 'y', 1, 0},
      {"20070101", 'd', INT_MIN, 0},
      {"20070101", 'm', INT_MAX, 0},
      {"20070101", 'y', INT_MIN, 0},
  };
  for (const Case& c : cases) {
    CDateData date(c.from);
    if (c.unit == 'd') date.AddDay(c.n);
    if (c.unit == 'm') date.AddMonth(c.n);
    if (c.unit == 'y') date.AddYear(c.n);
    EXPECT_EQ(c.ymd, date.GetYMD()) << c.from << " " << c.unit << c.n;
  }
}

// The Dec moves mirror the Add moves. Mar 31 2008 less a month clamps to Feb 29, and less a year
// clamps again to Feb 28 2007. Going back 59 days from there crosses January to Dec 31 2006. Once
// out of range, no Add move brings the date back, and GetYear reports 0.
TEST(DateData, DecMovesBackAndInvalidStaysInvalid) {
  CDateData date("20080331");
  date.DecMonth(1);
  EXPECT_EQ(20080229, date.GetYMD());
  date.DecYear(1);
  EXPECT_EQ(20070228, date.GetYMD());
  date.DecDay(59);
  EXPECT_EQ(20061231, date.GetYMD());
  date.DecDay(INT_MIN);  // far beyond 9999
  EXPECT_FALSE(date.IsValid());
  date.AddDay(1);
  date.AddMonth(-1);
  date.AddYear(1);
  EXPECT_FALSE(date.IsValid());
  EXPECT_EQ(0, date.GetYear());
}

// Equality compares the dates themselves, so an era-built date equals the same date read from
// text. Every invalid date equals every other, whatever text produced it.
TEST(DateData, Equality) {
  EXPECT_EQ(CDateData("20070401"), CDateData(19, 4, 1, 3));
  EXPECT_NE(CDateData("20070401"), CDateData("20070402"));
  EXPECT_EQ(CDateData("20070230"), CDateData());  // invalid dates are all alike
  EXPECT_NE(CDateData("20070401"), CDateData());
}

// The cases show option1 choosing era years (1) or Western years (0) for YY. A W becomes the era's
// letter and a full-width Ｗ becomes its name. Each era boundary is checked on both sides, for
// example 1989-01-07 is S64 and 1989-01-08 is H01. A date before the first era prints its
// four-digit Western year in place of WYY. In DDD-Y only the first DD is read, and the rest is
// copied as it stands.
TEST(FmDate, FormatsInWesternAndEraForms) {
  struct Case {
    const char* date;
    const char* format;
    int option1;
    const char* text;
  } cases[] = {
      {"20070401", "YYYYMMDD", 0, "20070401"},
      {"20070401", "WYYMMDD", 1, "H190401"},
      {"19890107", "WYYMMDD", 1, "S640107"},
      {"19890108", "WYYMMDD", 1, "H010108"},
      {"20070401", "YY", 1, "19"},
      {"20070401", "YY", 0, "07"},
      {"20070401", "ＷYY年MM月DD日", 1, "平成19年04月01日"},
      {"20250331", "ＷYY年MM月DD日", 1, "平成37年03月31日"},
      {"19120729", "WYY", 1, "M45"},
      {"19120730", "WYY", 1, "T01"},
      {"19261224", "ＷYY", 1, "大正15"},
      {"19261225", "ＷYY", 1, "昭和01"},
      {"18680908", "WYY", 1, "M01"},
      {"18680907", "WYY", 1, "1868"},  // before Meiji: no era, the Western year
      {"20070401", "YYYY/MM/DD", 0, "2007/04/01"},
      {"20070401", "DDD-Y", 0, "01D-Y"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, CFmDate(c.date).GetFormat(c.format, c.option1)) << c.date << c.format;
  }
}

// An invalid date, whether from an impossible day, all zeros or a non-digit, renders as eight
// zeros for YYYYMMDD but as an empty string for any other pattern, and has era code 0.
TEST(FmDate, InvalidDateRendersZerosOnlyForTheDigitFormat) {
  for (const char* text : {"20070230", "00000000", "2007041x"}) {
    const CFmDate date(text);
    EXPECT_EQ("00000000", date.GetFormat("YYYYMMDD")) << text;
    EXPECT_EQ("", date.GetFormat("WYYMMDD", 1)) << text;
    EXPECT_EQ("", date.GetFormat("YYYY/MM/DD")) << text;
    EXPECT_EQ(0, date.GetEraCode()) << text;
  }
}

// Era codes start at 0 before the first era: 2025-03-31 has code 4 and era year 37. CFmDate's
// four-int form takes an era year and index like CDateData, so (1, 9, 8, 0) is 1868-09-08, the
// first day of code 1, and the day before has code 0.
TEST(FmDate, EraCodeAndYear) {
  EXPECT_EQ(4, CFmDate("20250331").GetEraCode());
  EXPECT_EQ(37, CFmDate("20250331").GetEraYear());
  EXPECT_EQ(31, CFmDate("20190501").GetEraYear());
  EXPECT_EQ(3, CFmDate(CDateData("19890107")).GetEraCode());
  EXPECT_EQ(1, CFmDate(1, 9, 8, 0).GetEraCode());
  EXPECT_EQ(0, CFmDate(1, 9, 7, 0).GetEraCode());
}

// Day numbers count from 1970-01-01 as 0, and DayOfWeek numbers Sunday as 0, so that day gives 4
// (Thursday).
TEST(DateCalendar, LeapYearsAndDayNumbers) {
  EXPECT_FALSE(calendar::IsLeapYear(1900));
  EXPECT_TRUE(calendar::IsLeapYear(2000));
  EXPECT_TRUE(calendar::IsLeapYear(2004));
  EXPECT_FALSE(calendar::IsLeapYear(2100));
  // Month 13 has no days, so DaysInMonth reports 0 for it.
  EXPECT_EQ(0, calendar::DaysInMonth(2004, 13));
  EXPECT_EQ(0, calendar::DayNumber(1970, 1, 1));
  EXPECT_EQ(4, calendar::DayOfWeek(calendar::DayNumber(1970, 1, 1)));  // Thursday
  EXPECT_EQ(0, calendar::DayOfWeek(calendar::DayNumber(2007, 4, 1)));  // Sunday
  // Every day of years 1..9999 maps to a day number and back, one apart from its neighbour.
  int64_t expected = calendar::DayNumber(1, 1, 1);
  // The loop walks every day of years 1..9999 in order. ASSERT stops at the first day whose number
  // is not one past the last or whose round trip through DateOfDayNumber differs.
  for (int y = 1; y <= 9999; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= calendar::DaysInMonth(y, m); ++d, ++expected) {
        const int64_t n = calendar::DayNumber(y, m, d);
        ASSERT_EQ(expected, n) << y << "-" << m << "-" << d;
        int64_t yy = 0;
        int mm = 0, dd = 0;
        calendar::DateOfDayNumber(n, &yy, &mm, &dd);
        ASSERT_TRUE(yy == y && mm == m && dd == d) << y << "-" << m << "-" << d;
      }
    }
  }
}

}  // namespace

namespace {

// The yyyymmdd helpers clamp like the object moves: a year back from Feb 29 2012 gives Feb 28. An
// input of 0 comes back as 0 for any count.
TEST(DateCalendar, YyyymmddMoves) {
  EXPECT_EQ(calendar::AddYearsYMD(20120229, -1), 20110228);
  EXPECT_EQ(calendar::AddYearsYMD(20130401, -3), 20100401);
  EXPECT_EQ(calendar::AddYearsYMD(0, 5), 0);
  EXPECT_EQ(calendar::AddDaysYMD(20130401, -1), 20130331);
  EXPECT_EQ(calendar::AddDaysYMD(20120301, -1), 20120229);
  EXPECT_EQ(calendar::AddDaysYMD(20131231, 1), 20140101);
  EXPECT_EQ(calendar::AddDaysYMD(0, -1), 0);
}

}  // namespace
