/*
 * Integer date arithmetic on the proleptic Gregorian calendar. yyyymmdd values are split into
 * parts, moved through day numbers counted from 1970-01-01, and joined again. The helpers treat 0
 * as no date, and localtime_r supplies today's date.
 */
#include "platform/date/Calendar.h"

#include <ctime>

namespace calendar {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

int AddYearsYMD(int yyyymmdd, int years) {
  // A yyyymmdd of 0 stands for no date and passes through unchanged.
  if (yyyymmdd == 0) return 0;
  const int year = yyyymmdd / 10000 + years;
  const int month = yyyymmdd / 100 % 100;
  const int day = yyyymmdd % 100;
  // The day is clamped to the new month's length. For example, 20120229 plus one year gives 2013,
  // which has 28 days in February, so the result is 20130228.
  const int last = DaysInMonth(year, month);
  return year * 10000 + month * 100 + (day > last ? last : day);
}

int AddDaysYMD(int yyyymmdd, int days) {
  if (yyyymmdd == 0) return 0;
  int64_t year = 0;
  int month = 0;
  int day = 0;
  // Example: 20121231 plus 1 day becomes the next day number, which is 20130101.
  DateOfDayNumber(DayNumber(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100) + days, &year,
                  &month, &day);
  return static_cast<int>(year) * 10000 + month * 100 + day;
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

// Days from civil: eras of 400 years (146097 days), the year taken from March so that the
// leap day is the last day of the year.
int64_t DayNumber(int64_t year, int month, int day) {
  // January and February count in the previous year. Example: for 1970-01-01 the year is 1969, era
  // 4, yearOfEra 369 and dayOfYear 306. This gives dayOfEra 135080, plus 584388, minus 719468,
  // which is 0.
  year -= month <= 2 ? 1 : 0;
  // Subtracting 399 makes the division round down for negative years, so era stays a floor.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void DateOfDayNumber(int64_t dayNumber, int64_t* year, int* month, int* day) {
  dayNumber += 719468;
  // The same floor division as in DayNumber, for day numbers before 0000-03-01.
  const int64_t era = (dayNumber >= 0 ? dayNumber : dayNumber - 146096) / 146097;
  const int64_t dayOfEra = dayNumber - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  *day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  *month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *year = yearOfEra + era * 400 + (*month <= 2 ? 1 : 0);
}

int DayOfWeek(int64_t dayNumber) {
  // 1970-01-01 was a Thursday.
  const int64_t r = (dayNumber + 4) % 7;
  return static_cast<int>(r < 0 ? r + 7 : r);
}

void Today(int* year, int* month, int* day) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's struct rather than a shared one, so it can be used from several
  // threads.
  localtime_r(&now, &local);
  *year = local.tm_year + 1900;
  *month = local.tm_mon + 1;
  *day = local.tm_mday;
}

}  // namespace calendar
