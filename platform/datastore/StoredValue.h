#pragma once
#include <limits>
#include <string>

struct sqlite3_stmt;

// What a stored value must be to become a C++ value. SQLite keeps any value in any column,
// and its conversions never fail: the text "1x" reads as the integer 1, 257 in a byte as 1, a
// blob as 0. A value that is not of its column's kind, or that lies outside the range of the
// column's declared type or of the type that reads it, would be read as another value
// without a word; the reads below refuse it instead and say why.

// The integers a column may hold: the range of its declared type (TINYINT 0..255, SMALLINT,
// MEDIUMINT, INT and INTEGER signed of 16, 24 and 32 bits, BIGINT of 64), narrowed to the
// range of the type that reads it. A column without a declared integer type (an expression)
// takes the reading type's range.
struct IntegerRange {
  long long min;
  long long max;
  const char* type;  // the declared type's name, or that of the reading type
};
IntegerRange DeclaredIntegerRange(const char* declared, IntegerRange reading);
// The narrower of the two bounds on each side, named by the range that binds.
IntegerRange NarrowerRange(IntegerRange a, IntegerRange b);

// The numbers a field of doubles may take where its column holds any number: a reader that
// computes with the value narrows it to what its arithmetic holds (an amount of whole units
// that a double keeps exact).
struct NumberRange {
  double min;
  double max;
  const char* what;  // the field's kind, for a message
};
// Any number a double holds: the reading type's own range.
inline constexpr NumberRange kAnyFiniteNumber{-std::numeric_limits<double>::max(),
                                              std::numeric_limits<double>::max(), "a double"};
// Whether an integer lies within the range exactly, not as the double nearest it (2^53 + 1
// lies past 2^53; a long double holds every 64-bit integer).
inline bool IntegerWithin(long long value, const NumberRange& range) {
  const long double exact = static_cast<long double>(value);
  return exact >= range.min && exact <= range.max;
}

// The ranges of the reading types: a byte, a 16-bit short and the 32-bit long of the data
// store's interface.
inline constexpr IntegerRange kByteRange{0, 255, "a byte"};
inline constexpr IntegerRange kShortRange{-32768, 32767, "a 16-bit integer"};
inline constexpr IntegerRange kLongRange{-2147483648LL, 2147483647LL, "a 32-bit integer"};

// The value of the column of the statement's current row. Each answers true with the value, or
// false with *why ("not an integer", "past the range ...", "not a date"); NULL is the caller's
// to look at first.
bool StoredInteger(sqlite3_stmt* stmt, int column, const IntegerRange& range, long long* value,
                   std::string* why);
bool StoredDouble(sqlite3_stmt* stmt, int column, double* value, std::string* why);
// A number of the column within the range; a stored integer is held to it exactly, not as the
// double nearest it.
bool StoredNumber(sqlite3_stmt* stmt, int column, const NumberRange& range, double* value,
                  std::string* why);
// A date is stored as the ISO text "2012-04-01", with or without a time " 13:05" or
// " 13:05:00", and is a day of the calendar (years 1..9999).
bool StoredDate(sqlite3_stmt* stmt, int column, int* year, int* month, int* day, std::string* why);

// The value as an SQL literal, for a message: 257, 1.9, '1x', X'3130', NULL. A long text or
// blob is shown by its beginning.
std::string StoredValueLiteral(sqlite3_stmt* stmt, int column);

// The table the column of the statement comes from (a SELECT of a join names it), else
// `fallback`.
std::string StoredValueTable(sqlite3_stmt* stmt, int column, const std::string& fallback);
