#pragma once
#include <string>

#include "platform/number/Decimal.h"

// A plain decimal value of the number library, assigned from a double (through its shortest
// round-trip text), an int or a number text (no number reads as 0).
class BCD {
 public:
  BCD() = default;
  BCD(double value);             // NOLINT: converts as the library does
  BCD(int value);                // NOLINT
  BCD(const char* text);         // NOLINT
  BCD(const std::string& text);  // NOLINT
  explicit BCD(const Decimal& value) : value_(value) {}

  // The flags of CVellNumber::GetString; decimals of -1 are whole units. GetString(8) is the
  // value's plain text: "12.5", "100", "-3". With VN_DIGITS (16) the arguments are those of
  // a number field, (flag, -1, digits, decimals, 0), and the text is FormatDigits': -12 with
  // 19 and 5 digits gives "00012".
  std::string GetString(int flag, int integerDigits = -1, int decimals = -1, int fieldDecimals = -1,
                        int = 0) const;
  double GetDouble() const { return value_.ToDouble(); }
  const Decimal& GetDecimal() const { return value_; }

  bool operator==(const BCD& o) const { return value_ == o.value_; }
  bool operator!=(const BCD& o) const { return value_ != o.value_; }

 private:
  Decimal value_;
};
