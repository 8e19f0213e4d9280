/*
 * Widens a float by printing its shortest round-trip text with to_chars, then parsing that as a
 * double.
 */
#include "formlib/values/FloatDecimal.h"

#include <charconv>
#include <cmath>

double FloatDecimal(float value) {
  if (!std::isfinite(value)) return value;
  char text[64];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double wide = value;
  // If parsing fails, wide keeps the plain binary widening.
  std::from_chars(text, end, wide);
  return wide;
}
