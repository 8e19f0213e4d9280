#include "platform/number/SmallDecimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "platform/number/DoubleDigits.h"
#include "platform/number/NumberText.h"

namespace {

using Magnitude = SmallDecimal::Magnitude;

constexpr std::array<Magnitude, SmallDecimal::kMaxDigits + 1> kPow10 = [] {
  std::array<Magnitude, SmallDecimal::kMaxDigits + 1> table{};
  Magnitude value = 1;
  for (Magnitude& entry : table) {
    entry = value;
    value *= 10;
  }
  return table;
}();
static_assert(kPow10[SmallDecimal::kMaxDigits] == SmallDecimal::kLimit);

// The powers of ten a double holds exactly.
constexpr std::array<double, 23> kExactPow10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr uint64_t kMax64 = UINT64_MAX;
// Digits of one 64-bit chunk of a long division: remainder * 10^19 stays within 128 bits.
constexpr int kChunkDigits = 19;

bool Fits64(Magnitude m) { return m <= kMax64; }

// m * 10^k; false when that leaves 128 bits.
bool MulPow10(Magnitude m, int k, Magnitude* out) {
  if (m == 0 || k == 0) {
    *out = m;
    return true;
  }
  return k <= SmallDecimal::kMaxDigits && !__builtin_mul_overflow(m, kPow10[k], out);
}

// m * 10^k; false when that reaches the limit.
bool ScaleUp(Magnitude m, int k, Magnitude* out) {
  return MulPow10(m, k, out) && *out < SmallDecimal::kLimit;
}

int CompareMagnitudes(Magnitude a, Magnitude b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The decimal digits of m ("0" for zero); returns the end.
char* WriteDigits(Magnitude m, char* out) {
  if (Fits64(m)) return std::to_chars(out, out + 20, static_cast<uint64_t>(m)).ptr;
  const Magnitude chunk = kPow10[kChunkDigits];
  out = std::to_chars(out, out + 20, static_cast<uint64_t>(m / chunk)).ptr;
  auto low = static_cast<uint64_t>(m % chunk);
  for (int i = kChunkDigits - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + low % 10);
    low /= 10;
  }
  return out + kChunkDigits;
}

// Removes the trailing zero digits of a value, at most limit of them; returns how many. Zeros
// go by 16, 8, 4, 2 and 1 at a time: a 64-bit value has at most 19.
int StripZeros(uint64_t* value, int limit) {
  if (*value == 0 || *value % 10 != 0) return 0;
  int zeros = 0;
  for (int k : {16, 8, 4, 2, 1}) {
    const auto unit = static_cast<uint64_t>(kPow10[k]);
    if (zeros + k <= limit && *value % unit == 0) {
      *value /= unit;
      zeros += k;
    }
  }
  return zeros;
}

}  // namespace

SmallDecimal::SmallDecimal(long long value)
    : negative_(value < 0),
      magnitude_(value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                           : static_cast<unsigned long long>(value)) {}

void SmallDecimal::DropTrailingZeros() {
  // In 64 bits as soon as the magnitude allows.
  while (scale_ > 0 && !Fits64(magnitude_)) {
    if (magnitude_ % 10 != 0) return;
    magnitude_ /= 10;
    --scale_;
  }
  if (!Fits64(magnitude_)) return;  // whole, or no zero to drop
  auto m = static_cast<uint64_t>(magnitude_);
  scale_ -= StripZeros(&m, scale_);
  magnitude_ = m;
}

std::optional<SmallDecimal> SmallDecimal::FromDouble(double value) {
  const DoubleDigits d = ShortestDigits(value);
  if (d.exponent < 0) return SmallDecimal(d.negative, d.digits, -d.exponent);
  Magnitude m;
  if (!ScaleUp(d.digits, d.exponent, &m)) return std::nullopt;
  return SmallDecimal(d.negative, m, 0);
}

std::optional<SmallDecimal> SmallDecimal::FromText(std::string_view text) {
  const std::optional<NumberText> number = ScanNumberText(text);
  if (!number) return SmallDecimal();  // no number
  if (number->digits) return SmallDecimal(number->negative, *number->digits, number->decimals);
  Magnitude m = 0;
  int scale = 0;
  int digits = 0;  // from the first non-zero digit on
  bool point = false;
  for (char c : number->body) {
    if (c == '.') {
      point = true;
      continue;
    }
    if (point) ++scale;
    if (m == 0 && c == '0') continue;
    if (++digits > kMaxDigits) return std::nullopt;
    m = m * 10 + static_cast<unsigned>(c - '0');
  }
  return SmallDecimal(number->negative, m, scale);
}

std::optional<SmallDecimal> SmallDecimal::FromDecimal(const Decimal& value) {
  const BigUnsigned& mantissa = value.Mantissa();
  Magnitude m = 0;
  for (size_t i = mantissa.Size(); i-- > 0;) {
    if (__builtin_mul_overflow(m, Magnitude{BigUnsigned::kBase}, &m)) return std::nullopt;
    m += mantissa.Limb(i);
    if (m >= kLimit) return std::nullopt;
  }
  return SmallDecimal(value.IsNegative(), m, value.Scale());
}

Decimal SmallDecimal::ToDecimal() const {
  return Decimal::FromParts(negative_, BigUnsigned::FromWide(magnitude_), scale_);
}

SmallDecimal SmallDecimal::operator-() const {
  SmallDecimal r = *this;
  if (!r.IsZero()) r.negative_ = !r.negative_;
  return r;
}

std::optional<SmallDecimal> SmallDecimal::AddSigned(const SmallDecimal& a, bool bNegative,
                                                    const SmallDecimal& b) {
  const int scale = std::max(a.scale_, b.scale_);
  Magnitude x;
  Magnitude y;
  if (!ScaleUp(a.magnitude_, scale - a.scale_, &x) ||
      !ScaleUp(b.magnitude_, scale - b.scale_, &y)) {
    return std::nullopt;
  }
  if (a.negative_ == bNegative) {
    // Both below 10^38: the sum stays within 128 bits.
    const Magnitude sum = x + y;
    if (sum >= kLimit) return std::nullopt;
    return SmallDecimal(a.negative_, sum, scale);
  }
  if (x >= y) return SmallDecimal(a.negative_, x - y, scale);
  return SmallDecimal(bNegative, y - x, scale);
}

std::optional<SmallDecimal> SmallDecimal::Add(const SmallDecimal& o) const {
  return AddSigned(*this, o.negative_, o);
}

std::optional<SmallDecimal> SmallDecimal::Sub(const SmallDecimal& o) const {
  return AddSigned(*this, !o.negative_ && !o.IsZero(), o);
}

std::optional<SmallDecimal> SmallDecimal::Mul(const SmallDecimal& o) const {
  Magnitude product;
  if (Fits64(magnitude_) && Fits64(o.magnitude_)) {
    product = magnitude_ * o.magnitude_;
  } else if (__builtin_mul_overflow(magnitude_, o.magnitude_, &product)) {
    return std::nullopt;
  }
  if (product >= kLimit) return std::nullopt;
  return SmallDecimal(negative_ != o.negative_, product, scale_ + o.scale_);
}

std::optional<SmallDecimal> SmallDecimal::Divide(const SmallDecimal& divisor, int decimals) const {
  if (divisor.IsZero() || IsZero()) return SmallDecimal();
  decimals = std::max(decimals, 0);
  const bool negative = negative_ != divisor.negative_;
  // this / divisor * 10^decimals = magnitude * 10^shift / divisor magnitude.
  const long long shift = static_cast<long long>(decimals) + divisor.scale_ - scale_;
  if (shift < 0) {
    // A divisor scaled past 128 bits exceeds every magnitude: the quotient is 0.
    Magnitude scaled;
    if (!MulPow10(divisor.magnitude_, static_cast<int>(std::min<long long>(-shift, 99)), &scaled)) {
      return SmallDecimal();
    }
    return SmallDecimal(negative, magnitude_ / scaled, decimals);
  }
  const Magnitude d = divisor.magnitude_;
  if (!Fits64(d)) {
    Magnitude numerator;
    if (!MulPow10(magnitude_, static_cast<int>(std::min<long long>(shift, 99)), &numerator)) {
      return std::nullopt;
    }
    return SmallDecimal(negative, numerator / d, decimals);
  }
  // Long division, up to 19 decimals a step: the remainder stays below the divisor, so the
  // remainder times 10^19 stays within 128 bits even where magnitude * 10^shift would not.
  const auto d64 = static_cast<uint64_t>(d);
  Magnitude q = magnitude_ / d64;
  Magnitude r = magnitude_ - q * d64;
  long long left = shift;
  int zeros = 0;  // trailing zeros of the last step, left out
  while (left > 0 && r != 0) {
    const int step = static_cast<int>(std::min<long long>(left, kChunkDigits));
    const Magnitude t = r * kPow10[step];
    auto digits = static_cast<uint64_t>(t / d64);  // below 10^step
    r = t - Magnitude{digits} * d64;
    // The last step of an exact quotient: its trailing zeros are dropped here, in 64 bits.
    if (r == 0) zeros = StripZeros(&digits, step);
    if (!ScaleUp(q, step - zeros, &q)) return std::nullopt;
    q += digits;  // below 10^38 + 10^19: no wrap
    if (q >= kLimit) return std::nullopt;
    left -= step;
  }
  // An exact quotient has only zeros left to come: it stands at fewer decimals as it is.
  const long long scale = decimals - left - zeros;
  if (scale < 0) {
    if (!ScaleUp(q, static_cast<int>(std::min<long long>(-scale, 99)), &q)) return std::nullopt;
    return SmallDecimal(negative, q, 0);
  }
  return SmallDecimal(negative, q, static_cast<int>(scale));
}

int SmallDecimal::Compare(const SmallDecimal& o) const {
  if (negative_ != o.negative_) return negative_ ? -1 : 1;
  int magnitude;
  if (scale_ == o.scale_) {
    magnitude = CompareMagnitudes(magnitude_, o.magnitude_);
  } else {
    // The magnitude brought to the larger scale; one that leaves 128 bits is the larger.
    Magnitude x = magnitude_;
    Magnitude y = o.magnitude_;
    if (scale_ < o.scale_) {
      magnitude = MulPow10(x, o.scale_ - scale_, &x) ? CompareMagnitudes(x, y) : 1;
    } else {
      magnitude = MulPow10(y, scale_ - o.scale_, &y) ? CompareMagnitudes(x, y) : -1;
    }
  }
  return negative_ ? -magnitude : magnitude;
}

SmallDecimal SmallDecimal::Round(int decimals, DecimalRounding rounding) const {
  decimals = std::max(decimals, 0);
  if (scale_ <= decimals) return *this;
  const int dropped = scale_ - decimals;
  Magnitude kept = 0;
  Magnitude rest = magnitude_;
  Magnitude half = kLimit;  // past every magnitude: the first dropped digit is 0
  if (dropped <= kMaxDigits) {
    const Magnitude unit = kPow10[dropped];
    if (Fits64(magnitude_) && dropped <= kChunkDigits) {
      const auto m = static_cast<uint64_t>(magnitude_);
      const auto u = static_cast<uint64_t>(unit);
      kept = m / u;
      rest = m - m / u * u;
    } else {
      kept = magnitude_ / unit;
      rest = magnitude_ - kept * unit;
    }
    half = 5 * kPow10[dropped - 1];
  }
  // Canonical, so some dropped digit is not zero.
  const bool raise = RaisesLastPlace(rounding, rest >= half);
  return SmallDecimal(negative_, kept + (raise ? 1 : 0), decimals);
}

void SmallDecimal::AppendTo(std::string& out) const {
  char digits[48];
  const size_t length = static_cast<size_t>(WriteDigits(magnitude_, digits) - digits);
  if (negative_) out.push_back('-');
  const size_t scale = static_cast<size_t>(scale_);
  if (scale == 0) {
    out.append(digits, length);
  } else if (length <= scale) {
    out.append("0.");
    out.append(scale - length, '0');
    out.append(digits, length);
  } else {
    out.append(digits, length - scale);
    out.push_back('.');
    out.append(digits + length - scale, scale);
  }
}

std::string SmallDecimal::ToString() const {
  std::string out;
  AppendTo(out);
  return out;
}

std::optional<double> SmallDecimal::ExactDouble() const {
  double value;
  if (magnitude_ < (Magnitude{1} << 53) && scale_ < static_cast<int>(kExactPow10.size())) {
    // Both operands exact, so the one division rounds correctly, as reading the text does.
    value = static_cast<double>(static_cast<uint64_t>(magnitude_)) / kExactPow10[scale_];
  } else if (scale_ == 0 && Fits64(magnitude_)) {
    value = static_cast<double>(static_cast<uint64_t>(magnitude_));
  } else {
    return std::nullopt;
  }
  return negative_ ? -value : value;
}

double SmallDecimal::ToDouble() const {
  if (const std::optional<double> exact = ExactDouble()) return *exact;
  return ToDecimal().ToDouble();
}
