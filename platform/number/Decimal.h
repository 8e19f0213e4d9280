#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number/BigUnsigned.h"

// Where a value that does not fit the wanted decimals goes.
enum class DecimalRounding {
  kTowardZero,        // truncates
  kAwayFromZero,      // any remainder raises the magnitude; an exact value stays
  kHalfAwayFromZero,  // .5 and more raise the magnitude
};

// Whether rounding away digits that are not all zero raises the magnitude by one unit of the
// last place kept, given whether those digits make half a unit or more.
constexpr bool RaisesLastPlace(DecimalRounding rounding, bool halfOrMore) {
  switch (rounding) {
    case DecimalRounding::kTowardZero:
      return false;
    case DecimalRounding::kAwayFromZero:
      return true;
    case DecimalRounding::kHalfAwayFromZero:
      return halfOrMore;
  }
  return false;
}

// An exact decimal value: sign, integer mantissa of any size and a decimal scale, the value
// being mantissa / 10^scale. Values are kept canonical (no trailing zero decimals, zero is
// positive), so equal values have equal representations. Sums, differences and products are
// exact; a quotient is truncated to the decimals asked for.
class Decimal {
 public:
  Decimal() = default;                                            // 0
  Decimal(int value) : Decimal(static_cast<long long>(value)) {}  // NOLINT: an exact value
  Decimal(long long value);                                       // NOLINT
  // A double goes through FromDouble, never through a silent conversion to an integer.
  Decimal(double value) = delete;

  // From a double through its shortest round-trip text, so 0.06552 is exactly 0.06552 and not
  // the binary value nearest to it. NaN and infinities are 0.
  static Decimal FromDouble(double value);
  // Leading and trailing blanks, an optional sign, digits with one optional point ("12",
  // "-0.5", ".5", "3."). Anything else is no number.
  static std::optional<Decimal> Parse(std::string_view text);
  // As Parse, but a text that is no number is 0.
  static Decimal FromText(std::string_view text);
  // mantissa / 10^scale, negated when negative; made canonical.
  static Decimal FromParts(bool negative, BigUnsigned mantissa, int scale);

  bool IsZero() const { return mantissa_.IsZero(); }
  bool IsNegative() const { return negative_; }
  // Decimals of the canonical value (0 for a whole number).
  int Scale() const { return scale_; }
  // The magnitude without its decimal point: the value is Mantissa() / 10^Scale().
  const BigUnsigned& Mantissa() const { return mantissa_; }

  Decimal operator-() const;
  Decimal operator+(const Decimal& o) const;
  Decimal operator-(const Decimal& o) const;
  Decimal operator*(const Decimal& o) const;
  Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
  Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
  // this / divisor truncated toward zero to the given decimals; a zero divisor gives 0.
  Decimal Divide(const Decimal& divisor, int decimals) const;

  bool operator==(const Decimal& o) const { return Compare(o) == 0; }
  std::strong_ordering operator<=>(const Decimal& o) const { return Compare(o) <=> 0; }

  // Rounded to the given decimals (0 for whole units; a negative count is 0).
  Decimal Round(int decimals, DecimalRounding rounding) const;

  // Plain text: "-" when negative, the integer digits, and the decimals when there are any
  // ("65520", "-0.06552"); never an exponent.
  std::string ToString() const;
  void AppendTo(std::string& out) const;
  // The double nearest to the value.
  double ToDouble() const;

 private:
  Decimal(bool negative, BigUnsigned mantissa, int scale);
  int Compare(const Decimal& o) const;
  // Drops trailing zero decimals and the sign of zero.
  void Canonicalize();
  // The mantissa brought to a larger scale.
  BigUnsigned MantissaAt(int scale) const;
  static Decimal AddSigned(const Decimal& a, bool bNegative, const Decimal& b);

  bool negative_ = false;
  int scale_ = 0;
  BigUnsigned mantissa_;
};
