#pragma once
#include <cstdint>

// The shortest decimal that reads back as a double: value = -digits * 10^exponent when
// negative, digits * 10^exponent otherwise. 0.06552 is 6552 * 10^-5, 1e21 is 1 * 10^21.
struct DoubleDigits {
  bool negative = false;
  uint64_t digits = 0;  // at most 17 significant digits; 0 for zero
  int exponent = 0;
};

// The shortest round-trip digits of a double, worked out without building a text for a
// whole number below 2^53 (where they are the number itself). NaN, infinities and both
// zeros give zero digits.
DoubleDigits ShortestDigits(double value);
