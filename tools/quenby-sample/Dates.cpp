/*
 * Date arithmetic on Ymd, built on the platform calendar's day numbers and month lengths.
 */
#include "tools/quenby-sample/Dates.h"

#include <algorithm>

#include "platform/date/Calendar.h"

Ymd DayBefore(const Ymd& date) {
  int64_t year = 0;
  int month = 0;
  int day = 0;
  calendar::DateOfDayNumber(calendar::DayNumber(date.year, date.month, date.day) - 1, &year, &month,
                            &day);
  return {static_cast<int>(year), month, day};
}

Ymd AddMonths(const Ymd& date, int months) {
  // Example: 2007-03-31 plus 11 months gives index 24097, which is 2008-02, and the day is cut to
  // 29.
  const int index = date.year * 12 + (date.month - 1) + months;
  Ymd result{index / 12, index % 12 + 1, 0};
  result.day = std::min(date.day, calendar::DaysInMonth(result.year, result.month));
  return result;
}
