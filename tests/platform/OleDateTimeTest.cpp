/*
 * Checks COleDateTime values, which count days from 1899-12-30: the whole part counts days and the
 * fraction gives the time of day, for years 100 to 9999. Parts that form no real date, or values
 * outside that span, answer -1 for every part. SetDate answers 0 on success and 1 on failure.
 * Times are rounded to the nearest second, and the SystemTime conversions must round-trip.
 */
#include <gtest/gtest.h>

#include "platform/date/OleDateTime.h"

namespace {

TEST(OleDateTime, ValuesCountDaysFrom18991230) {
  struct Case {
    int y, mo, d, h, mi, s;
    double value;
  } cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0},       {1899, 12, 31, 0, 0, 0, 1.0},
      {1900, 1, 1, 0, 0, 0, 2.0},         {1899, 12, 30, 6, 0, 0, 0.25},
      {1899, 12, 29, 6, 0, 0, -1.25},     {1899, 12, 29, 0, 0, 0, -1.0},
      {2004, 2, 29, 12, 0, 0, 38046.5},   {100, 1, 1, 0, 0, 0, -657434.0},
      {9999, 12, 31, 0, 0, 0, 2958465.0},
  };
  // Negative values count whole days backwards, but the fraction still adds time forward: -1.25 is
  // 1899-12-29 06:00, not 12-28 18:00.
  for (const Case& c : cases) {
    const COleDateTime date(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(COleDateTime::valid, date.GetStatus()) << c.value;
    EXPECT_DOUBLE_EQ(c.value, date.m_dt) << c.y << "-" << c.mo << "-" << c.d;
    const COleDateTime back(c.value);
    EXPECT_EQ(c.y, back.GetYear()) << c.value;
    EXPECT_EQ(c.mo, back.GetMonth()) << c.value;
    EXPECT_EQ(c.d, back.GetDay()) << c.value;
    EXPECT_EQ(c.h, back.GetHour()) << c.value;
    EXPECT_EQ(c.mi, back.GetMinute()) << c.value;
    EXPECT_EQ(c.s, back.GetSecond()) << c.value;
  }
}

TEST(OleDateTime, PartsThatAreNoRealDateMakeItInvalid) {
  struct Case {
    int y, mo, d, h, mi, s;
  } cases[] = {
      {2003, 2, 29, 0, 0, 0}, {2004, 13, 1, 0, 0, 0}, {2004, 1, 0, 0, 0, 0},
      {2004, 1, 1, 24, 0, 0}, {2004, 1, 1, 0, 60, 0}, {2004, 1, 1, 0, 0, 60},
      {99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0}, {2004, 1, 1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    const COleDateTime date(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(COleDateTime::invalid, date.GetStatus()) << c.y << "-" << c.mo << "-" << c.d;
    // An invalid date answers -1 for its parts, checked here for year and second.
    EXPECT_EQ(-1, date.GetYear());
    EXPECT_EQ(-1, date.GetSecond());
  }
}

TEST(OleDateTime, StatusAndNull) {
  // A default date holds 0 and is valid, so it reads as 1899.
  COleDateTime date;
  EXPECT_EQ(COleDateTime::valid, date.GetStatus());
  EXPECT_EQ(1899, date.GetYear());
  EXPECT_EQ(0, date.SetDate(2019, 5, 1));
  EXPECT_EQ(1, date.GetDay());
  // A null status makes the getters answer -1. A later SetDate of 2019-02-29 fails and leaves the
  // status invalid.
  date.SetStatus(COleDateTime::null);
  EXPECT_EQ(-1, date.GetYear());
  EXPECT_EQ(1, date.SetDate(2019, 2, 29));
  EXPECT_EQ(COleDateTime::invalid, date.m_status);
  // Values outside years 100..9999 are no date even when marked valid.
  EXPECT_EQ(-1, COleDateTime(3.0e6).GetYear());
  EXPECT_EQ(-1, COleDateTime(-7.0e5).GetYear());
}

TEST(OleDateTime, RoundsToTheNearestSecond) {
  const double second = 1.0 / 86400;
  // 0.2 seconds before day 1 rounds up to the next midnight instead of showing 23:59:59.
  const COleDateTime almostMidnight(1.0 - 0.2 * second);
  EXPECT_EQ(31, almostMidnight.GetDay());  // 1899-12-31 00:00:00
  EXPECT_EQ(0, almostMidnight.GetHour());
  const COleDateTime early(-2.0 - 0.9999999);  // 1899-12-28 23:59:59.99 → 12-29 00:00
  EXPECT_EQ(29, early.GetDay());
  EXPECT_EQ(0, early.GetSecond());
}

TEST(OleDateTime, SystemTimeRoundTrip) {
  double value = 0;
  ASSERT_TRUE(SystemTimeToOleDate(1989, 1, 8, 23, 59, 59, &value));
  int y, mo, d, h, mi, s;
  ASSERT_TRUE(OleDateToSystemTime(value, &y, &mo, &d, &h, &mi, &s));
  EXPECT_EQ(1989, y);
  EXPECT_EQ(1, mo);
  EXPECT_EQ(8, d);
  EXPECT_EQ(23, h);
  EXPECT_EQ(59, mi);
  EXPECT_EQ(59, s);
  value = 42.0;
  // A failed conversion leaves the output value untouched, so 42.0 remains.
  EXPECT_FALSE(SystemTimeToOleDate(2004, 2, 30, 0, 0, 0, &value));
  EXPECT_EQ(42.0, value);
}

TEST(OleDateTime, CurrentTimeIsAValidRecentDate) {
  const COleDateTime now = COleDateTime::GetCurrentTime();
  // GetCurrentTime reads the system clock, so the year check fails on a machine whose clock is set
  // back.
  EXPECT_EQ(COleDateTime::valid, now.GetStatus());
  EXPECT_GE(now.GetYear(), 2024);
}

}  // namespace
