// The shortest digits of a double against the shortest text the standard library writes.
#include "platform/number/DoubleDigits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Digits without trailing zeros, the exponent taking them: 1000 is 1 * 10^3.
DoubleDigits Normalized(DoubleDigits d) {
  while (d.digits != 0 && d.digits % 10 == 0) {
    d.digits /= 10;
    ++d.exponent;
  }
  // Zero loses its sign and exponent, so every zero compares equal to DoubleDigits().
  if (d.digits == 0) d = DoubleDigits();
  return d;
}

// The digits of std::to_chars's shortest round-trip text: "-6.552e-02" is -6552 * 10^-5.
DoubleDigits FromShortestText(double value) {
  char text[64];
  const char* end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  DoubleDigits d;
  const char* p = text;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  // Scientific form puts one digit before the point, so the digits before 'e' read as one integer,
  // and each digit after the point lowers the exponent by one.
  int fraction = 0;
  bool point = false;
  for (; p < end && *p != 'e'; ++p) {
    if (*p == '.') {
      point = true;
    } else {
      d.digits = d.digits * 10 + static_cast<uint64_t>(*p - '0');
      fraction += point ? 1 : 0;
    }
  }
  // p stands on 'e' here, so the exponent text follows it. For example, 6.552e-02 has 3 fraction
  // digits, which gives -2 - 3 = -5.
  d.exponent = std::stoi(std::string(p + 1, end)) - fraction;
  return Normalized(d);
}

void ExpectShortest(double value) {
  const DoubleDigits fast = Normalized(ShortestDigits(value));
  const DoubleDigits text = FromShortestText(value);
  ASSERT_EQ(fast.digits, text.digits) << value;
  ASSERT_EQ(fast.exponent, text.exponent) << value;
  // std::to_chars writes -0.0 with a minus while ShortestDigits reports no sign, so a sign is
  // required only where there are digits.
  ASSERT_EQ(fast.negative, text.negative && text.digits != 0) << value;
}

TEST(DoubleDigitsTest, WholeNumbersBelowTwoToTheFiftyThreeAreTheirOwnDigits) {
  // The listed values sit around 2^52 and 2^53, beyond which a double no longer holds every whole
  // number.
  std::vector<double> values = {1,
                                10,
                                100,
                                1e15,
                                999999999999999,
                                4503599627370495,
                                4503599627370496,
                                4503599627370497,
                                9007199254740991,
                                9007199254740990,
                                9007199254740992,
                                9007199254740994,
                                1e16,
                                1e17,
                                123456789012345680000.0};
  std::mt19937_64 rng(53);
  for (int i = 0; i < 100000; ++i) {
    // Shifting a 64-bit draw right by 11 to 63 bits gives whole numbers of every length below
    // 2^53. The multiples of 1000 check that trailing zeros land in the exponent.
    values.push_back(static_cast<double>(rng() >> (11 + rng() % 53)));
    values.push_back(static_cast<double>(rng() % 1000000) * 1000);
  }
  for (double value : values) {
    ExpectShortest(value);
    ExpectShortest(-value);
  }
}

TEST(DoubleDigitsTest, OtherDoublesTakeTheShortestText) {
  std::mt19937_64 rng(17);
  for (int i = 0; i < 100000; ++i) {
    // Random bit patterns cover every exponent. Zero, NaN and infinities are skipped here and
    // covered by the last test.
    const uint64_t bits = rng();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value) && value != 0) ExpectShortest(value);
  }
  for (double value : {0.06552, 0.1, 1.5e-7, 5e-324, 1.7976931348623157e308, 0.5, -333.5}) {
    ExpectShortest(value);
  }
}

TEST(DoubleDigitsTest, ZeroNaNAndInfinitiesHaveNoDigits) {
  for (double value :
       {0.0, -0.0, std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    // Each of these gives no digits and no sign, including -0.0 and negative infinity.
    const DoubleDigits d = ShortestDigits(value);
    EXPECT_EQ(d.digits, 0u);
    EXPECT_FALSE(d.negative);
  }
}

}  // namespace
