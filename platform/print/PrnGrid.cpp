/*
 * Keeps one axis's cell starts as prefix sums and answers any cell's start and size, extending
 * past either end with the edge cell's size; its sums and products stop at the int64 limits
 * instead of wrapping.
 */
#include "platform/print/PrnGrid.h"

#include <limits>

namespace {

// Products and sums of far-out cells saturate instead of overflowing.
std::int64_t Saturated(bool overflow, std::int64_t value, bool negative) {
  if (!overflow) return value;
  return negative ? std::numeric_limits<std::int64_t>::min()
                  : std::numeric_limits<std::int64_t>::max();
}
std::int64_t Times(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  const bool overflow = __builtin_mul_overflow(a, b, &r);
  return Saturated(overflow, r, (a < 0) != (b < 0));
}
std::int64_t Plus(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  const bool overflow = __builtin_add_overflow(a, b, &r);
  // An addition can overflow only when both operands share a sign, so the sign of a gives the
  // direction.
  return Saturated(overflow, r, a < 0);
}

}  // namespace

PrnGridAxis::PrnGridAxis(const std::vector<std::int64_t>& sizes) {
  if (sizes.empty()) return;
  starts_.reserve(sizes.size() + 1);
  std::int64_t sum = 0;
  starts_.push_back(0);
  for (std::int64_t size : sizes) {
    sum = Plus(sum, size);
    starts_.push_back(sum);
  }
}

std::int64_t PrnGridAxis::Size(std::int64_t index) const {
  if (starts_.empty()) return 0;
  std::int64_t count = static_cast<std::int64_t>(Count());
  if (index < 0) index = 0;
  if (index >= count) index = count - 1;
  return starts_[index + 1] - starts_[index];
}

std::int64_t PrnGridAxis::Start(std::int64_t index) const {
  if (starts_.empty()) return 0;
  std::int64_t count = static_cast<std::int64_t>(Count());
  // Before the first cell: index -2 with a first size of 500 starts at -1000.
  if (index < 0) return Times(index, Size(0));
  if (index <= count) return starts_[index];
  // Past the end: with 3 cells ending at 1500 and a last size of 400, index 5 starts at 1500 + 2 ×
  // 400 = 2300.
  return Plus(starts_[count], Times(index - count, Size(count - 1)));
}
