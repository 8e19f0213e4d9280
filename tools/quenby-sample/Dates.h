#pragma once
#include "tools/quenby-sample/Value.h"

// The day before a date.
Ymd DayBefore(const Ymd& date);
// The same day of the month `months` later (the month's last day where the month is shorter).
Ymd AddMonths(const Ymd& date, int months);
// The last day of the business year that begins on `start`.
inline Ymd YearEnd(const Ymd& start) { return DayBefore(AddMonths(start, 12)); }
