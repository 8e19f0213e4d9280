/*
 * Pins down CDLDate, a date that may be full, lack its day, lack month and day, lack its year
 * (year 0), be empty or be invalid, together with the Japanese era it falls in. It also covers the
 * helpers that turn a COleDateTime into four era entry texts and back. SetDate and SetEraDate
 * return the status they leave: 0 full, 1 no day, 2 year only, 3 month and day, 4 empty, 5
 * invalid. Eras 1 to 4 begin 1868-09-08, 1912-07-30, 1926-12-25 and 1989-01-08, and era 0 means
 * before them or no year. Day arithmetic is also checked against a month-by-month reference walk.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/base/DLDate.h"
#include "platform/date/Calendar.h"

namespace {

// Expected getter values in the order year, month, day, era, status.
struct Fields {
  int year, month, day, era, status;
};

void ExpectFields(const CDLDate& date, const Fields& f, const std::string& label) {
  EXPECT_EQ(f.year, date.GetYear()) << label;
  EXPECT_EQ(f.month, date.GetMonth()) << label;
  EXPECT_EQ(f.day, date.GetDay()) << label;
  EXPECT_EQ(f.era, date.GetEra()) << label;
  EXPECT_EQ(f.status, date.GetStatus()) << label;
}

TEST(DLDate, NewDateIsEmpty) {
  const CDLDate date;
  // An unset date reads as status 4 with every field 0.
  ExpectFields(date, {0, 0, 0, 0, 4}, "new");
  EXPECT_STREQ("CDLDate", date.GetRuntimeClassName());
}

TEST(DLDate, SetDateString) {
  struct Case {
    const char* text;
    int result;
    Fields after;
  } cases[] = {
      {"2004/02/29", 0, {2004, 2, 29, 4, 0}},
      {"2004.02.29", 0, {2004, 2, 29, 4, 0}},
      {"2004-02-29", 0, {2004, 2, 29, 4, 0}},
      {"20040229", 0, {2004, 2, 29, 4, 0}},
      {"2004/02-29", 5, {0, 0, 0, 0, 4}},  // unlike separators: left cleared
      {"2004", 5, {0, 0, 0, 0, 4}},        // other length: left cleared
      {"2004x0229", 5, {0, 0, 0, 0, 4}},
      {"2004/2/291", 5, {0, 0, 0, 0, 4}},
      {"2003/02/29", 5, {0, 0, 0, 0, 5}},
      {"", 4, {0, 0, 0, 0, 4}},
      {"19890100", 1, {1989, 1, 0, 4, 1}},
      {"19890000", 2, {1989, 0, 0, 4, 2}},
      {"00000229", 3, {0, 2, 29, 0, 3}},
      {"  04/ 2/ 9", 0, {4, 2, 9, 0, 0}},  // each piece reads as atoi does
      {"abcd/ef/gh", 4, {0, 0, 0, 0, 4}},  // no digits read as 0
      {"2004/-1/01", 5, {0, 0, 0, 0, 5}},
      {"1989/1x/07", 0, {1989, 1, 7, 3, 0}},  // "1x" reads 1
  };
  // A text with mixed separators, the wrong length or a stray character returns 5 but leaves
  // status 4, while a well-formed impossible date such as 2003/02/29 leaves status 5.
  for (const Case& c : cases) {
    CDLDate date;
    date.SetDate(2000, 1, 1);  // a setter must clear what was there
    EXPECT_EQ(c.result, date.SetDateString(c.text)) << c.text;
    ExpectFields(date, c.after, c.text);
  }
  CDLDate date;
  date.SetDateString("2004/02/29");
  // Era 4 counts 1989 as year 1, so 2004 is era year 16.
  EXPECT_EQ(16, date.GetEraYear());
}

TEST(DLDate, SetDateStatusAndEra) {
  struct Case {
    int y, m, d;
    int status;
    int era;
  } cases[] = {
      {2004, 2, 29, 0, 4}, {2004, 2, 0, 1, 4},   {2004, 0, 0, 2, 4},   {0, 2, 29, 3, 0},
      {0, 2, 30, 5, 0},    {0, 0, 1, 5, 0},      {0, 0, 0, 4, 0},      {10000, 1, 1, 5, 0},
      {-1, 1, 1, 5, 0},    {2004, 0, 1, 5, 0},   {2004, 13, 0, 5, 0},  {2004, 1, 32, 5, 0},
      {1900, 2, 29, 5, 0}, {2000, 2, 29, 0, 4},  {9999, 12, 31, 0, 4}, {1989, 1, 7, 0, 3},
      {1989, 1, 8, 0, 4},  {1989, 1, 0, 1, 4},   {1989, 0, 0, 2, 4},   {1926, 12, 0, 1, 3},
      {1926, 11, 0, 1, 2}, {1926, 12, 24, 0, 2}, {1926, 12, 25, 0, 3}, {1912, 7, 29, 0, 1},
      {1912, 7, 30, 0, 2}, {1868, 9, 7, 0, 0},   {1868, 9, 8, 0, 1},   {1868, 9, 0, 1, 1},
      {1868, 8, 0, 1, 0},  {1868, 0, 0, 2, 1},   {1867, 0, 0, 2, 0},   {1, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const std::string label =
        std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d);
    CDLDate date;
    EXPECT_EQ(c.status, date.SetDate(c.y, c.m, c.d)) << label;
    // Statuses 4 and 5 zero every field, so only the other statuses keep the given numbers. The
    // era is the one in force on the last day of the given period, so 1989 alone is era 4, 1926-12
    // is era 3, and 1868-08 is era 0 while 1868-09 is era 1.
    const bool kept = c.status != 4 && c.status != 5;
    ExpectFields(date, {kept ? c.y : 0, kept ? c.m : 0, kept ? c.d : 0, c.era, c.status}, label);
  }
}

TEST(DLDate, HeiseiRunsOnPastItsTableEnd) {
  CDLDate date;
  EXPECT_EQ(0, date.SetDate(2088, 1, 1));
  EXPECT_EQ(4, date.GetEra());
  // SetDate accepts 2088 as era year 100, but SetEraDate rejects era year 100, so on the era side
  // era 4 stops at year 99, which is 2087.
  EXPECT_EQ(100, date.GetEraYear());
  EXPECT_EQ(5, date.SetEraDate(4, 100, 1, 1));
}

TEST(DLDate, SetEraDateChecksTheEraSpan) {
  struct Case {
    int era, eraYear, m, d;
    int status;
    int year;
  } cases[] = {
      {3, 64, 1, 7, 0, 1989},   {3, 64, 1, 8, 5, 0},      {4, 1, 1, 7, 5, 0},
      {4, 1, 1, 8, 0, 1989},    {4, 31, 5, 1, 0, 2019},   {4, 37, 3, 31, 0, 2025},
      {1, 1, 8, 0, 5, 0},       {1, 1, 9, 0, 1, 1868},    {1, 1, 0, 0, 2, 1868},
      {1, 45, 7, 29, 0, 1912},  {1, 45, 7, 30, 5, 0},     {1, 45, 8, 0, 5, 0},
      {2, 15, 12, 24, 0, 1926}, {2, 15, 12, 25, 5, 0},    {3, 1, 12, 24, 5, 0},
      {3, 1, 12, 0, 1, 1926},   {3, 1, 11, 0, 5, 0},      {3, 64, 0, 0, 2, 1989},
      {3, 65, 0, 0, 5, 0},      {4, 99, 12, 31, 0, 2087}, {4, 100, 1, 1, 5, 0},
      {0, 5, 1, 1, 5, 0},       {0, 0, 0, 0, 4, 0},       {0, 0, 2, 29, 3, 0},
      {0, 0, 2, 30, 5, 0},      {4, 0, 1, 1, 5, 0},       {4, 0, 0, 0, 5, 0},
      {5, 1, 1, 1, 5, 0},       {-1, 1, 1, 1, 5, 0},      {4, -1, 1, 1, 5, 0},
      {4, INT_MAX, 1, 1, 5, 0}, {4, 16, 2, 30, 5, 0},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.era) + ":" + std::to_string(c.eraYear) + "-" +
                              std::to_string(c.m) + "-" + std::to_string(c.d);
    CDLDate date;
    // An era date is accepted only when the named era covers at least one day of the date or
    // period it maps to, and the given era is kept. So era 3 year 64 alone becomes 1989 with era
    // 3, although SetDate(1989, 0, 0) gives era 4. Era 0 takes only era year 0, leaving a
    // month-day or empty date.
    EXPECT_EQ(c.status, date.SetEraDate(c.era, c.eraYear, c.m, c.d)) << label;
    if (c.status == 5) {
      ExpectFields(date, {0, 0, 0, 0, 5}, label);
    } else {
      ExpectFields(date, {c.year, c.m, c.d, c.era, c.status}, label);
    }
  }
}

TEST(DLDate, CalendarHelpers) {
  const CDLDate date;
  EXPECT_FALSE(date.IsLeapYear(1900));
  EXPECT_TRUE(date.IsLeapYear(2000));
  EXPECT_FALSE(date.IsLeapYear(2003));
  EXPECT_EQ(28, date.GetDaysInMonth(1900, 2));
  EXPECT_EQ(29, date.GetDaysInMonth(2000, 2));
  EXPECT_EQ(30, date.GetDaysInMonth(2004, 4));
  // A year outside 1 to 9999 or a month outside 1 to 12 gives a length of 0.
  EXPECT_EQ(0, date.GetDaysInMonth(0, 1));
  EXPECT_EQ(0, date.GetDaysInMonth(10000, 1));
  EXPECT_EQ(0, date.GetDaysInMonth(2004, 0));
  EXPECT_EQ(1989, date.EraYearToYear(4, 1));
  EXPECT_EQ(0, date.EraYearToYear(0, 0));
  // An unknown era number gives year 0.
  EXPECT_EQ(0, date.EraYearToYear(7, 1));
}

enum Op { kYears, kMonths, kDays };

TEST(DLDate, AddYearsMonthsDays) {
  struct Case {
    Fields from;
    Op op;
    int n;
    bool moved;
    Fields to;  // status and era included
  } cases[] = {
      {{2004, 1, 31, 4, 0}, kMonths, 1, true, {2004, 2, 29, 4, 0}},
      {{2004, 1, 15, 4, 0}, kMonths, -13, true, {2002, 12, 15, 4, 0}},
      {{2004, 1, 15, 4, 0}, kMonths, -12, true, {2003, 1, 15, 4, 0}},
      {{2004, 12, 15, 4, 0}, kMonths, 13, true, {2006, 1, 15, 4, 0}},
      {{0, 1, 31, 0, 3}, kMonths, 1, true, {0, 2, 29, 0, 3}},
      {{0, 5, 10, 0, 3}, kMonths, -29, true, {0, 12, 10, 0, 3}},
      {{2004, 1, 0, 4, 1}, kMonths, -1, true, {2003, 12, 0, 4, 1}},
      {{1989, 2, 0, 4, 1}, kMonths, -1, true, {1989, 1, 0, 4, 1}},
      {{1989, 1, 0, 4, 1}, kMonths, -1, true, {1988, 12, 0, 3, 1}},
      {{2004, 0, 0, 4, 2}, kMonths, 1, false, {2004, 0, 0, 4, 2}},
      {{9999, 12, 1, 4, 0}, kMonths, 1, false, {9999, 12, 1, 4, 0}},
      {{2004, 1, 1, 4, 0}, kMonths, INT_MIN, false, {2004, 1, 1, 4, 0}},
      {{2004, 12, 31, 4, 0}, kDays, 1, true, {2005, 1, 1, 4, 0}},
      {{2004, 3, 1, 4, 0}, kDays, -60, true, {2004, 1, 1, 4, 0}},
      {{1989, 1, 7, 3, 0}, kDays, 1, true, {1989, 1, 8, 4, 0}},
      {{1, 1, 1, 0, 0}, kDays, -1, false, {1, 1, 1, 0, 0}},
      {{9999, 12, 31, 4, 0}, kDays, 1, false, {9999, 12, 31, 4, 0}},
      {{2004, 1, 1, 4, 0}, kDays, INT_MAX, false, {2004, 1, 1, 4, 0}},
      {{0, 12, 31, 0, 3}, kDays, 1, true, {0, 1, 1, 0, 3}},
      {{0, 1, 1, 0, 3}, kDays, -1, true, {0, 12, 31, 0, 3}},
      {{0, 3, 1, 0, 3}, kDays, 366 * 5, true, {0, 3, 1, 0, 3}},
      {{0, 2, 28, 0, 3}, kDays, 1, true, {0, 2, 29, 0, 3}},
      {{2004, 2, 0, 4, 1}, kDays, 1, false, {2004, 2, 0, 4, 1}},
      {{2004, 2, 29, 4, 0}, kYears, 1, true, {2005, 2, 28, 4, 0}},
      {{2004, 2, 29, 4, 0}, kYears, -4, true, {2000, 2, 29, 4, 0}},
      {{1989, 0, 0, 4, 2}, kYears, -1, true, {1988, 0, 0, 3, 2}},
      {{1989, 1, 0, 4, 1}, kYears, 1, true, {1990, 1, 0, 4, 1}},
      {{0, 2, 29, 0, 3}, kYears, 1, false, {0, 2, 29, 0, 3}},
      {{9999, 1, 1, 4, 0}, kYears, 1, false, {9999, 1, 1, 4, 0}},
      {{2004, 1, 1, 4, 0}, kYears, INT_MAX, false, {2004, 1, 1, 4, 0}},
      {{0, 0, 0, 0, 4}, kYears, 1, false, {0, 0, 0, 0, 4}},
  };
  int i = 0;
  for (const Case& c : cases) {
    const std::string label = "case " + std::to_string(i++);
    CDLDate date;
    // ASSERT stops on a case whose start misses its listed status, since the move would then be
    // checked from the wrong start.
    ASSERT_EQ(c.from.status, date.SetDate(c.from.year, c.from.month, c.from.day)) << label;
    bool moved = false;
    // Years keep month and day, clamping 02-29 to 02-28. They work on full, year-month and
    // year-only dates but refuse month-day and empty ones.
    if (c.op == kYears) moved = date.AddYears(c.n);
    // Months clamp the day to the new month, so 2004-01-31 plus 1 is 2004-02-29. They cycle a
    // month-day date through a leap year, so 05 minus 29 months is 12, and they work on year-month
    // dates but refuse year-only ones.
    if (c.op == kMonths) moved = date.AddMonths(c.n);
    // Days need a full or month-day date, and a month-day date wraps at year end. A result past
    // 9999-12-31 or before 0001-01-01 returns false and leaves the date as set. The era is
    // recomputed after every move, so 1989-01-07 plus one day turns era 3 into 4.
    if (c.op == kDays) moved = date.AddDays(c.n);
    EXPECT_EQ(c.moved, moved) << label;
    ExpectFields(date, c.to, label);
  }
}

// The day walk as it reads: whole months forward or back until the day fits.
bool WalkDays(int* year, int* month, int* day, int n, bool monthDay) {
  const CDLDate calendar;
  // A month-day date has year 0, so its month lengths come from the leap year 2004, letting 02-29
  // exist and a full cycle last 366 days.
  auto length = [&](int y, int m) { return calendar.GetDaysInMonth(monthDay ? 2004 : y, m); };
  int y = *year, m = *month;
  long d = static_cast<long>(*day) + n;
  // Whole months are peeled off while the day count exceeds the current month, stepping the year
  // after December. Only a full date can run past 9999 and fail.
  while (length(y, m) < d) {
    d -= length(y, m);
    if (++m > 12) {
      m = 1;
      if (!monthDay && ++y > 9999) return false;
    }
  }
  // A sum below 1 steps back a month and adds that month's length until the day is positive. Only
  // a full date can fall before year 1.
  while (d < 1) {
    if (--m < 1) {
      m = 12;
      if (!monthDay && --y < 1) return false;
    }
    d += length(y, m);
  }
  *year = y;
  *month = m;
  *day = static_cast<int>(d);
  return true;
}

TEST(DLDate, AddDaysMatchesTheDayWalk) {
  // The starts cover a leap day, the first and last supported months, and month-day dates on a
  // leap day and at year end.
  const Fields starts[] = {{2004, 2, 29, 4, 0}, {1900, 1, 31, 1, 0}, {1, 1, 1, 0, 0},
                           {9999, 12, 1, 4, 0}, {0, 2, 29, 0, 3},    {0, 12, 31, 0, 3}};
  // The steps include the 4-, 100- and 400-year day counts 1461, 36524 and 146097. They also
  // include 3652058, the distance from 0001-01-01 to 9999-12-31, so the 1-1-1 start lands exactly
  // on the upper limit.
  const int steps[] = {0,    1,    -1,    28,    29,     -29,    59,     365,     366,
                       -366, 1461, -1461, 36524, -36525, 146097, 400000, -400000, 3652058};
  for (const Fields& s : starts) {
    for (int n : steps) {
      const std::string label = std::to_string(s.year) + "-" + std::to_string(s.month) + "-" +
                                std::to_string(s.day) + " + " + std::to_string(n);
      int y = s.year, m = s.month, d = s.day;
      // Status 3 marks the month-day start, which the walk keeps year-free.
      const bool expected = WalkDays(&y, &m, &d, n, s.status == 3);
      CDLDate date;
      date.SetDate(s.year, s.month, s.day);
      EXPECT_EQ(expected, date.AddDays(n)) << label;
      if (expected) {
        EXPECT_EQ(y, date.GetYear()) << label;
        EXPECT_EQ(m, date.GetMonth()) << label;
        EXPECT_EQ(d, date.GetDay()) << label;
      } else {
        // A refused move must leave the day as it was.
        EXPECT_EQ(s.day, date.GetDay()) << label;
      }
    }
  }
}

TEST(DLDate, IsBetweenNeedsBoundsOfTheSameKind) {
  CDLDate date;
  date.SetDate(2004, 6, 15);
  EXPECT_TRUE(date.IsBetween("2004/01/01", "2004/12/31"));
  EXPECT_TRUE(date.IsBetween("20040615", "20040615"));
  EXPECT_FALSE(date.IsBetween("2004/06/16", "2004/12/31"));
  EXPECT_FALSE(date.IsBetween("2004/01/01", "2004/06/14"));
  // Each text bound is read like SetDateString and must be the same kind as the tested date. A
  // year-only, empty or unparseable bound therefore makes the answer false.
  EXPECT_FALSE(date.IsBetween("2004/01/01", "20040000"));  // year-only bound
  EXPECT_FALSE(date.IsBetween("", "2004/12/31"));
  EXPECT_FALSE(date.IsBetween("2004/01/01", "bad"));

  CDLDate from, to;
  from.SetDate(1989, 1, 7);
  to.SetDate(1989, 1, 8);
  EXPECT_TRUE(date.IsBetween(from, "9999/12/31"));
  EXPECT_TRUE(date.IsBetween("1989.01.08", date));
  EXPECT_FALSE(date.IsBetween(to, from));

  CDLDate monthDay;
  monthDay.SetDate(0, 2, 29);
  // A month-day date compares only against month-day bounds, whose year is written 0000.
  EXPECT_TRUE(monthDay.IsBetween("00000101", "00001231"));
  EXPECT_FALSE(monthDay.IsBetween("2004/01/01", "2004/12/31"));

  CDLDate empty;
  // IsLessOrEqual is false for an empty or invalid date even against itself, while a full date is
  // less than or equal to itself.
  EXPECT_FALSE(CDLDate::IsLessOrEqual(empty, empty));
  CDLDate invalid;
  invalid.SetDate(2004, 2, 30);
  EXPECT_FALSE(CDLDate::IsLessOrEqual(invalid, invalid));
  EXPECT_TRUE(CDLDate::IsLessOrEqual(from, from));
  EXPECT_TRUE(CDLDate::IsLessOrEqual(from, to));
  EXPECT_FALSE(CDLDate::IsLessOrEqual(to, from));
}

TEST(DLDate, FormatNumericAndEra) {
  CDLDate date;
  date.SetDate(2004, 2, 29);
  EXPECT_EQ("20040229", date.FormatNumeric(0));
  EXPECT_EQ("2004/02/29", date.FormatNumeric(1));
  EXPECT_EQ("2004.02.29", date.FormatNumeric(2));
  EXPECT_EQ("2004-02-29", date.FormatNumeric(3));
  // Styles outside 0 to 3 give an empty string.
  EXPECT_EQ("", date.FormatNumeric(7));
  EXPECT_EQ("", date.FormatNumeric(-1));
  date.SetDate(2004, 2, 0);
  // A missing day prints as 00.
  EXPECT_EQ("2004/02/00", date.FormatNumeric(1));

  struct Case {
    int y, m, d;
    const char* era;
    const char* name;
    const char* kanji;
    const char* letter;
  } cases[] = {
      {2004, 5, 6, "平成16年05月06日", "平成", "平", "H"},
      {1989, 1, 7, "昭和64年01月07日", "昭和", "昭", "S"},
      {1926, 12, 24, "大正15年12月24日", "大正", "大", "T"},
      {1868, 9, 8, "明治01年09月08日", "明治", "明", "M"},
      {1850, 1, 1, "    1850年01月01日", "", "", ""},
      {0, 0, 0, "    00年00月00日", "", "", ""},
  };
  // FormatEra writes the era name and a two-digit era year, so 1868-09-08 is year 01. With no era,
  // the name becomes four spaces and the Gregorian year follows: 1850 in full, and 00 for an empty
  // date. The name, kanji and letter are all empty then.
  for (const Case& c : cases) {
    date.SetDate(c.y, c.m, c.d);
    EXPECT_EQ(c.era, date.FormatEra()) << c.era;
    EXPECT_EQ(c.name, date.GetEraName()) << c.era;
    EXPECT_EQ(c.kanji, date.GetEraKanji()) << c.era;
    EXPECT_EQ(c.letter, date.GetEraLetter()) << c.era;
  }
}

TEST(DLDate, SetTodayGivesTodaysFullDate) {
  int y = 0, m = 0, d = 0;
  calendar::Today(&y, &m, &d);
  CDLDate date;
  EXPECT_EQ(0, date.SetToday());
  // Midnight may pass between the two reads; then the date is the day after.
  CDLDate expected;
  expected.SetDate(y, m, d);
  const bool same = date.GetYear() == y && date.GetMonth() == m && date.GetDay() == d;
  expected.AddDays(1);
  EXPECT_TRUE(same ||
              (date.GetYear() == expected.GetYear() && date.GetMonth() == expected.GetMonth() &&
               date.GetDay() == expected.GetDay()));
  // Today falls in era 4 because no later era exists here.
  EXPECT_EQ(4, date.GetEra());
}

TEST(DLDate, ReadNumberReadsAsAtoi) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"12", 12},
      {" 12", 12},
      {"\t+5", 5},
      {"-3", -3},
      {"1a", 1},
      {"a1", 0},
      {"", 0},
      {"  -", 0},
      {"- 1", 0},
      {"+-1", 0},
      {"007", 7},
      {"9 9", 9},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  // ReadNumber skips leading whitespace, takes one sign and reads digits up to the first
  // non-digit. Overflow saturates at INT_MAX or INT_MIN, and no digits yield 0.
  for (const Case& c : cases) EXPECT_EQ(c.value, CDLDate::ReadNumber(c.text)) << c.text;
}

// --- the OLE date and the four texts of the date entry ---

struct Texts {
  // The era name, era year, month and day texts of the date entry.
  std::string era, year, month, day;
};

TEST(DLDateOle, OleDateToEraStrings) {
  struct Case {
    COleDateTime date;
    bool result;
    Texts texts;
  } cases[] = {
      {COleDateTime(1989, 1, 8, 0, 0, 0), true, {"平成", "01", "01", "08"}},
      {COleDateTime(1989, 1, 7, 23, 59, 59), true, {"昭和", "64", "01", "07"}},
      {COleDateTime(1850, 1, 1, 0, 0, 0), true, {"", "1850", "01", "01"}},
      {COleDateTime(2025, 3, 31, 0, 0, 0), true, {"平成", "37", "03", "31"}},
      {COleDateTime(2004, 2, 30, 0, 0, 0), false, {"x", "x", "x", "x"}},  // invalid
  };
  // The time of day is dropped, so 23:59:59 on 1989-01-07 is still era 3 year 64. A date before
  // every era gives an empty era text and a four-digit year, and the other parts are two digits.
  for (const Case& c : cases) {
    // Seeding every text with x shows that failing on an invalid date leaves the outputs
    // untouched.
    Texts t{"x", "x", "x", "x"};
    EXPECT_EQ(c.result, OleDateToEraStrings(c.date, t.era, t.year, t.month, t.day)) << c.date.m_dt;
    EXPECT_EQ(c.texts.era, t.era) << c.date.m_dt;
    EXPECT_EQ(c.texts.year, t.year) << c.date.m_dt;
    EXPECT_EQ(c.texts.month, t.month) << c.date.m_dt;
    EXPECT_EQ(c.texts.day, t.day) << c.date.m_dt;
  }
  COleDateTime null;
  OleDateSetNull(null);
  Texts t;
  // A null date also returns false, and the texts stay empty.
  EXPECT_FALSE(OleDateToEraStrings(null, t.era, t.year, t.month, t.day));
  EXPECT_TRUE(t.era.empty() && t.year.empty() && t.month.empty() && t.day.empty());
}

TEST(DLDateOle, EraStringsToOleDate) {
  // The noon time shows that a successful call sets midnight, and that a failed call leaves this
  // value intact.
  const COleDateTime before(2000, 1, 1, 12, 0, 0);
  struct Case {
    Texts texts;
    bool result;
    COleDateTime after;
  } cases[] = {
      {{"平成", "16", "02", "29"}, true, COleDateTime(2004, 2, 29, 0, 0, 0)},
      {{"昭和", " 64", "1", "7"}, true, COleDateTime(1989, 1, 7, 0, 0, 0)},
      {{"明治", "01", "09", "08"}, true, COleDateTime(1868, 9, 8, 0, 0, 0)},
      {{"平成", "16", "", "29"}, false, before},  // some but not all empty
      {{"", "16", "02", "29"}, false, before},
      {{"令和", "01", "05", "01"}, false, before},   // no such era here
      {{"平成 ", "16", "02", "29"}, false, before},  // the name must match exactly
      {{"平成", "01", "01", "07"}, false, before},   // before Heisei began
      {{"昭和", "64", "01", "08"}, false, before},   // after Showa ended
      {{"平成", "16", "02", "30"}, false, before},
      {{"平成", "16", "02", "00"}, false, before},  // a year and month is no full date
      {{"x", "00", "02", "29"}, false, before},     // a month and day is no full date
  };
  // Numbers are read like ReadNumber, so " 64" and "1" work, but the era name must equal a known
  // name exactly. Only full dates that lie inside the named era are accepted.
  for (const Case& c : cases) {
    const std::string label = c.texts.era + c.texts.year + "-" + c.texts.month + "-" + c.texts.day;
    COleDateTime date = before;
    EXPECT_EQ(c.result,
              EraStringsToOleDate(date, c.texts.era, c.texts.year, c.texts.month, c.texts.day))
        << label;
    EXPECT_EQ(c.after.m_status, date.m_status) << label;
    EXPECT_DOUBLE_EQ(c.after.m_dt, date.m_dt) << label;
  }
  COleDateTime date = before;
  // All four texts empty counts as success and sets the null status with m_dt 0.
  EXPECT_TRUE(EraStringsToOleDate(date, "", "", "", ""));
  EXPECT_EQ(COleDateTime::null, date.GetStatus());
  EXPECT_EQ(0.0, date.m_dt);
}

TEST(DLDateOle, TextsRoundTrip) {
  // Each era's first day and the last day era 4 accepts, its year 99, convert to texts and back
  // unchanged.
  for (const COleDateTime& d :
       {COleDateTime(1868, 9, 8, 0, 0, 0), COleDateTime(1912, 7, 30, 0, 0, 0),
        COleDateTime(1926, 12, 25, 0, 0, 0), COleDateTime(2019, 5, 1, 0, 0, 0),
        COleDateTime(2087, 12, 31, 0, 0, 0)}) {
    Texts t;
    ASSERT_TRUE(OleDateToEraStrings(d, t.era, t.year, t.month, t.day)) << d.m_dt;
    COleDateTime back;
    ASSERT_TRUE(EraStringsToOleDate(back, t.era, t.year, t.month, t.day)) << d.m_dt;
    EXPECT_EQ(d, back) << t.era << t.year;
  }
}

}  // namespace
