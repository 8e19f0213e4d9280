// SmallDecimal against Decimal, the exact bignum: whatever the fixed-size path answers must be
// Decimal's answer to the digit, and it must answer for the sizes that money and ratios take.
#include "platform/number/SmallDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/number/Decimal.h"

namespace {

// Every rounding test runs each sample under all three of these modes, so each mode's handling of
// ties and of digits past the cut is compared with Decimal's.
constexpr DecimalRounding kRoundings[] = {DecimalRounding::kTowardZero,
                                          DecimalRounding::kAwayFromZero,
                                          DecimalRounding::kHalfAwayFromZero};

// Values of every kind the calculators meet and beyond: money with and without sen, rates,
// halves, negatives, values of 38 digits and more, tiny and huge ones, made from doubles and
// from texts.
std::vector<std::string> SampleTexts() {
  // The fixed texts probe the edges: values of 38 and more digits, 2^64 and one below it, the
  // smallest fractions, and malformed texts such as "", "-", "1.2.3" and " 12.50 ", on which
  // FromText must agree with Decimal::FromText too.
  std::vector<std::string> texts = {"0",
                                    "1",
                                    "-1",
                                    "0.5",
                                    "-0.5",
                                    "2.5",
                                    "-2.5",
                                    "1.05",
                                    "0.0005",
                                    "65520",
                                    "0.06552",
                                    "333.333333333333333333333333333333",
                                    "99999999999999999999999999999999999999",
                                    "-99999999999999999999999999999999999999",
                                    "100000000000000000000000000000000000000",
                                    "12345678901234567890.123456789012345678",
                                    "0.00000000000000000000000000000000000001",
                                    "0.000000000000000000000000000000000000001",
                                    "123456789012345678901234567890123456789012",
                                    "184467440737095516.16",
                                    "18446744073709551615",
                                    "18446744073709551616",
                                    "1e5",
                                    "",
                                    "-",
                                    " 12.50 ",
                                    "+.5",
                                    "3.",
                                    "1.2.3",
                                    "000100.00",
                                    "-0.000"};
  // A fixed seed makes the random samples, and so any failure, come out the same on every run.
  std::mt19937_64 rng(20240601);
  // Each pass adds a whole amount, the same range cut by 100 with up to two decimals appended, and
  // one cut by 1000 ending in ".5" to give exact halves.
  std::uniform_int_distribution<long long> money(-999999999999LL, 999999999999LL);
  std::uniform_int_distribution<int> digits(0, 44);
  for (int i = 0; i < 30; ++i) {
    texts.push_back(std::to_string(money(rng)));
    texts.push_back(std::to_string(money(rng) / 100) + "." + std::to_string(rng() % 100));
    texts.push_back(std::to_string(money(rng) / 1000) + ".5");
    // A run of random digits of any length, with the point anywhere.
    std::string run;
    // The run has 1 to 45 digits and the point may go before the first or after the last, so "123"
    // can become ".123", "12.3" or "123.".
    const int length = digits(rng) + 1;
    for (int k = 0; k < length; ++k) run.push_back(static_cast<char>('0' + rng() % 10));
    run.insert(run.begin() + static_cast<std::ptrdiff_t>(rng() % (run.size() + 1)), '.');
    texts.push_back((rng() % 2 ? "-" : "") + run);
  }
  // Random 64-bit patterns taken as doubles; NaN and infinities are dropped because only finite
  // values are turned into text here.
  for (int i = 0; i < 40; ++i) {
    const uint64_t bits = rng();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x)) texts.push_back(Decimal::FromDouble(x).ToString());
  }
  return texts;
}

std::vector<double> SampleDoubles() {
  // Fixed doubles around 2^53 where doubles stop holding every integer, the smallest subnormal,
  // values near 10^38, and NaN and infinity, which must not yield an answer that differs from
  // Decimal.
  std::vector<double> values = {0.0,
                                -0.0,
                                0.1,
                                0.06552,
                                65520.0,
                                -333.5,
                                2.5,
                                1e15,
                                1e21,
                                1e37,
                                1e38,
                                1e39,
                                1e300,
                                5e-324,
                                1.5e-7,
                                9007199254740991.0,
                                9007199254740992.0,
                                9007199254740993.0,
                                4503599627370495.5,
                                -123456789012345.67,
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()};
  std::mt19937_64 rng(7);
  // Each pass adds three values: a random bit pattern (which may be NaN, infinite or subnormal),
  // an amount with two decimals up to 2*10^10, and a signed integer below 2^53.
  for (int i = 0; i < 20000; ++i) {
    const uint64_t bits = rng();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    values.push_back(x);
    values.push_back(static_cast<double>(static_cast<long long>(rng() % 2000000000000ULL)) / 100);
    values.push_back(static_cast<double>(rng() % (1ULL << 53)) * (rng() % 2 ? 1 : -1));
  }
  return values;
}

// A missing answer passes, since falling back is allowed; a present answer must match in text, in
// scale and as a Decimal value.
void ExpectSame(const std::optional<SmallDecimal>& fast, const Decimal& exact,
                const std::string& what) {
  if (!fast) return;  // did not fit: the caller falls back to Decimal
  ASSERT_EQ(fast->ToString(), exact.ToString()) << what;
  ASSERT_EQ(fast->Scale(), exact.Scale()) << what;
  ASSERT_EQ(fast->ToDecimal(), exact) << what;
}

TEST(SmallDecimalTest, ReadsDoublesAndTextsAsDecimalDoes) {
  for (double x : SampleDoubles()) {
    const std::optional<SmallDecimal> fast = SmallDecimal::FromDouble(x);
    ExpectSame(fast, Decimal::FromDouble(x), std::to_string(x));
    // Finite doubles below 10^30 in magnitude must fit; NaN, infinities and larger values may fall
    // back.
    if (std::isfinite(x) && std::fabs(x) < 1e30) {
      ASSERT_TRUE(fast.has_value()) << x;
    }
  }
  for (const std::string& text : SampleTexts()) {
    const std::optional<SmallDecimal> fast = SmallDecimal::FromText(text);
    const Decimal exact = Decimal::FromText(text);
    ExpectSame(fast, exact, text);
    // The same value reaches SmallDecimal both by parsing the text directly and by converting
    // Decimal's result, and both must agree with Decimal.
    ExpectSame(SmallDecimal::FromDecimal(exact), exact, text);
    // Whenever the direct parse fits, the conversion from Decimal must fit too.
    if (fast) {
      ASSERT_TRUE(SmallDecimal::FromDecimal(exact).has_value()) << text;
    }
  }
}

TEST(SmallDecimalTest, ArithmeticMatchesDecimal) {
  const std::vector<std::string> texts = SampleTexts();
  int answered = 0;
  for (const std::string& x : texts) {
    for (const std::string& y : texts) {
      const Decimal a = Decimal::FromText(x);
      const Decimal b = Decimal::FromText(y);
      const std::optional<SmallDecimal> fa = SmallDecimal::FromDecimal(a);
      const std::optional<SmallDecimal> fb = SmallDecimal::FromDecimal(b);
      // Pairs with an operand too large for the fixed size are skipped, as the caller would use
      // Decimal for them.
      if (!fa || !fb) continue;
      const std::string what = x + " , " + y;
      ExpectSame(fa->Add(*fb), a + b, what + " +");
      ExpectSame(fa->Sub(*fb), a - b, what + " -");
      ExpectSame(fa->Mul(*fb), a * b, what + " *");
      // Compare must give exactly -1, 0 or 1, taken here from Decimal's ordering in both
      // directions.
      ASSERT_EQ(fa->Compare(*fb), a < b ? -1 : (b < a ? 1 : 0)) << what;
      // The quotient at the precision the number keeps, and at others.
      const int kept = std::max(a.Scale(), b.Scale()) + 30;
      for (int decimals : {kept, 0, 2, 19, 31, 45}) {
        const std::optional<SmallDecimal> q = fa->Divide(*fb, decimals);
        ExpectSame(q, a.Divide(b, decimals), what + " / " + std::to_string(decimals));
        // Only quotients that fit are counted; the check after the loop keeps the division test
        // from passing without ever comparing one.
        answered += q.has_value();
      }
    }
  }
  EXPECT_GT(answered, 0);
}

TEST(SmallDecimalTest, OrdinarySizesNeverFallBack) {
  // Money up to a trillion yen with sen, rates of up to eight decimals: every operation of a
  // calculation answers in the fixed size, the quotient with its thirty extra decimals too.
  std::mt19937_64 rng(99);
  for (int i = 0; i < 20000; ++i) {
    // Amounts below 10^12 with two decimals and rates below 1 with up to eight decimals, so a
    // product has at most ten decimals.
    const double amount = static_cast<double>(rng() % 100000000000000ULL) / 100;
    const double rate = static_cast<double>(rng() % 100000000) / 1e8;
    const SmallDecimal a = *SmallDecimal::FromDouble(amount);
    const SmallDecimal r = *SmallDecimal::FromDouble(rate);
    const SmallDecimal months(static_cast<long long>(rng() % 12 + 1));
    const std::optional<SmallDecimal> product = a.Mul(r);
    ASSERT_TRUE(product.has_value()) << amount << " " << rate;
    ASSERT_TRUE(a.Add(r).has_value() && a.Sub(r).has_value());
    const std::optional<SmallDecimal> share =
        months.Divide(SmallDecimal(12), std::max(months.Scale(), 0) + 30);
    ASSERT_TRUE(share.has_value());
    // A whole-yen amount below 10^8 shared by months: 8 digits and 30 decimals fit.
    const SmallDecimal year(static_cast<long long>(rng() % 100000000));
    ASSERT_TRUE(year.Mul(months)->Divide(SmallDecimal(12), 30).has_value()) << year.ToString();
  }
}

TEST(SmallDecimalTest, RoundsAndConvertsAsDecimalDoes) {
  std::vector<std::string> texts = SampleTexts();
  // Halves and near-halves test ties: 2.45 to one decimal gives 2.4 toward zero and 2.5 both away
  // from zero and half away from zero.
  for (const char* half : {"0.5", "-0.5", "1.5", "2.45", "-2.45", "0.049999", "0.95", "-9.5"}) {
    texts.push_back(half);
  }
  int compared = 0;
  for (const std::string& text : texts) {
    const Decimal exact = Decimal::FromText(text);
    const std::optional<SmallDecimal> fast = SmallDecimal::FromDecimal(exact);
    if (!fast) continue;
    ++compared;
    for (DecimalRounding rounding : kRoundings) {
      // The decimals run from -1 past 38 so that rounding at and beyond the fixed size's digits is
      // compared as well.
      for (int decimals : {-1, 0, 1, 2, 5, 20, 37, 38, 40}) {
        ExpectSame(fast->Round(decimals, rounding), exact.Round(decimals, rounding),
                   text + " round " + std::to_string(decimals));
      }
    }
    ASSERT_EQ(fast->ToDouble(), exact.ToDouble()) << text;
    // ExactDouble may decline to answer; when it does answer it must equal Decimal's conversion.
    if (const std::optional<double> quick = fast->ExactDouble()) {
      ASSERT_EQ(*quick, exact.ToDouble()) << text;
    }
    ASSERT_EQ((-*fast).ToDecimal(), -exact) << text;
  }
  // More than 100 samples must fit, so the rounding and conversion checks cannot pass with nothing
  // compared.
  EXPECT_GT(compared, 100);
}

}  // namespace
