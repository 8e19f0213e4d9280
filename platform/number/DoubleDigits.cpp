#include "platform/number/DoubleDigits.h"

#include <charconv>
#include <cmath>

DoubleDigits ShortestDigits(double value) {
  DoubleDigits result;
  if (!std::isfinite(value) || value == 0.0) return result;
  result.negative = value < 0;
  const double size = std::fabs(value);
  // Below 2^53 the doubles lie at most 1 apart, so a whole number is the only number of as
  // few digits that reads back as itself: its shortest text is the number.
  if (size < 9007199254740992.0) {
    const auto whole = static_cast<uint64_t>(size);
    if (static_cast<double>(whole) == size) {
      result.digits = whole;
      return result;
    }
  }
  // The shortest text that reads back as the same double: "6.552e-02", "1e+21".
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, size, std::chars_format::scientific);
  if (ec != std::errc()) return DoubleDigits();
  const char* p = buf;
  int fraction = 0;
  bool afterPoint = false;
  for (; p < end && *p != 'e'; ++p) {
    if (*p == '.') {
      afterPoint = true;
      continue;
    }
    result.digits = result.digits * 10 + static_cast<uint64_t>(*p - '0');
    if (afterPoint) ++fraction;
  }
  int exponent = 0;
  if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
  result.exponent = exponent - fraction;
  return result;
}
