#include "calc/RatedAmount.h"

#include <stdexcept>

#include "platform/number/NumberFormat.h"
#include "platform/number/VellNumber.h"

namespace {

// 10^-tens, exact, for the powers of ten an int can hold.
const CVellNumber& TenthPower(int tens) {
  static const CVellNumber kPowers[] = {CVellNumber("1"),          CVellNumber("0.1"),
                                        CVellNumber("0.01"),       CVellNumber("0.001"),
                                        CVellNumber("0.0001"),     CVellNumber("0.00001"),
                                        CVellNumber("0.000001"),   CVellNumber("0.0000001"),
                                        CVellNumber("0.00000001"), CVellNumber("0.000000001")};
  return kPowers[tens];
}

int Digits(int value) {
  int digits = 0;
  for (; value != 0; value /= 10) ++digits;
  return digits;
}

}  // namespace

void RatedAmount::AddFactor(int numerator, int denominator, int times) {
  if (count_ == kMaxFactors) throw std::length_error("RatedAmount: too many factors");
  Factor& factor = factors_[count_++];
  factor = Factor{numerator, denominator, 0, denominator, 0, times};
  while (factor.rest % 10 == 0) {
    factor.rest /= 10;
    ++factor.tens;
  }
  factor.restDigits = factor.rest == 1 ? 0 : Digits(factor.rest);
}

void RatedAmount::Exact(CVellNumber* numerator, CVellNumber* divisor, int* divisorDigits) const {
  *numerator = CVellNumber(amount_);
  *divisor = CVellNumber(1);
  *divisorDigits = 0;
  for (int i = 0; i < count_; ++i) {
    const Factor& f = factors_[i];
    const CVellNumber step = CVellNumber(f.numerator) * TenthPower(f.tens);
    for (int t = 0; t < f.times; ++t) {
      *numerator = *numerator * step;
      if (f.rest != 1) *divisor = *divisor * CVellNumber(f.rest);
    }
    *divisorDigits += f.restDigits * f.times;
  }
}

double RatedAmount::Rounded(int flag) const {
  const DecimalRounding rounding = RoundingOfFlag(flag).value_or(DecimalRounding::kTowardZero);
  // Where the rounding changes: at the whole units, or at the half units for half away. An
  // estimate clear of them rounds as the exact value does.
  if (rounding == DecimalRounding::kHalfAwayFromZero) {
    if (ClearOf(std::floor(estimate_) + 0.5)) return std::round(estimate_) + 0.0;
  } else if (ClearOf(std::nearbyint(estimate_))) {
    const bool up = rounding == DecimalRounding::kAwayFromZero;
    const double rounded = !up             ? std::trunc(estimate_)
                           : estimate_ < 0 ? std::floor(estimate_)
                                           : std::ceil(estimate_);
    return rounded + 0.0;  // no negative zero
  }
  return RoundedExactly(flag);
}

double RatedAmount::RoundedExactly(int flag) const {
  CVellNumber numerator, divisor;
  int divisorDigits = 0;
  Exact(&numerator, &divisor, &divisorDigits);
  if (divisorDigits == 0) return numerator.GetRoundedDouble(flag);
  // A value that is not a multiple of half a unit lies at least 1 / (2 x 10^s x divisor) from
  // every such multiple (s the decimals of the numerator); a quotient cut one digit beyond
  // that stays on its side, and so rounds as the exact value does.
  const int decimals = numerator.GetValue().Scale() + divisorDigits + 1;
  return CVellNumber(numerator.GetValue().Divide(divisor.GetValue(), decimals))
      .GetRoundedDouble(flag);
}

int RatedAmount::Compare(double amount) const {
  if (ClearOf(amount)) return estimate_ < amount ? -1 : 1;
  CVellNumber numerator, divisor;
  int divisorDigits = 0;
  Exact(&numerator, &divisor, &divisorDigits);
  const CVellNumber scaled = CVellNumber(amount) * divisor;
  return numerator < scaled ? -1 : (scaled < numerator ? 1 : 0);
}
