/*
 * Converts between calendar parts and OLE date values, and wraps such a value with a status. Both
 * conversions go through the calendar's day numbers, offset by the day number of 1899-12-30.
 * COleDateTime stores only the value and the status: the constructor and SetDateTime convert the
 * parts into a value, and each getter converts the whole value back and picks one part.
 */
#include "platform/date/OleDateTime.h"

#include <cmath>
#include <cstdint>
#include <ctime>

#include "platform/date/Calendar.h"

namespace {

constexpr int kSecondsPerDay = 86400;

int64_t OleEpoch() {
  // Computed once on the first call, then reused.
  static const int64_t epoch = calendar::DayNumber(1899, 12, 30);
  return epoch;
}

bool InOleYears(int64_t year) { return year >= 100 && year <= 9999; }

}  // namespace

bool SystemTimeToOleDate(int year, int month, int day, int hour, int minute, int second,
                         double* out) {
  if (!InOleYears(year) || !calendar::IsValidDate(year, month, day)) return false;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return false;
  }
  // 1900-01-01 gives days 2, and 1899-12-29 gives -1.
  const int64_t days = calendar::DayNumber(year, month, day) - OleEpoch();
  const double fraction =
      (hour * 3600 + minute * 60 + second) / static_cast<double>(kSecondsPerDay);
  *out = days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
  return true;
}

bool OleDateToSystemTime(double value, int* year, int* month, int* day, int* hour, int* minute,
                         int* second) {
  // Beyond these bounds the value is far outside years 100..9999; checking first keeps the
  // casts below defined.
  if (!std::isfinite(value) || value < -1.0e7 || value > 1.0e7) return false;
  // Truncation toward zero, together with the absolute fraction, undoes the sign rule above: -1.25
  // gives day -1 and a fraction of 0.25.
  const double whole = std::trunc(value);
  const double fraction = std::fabs(value - whole);
  int64_t days = static_cast<int64_t>(whole);
  int64_t seconds = std::llround(fraction * kSecondsPerDay);
  // A fraction just under 1 rounds to 86400 seconds and belongs to the next day; for a negative
  // value that day is nearer the epoch, so it is still days + 1.
  if (seconds >= kSecondsPerDay) {  // rounds up to the next midnight
    seconds -= kSecondsPerDay;
    ++days;
  }
  int64_t y = 0;
  int m = 0, d = 0;
  calendar::DateOfDayNumber(days + OleEpoch(), &y, &m, &d);
  if (!InOleYears(y)) return false;
  *year = static_cast<int>(y);
  *month = m;
  *day = d;
  *hour = static_cast<int>(seconds / 3600);
  *minute = static_cast<int>(seconds / 60 % 60);
  *second = static_cast<int>(seconds % 60);
  return true;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
  SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Uses the process's time zone; the result is to the second, since time() has no finer part.
  localtime_r(&now, &local);
  // A leap second reads as the second before it.
  return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  double value = 0.0;
  if (SystemTimeToOleDate(year, month, day, hour, minute, second, &value)) {
    m_dt = value;
    m_status = valid;
    return 0;
  }
  // A failed set leaves the value 0, the epoch, but with an invalid status.
  m_dt = 0.0;
  m_status = invalid;
  return 1;
}

int COleDateTime::GetPart(Part part) const {
  if (m_status != valid) return -1;
  // The array is indexed by the Part enum, whose members run 0..5.
  int parts[6];
  if (!OleDateToSystemTime(m_dt, &parts[kYear], &parts[kMonth], &parts[kDay], &parts[kHour],
                           &parts[kMinute], &parts[kSecond])) {
    // A valid status with a value outside years 100..9999, possible through the double
    // constructor, also gives -1.
    return -1;
  }
  return parts[part];
}

int COleDateTime::GetYear() const { return GetPart(kYear); }
int COleDateTime::GetMonth() const { return GetPart(kMonth); }
int COleDateTime::GetDay() const { return GetPart(kDay); }
int COleDateTime::GetHour() const { return GetPart(kHour); }
int COleDateTime::GetMinute() const { return GetPart(kMinute); }
int COleDateTime::GetSecond() const { return GetPart(kSecond); }
