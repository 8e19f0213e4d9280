// The rounded doubles worked out without text are those strtod reads from the rounded text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "platform/number/VellNumber.h"

namespace {

// Every direction, plain and fixed text, grouping, and flags that name no direction.
constexpr int kFlags[] = {VN_FIXED_TRUNCATE,
                          VN_FIXED_HALF_UP,
                          VN_PLAIN,
                          VN_GROUP,
                          VN_TRUNCATE,
                          VN_PLAIN_TRUNCATE,
                          VN_ROUND_UP,
                          VN_HALF_UP,
                          VN_HALF_UP | VN_PLAIN,
                          VN_GROUP | VN_TRUNCATE,
                          0,
                          2,
                          16};

double ReadText(const CVellNumber& value, int flag) {
  return std::strtod(value.GetString(flag).c_str(), nullptr);
}

// Same double, +0 and -0 told apart.
void ExpectSameDouble(double fast, double text, double value, int flag) {
  ASSERT_EQ(std::signbit(fast), std::signbit(text)) << value << " flag " << flag;
  ASSERT_EQ(fast, text) << std::hexfloat << value << " flag " << flag;
}

// Doubles on and around the points where a direction decides: whole and half units and the
// doubles next to them, products formed in double, negatives, and the far ends of the range.
std::vector<double> BoundaryDoubles() {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                1.5,
                                2.5,
                                -333.5,
                                65519.99999999999,
                                0.49999999999999994,
                                1e300,
                                -1e300,
                                5e-324,
                                4503599627370495.5,
                                4503599627370496.0,
                                9007199254740993.0,
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  std::mt19937_64 rng(42);
  for (int i = 0; i < 4000; ++i) {
    const double whole = static_cast<double>(rng() % 10000000000ULL);
    for (double at : {whole, whole + 0.5}) {
      double below = at;
      double above = at;
      for (int k = 0; k < 4; ++k) {
        values.push_back(below);
        values.push_back(-above);
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 1e300);
      }
    }
    values.push_back(whole * 0.9166666666666666 * 0.8);
    values.push_back(static_cast<double>(rng() % 1000000) * 0.06552);
    uint64_t bits = rng();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    values.push_back(x);
  }
  return values;
}

TEST(RoundedDoubleTest, MatchesTheRoundedText) {
  for (double value : BoundaryDoubles()) {
    const CVellNumber number(value);
    for (int flag : kFlags) {
      const double text = ReadText(number, flag);
      ExpectSameDouble(number.GetRoundedDouble(flag), text, value, flag);
      ExpectSameDouble(CVellNumber::RoundDouble(value, flag), text, value, flag);
    }
  }
}

TEST(RoundedDoubleTest, ResultsOfArithmeticMatchTheRoundedText) {
  // Quotients with their thirty decimals, products, digit settings, values past the fixed size.
  std::mt19937_64 rng(5);
  for (int i = 0; i < 3000; ++i) {
    const CVellNumber amount(static_cast<double>(rng() % 100000000000ULL));
    const CVellNumber months(static_cast<int>(rng() % 12 + 1));
    const CVellNumber rate(static_cast<double>(rng() % 100000) / 100000);
    CVellNumber values[] = {amount * months / CVellNumber(12), amount * rate,
                            amount * rate / CVellNumber(7) / CVellNumber(3),
                            amount * amount * amount * amount, CVellNumber(0) - amount / months};
    values[1].SetDigits(-1, 2);
    for (const CVellNumber& value : values) {
      for (int flag : kFlags) {
        ExpectSameDouble(value.GetRoundedDouble(flag), ReadText(value, flag), value.GetDouble(),
                         flag);
      }
    }
  }
}

}  // namespace
