#pragma once
#include <cstdint>

// Integer arithmetic on the proleptic Gregorian calendar. A day number counts days from
// 1970-01-01 (day 0); it is defined for every year, including those before year 1.
namespace calendar {

bool IsLeapYear(int year);
// Days of the month, 0 when the month is not 1..12.
int DaysInMonth(int year, int month);
// True for years 1..9999, months 1..12 and a day within the month.
bool IsValidDate(int year, int month, int day);

int64_t DayNumber(int64_t year, int month, int day);
void DateOfDayNumber(int64_t dayNumber, int64_t* year, int* month, int* day);

// A yyyymmdd moved by whole years; 29 February becomes the 28th in a common year. 0 stays 0.
int AddYearsYMD(int yyyymmdd, int years);
// A yyyymmdd moved by days. 0 stays 0.
int AddDaysYMD(int yyyymmdd, int days);

// Day of the week, 0 Sunday .. 6 Saturday.
int DayOfWeek(int64_t dayNumber);

// Today in local time.
void Today(int* year, int* month, int* day);

}  // namespace calendar
