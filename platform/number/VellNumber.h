#pragma once
#include <string>

#include "platform/number/Decimal.h"
#include "platform/number/FastDecimal.h"

// Rounding flags of GetString. The flag gives the direction; the position is whole units
// unless the number's digit settings (or the decimals argument) keep decimals.
constexpr int VN_FIXED_TRUNCATE = 1;    // 1: fixed rounding, truncates toward zero
constexpr int VN_FIXED_HALF_UP = 3;     // 3: fixed rounding, half away from zero
constexpr int VN_PLAIN = 8;             // 8: plain text, adds no rounding of its own
constexpr int VN_GROUP = 64;            // 64: groups digits with "," (whole units, truncated)
constexpr int VN_TRUNCATE = 256;        // 256: truncates toward zero (切捨て)
constexpr int VN_PLAIN_TRUNCATE = 264;  // 264 = 256 | 8: truncates, plain text
constexpr int VN_ROUND_UP = 512;        // 512: rounds away from zero (切上げ)
constexpr int VN_HALF_UP = 1024;        // 1024: rounds half away from zero (四捨五入)
// The digit text of a number field: 16 turns the meanings of 1, 2 and 4 below on.
constexpr int VN_DIGITS = 16;          // 16: the magnitude without its sign (the field places it)
constexpr int VN_DIGITS_CUT = 1;       // 1 with 16: truncates toward zero at the decimals
constexpr int VN_DIGITS_ZEROS = 2;     // 2 with 16: leading zeros up to the digits asked for
constexpr int VN_DIGITS_DECIMALS = 4;  // 4 with 16: exactly the decimals asked for
//
// - Made from a double through its shortest round-trip text: 1000000.0 * 0.06552 is exactly 65520.
// - Direction: 256 or 1 truncates, 512 rounds away, 1024 or 3 rounds half away; 256 wins over
//   512 over 1024 when several are given. 64 alone and unknown flags truncate.
// - 8 alone: the number's own text, no rounding and no trailing zeros ("0.06552", "100").
// - 8 with a direction (264 = 256|8): rounds, then drops trailing zeros; without 8 the text
//   shows exactly the decimals asked for ("2.5000").
// - 64 groups the integer digits with "," ("1,234,567").
// - Position: whole units unless decimals >= 0 is given, or decimals is -1 and SetDigits set
//   the number's decimals. integerDigits cuts nothing: money keeps all its integer digits.
// - An exact value is never raised by 512 (2.0 gives "2"); a result that rounds to zero is "0"
//   (never "-0"); a negative value is "-" and its magnitude rounded (-2.5 with 512 is "-3").
// - a / b keeps max(decimals of a, decimals of b) + 30 decimals, truncated; b == 0 gives 0.
//   A value's decimals are those it needs: 1.50 has one.
// - A text that is no number reads as 0 (blanks around, one sign, digits with one point).
// - GetDouble gives the double nearest to the value.

// The decimal number of the number library: exact decimal arithmetic on values made from
// a double (through its shortest round-trip text, so 0.06552 is exactly 0.06552), an int or
// a number text. Division keeps 30 decimals beyond its operands (truncated). Values are
// FastDecimal: the ordinary arithmetic runs without allocation or text.
class CVellNumber {
 public:
  CVellNumber() = default;
  CVellNumber(double value);             // NOLINT: converts as the library does
  CVellNumber(int value);                // NOLINT
  CVellNumber(const char* text);         // NOLINT: a text that is no number reads as 0
  CVellNumber(const std::string& text);  // NOLINT
  explicit CVellNumber(const Decimal& value) : value_(value) {}
  explicit CVellNumber(const FastDecimal& value) : value_(value) {}

  // Digit settings: integer digits and decimals kept by GetString when it is given -1.
  void SetDigits(int integerDigits, int decimals);

  // The rounded text: flag as above; integerDigits and decimals of -1 take the number's own
  // settings (decimals 0 unless set). The last two arguments are the library's and unused.
  std::string GetString(int flag, int integerDigits = -1, int decimals = -1, int = 0,
                        int = 0) const;
  // What strtod reads from GetString(flag) with the number's own digit settings, worked out
  // without the text where the rounded value gives its double directly.
  double GetRoundedDouble(int flag) const;
  // CVellNumber(value).GetRoundedDouble(flag), mostly without making the number.
  static double RoundDouble(double value, int flag);
  double GetDouble() const { return value_.ToDouble(); }
  Decimal GetDecimal() const { return value_.ToDecimal(); }
  const FastDecimal& GetValue() const { return value_; }

  CVellNumber operator+(const CVellNumber& o) const;
  CVellNumber operator-(const CVellNumber& o) const;
  CVellNumber operator*(const CVellNumber& o) const;
  // Results start with no digit settings. Division by zero gives 0, as the library answers.
  CVellNumber operator/(const CVellNumber& o) const;
  bool operator==(const CVellNumber& o) const;
  bool operator!=(const CVellNumber& o) const { return !(*this == o); }
  bool operator<(const CVellNumber& o) const;
  bool operator>(const CVellNumber& o) const { return o < *this; }
  bool operator<=(const CVellNumber& o) const { return !(o < *this); }
  bool operator>=(const CVellNumber& o) const { return !(*this < o); }

 private:
  FastDecimal value_;
  int integer_digits_ = -1;
  int decimals_ = 0;
};
