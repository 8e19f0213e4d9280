/*
 * These tests check Decimal, a decimal number whose digits are not bounded by 64-bit integers.
 * They cover parsing and printing text, conversion to and from double, exact arithmetic,
 * comparison across scales, division truncated to a given number of decimals, and rounding in
 * three directions. Printing drops leading zeros, trailing fraction zeros and the sign of zero.
 * The random cases use fixed seeds, so a failure repeats on every run.
 */
#include "platform/number/Decimal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Records a failure when the text does not parse, then goes on with a zero Decimal so the rest of
// the test still runs.
Decimal D(const char* text) {
  std::optional<Decimal> d = Decimal::Parse(text);
  EXPECT_TRUE(d.has_value()) << text;
  return d.value_or(Decimal());
}

// Surrounding spaces, tabs and line ends are skipped, and a sign or a point with digits on only
// one side is accepted. The 39-digit case shows that precision goes past 64-bit integers.
TEST(DecimalTest, ParsesNumberTexts) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"0", "0"},
      {"000100.00", "100"},
      {" -12.50 ", "-12.5"},
      {"+.5", "0.5"},
      {"3.", "3"},
      {"-0", "0"},
      {"-0.000", "0"},
      {"\t7\r\n", "7"},
      {"0.0000000000000000000000001", "0.0000000000000000000000001"},
      {"123456789012345678901234567890.123456789", "123456789012345678901234567890.123456789"},
  };
  for (const auto& c : cases) EXPECT_EQ(D(c.text).ToString(), c.expected) << c.text;
}

// Text that is not one plain decimal number fails Parse, and FromText turns the same text into
// zero. Exponents, hex, thousands separators, inner spaces and a sign or point without digits are
// all refused.
TEST(DecimalTest, RejectsTextsThatAreNoNumber) {
  for (const char* text :
       {"", " ", "-", ".", "+.", "1.2.3", "1e5", "12a", "--1", "1 2", "1,000", "- 1", "0x10"}) {
    EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
    EXPECT_TRUE(Decimal::FromText(text).IsZero()) << text;
  }
}

TEST(DecimalTest, FromDoubleUsesShortestText) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0.06552, "0.06552"},
      {0.1, "0.1"},
      {-0.0, "0"},
      {100.0, "100"},
      {1e21, "1000000000000000000000"},
      {1.5e-7, "0.00000015"},
      {-123456789012345.5, "-123456789012345.5"},
      {66.66666666, "66.66666666"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.expected);
}

TEST(DecimalTest, DoublesRoundTrip) {
  std::mt19937_64 rng(12345);
  for (int i = 0; i < 20000; ++i) {
    // Raw bit patterns cover every exponent, subnormals included. NaN and infinities are skipped
    // because FromDouble maps them to 0.
    uint64_t bits = rng();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x)) continue;
    ASSERT_EQ(Decimal::FromDouble(x).ToDouble(), x) << bits;
  }
  for (double x : {DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, 0.1, 1e15 + 0.3}) {
    EXPECT_EQ(Decimal::FromDouble(x).ToDouble(), x);
  }
}

// Sums and products are exact in decimal, so 0.1 + 0.2 equals 0.3, and 1.5 - 1.50 cancels to a
// plain 0.
TEST(DecimalTest, ArithmeticIsExact) {
  EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
  EXPECT_EQ((D("1000000") * D("0.06552")).ToString(), "65520");
  EXPECT_EQ((D("1.5") - D("1.50")).ToString(), "0");
  EXPECT_EQ((D("-2.25") + D("1")).ToString(), "-1.25");
  EXPECT_EQ((D("1") - D("1.0000000000000000000000001")).ToString(), "-0.0000000000000000000000001");
  // (10^40 + 1)(10^40 - 1) = 10^80 - 1, beyond the inline buffer.
  Decimal big = D("10000000000000000000000000000000000000000");
  Decimal product = (big + Decimal(1)) * (big - Decimal(1));
  EXPECT_EQ(product.ToString(), std::string(80, '9'));
  // Adding 1 to eighty nines must carry through every digit and lengthen the number to 81 digits.
  EXPECT_EQ((product + Decimal(1)).ToString(), "1" + std::string(80, '0'));
  EXPECT_EQ((-D("999999999.999999999") - D("0.000000001")).ToString(), "-1000000000");
}

// Comparison ignores scale and the sign of zero, and it orders negatives by reversed magnitude. It
// also handles long long's minimum, whose magnitude does not fit in a long long.
TEST(DecimalTest, ComparesAcrossScalesAndSigns) {
  EXPECT_EQ(D("1.5"), D("1.500"));
  EXPECT_EQ(D("-0"), Decimal());
  EXPECT_LT(D("-2"), D("-1.5"));
  EXPECT_LT(D("-0.0001"), Decimal());
  EXPECT_LT(D("0.99999999999999999999"), Decimal(1));
  EXPECT_GT(D("1000000000.1"), D("999999999.99"));
  EXPECT_LT(Decimal(std::numeric_limits<long long>::min()), Decimal(-1));
  EXPECT_EQ(Decimal(std::numeric_limits<long long>::min()).ToString(), "-9223372036854775808");
}

// Divide truncates toward zero at the decimals asked, so -1/3 at 2 gives -0.33 and 2/-3 at 0 gives
// 0. Division by zero gives 0. Results compare by value, so 150000/1.5 asked at 30 decimals equals
// 100000.
TEST(DecimalTest, DividesTruncatedToTheDecimalsAsked) {
  const struct {
    const char* a;
    const char* b;
    int decimals;
    const char* expected;
  } cases[] = {
      {"1", "3", 5, "0.33333"},
      {"-1", "3", 2, "-0.33"},
      {"2", "-3", 0, "0"},
      {"10", "4", 0, "2"},
      {"0.5", "0.25", 0, "2"},
      {"1.23456", "1", 2, "1.23"},
      {"150000", "1.5", 30, "100000"},
      {"1000000000000000", "7", 25, "142857142857142.8571428571428571428571428"},
      {"1", "0", 10, "0"},
      {"0", "7", 10, "0"},
      {"1", "999999999999999999.999999999", 40, "0.0000000000000000010000000000000000000000"},
      // The first quotient digit guess is one too large even after its two-limb check.
      {"500000001500000001500000000500000001500000000999999999", "499999999500000001999999998", 0,
       "1000000004000000002999999991"},
      {"123456789012345678901234567890", "987654321987654321", 12, "124999998748.437501153144"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(D(c.a).Divide(D(c.b), c.decimals), D(c.expected))
        << c.a << " / " << c.b << " = " << D(c.a).Divide(D(c.b), c.decimals).ToString();
  }
}

// Long division against its definition: q * b <= a < (q + 1) * b for whole numbers.
TEST(DecimalTest, LongDivisionMatchesItsDefinition) {
  std::mt19937_64 rng(7);
  auto randomNumber = [&rng](int limbs) {
    // The leading 9-digit group is never zero, so a number has exactly the groups asked. a has
    // 1..14 groups and b has 1..8, which gives quotients of many lengths, and multiplication
    // checks each one independently of division.
    std::string digits = std::to_string(1 + rng() % 999999999);
    for (int i = 1; i < limbs; ++i) {
      // Limbs at the edges of the base exercise the quotient digit corrections.
      const uint64_t edges[] = {0, 1, 499999999, 500000000, 500000001, 999999998, 999999999};
      uint64_t limb = rng() % 3 == 0 ? rng() % 1000000000 : edges[rng() % 7];
      std::string part = std::to_string(limb);
      digits += std::string(9 - part.size(), '0') + part;
    }
    return Decimal::FromText(digits);
  };
  for (int i = 0; i < 5000; ++i) {
    Decimal a = randomNumber(1 + static_cast<int>(rng() % 14));
    Decimal b = randomNumber(1 + static_cast<int>(rng() % 8));
    Decimal q = a.Divide(b, 0);
    // A quotient asked at 0 decimals must have scale 0, or the whole-number bounds below would not
    // define it.
    ASSERT_EQ(q.Scale(), 0);
    ASSERT_LE(q * b, a) << a.ToString() << " / " << b.ToString();
    ASSERT_GT((q + Decimal(1)) * b, a) << a.ToString() << " / " << b.ToString();
  }
}

// Half-away rounds 9.995 at 2 to 10, carrying through every digit, and away-from-zero lifts any
// nonzero remainder. Asking for more decimals than the value has changes nothing.
TEST(DecimalTest, RoundsInEachDirection) {
  using R = DecimalRounding;
  const struct {
    const char* value;
    int decimals;
    R rounding;
    const char* expected;
  } cases[] = {
      {"2.5", 0, R::kTowardZero, "2"},
      {"2.5", 0, R::kAwayFromZero, "3"},
      {"2.5", 0, R::kHalfAwayFromZero, "3"},
      {"-2.5", 0, R::kHalfAwayFromZero, "-3"},
      {"2.49999", 0, R::kHalfAwayFromZero, "2"},
      {"2.00001", 0, R::kAwayFromZero, "3"},
      {"2", 0, R::kAwayFromZero, "2"},
      {"9.995", 2, R::kHalfAwayFromZero, "10"},
      {"999999999.9", 0, R::kAwayFromZero, "1000000000"},
      {"-0.4", 0, R::kTowardZero, "0"},
      {"-0.4", 0, R::kAwayFromZero, "-1"},
      {"1.23", 5, R::kAwayFromZero, "1.23"},
      {"0.0000000001", 9, R::kAwayFromZero, "0.000000001"},
  };
  for (const auto& c : cases) {
    Decimal r = D(c.value).Round(c.decimals, c.rounding);
    EXPECT_EQ(r.ToString(), c.expected) << c.value << " at " << c.decimals;
    // A negative value that rounds to zero, such as -0.4 toward zero, must not keep its sign.
    EXPECT_FALSE(r.IsZero() && r.IsNegative());
  }
}

}  // namespace
