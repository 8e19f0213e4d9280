#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

// An exact model of the calculators' amounts for the tests: a non-negative fraction whose
// numerator is a natural number of any size and whose denominator is a product of small
// divisors, so that every amount of a rate chain (cost x per-mille rates year after year,
// months of twelve) is held exactly and rounded once. It shares nothing with the number
// library of the program.
namespace exact_model {

// A natural number in base 10^9, least significant limb first.
class Natural {
 public:
  explicit Natural(std::uint64_t value) {
    while (value != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    }
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
    Trim();
  }

  // Divides in place; the remainder.
  std::uint32_t Divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
      const std::uint64_t current = remainder * kBase + *limb;
      *limb = static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
  }

  // The value, which must fit.
  std::int64_t Value() const {
    std::int64_t value = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) value = value * kBase + *limb;
    return value;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

enum class Rounding { kTruncate, kUp, kHalfUp };

// The client's rounding kind (1 truncate, 2 up, 3 half up).
inline Rounding RoundingOfKind(int kind) {
  return kind == 2 ? Rounding::kUp : kind == 3 ? Rounding::kHalfUp : Rounding::kTruncate;
}

class Fraction {
 public:
  // An amount of whole or half yen (all the tests give).
  explicit Fraction(double amount) : numerator_(0) {
    const double halves = amount * 2;
    EXPECT_EQ(halves, std::floor(halves)) << amount;
    EXPECT_GE(amount, 0);
    numerator_ = Natural(static_cast<std::uint64_t>(halves));
    divisors_.push_back(2);
  }

  // Times numerator / denominator, `times` times over.
  Fraction& Times(std::int64_t numerator, std::int64_t denominator, int times = 1) {
    EXPECT_GE(numerator, 0);
    EXPECT_GT(denominator, 0);
    for (int i = 0; i < times; ++i) {
      numerator_.Multiply(static_cast<std::uint32_t>(numerator));
      divisors_.push_back(static_cast<std::uint32_t>(denominator));
    }
    return *this;
  }

  // Whole units below the value, and whether the value is whole.
  std::int64_t Floor(bool* whole = nullptr) const {
    Natural n = numerator_;
    bool exact = true;
    for (std::uint32_t d : divisors_) exact = n.Divide(d) == 0 && exact;
    if (whole != nullptr) *whole = exact;
    return n.Value();
  }

  double Round(Rounding rounding = Rounding::kTruncate) const {
    bool whole = false;
    const std::int64_t floor = Floor(&whole);
    switch (rounding) {
      case Rounding::kTruncate:
        return static_cast<double>(floor);
      case Rounding::kUp:
        return static_cast<double>(whole ? floor : floor + 1);
      case Rounding::kHalfUp: {
        Fraction twice = *this;
        twice.numerator_.Multiply(2);
        return static_cast<double>(twice.Floor() - 2 * floor == 1 ? floor + 1 : floor);
      }
    }
    return 0;
  }

  // Comparisons with whole amounts.
  bool AtLeast(std::int64_t amount) const { return Floor() >= amount; }
  bool AtMost(std::int64_t amount) const {
    bool whole = false;
    const std::int64_t floor = Floor(&whole);
    return floor < amount || (floor == amount && whole);
  }

 private:
  Natural numerator_;
  std::vector<std::uint32_t> divisors_;
};

// Truncated whole units of amount x numerator / denominator.
inline double Truncated(double amount, std::int64_t numerator, std::int64_t denominator) {
  return Fraction(amount).Times(numerator, denominator).Round();
}

}  // namespace exact_model
