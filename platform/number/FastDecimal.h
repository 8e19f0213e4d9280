#pragma once
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/number/Decimal.h"
#include "platform/number/SmallDecimal.h"

// An exact decimal value as Decimal defines it, held as a SmallDecimal while it fits (the
// ordinary case: no allocation, no text) and as a Decimal beyond. Both give the same digits,
// so which one holds a value never shows: an operation on small values whose result does not
// fit is worked out again with Decimal, and a Decimal result that fits is held small again.
class FastDecimal {
 public:
  FastDecimal() = default;                                 // 0
  FastDecimal(int value) : value_(SmallDecimal(value)) {}  // NOLINT: an exact value
  explicit FastDecimal(const SmallDecimal& value) : value_(value) {}
  explicit FastDecimal(const Decimal& value);

  // As Decimal::FromDouble and Decimal::FromText.
  static FastDecimal FromDouble(double value);
  static FastDecimal FromText(std::string_view text);

  Decimal ToDecimal() const;
  // The value when it is held small.
  const SmallDecimal* Small() const { return std::get_if<SmallDecimal>(&value_); }
  bool IsZero() const;
  int Scale() const;

  FastDecimal operator+(const FastDecimal& o) const;
  FastDecimal operator-(const FastDecimal& o) const;
  FastDecimal operator*(const FastDecimal& o) const;
  // As Decimal::Divide.
  FastDecimal Divide(const FastDecimal& divisor, int decimals) const;
  bool operator==(const FastDecimal& o) const { return Compare(o) == 0; }
  std::strong_ordering operator<=>(const FastDecimal& o) const { return Compare(o) <=> 0; }

  // As Decimal::Round.
  FastDecimal Round(int decimals, DecimalRounding rounding) const;
  std::string ToString() const;
  double ToDouble() const;

 private:
  // Both values small: the small operation when its result fits; else the Decimal one.
  template <class SmallOp, class DecimalOp>
  FastDecimal Combine(const FastDecimal& o, SmallOp smallOp, DecimalOp decimalOp) const;
  int Compare(const FastDecimal& o) const;

  std::variant<SmallDecimal, Decimal> value_;
};
