#pragma once
#include <algorithm>
#include <array>
#include <cmath>

class CVellNumber;

// An amount times a chain of whole-number fractions (per-mille rates, months of twelve,
// residual rates year after year), rounded once on its exact value.
//
// Worked in doubles, such a chain lands an exact whole yen just below itself (100,000 x
// (1 - 0.280 x 9 / 12) gives 78,999.999...), and a truncation then loses the yen. Here the
// chain is followed in doubles only as an estimate with a bound on its error; when the
// estimate lies too near a rounding boundary to decide, the value is worked out exactly in
// decimals: the amount times every numerator, the powers of ten of the denominators taken
// exactly as decimals, and one division by the rest of the denominators at the end, cut just
// far enough to round as the exact value. Only values at or next to a boundary (whole or half
// yen) take the exact path, and at the sizes met there it allocates nothing.
class RatedAmount {
 public:
  // The amount as its decimal value (the shortest text of the double).
  explicit RatedAmount(double amount) : amount_(amount), estimate_(amount) {}

  // Times numerator / denominator, `times` times over (not at all for 0 or fewer). The
  // denominator is positive.
  RatedAmount& Times(int numerator, int denominator, int times = 1) {
    if (times <= 0) return *this;
    for (int i = 0; i < times; ++i) estimate_ = estimate_ * numerator / denominator;
    roundings_ += 2 * times;
    // Below the normal doubles the relative bound of the estimate no longer holds.
    if (estimate_ != 0 && !std::isnormal(estimate_)) reliable_ = false;
    Factor* last = count_ > 0 ? &factors_[count_ - 1] : nullptr;
    if (last != nullptr && last->numerator == numerator && last->denominator == denominator) {
      last->times += times;
    } else {
      AddFactor(numerator, denominator, times);
    }
    return *this;
  }

  // The exact value rounded to whole units by a rounding flag of the number library (1 and
  // 256 truncate, 512 rounds away from zero, 3 and 1024 round half away from zero).
  double Rounded(int flag) const;
  // The exact value truncated to whole units (the fixed rounding).
  double Truncated() const {
    if (ClearOf(std::nearbyint(estimate_))) return std::trunc(estimate_) + 0.0;  // no -0
    return RoundedExactly(kFixedTruncate);
  }
  // -1, 0 or 1 as the exact value is below, equal to or above the amount (its decimal value).
  int Compare(double amount) const;

 private:
  // numerator / (10^tens x rest), `times` over.
  struct Factor {
    int numerator;
    int denominator;
    int tens;
    int rest;
    int restDigits;
    int times;
  };
  static constexpr int kMaxFactors = 4;
  static constexpr int kFixedTruncate = 1;  // the rounding flag of the fixed rounding

  void AddFactor(int numerator, int denominator, int times);
  // Whether the estimate is farther from x than its error bound: each rounding of the
  // estimate errs by at most half a unit in the last place (2^-53 of the value); two more
  // allow for the decimal values of the estimate and of x. Never for an infinite or NaN
  // estimate.
  bool ClearOf(double x) const {
    const double bound = (roundings_ + 2) * 0x1p-52 * std::max(std::fabs(estimate_), std::fabs(x));
    return reliable_ && std::fabs(estimate_ - x) > bound;
  }
  // The value rounded by the flag, worked out exactly.
  double RoundedExactly(int flag) const;
  // The exact value as numerator / divisor: the amount times every numerator with the
  // powers of ten of the denominators taken as decimals; the divisor, the rest of the
  // denominators, is positive and has at most divisorDigits digits (0 when it is 1).
  void Exact(CVellNumber* numerator, CVellNumber* divisor, int* divisorDigits) const;

  double amount_;
  double estimate_;
  int roundings_ = 1;     // the amount's own binary rounding counts as one
  bool reliable_ = true;  // false once the estimate went below the normal doubles
  std::array<Factor, kMaxFactors> factors_{};
  int count_ = 0;
};
