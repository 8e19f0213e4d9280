#pragma once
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
// A date is stored as the ISO text "2012-04-01", with or without a time " 13:05" or
// " 13:05:00", and is a day of the calendar (years 1..9999).
bool StoredDate(sqlite3_stmt* stmt, int column, int* year, int* month, int* day, std::string* why);

// The value as an SQL literal, for a message: 257, 1.9, '1x', X'3130', NULL. A long text or
// blob is shown by its beginning.
std::string StoredValueLiteral(sqlite3_stmt* stmt, int column);

// The table the column of the statement comes from (a SELECT of a join names it), else
// `fallback`.
std::string StoredValueTable(sqlite3_stmt* stmt, int column, const std::string& fallback);
