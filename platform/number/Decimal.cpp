#include "platform/number/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/number/DoubleDigits.h"
#include "platform/number/NumberText.h"

// Taking the value from 0ULL gives the magnitude even for the most negative long long, whose
// negation does not fit.
Decimal::Decimal(long long value)
    : negative_(value < 0),
      mantissa_(value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                          : static_cast<unsigned long long>(value)) {}

Decimal Decimal::FromParts(bool negative, BigUnsigned mantissa, int scale) {
  return Decimal(negative, std::move(mantissa), scale);
}

Decimal::Decimal(bool negative, BigUnsigned mantissa, int scale)
    : negative_(negative), scale_(scale), mantissa_(std::move(mantissa)) {
  Canonicalize();
}

void Decimal::Canonicalize() {
  if (mantissa_.IsZero()) {
    negative_ = false;
    scale_ = 0;
    return;
  }
  // Only decimals are trimmed: a whole number keeps its trailing zeros in the mantissa.
  if (scale_ > 0) {
    int zeros = std::min(mantissa_.TrailingZeroDigits(), scale_);
    if (zeros > 0) {
      mantissa_ = mantissa_.ShiftRightDigits(zeros);
      scale_ -= zeros;
    }
  }
}

Decimal Decimal::FromDouble(double value) {
  const DoubleDigits d = ShortestDigits(value);
  if (d.digits == 0) return Decimal();
  BigUnsigned mantissa(d.digits);
  // 0.06552 arrives as digits 6552 and exponent -5, giving scale 5. 1e21 arrives as 1 and 21, so
  // the mantissa is shifted up 21 digits and the scale is 0.
  int scale = -d.exponent;
  if (scale < 0) {
    mantissa = mantissa.ShiftLeftDigits(-scale);
    scale = 0;
  }
  return Decimal(d.negative, std::move(mantissa), scale);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  const std::optional<NumberText> number = ScanNumberText(text);
  if (!number) return std::nullopt;
  if (number->digits) {
    return Decimal(number->negative, BigUnsigned(*number->digits), number->decimals);
  }
  // The body's digits are gathered without the point, and the scale counts those after it: a body
  // of "12.50" gives 1250 at scale 2, which Canonicalize makes 125 at scale 1.
  std::string digits;
  int scale = 0;
  bool point = false;
  for (char c : number->body) {
    if (c == '.') {
      point = true;
      continue;
    }
    digits.push_back(c);
    if (point) ++scale;
  }
  return Decimal(number->negative, BigUnsigned::FromDigits(digits), scale);
}

Decimal Decimal::FromText(std::string_view text) { return Parse(text).value_or(Decimal()); }

BigUnsigned Decimal::MantissaAt(int scale) const {
  return mantissa_.ShiftLeftDigits(scale - scale_);
}

int Decimal::Compare(const Decimal& o) const {
  // Canonical zero is positive, so differing signs always order the values.
  if (negative_ != o.negative_) return negative_ ? -1 : 1;
  int magnitude;
  if (scale_ == o.scale_) {
    magnitude = BigUnsigned::Compare(mantissa_, o.mantissa_);
  } else {
    int scale = std::max(scale_, o.scale_);
    magnitude = BigUnsigned::Compare(MantissaAt(scale), o.MantissaAt(scale));
  }
  return negative_ ? -magnitude : magnitude;
}

Decimal Decimal::operator-() const {
  Decimal r = *this;
  if (!r.IsZero()) r.negative_ = !r.negative_;
  return r;
}

Decimal Decimal::AddSigned(const Decimal& a, bool bNegative, const Decimal& b) {
  const int scale = std::max(a.scale_, b.scale_);
  BigUnsigned x = a.MantissaAt(scale);
  BigUnsigned y = b.MantissaAt(scale);
  // With the same signs the magnitudes add. Otherwise the smaller is taken from the larger and the
  // result has the larger one's sign: 1.5 + -2.25 is 225 - 150 at scale 2, negative, so -0.75.
  if (a.negative_ == bNegative) {
    return Decimal(a.negative_, BigUnsigned::Add(x, y), scale);
  }
  if (BigUnsigned::Compare(x, y) >= 0) {
    return Decimal(a.negative_, BigUnsigned::Sub(x, y), scale);
  }
  return Decimal(bNegative, BigUnsigned::Sub(y, x), scale);
}

Decimal Decimal::operator+(const Decimal& o) const { return AddSigned(*this, o.negative_, o); }

Decimal Decimal::operator-(const Decimal& o) const {
  // Subtracts by adding o with its sign flipped; zero keeps its positive sign.
  return AddSigned(*this, !o.negative_ && !o.IsZero(), o);
}

Decimal Decimal::operator*(const Decimal& o) const {
  return Decimal(negative_ != o.negative_, BigUnsigned::Mul(mantissa_, o.mantissa_),
                 scale_ + o.scale_);
}

Decimal Decimal::Divide(const Decimal& divisor, int decimals) const {
  if (divisor.IsZero() || IsZero()) return Decimal();
  decimals = std::max(decimals, 0);
  // this / divisor * 10^decimals = mantissa * 10^shift / divisor mantissa.
  const int shift = decimals + divisor.scale_ - scale_;
  // 1 / 3 at 2 decimals shifts 1 up two digits and divides 100 by 3, giving 33 at scale 2, so
  // 0.33. A negative shift scales the divisor up instead.
  BigUnsigned quotient =
      shift >= 0 ? BigUnsigned::Div(mantissa_.ShiftLeftDigits(shift), divisor.mantissa_)
                 : BigUnsigned::Div(mantissa_, divisor.mantissa_.ShiftLeftDigits(-shift));
  return Decimal(negative_ != divisor.negative_, std::move(quotient), decimals);
}

Decimal Decimal::Round(int decimals, DecimalRounding rounding) const {
  decimals = std::max(decimals, 0);
  if (scale_ <= decimals) return *this;
  const int dropped = scale_ - decimals;
  BigUnsigned kept = mantissa_.ShiftRightDigits(dropped);
  // Canonical, so some dropped digit is not zero.
  const bool raise = RaisesLastPlace(rounding, mantissa_.DigitAt(dropped - 1) >= 5);
  if (raise) kept = kept.AddSmall(1);
  return Decimal(negative_, std::move(kept), decimals);
}

void Decimal::AppendTo(std::string& out) const {
  if (negative_) out.push_back('-');
  const size_t start = out.size();
  mantissa_.AppendDigits(out);
  if (scale_ > 0) {
    const size_t scale = static_cast<size_t>(scale_);
    const size_t length = out.size() - start;
    // Pads with zeros so that a digit stands before the point: mantissa 5 at scale 3 becomes
    // "0005" and then "0.005".
    if (length <= scale) out.insert(start, scale - length + 1, '0');
    out.insert(out.end() - static_cast<std::ptrdiff_t>(scale), '.');
  }
}

std::string Decimal::ToString() const {
  std::string out;
  AppendTo(out);
  return out;
}

double Decimal::ToDouble() const {
  const std::string text = ToString();
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports out of range for magnitudes a double cannot hold. Those above 1 become
  // infinity and the rest zero, each keeping the sign.
  if (ec == std::errc::result_out_of_range) {
    // Too large, or too small to tell from zero.
    const bool large = Compare(Decimal(1)) > 0 || Compare(Decimal(-1)) < 0;
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
    return negative_ ? -value : value;
  }
  return value;
}
