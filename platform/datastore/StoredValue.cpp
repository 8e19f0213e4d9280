/*
 * Checks a value of a statement's current row against what its reader needs before handing it
 * over, and writes why it refused one. Reads look at the column's stored type first, so no SQLite
 * conversion can change a value without notice. Integers are held to a range taken from the
 * column's declared type, narrowed by the reading type. Doubles are held to a finite range, and
 * dates to ISO text naming a real day. The last two functions describe a refused value and its
 * table for a message.
 */
#include "platform/datastore/StoredValue.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/date/Calendar.h"

namespace {

// The shown beginning of a long text or blob.
constexpr int kShownBytes = 40;

bool Contains(const std::string& upper, const char* word) {
  return upper.find(word) != std::string::npos;
}

const char* KindName(int type) {
  switch (type) {
    case SQLITE_INTEGER:
      return "an integer";
    case SQLITE_FLOAT:
      return "a fraction";
    case SQLITE_TEXT:
      return "a text";
    case SQLITE_BLOB:
      return "a blob";
    default:
      return "NULL";
  }
}

bool Digits(const char* text, std::initializer_list<int> at) {
  for (int i : at) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Expects Digits to have checked these characters first; it adds each one's offset from '0'.
int Number(const char* text, int at, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) value = value * 10 + (text[at + i] - '0');
  return value;
}

// " hh:mm" or " hh:mm:ss" after the date, or nothing.
bool TimeOrNothing(const char* rest) {
  const size_t size = std::strlen(rest);
  if (size == 0) return true;
  // Size 6 is " hh:mm" and 9 is " hh:mm:ss". For example, " 13:05" passes, while " 24:00" fails on
  // the hour.
  if ((size != 6 && size != 9) || rest[0] != ' ' || rest[3] != ':') return false;
  if (!Digits(rest, {1, 2, 4, 5}) || Number(rest, 1, 2) > 23 || Number(rest, 4, 2) > 59) {
    return false;
  }
  return size == 6 || (rest[6] == ':' && Digits(rest, {7, 8}) && Number(rest, 7, 2) <= 59);
}

// A double in 17 significant digits, which give it back exactly: 9007199254740992, 1e+20.
std::string NumberText(double value) {
  char text[64];
  // Seventeen significant digits read back as the same double, so the message shows the exact
  // stored value or bound.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace

IntegerRange DeclaredIntegerRange(const char* declared, IntegerRange reading) {
  std::string upper(declared != nullptr ? declared : "");
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  IntegerRange range = reading;
  // TINYINT, SMALLINT, MEDIUMINT and BIGINT all contain "INT", so they are tested before the bare
  // "INT" that catches INT and INTEGER. A declared type without "INT" keeps the reading range.
  if (Contains(upper, "TINYINT")) {
    range = {0, 255, "TINYINT"};
  } else if (Contains(upper, "SMALLINT")) {
    range = {-32768, 32767, "SMALLINT"};
  } else if (Contains(upper, "MEDIUMINT")) {
    range = {-8388608, 8388607, "MEDIUMINT"};
  } else if (Contains(upper, "BIGINT")) {
    range = {INT64_MIN, INT64_MAX, "BIGINT"};
  } else if (Contains(upper, "INT")) {
    range = {-2147483648LL, 2147483647LL, "INTEGER"};
  }
  return NarrowerRange(range, reading);
}

IntegerRange NarrowerRange(IntegerRange a, IntegerRange b) {
  // Example: a = SMALLINT -32768..32767 and b = byte 0..255. b does not cover a, but lies within
  // it, so the result is 0..255 named "a byte". A partial overlap keeps a's name.
  if (b.min <= a.min && b.max >= a.max) return a;
  const bool bBinds = b.min >= a.min && b.max <= a.max;
  return {std::max(a.min, b.min), std::min(a.max, b.max), bBinds ? b.type : a.type};
}

bool StoredInteger(sqlite3_stmt* stmt, int column, const IntegerRange& range, long long* value,
                   std::string* why) {
  const int type = sqlite3_column_type(stmt, column);
  if (type != SQLITE_INTEGER) {
    *why = std::string("not an integer but ") + KindName(type);
    return false;
  }
  const long long stored = sqlite3_column_int64(stmt, column);
  // Only a stored SQLITE_INTEGER gets here, so the 64-bit value is exact and is compared without
  // conversion.
  if (stored < range.min || stored > range.max) {
    *why = "past the range " + std::to_string(range.min) + ".." + std::to_string(range.max) +
           " of " + range.type;
    return false;
  }
  *value = stored;
  return true;
}

bool StoredDouble(sqlite3_stmt* stmt, int column, double* value, std::string* why) {
  const int type = sqlite3_column_type(stmt, column);
  if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
    *why = std::string("not a number but ") + KindName(type);
    return false;
  }
  const double stored = sqlite3_column_double(stmt, column);
  // A stored infinity or NaN is refused, though its type is a number.
  if (!std::isfinite(stored)) {
    *why = "not a finite number";
    return false;
  }
  *value = stored;
  return true;
}

bool StoredNumber(sqlite3_stmt* stmt, int column, const NumberRange& range, double* value,
                  std::string* why) {
  double stored = 0.0;
  if (!StoredDouble(stmt, column, &stored, why)) return false;
  // A stored integer is compared through long double rather than as its nearest double. For
  // example, 2^53+1 rounds to 2^53 as a double and would pass a maximum of 2^53; compared exactly,
  // it is refused.
  const bool within = sqlite3_column_type(stmt, column) == SQLITE_INTEGER
                          ? IntegerWithin(sqlite3_column_int64(stmt, column), range)
                          : stored >= range.min && stored <= range.max;
  if (!within) {
    *why = "past the range " + NumberText(range.min) + ".." + NumberText(range.max) + " of " +
           range.what;
    return false;
  }
  *value = stored;
  return true;
}

bool StoredDate(sqlite3_stmt* stmt, int column, int* year, int* month, int* day, std::string* why) {
  const int type = sqlite3_column_type(stmt, column);
  if (type != SQLITE_TEXT) {
    *why = std::string("not a date (YYYY-MM-DD) but ") + KindName(type);
    return false;
  }
  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  const size_t size = text != nullptr ? std::strlen(text) : 0;
  // Checking size first makes indexes 0..9 readable. For "2012-04-01 13:05", the rest " 13:05"
  // goes to TimeOrNothing.
  if (size < 10 || !Digits(text, {0, 1, 2, 3, 5, 6, 8, 9}) || text[4] != '-' || text[7] != '-' ||
      !TimeOrNothing(text + 10)) {
    *why = "not a date (YYYY-MM-DD)";
    return false;
  }
  const int y = Number(text, 0, 4), m = Number(text, 5, 2), d = Number(text, 8, 2);
  // Catches what the digit checks let through, such as month 13, for which DaysInMonth gives 0, or
  // "2013-02-29".
  if (!calendar::IsValidDate(y, m, d)) {
    *why = "not a day of the calendar";
    return false;
  }
  *year = y;
  *month = m;
  *day = d;
  return true;
}

std::string StoredValueLiteral(sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
      return NumberText(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      const int size = sqlite3_column_bytes(stmt, column);
      // Cut at the start of a character, not inside one.
      int shownBytes = std::min(size, kShownBytes);
      while (shownBytes < size && shownBytes > 0 &&
             (static_cast<unsigned char>(text[shownBytes]) & 0xC0) == 0x80) {
        --shownBytes;
      }
      std::string shown = "'";
      for (int i = 0; i < shownBytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Control bytes are shown as \xNN, and a quote is doubled as in an SQL literal.
        if (c < 0x20 || c == 0x7f) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
          shown += escaped;
        } else {
          shown += c == '\'' ? std::string("''") : std::string(1, static_cast<char>(c));
        }
      }
      // The "..." after the closing quote marks a value cut at kShownBytes.
      return shown + (size > shownBytes ? "'..." : "'");
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, column));
      const int size = sqlite3_column_bytes(stmt, column);
      std::string shown = "X'";
      // A blob shows at most its first kShownBytes bytes as hex, two digits each.
      for (int i = 0; i < std::min(size, kShownBytes); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        shown += hex;
      }
      return shown + (size > kShownBytes ? "'..." : "'");
    }
    default:
      return "NULL";
  }
}

std::string StoredValueTable(sqlite3_stmt* stmt, int column, const std::string& fallback) {
  // The name is null for a column computed by an expression, which then takes the fallback.
  const char* table = sqlite3_column_table_name(stmt, column);
  return table != nullptr ? std::string(table) : fallback;
}
