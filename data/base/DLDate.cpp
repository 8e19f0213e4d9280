/*
 * Holds a Western year, month and day with an era, and sorts every value set into one status:
 * full, year and month, year only, month and day, empty or invalid. SetDate and SetDateString
 * derive the era from the era table. SetEraDate instead turns an era year into a Western year once
 * it fits the era's span. The Add methods and comparisons re-check the stored parts first and
 * refuse statuses they cannot move or order.
 */
#include "data/base/DLDate.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

#include "platform/date/Calendar.h"
#include "platform/text/Format.h"

namespace {

// The leap year in which a month-and-day date lives, so that Feb 29 is a date.
constexpr int kMonthDayYear = 2004;
constexpr int kDaysInMonthDayYear = 366;

bool InYearRange(int64_t year) { return year >= 1 && year <= 9999; }

const char* const kEraNames[CDLDate::kEraRows] = {"", "明治", "大正", "昭和", "平成"};
const char* const kEraKanji[CDLDate::kEraRows] = {"", "明", "大", "昭", "平"};
const char* const kEraLetters[CDLDate::kEraRows] = {"", "M", "T", "S", "H"};

// An era outside the table falls back to row 0, with no name and base year 0.
int EraIndex(int era) { return era >= 0 && era < CDLDate::kEraRows ? era : 0; }

}  // namespace

CDLDate::CDLDate() { InitEraTable(); }

void CDLDate::InitEraTable() {
  // Each row holds the era's first and last day as era year, month and day, and the base year
  // that, added to an era year, gives the Western year.
  static constexpr int kTable[kEraRows][kEraColumns] = {
      {0, 0, 0, 0, 0, 0, 0},         // none
      {1, 9, 8, 45, 7, 29, 1867},    // Meiji
      {1, 7, 30, 15, 12, 24, 1911},  // Taisho
      {1, 12, 25, 64, 1, 7, 1925},   // Showa
      {1, 1, 8, 99, 12, 31, 1988},   // Heisei
  };
  std::copy(&kTable[0][0], &kTable[0][0] + kEraRows * kEraColumns, &eraTable_[0][0]);
  Clear();
}

void CDLDate::Clear() {
  year_ = 0;
  month_ = 0;
  day_ = 0;
  era_ = kEraNone;
  status_ = kEmpty;
}

// Skips leading blanks, takes one optional sign, then reads digits up to the first non-digit; no
// digits give 0. The magnitude stops at INT_MAX + 1, so "-2147483648" still yields INT_MIN and
// larger values clamp.
int CDLDate::ReadNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{INT_MAX} + 1);
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

int CDLDate::SetDateString(std::string text) {
  Clear();
  std::string year, month, day;
  // Ten characters need one separator, '.', '/' or '-', at positions 4 and 7 (2004/02/29). Eight
  // are read as yyyymmdd, empty is the empty date, and any other length is invalid.
  if (text.size() == 10) {
    const char a = text[4], b = text[7];
    if (!((a == '.' && b == '.') || (a == '/' && b == '/') || (a == '-' && b == '-'))) {
      return kInvalid;
    }
    year = text.substr(0, 4);
    month = text.substr(5, 2);
    day = text.substr(8, 2);
  } else if (text.size() == 8) {
    year = text.substr(0, 4);
    month = text.substr(4, 2);
    day = text.substr(6, 2);
  } else if (text.empty()) {
    return SetDate(0, 0, 0);
  } else {
    return kInvalid;
  }
  // Parts are not checked for digits: an unreadable part becomes 0 and CheckDate decides, so
  // "2004/02/ab" sets year and month only.
  return SetDate(ReadNumber(year), ReadNumber(month), ReadNumber(day));
}

int CDLDate::SetDate(int year, int month, int day) {
  Clear();
  status_ = CheckDate(year, month, day);
  if (status_ == kEmpty || status_ == kInvalid) return status_;
  int era = kEraNone;
  if (status_ != kMonthDay) {
    const int value = year * 10000 + month * 100 + day;
    // From Heisei back, the first era whose start is not after the date wins, compared only to the
    // date's precision. 1989-01-07 is before Heisei's 19890108, so Showa (19261225) is chosen,
    // while year-only 1989 meets 19890000 and gets Heisei.
    for (int e = kEraHeisei; e >= kEraMeiji; --e) {
      const int* row = eraTable_[e];
      int start = (row[kBaseYear] + row[kStartYear]) * 10000;
      if (status_ == kFull || status_ == kYearMonth) start += row[kStartMonth] * 100;
      if (status_ == kFull) start += row[kStartDay];
      if (start <= value) {
        era = e;
        break;
      }
    }
  }
  year_ = year;
  month_ = month;
  day_ = day;
  era_ = era;
  return status_;
}

int CDLDate::SetEraDate(int era, int eraYear, int month, int day) {
  Clear();
  status_ = CheckEraDate(era, eraYear, month, day);
  // With no era, the year is 0 + 0, so only a month-and-day or empty date gets through.
  if (status_ == kInvalid) return status_;
  year_ = EraYearToYear(era, eraYear);
  era_ = era;
  month_ = month;
  day_ = day;
  return status_;
}

int CDLDate::SetToday() {
  int year = 0, month = 0, day = 0;
  calendar::Today(&year, &month, &day);
  return SetDate(year, month, day);
}

std::string CDLDate::FormatNumeric(int style) const {
  static const char* const kFormats[] = {"%04d%02d%02d", "%04d/%02d/%02d", "%04d.%02d.%02d",
                                         "%04d-%02d-%02d"};
  // Style 0 is yyyymmdd, and styles 1 to 3 separate with '/', '.', '-'. Any other style gives "",
  // and missing parts print as zeros.
  if (style < 0 || style > 3) return std::string();
  return StrFormat(kFormats[style], year_, month_, day_);
}

std::string CDLDate::FormatEra() const {
  // The era name is brought to 4 CP932 bytes, the width of two kanji, before two-digit era year,
  // month and day.
  return PadLeftCp932(GetEraName(), 4) +
         StrFormat("%02d年%02d月%02d日", GetEraYear(), month_, day_);
}

int CDLDate::BaseYear(int era) const { return eraTable_[EraIndex(era)][kBaseYear]; }

int CDLDate::EraYearToYear(int era, int eraYear) const {
  if (era < 0 || era >= kEraRows) return 0;
  const int64_t year = static_cast<int64_t>(BaseYear(era)) + eraYear;
  return static_cast<int>(std::clamp<int64_t>(year, INT_MIN, INT_MAX));
}

std::string CDLDate::GetEraName() const { return kEraNames[EraIndex(era_)]; }
std::string CDLDate::GetEraKanji() const { return kEraKanji[EraIndex(era_)]; }
std::string CDLDate::GetEraLetter() const { return kEraLetters[EraIndex(era_)]; }

int CDLDate::GetEraYear() const { return year_ - BaseYear(era_); }

bool CDLDate::AddYears(int n) {
  const int status = CheckDate(year_, month_, day_);
  // Only dates with a year move by years. The day is cut to the new month's end (2004-02-29 plus
  // one is 2005-02-28), and SetDate derives the era again.
  if (status != kFull && status != kYearMonth && status != kYearOnly) return false;
  const int64_t year = static_cast<int64_t>(year_) + n;
  if (!InYearRange(year)) return false;
  const int y = static_cast<int>(year);
  SetDate(y, month_, std::min(day_, GetDaysInMonth(y, month_)));
  return true;
}

bool CDLDate::AddMonths(int n) {
  const int status = CheckDate(year_, month_, day_);
  if (status != kFull && status != kYearMonth && status != kMonthDay) return false;
  const int64_t total = static_cast<int64_t>(year_) * 12 + (month_ - 1) + n;
  int64_t year = total / 12;
  int64_t month = total % 12;
  if (month < 0) {
    month += 12;
    --year;
  }
  ++month;
  // A month-and-day date wraps within its year: March minus 5 gives total -3, and the fixed
  // remainder 9 becomes October. Its day is cut within leap 2004.
  if (status == kMonthDay) {
    year = 0;
  } else if (!InYearRange(year)) {
    return false;
  }
  const int y = static_cast<int>(year), m = static_cast<int>(month);
  const int last = GetDaysInMonth(status == kMonthDay ? kMonthDayYear : y, m);
  SetDate(y, m, std::min(day_, last));
  return true;
}

bool CDLDate::AddDays(int n) {
  const int status = CheckDate(year_, month_, day_);
  if (status == kMonthDay) {
    // The year stays 0: the walk goes round the months of 2004 again and again.
    const int64_t dayOfYear =
        calendar::DayNumber(kMonthDayYear, month_, day_) - calendar::DayNumber(kMonthDayYear, 1, 1);
    // Moves along the day of 2004 modulo 366, so December 31 plus one is January 1 and February 28
    // plus one is February 29.
    int64_t moved = (dayOfYear + n) % kDaysInMonthDayYear;
    if (moved < 0) moved += kDaysInMonthDayYear;
    int64_t year = 0;
    int month = 0, day = 0;
    calendar::DateOfDayNumber(calendar::DayNumber(kMonthDayYear, 1, 1) + moved, &year, &month,
                              &day);
    SetDate(0, month, day);
    return true;
  }
  // Only a full date moves by days; a result outside years 1 to 9999 leaves it unchanged and
  // answers false.
  if (status != kFull) return false;
  int64_t year = 0;
  int month = 0, day = 0;
  calendar::DateOfDayNumber(calendar::DayNumber(year_, month_, day_) + n, &year, &month, &day);
  if (!InYearRange(year)) return false;
  SetDate(static_cast<int>(year), month, day);
  return true;
}

bool CDLDate::IsLessOrEqual(const CDLDate& a, const CDLDate& b) {
  // Dates of different statuses never order either way, so IsBetween fails when a bound differs in
  // precision. Parts compare era, year, month, then day.
  if (a.status_ != b.status_ || a.status_ == kEmpty || a.status_ == kInvalid) return false;
  const int left[] = {a.era_, a.year_, a.month_, a.day_};
  const int right[] = {b.era_, b.year_, b.month_, b.day_};
  for (int i = 0; i < 4; ++i) {
    if (left[i] < right[i]) return true;
    if (left[i] > right[i]) return false;
  }
  return true;
}

bool CDLDate::IsBetween(const CDLDate& from, const CDLDate& to) const {
  return IsLessOrEqual(from, *this) && IsLessOrEqual(*this, to);
}

bool CDLDate::IsBetween(const std::string& from, const std::string& to) const {
  CDLDate f, t;
  f.SetDateString(from);
  t.SetDateString(to);
  return IsBetween(f, t);
}

bool CDLDate::IsBetween(const CDLDate& from, const std::string& to) const {
  CDLDate t;
  t.SetDateString(to);
  return IsBetween(from, t);
}

bool CDLDate::IsBetween(const std::string& from, const CDLDate& to) const {
  CDLDate f;
  f.SetDateString(from);
  return IsBetween(f, to);
}

// Years 1 to 9999 give full, year-and-month (day 0) or year-only (month and day 0). Year 0 gives
// month-and-day, checked against leap 2004, or empty when all parts are 0; anything else is
// invalid.
int CDLDate::CheckDate(int year, int month, int day) const {
  if (year >= 1 && year <= 9999) {
    if (month >= 1 && month <= 12) {
      if (day >= 1 && day <= GetDaysInMonth(year, month)) return kFull;
      if (day == 0) return kYearMonth;
      return kInvalid;
    }
    return month == 0 && day == 0 ? kYearOnly : kInvalid;
  }
  if (year == 0) {
    if (month >= 1 && month <= 12 && day >= 1 && day <= GetDaysInMonth(kMonthDayYear, month)) {
      return kMonthDay;
    }
    return month == 0 && day == 0 ? kEmpty : kInvalid;
  }
  return kInvalid;
}

int CDLDate::CheckEraDate(int era, int eraYear, int month, int day) const {
  // Era year 0 is allowed only without an era, any other era year needs one, and the Western year
  // must land in 1 to 9999.
  if (era < 0 || era >= kEraRows || eraYear < 0) return kInvalid;
  int year = 0;
  if (eraYear > 0) {
    if (era == kEraNone) return kInvalid;
    const int64_t western = static_cast<int64_t>(BaseYear(era)) + eraYear;
    if (!InYearRange(western)) return kInvalid;
    year = static_cast<int>(western);
  } else if (era != kEraNone) {
    return kInvalid;
  }
  const int status = CheckDate(year, month, day);
  if (status == kInvalid || status == kMonthDay || status == kEmpty) return status;
  // Within the era's span, in era years written as eraYear * 10000 + month * 100 + day; a
  // missing day (or month and day) stretches the span to the whole month (or year).
  const int* row = eraTable_[era];
  int startMonth = row[kStartMonth], startDay = row[kStartDay];
  int endMonth = row[kEndMonth], endDay = row[kEndDay];
  if (status == kYearMonth) {
    startDay = 0;
    endDay = 31;
  } else if (status == kYearOnly) {
    startMonth = startDay = 0;
    endMonth = 12;
    endDay = 31;
  }
  // Showa ends at 64 January 7: 640107 passes and 640108 fails. A missing day widens the span to
  // the whole month.
  const int value = eraYear * 10000 + month * 100 + day;
  const int start = row[kStartYear] * 10000 + startMonth * 100 + startDay;
  const int end = row[kEndYear] * 10000 + endMonth * 100 + endDay;
  return value < start || value > end ? kInvalid : status;
}

int CDLDate::GetDaysInMonth(int year, int month) const {
  if (year < 1 || year > 9999) return 0;
  return calendar::DaysInMonth(year, month);
}

bool CDLDate::IsLeapYear(int year) const { return calendar::IsLeapYear(year); }
