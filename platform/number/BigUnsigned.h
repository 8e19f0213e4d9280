#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A non-negative integer of any size in base 1e9 limbs, least significant limb first, with no
// leading zero limbs (zero has no limbs). Values up to 72 digits live in an inline buffer, so
// the money and ratio arithmetic of the calculators does not touch the heap; larger values
// move to a vector.
class BigUnsigned {
 public:
  static constexpr uint32_t kBase = 1000000000;
  static constexpr int kBaseDigits = 9;

  BigUnsigned() = default;
  explicit BigUnsigned(uint64_t value);
  // From a 128-bit value (named, so that an int argument picks no overload by surprise).
  static BigUnsigned FromWide(unsigned __int128 value);
  // From a run of decimal digits ('0' to '9' only; the caller checks).
  static BigUnsigned FromDigits(std::string_view digits);

  bool IsZero() const { return size_ == 0; }
  size_t Size() const { return size_; }
  uint32_t Limb(size_t i) const { return i < size_ ? Data()[i] : 0; }

  // -1, 0 or 1.
  static int Compare(const BigUnsigned& a, const BigUnsigned& b);
  static BigUnsigned Add(const BigUnsigned& a, const BigUnsigned& b);
  // a - b; a must not be smaller than b.
  static BigUnsigned Sub(const BigUnsigned& a, const BigUnsigned& b);
  static BigUnsigned Mul(const BigUnsigned& a, const BigUnsigned& b);
  // a / b truncated; b must not be zero.
  static BigUnsigned Div(const BigUnsigned& a, const BigUnsigned& b);

  // this * 10^k.
  BigUnsigned ShiftLeftDigits(int k) const;
  // this / 10^k truncated.
  BigUnsigned ShiftRightDigits(int k) const;
  // The decimal digit at position pos (0 is the units digit).
  int DigitAt(int pos) const;
  // Whether any digit below position pos is not zero.
  bool AnyDigitBelow(int pos) const;
  // The number of trailing zero digits (0 for zero).
  int TrailingZeroDigits() const;
  // this + small, small < kBase.
  BigUnsigned AddSmall(uint32_t small) const;

  // Appends the decimal digits ("0" for zero).
  void AppendDigits(std::string& out) const;

 private:
  static constexpr size_t kInline = 8;

  uint32_t* Data() { return heap_.empty() ? inline_.data() : heap_.data(); }
  const uint32_t* Data() const { return heap_.empty() ? inline_.data() : heap_.data(); }
  // Resizes keeping the low limbs; new limbs are zero.
  void Resize(size_t n);
  // Drops leading zero limbs.
  void Trim();
  // this = this * factor + carry, factor and carry < kBase.
  void MulSmallInPlace(uint32_t factor, uint32_t carry = 0);
  // this = this / divisor, divisor < kBase; returns the remainder.
  uint32_t DivSmallInPlace(uint32_t divisor);

  std::array<uint32_t, kInline> inline_{};
  std::vector<uint32_t> heap_;  // used once the value outgrows inline_
  size_t size_ = 0;
};
