/*
 * Implements a checked year-month-day date and a formatter that adds eras to it. Each path that
 * stores a date goes through Set, which keeps the parts only when the calendar accepts them and
 * zeroes them otherwise. Moves work on local copies through a day-number helper or a month-count
 * helper, then call Set once; a result outside years 1..9999 makes the date invalid. CFmDate reads
 * the era table to turn the stored Western date into an era code, an era year and formatted text.
 */
#include "platform/date/DateData.h"

#include <cstdint>

#include "platform/date/Calendar.h"
#include "platform/date/Era.h"
#include "platform/text/Format.h"

namespace {

// An empty text passes; the constructor's length check rules that case out first.
bool IsDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Reads `count` characters from `pos` as a decimal number without checking them, so callers check
// the digits and the length first; Digits("20250331", 4, 2) is 3.
int Digits(const std::string& text, size_t pos, size_t count) {
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

bool InYearRange(int64_t year) { return year >= 1 && year <= 9999; }

}  // namespace

CDateData::CDateData() = default;

// A text that fails the check leaves the default invalid date.
CDateData::CDateData(const std::string& yyyymmdd, int /*option*/) {
  if (yyyymmdd.size() != 8 || !IsDigits(yyyymmdd)) return;
  Set(Digits(yyyymmdd, 0, 4), Digits(yyyymmdd, 4, 2), Digits(yyyymmdd, 6, 2));
}

CDateData::CDateData(int eraYear, int month, int day, int eraIndex) {
  // Indexes 0..3 become era codes 1..4; any other index becomes code 3, Showa.
  const int code = eraIndex >= 0 && eraIndex <= 3 ? eraIndex + 1 : 3;
  // Adds in 64 bits so that a huge era year cannot overflow before the range check; Heisei (base
  // 1988) year 37 gives 2025.
  const int64_t year = static_cast<int64_t>(EraByCode(code).baseYear) + eraYear;
  if (!InYearRange(year)) return;
  Set(static_cast<int>(year), month, day);
}

// 2025-03-31 gives 20250331.
int CDateData::GetYMD() const { return valid_ ? year_ * 10000 + month_ * 100 + day_ : 0; }

void CDateData::Set(int year, int month, int day) {
  // Zeroing the parts on failure makes every invalid date compare equal and read as 0.
  valid_ = calendar::IsValidDate(year, month, day);
  year_ = valid_ ? year : 0;
  month_ = valid_ ? month : 0;
  day_ = valid_ ? day : 0;
}

namespace {

// Moves a valid date by whole days; false when it leaves years 1..9999.
bool ShiftDays(int* year, int* month, int* day, int64_t n) {
  int64_t y = 0;
  // Converts to a running day number, adds n, and converts back, so month and year ends roll over
  // with no special cases.
  calendar::DateOfDayNumber(calendar::DayNumber(*year, *month, *day) + n, &y, month, day);
  if (!InYearRange(y)) return false;
  *year = static_cast<int>(y);
  return true;
}

// Moves a valid date by whole months, clamping the day to the new month's end.
bool ShiftMonths(int* year, int* month, int* day, int64_t n) {
  // Counts months from year 0: 2025-01 plus -1 gives 24300 - 1 = 24299.
  const int64_t total = static_cast<int64_t>(*year) * 12 + (*month - 1) + n;
  int64_t y = total / 12;
  // C++ division truncates toward zero, so a negative total needs its remainder raised and its
  // year lowered to get a month of 0..11.
  int64_t m = total % 12;
  if (m < 0) {
    m += 12;
    --y;
  }
  if (!InYearRange(y)) return false;
  *year = static_cast<int>(y);
  *month = static_cast<int>(m) + 1;
  const int last = calendar::DaysInMonth(*year, *month);
  // 2024-01-31 plus one month would be February 31; the day is clamped to 29.
  if (*day > last) *day = last;
  return true;
}

}  // namespace

void CDateData::AddDay(int n) {
  if (!valid_) return;
  int y = year_, m = month_, d = day_;
  if (ShiftDays(&y, &m, &d, n)) {
    Set(y, m, d);
  } else {
    // Set refuses the zero parts, so the date becomes invalid as the header describes.
    Set(0, 0, 0);
  }
}

void CDateData::DecDay(int n) {
  if (!valid_) return;
  int y = year_, m = month_, d = day_;
  // Negating in 64 bits keeps the most negative int from overflowing.
  if (ShiftDays(&y, &m, &d, -static_cast<int64_t>(n))) {
    Set(y, m, d);
  } else {
    Set(0, 0, 0);
  }
}

void CDateData::AddMonth(int n) {
  if (!valid_) return;
  int y = year_, m = month_, d = day_;
  if (ShiftMonths(&y, &m, &d, n)) {
    Set(y, m, d);
  } else {
    Set(0, 0, 0);
  }
}

void CDateData::DecMonth(int n) {
  if (!valid_) return;
  int y = year_, m = month_, d = day_;
  if (ShiftMonths(&y, &m, &d, -static_cast<int64_t>(n))) {
    Set(y, m, d);
  } else {
    Set(0, 0, 0);
  }
}

void CDateData::AddYear(int n) {
  if (!valid_) return;
  int y = year_, m = month_, d = day_;
  // Years become months in 64 bits so that a large n cannot overflow.
  if (ShiftMonths(&y, &m, &d, static_cast<int64_t>(n) * 12)) {
    Set(y, m, d);
  } else {
    Set(0, 0, 0);
  }
}

void CDateData::DecYear(int n) {
  if (!valid_) return;
  int y = year_, m = month_, d = day_;
  if (ShiftMonths(&y, &m, &d, -static_cast<int64_t>(n) * 12)) {
    Set(y, m, d);
  } else {
    Set(0, 0, 0);
  }
}

// Two invalid dates are equal because Set zeroed all their parts.
bool CDateData::operator==(const CDateData& other) const {
  return valid_ == other.valid_ && year_ == other.year_ && month_ == other.month_ &&
         day_ == other.day_;
}

// --- CFmDate ---

int CFmDate::GetEraCode() const { return valid_ ? EraCodeOfDate(year_, month_, day_) : 0; }

// For a date before Meiji the empty era's base year is 0, so the Western year is returned.
int CFmDate::GetEraYear() const { return valid_ ? year_ - EraByCode(GetEraCode()).baseYear : 0; }

std::string CFmDate::GetFormat(const std::string& format, int option1, int /*option2*/,
                               int /*option3*/) const {
  if (!valid_) return format == "YYYYMMDD" ? "00000000" : "";
  // The full-width W spans several bytes, so it is matched by its byte length.
  static const std::string kFullWidthW = "Ｗ";
  const EraInfo& era = EraByCode(GetEraCode());
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    // YYYY is tried before YY, so "YYYY" is never read as two YY tokens.
    if (format.compare(i, 4, "YYYY") == 0) {
      out += StrFormat("%04d", year_);
      i += 4;
    } else if (format.compare(i, 2, "YY") == 0) {
      // For 2025 the option 1 gives the era year 37, and 0 gives 25.
      out += StrFormat("%02d", option1 == 1 ? GetEraYear() : year_ % 100);
      i += 2;
    } else if (format.compare(i, 2, "MM") == 0) {
      out += StrFormat("%02d", month_);
      i += 2;
    } else if (format.compare(i, 2, "DD") == 0) {
      out += StrFormat("%02d", day_);
      i += 2;
    } else if (format[i] == 'W') {
      out += era.letter;
      ++i;
    } else if (format.compare(i, kFullWidthW.size(), kFullWidthW) == 0) {
      out += era.name;
      i += kFullWidthW.size();
    } else {
      // Any other byte, including one of a multibyte character, is copied unchanged.
      out += format[i];
      ++i;
    }
  }
  return out;
}
