#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/number/Decimal.h"

// A decimal value of fixed size: a sign, a magnitude below 10^38 held in 128 bits and a
// decimal scale, the value being magnitude / 10^scale. It is kept canonical exactly as Decimal
// keeps its values (no trailing zero decimals, zero positive), so both hold a value in the
// same digits and every operation here answers what Decimal answers, digit for digit.
//
// It exists for speed: money and ratio arithmetic at the sizes the calculators meet runs in
// a few machine instructions, without allocation or text. An operation whose result does not
// fit answers nothing (std::nullopt), and the caller works it out again with Decimal.
class SmallDecimal {
 public:
  using Magnitude = unsigned __int128;
  // The magnitude of every value is below this: 10^38 = 10^19 * 10^19, 38 digits.
  static constexpr Magnitude kLimit =
      static_cast<Magnitude>(10000000000000000000ULL) * 10000000000000000000ULL;
  static constexpr int kMaxDigits = 38;

  SmallDecimal() = default;  // 0
  explicit SmallDecimal(long long value);

  // As Decimal::FromDouble: the double's shortest round-trip digits; NaN and infinities are 0.
  // Nothing for a double too large to fit (beyond 10^38).
  static std::optional<SmallDecimal> FromDouble(double value);
  // As Decimal::FromText: a text that is no number is 0. Nothing for a number of more digits
  // than fit.
  static std::optional<SmallDecimal> FromText(std::string_view text);
  // The same value when it fits.
  static std::optional<SmallDecimal> FromDecimal(const Decimal& value);
  Decimal ToDecimal() const;

  bool IsZero() const { return magnitude_ == 0; }
  bool IsNegative() const { return negative_; }
  int Scale() const { return scale_; }

  SmallDecimal operator-() const;
  std::optional<SmallDecimal> Add(const SmallDecimal& o) const;
  std::optional<SmallDecimal> Sub(const SmallDecimal& o) const;
  std::optional<SmallDecimal> Mul(const SmallDecimal& o) const;
  // As Decimal::Divide: truncated toward zero to the decimals asked for; a zero divisor gives 0.
  std::optional<SmallDecimal> Divide(const SmallDecimal& divisor, int decimals) const;
  // -1, 0 or 1, by value.
  int Compare(const SmallDecimal& o) const;

  // As Decimal::Round; a rounded value always fits.
  SmallDecimal Round(int decimals, DecimalRounding rounding) const;

  // As Decimal::ToString and AppendTo.
  std::string ToString() const;
  void AppendTo(std::string& out) const;
  // As Decimal::ToDouble: the double nearest to the value.
  double ToDouble() const;
  // The double nearest to the value when plain double arithmetic gets it exactly (up to 2^53
  // with at most 22 decimals, or a whole number below 2^64); nothing otherwise.
  std::optional<double> ExactDouble() const;

 private:
  // Made canonical; inline, as every result passes through it.
  SmallDecimal(bool negative, Magnitude magnitude, int scale)
      : negative_(negative && magnitude != 0),
        scale_(magnitude != 0 ? scale : 0),
        magnitude_(magnitude) {
    if (scale_ > 0) DropTrailingZeros();
  }
  void DropTrailingZeros();
  static std::optional<SmallDecimal> AddSigned(const SmallDecimal& a, bool bNegative,
                                               const SmallDecimal& b);

  bool negative_ = false;
  int scale_ = 0;
  Magnitude magnitude_ = 0;
};
