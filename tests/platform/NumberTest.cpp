/*
 * Checks three decimal number types, CVellNumber, CVellBCD_EX and BCD, through the text GetString
 * makes from them under various flags, digit counts and decimal counts. Values built from doubles
 * are expected to hold the decimal the double prints as, so sums and products compare exactly.
 * Division keeps a fixed count of truncated decimals, and division by zero gives zero. CVellBCD_EX
 * takes the rounding of later assignments from Init, and a table covers BCD's number-field flags.
 * Texts that are not a whole number read as zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/number/BCD.h"
#include "platform/number/VellBCD_EX.h"
#include "platform/number/VellNumber.h"

namespace {

// Each row formats one value with GetString(flag, -1, decimals), where decimals -1 leaves the
// count to the value. The rows expect 256 and unknown flags to cut toward zero, 512 to move any
// fraction away from zero, and 1024 and 3 to take a half away from zero. They expect 8 alone to
// print the value's own digits without padding, and 64 to group thousands.
TEST(VellNumberTest, GetStringFlagTable) {
  const struct {
    double value;
    int flag;
    int decimals;
    const char* expected;
  } cases[] = {
      // .5 in every direction
      {2.5, 256, -1, "2"},
      {2.5, 512, -1, "3"},
      {2.5, 1024, -1, "3"},
      {2.5, 1, -1, "2"},
      {2.5, 3, -1, "3"},
      {2.5, 264, -1, "2"},
      {2.5, 8, -1, "2.5"},
      {2.5, 64, -1, "2"},
      // negative values: the magnitude is rounded
      {-2.5, 256, -1, "-2"},
      {-2.5, 512, -1, "-3"},
      {-2.5, 1024, -1, "-3"},
      {-2.5, 1, -1, "-2"},
      {-2.5, 3, -1, "-3"},
      {-2.5, 264, -1, "-2"},
      {-2.5, 8, -1, "-2.5"},
      {-1234.5, 64, -1, "-1,234"},
      {-0.4, 256, -1, "0"},
      {-0.4, 1024, -1, "0"},
      {-0.4, 512, -1, "-1"},
      {-0.0001, 1024, 2, "0.00"},
      // below and at the half, whole values
      {2.4, 1024, -1, "2"},
      {2.4, 3, -1, "2"},
      {2.4, 512, -1, "3"},
      {2.0, 512, -1, "2"},
      {2.0, 1024, -1, "2"},
      // large values keep every integer digit
      {123456789012345.5, 1024, -1, "123456789012346"},
      {123456789012345.5, 3, -1, "123456789012346"},
      {123456789012345.5, 256, -1, "123456789012345"},
      {123456789012345.5, 512, -1, "123456789012346"},
      {123456789012345.5, 264, -1, "123456789012345"},
      {123456789012345.5, 8, -1, "123456789012345.5"},
      {123456789012345.5, 64, -1, "123,456,789,012,345"},
      {999999999999999.0, 64, -1, "999,999,999,999,999"},
      {1234567.89, 64, -1, "1,234,567"},
      {1234567.89, 64 | 1024, 1, "1,234,567.9"},
      {123.0, 64, -1, "123"},
      // decimals given
      {66.66666666, 256, 4, "66.6666"},
      {66.66666666, 1024, 4, "66.6667"},
      {66.66666666, 512, 2, "66.67"},
      {2.5, 256, 3, "2.500"},
      {2.5, 264, 3, "2.5"},
      {0.06552, 1024, 3, "0.066"},
      // plain text alone neither rounds nor pads
      {0.06552, 8, -1, "0.06552"},
      {0.06552, 8, 2, "0.06552"},
      {100.0, 8, -1, "100"},
      {-3.0, 8, -1, "-3"},
      // unknown flags truncate
      {2.9, 0, -1, "2"},
      {2.9, 2, -1, "2"},
      {-2.9, 4096, -1, "-2"},
  };
  // The streamed value, flag and decimals name the failing row, since the two strings alone would
  // not show which case broke.
  for (const auto& c : cases) {
    EXPECT_EQ(CVellNumber(c.value).GetString(c.flag, -1, c.decimals), c.expected)
        << c.value << " flag " << c.flag << " decimals " << c.decimals;
  }
}

TEST(VellNumberTest, IntegerDigitsCutNothing) {
  // The 3 passed here is below the nine integer digits, yet the whole integer part is still
  // printed.
  EXPECT_EQ(CVellNumber(123456789.0).GetString(1024, 3, 0), "123456789");
}

TEST(VellNumberTest, SetDigitsGivesThePositionForMinusOne) {
  CVellNumber rate(0.0655);
  // After SetDigits, a GetString call with no decimals argument uses three decimals: 0.0655 rounds
  // to 0.066 with 1024 and is cut to 0.065 with 256. An explicit 0 overrides this, and flag 8
  // still prints every stored digit.
  rate.SetDigits(1, 3);
  EXPECT_EQ(rate.GetString(1024), "0.066");
  EXPECT_EQ(rate.GetString(256), "0.065");
  EXPECT_EQ(rate.GetString(1024, -1, 0), "0");
  EXPECT_EQ(rate.GetString(8), "0.0655");
  // Results start with no digit settings.
  EXPECT_EQ((rate * CVellNumber(10)).GetString(256), "0");
}

TEST(VellNumberTest, ValuesFromDoublesAreExact) {
  // These expectations hold only if each double enters as the decimal it prints as, 0.06552 and
  // not its nearest binary fraction, so the product has no stray digits beyond 65520.
  CVellNumber product = CVellNumber(1000000.0) * CVellNumber(0.06552);
  EXPECT_EQ(product.GetString(256), "65520");
  EXPECT_EQ(product, CVellNumber(65520));
  EXPECT_EQ(CVellNumber(0.1) + CVellNumber(0.2), CVellNumber(0.3));
  EXPECT_EQ((CVellNumber(100) * CVellNumber(0.07)).GetString(8), "7");
  EXPECT_EQ((CVellNumber(1.1) * CVellNumber(1.1)).GetString(8), "1.21");
  // The exact difference 0.2 converts back to the same double as the literal 0.2, although 0.3 -
  // 0.1 computed in doubles does not.
  EXPECT_EQ((CVellNumber(0.3) - CVellNumber(0.1)).GetDouble(), 0.2);
  EXPECT_EQ(CVellNumber(123456789012345.67).GetDouble(), 123456789012345.67);
}

TEST(VellNumberTest, DivisionKeepsThirtyDecimalsTruncated) {
  // 1000 / 3 keeps thirty truncated decimals: 256 prints only the integer 333, while 8 prints all
  // thirty 3s.
  EXPECT_EQ((CVellNumber(1000) * CVellNumber(1) / CVellNumber(3)).GetString(256), "333");
  EXPECT_EQ((CVellNumber(1000) * CVellNumber(1) / CVellNumber(3)).GetString(8),
            "333.333333333333333333333333333333");
  // 300000 / 3 is exactly 100000, so multiplying before dividing leaves no remainder to cut.
  EXPECT_EQ(CVellNumber(150000) * CVellNumber(2) / CVellNumber(3), CVellNumber(100000));
  // Thirty stored 6s rounded by 1024 to 29 decimals end in a 7.
  EXPECT_EQ((CVellNumber(2) / CVellNumber(3)).GetString(1024, -1, 29),
            "0.66666666666666666666666666667");
  // The operand with more decimals sets the precision: 0.5 / 3 keeps 31 decimals.
  EXPECT_EQ((CVellNumber(0.5) / CVellNumber(3)).GetString(8), "0.1666666666666666666666666666666");
  // -7 / 2 ends after one decimal, so no trailing zeros are printed up to thirty.
  EXPECT_EQ((CVellNumber(-7) / CVellNumber(2)).GetString(8), "-3.5");
  // A zero divisor, integer or double and under either sign, yields zero instead of failing.
  EXPECT_EQ(CVellNumber(5) / CVellNumber(0), CVellNumber(0));
  EXPECT_EQ((CVellNumber(-5) / CVellNumber(0.0)).GetString(256), "0");
}

// Leading zeros, surrounding spaces and a plus sign are accepted. A comma, a second point, an
// inner space, letters or an empty text make the whole value zero, both from const char* and from
// std::string.
TEST(VellNumberTest, TextsThatAreNoNumberReadAsZero) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"000100.00", "100"}, {"  -12.5 ", "-12.5"}, {"+3", "3"},   {"abc", "0"}, {"", "0"},
      {"1,000", "0"},       {"1.2.3", "0"},        {"12 3", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CVellNumber(c.text).GetString(8), c.expected) << c.text;
    EXPECT_EQ(CVellNumber(std::string(c.text)).GetString(8), c.expected) << c.text;
  }
  // A null pointer also reads as zero.
  EXPECT_EQ(CVellNumber(static_cast<const char*>(nullptr)).GetString(8), "0");
}

TEST(VellNumberTest, ComparesByValue) {
  EXPECT_LT(CVellNumber(-0.5), CVellNumber(0));
  EXPECT_GT(CVellNumber("10.01"), CVellNumber(10));
  EXPECT_LE(CVellNumber("10.00"), CVellNumber(10));
  EXPECT_GE(CVellNumber("10.00"), CVellNumber(10));
  // The two values differ only in the eighth decimal, and the comparison still sees it.
  EXPECT_NE(CVellNumber(0.1), CVellNumber(0.10000001));
}

// An expense split over three headings by ratio: two parts truncated, the third the rest.
TEST(VellBCDExTest, SplitPartsSumExactly) {
  const double total = 1000001.0;
  const double ratios[] = {0.3333, 0.4444};
  CVellBCD_EX amount;
  amount.Init(256, 12, 12, 0);
  amount = total;
  CVellBCD_EX parts[3];
  CVellBCD_EX assigned;
  assigned.Init(256, 12, 12, 0);
  assigned = 0.0;
  for (int i = 0; i < 2; ++i) {
    parts[i].Init(256, 12, 12, 0);
    // Init(256, 12, 12, 0) cuts each assigned value to a whole number: 1000001 * 0.3333 =
    // 333300.3333 becomes 333300, and 1000001 * 0.4444 = 444400.4444 becomes 444400.
    parts[i] = (CVellNumber(total) * CVellNumber(ratios[i])).GetDouble();
    assigned += parts[i];
  }
  // The last part takes the rest, 1000001 - 777700 = 222301, so the three parts add up to the
  // amount with nothing lost to the cuts.
  parts[2] = amount - assigned;
  EXPECT_EQ(parts[0].GetString(264), "333300");
  EXPECT_EQ(parts[1].GetString(264), "444400");
  EXPECT_EQ(parts[2].GetString(264), "222301");
  EXPECT_EQ(parts[0] + parts[1] + parts[2], amount);
  EXPECT_EQ(amount.GetString(264, 13, 0, 0, 0), "1000001");
  // The whole amount 1000001 is exact in a double, so GetDouble gives back the original total.
  EXPECT_EQ(amount.GetDouble(), total);
}

TEST(VellBCDExTest, InitSetsTheRoundingOfAssignments) {
  const struct {
    int flag;
    int decimals;
    double value;
    const char* expected;
  } cases[] = {
      {256, 0, 33333.9, "33333"}, {1024, 0, 33333.5, "33334"}, {512, 0, 33333.1, "33334"},
      {256, 2, 1.239, "1.23"},    {1024, 2, -1.235, "-1.24"},  {0, 0, 7.9, "7"},
  };
  // The rows expect Init's first argument to choose how an assigned double is rounded and its last
  // argument to set how many decimals are kept. 256 and 0 cut, 512 raises 33333.1 to 33334, and
  // 1024 takes -1.235 to -1.24.
  for (const auto& c : cases) {
    CVellBCD_EX x;
    x.Init(c.flag, 25, 25, c.decimals);
    x = c.value;
    EXPECT_EQ(x.GetString(8), c.expected) << c.value << " flag " << c.flag;
  }
  CVellBCD_EX exact = 1.239;  // no Init: kept exactly
  EXPECT_EQ(exact.GetString(8), "1.239");
  // Rounding then happens only when GetString asks for it: 264 prints 1, and 256 with two decimals
  // prints 1.23.
  EXPECT_EQ(exact.GetString(264), "1");
  EXPECT_EQ(exact.GetString(256, -1, 2), "1.23");
}

TEST(VellBCDExTest, ComparesByValue) {
  CVellBCD_EX a = 1.5;
  CVellBCD_EX b = 2.0;
  EXPECT_TRUE(a < b && a <= b && b > a && b >= a && a != b);
  // Comparisons against plain doubles also work on the results of + and -.
  EXPECT_TRUE(a + a == 3.0);
  EXPECT_TRUE(a - b < 0.0);
  EXPECT_FALSE(a == b);
}

TEST(BCDTest, PlainTextOfAssignedValues) {
  BCD x;
  // A default-constructed BCD prints as 0.
  EXPECT_EQ(x.GetString(8, -1, -1, -1, 0), "0");
  x = 12.5;
  EXPECT_EQ(x.GetString(8, -1, -1, -1, 0), "12.5");
  // 12.5 rounds its half up to 13 with 1024; 256 with two decimals pads it to 12.50.
  EXPECT_EQ(x.GetString(1024), "13");
  EXPECT_EQ(x.GetString(256, -1, 2), "12.50");
  x = 100;
  EXPECT_EQ(x.GetString(8, -1, -1, -1, 0), "100");
  x = "-3";
  EXPECT_EQ(x.GetString(8, -1, -1, -1, 0), "-3");
  x = std::string("000100.00");
  EXPECT_EQ(x.GetString(8, -1, -1, -1, 0), "100");
  // Assigning a text that is not a number replaces the previous 100 with zero.
  x = "twelve";
  EXPECT_EQ(x.GetString(8, -1, -1, -1, 0), "0");
  EXPECT_EQ(BCD(0.07).GetDouble(), 0.07);
}

// The number field's digit texts: with 16 the magnitude, 1 cuts at the decimals, 2 fills with
// zeros up to the digits, 4 shows every decimal, 64 groups; without 16 the old meanings.
TEST(BCDTest, NumberFieldFlags) {
  const struct {
    const char* value;
    int flag, digits, decimals;
    const char* text;
  } cases[] = {
      {"1.5", 3, -1, 0, "2"},  // half away from zero, sign kept
      {"-1.5", 3, -1, 0, "-2"},
      {"1.5", 19, 3, 0, "001"},  // cut, zero-filled, no sign
      {"-1.5", 19, 3, 0, "001"},
      {"-12", 19, 5, 0, "00012"},
      {"-12", 17, 5, 0, "12"},
      {"2.5", 17, 5, 0, "2"},         // cut, never rounded up
      {"-2.75", 17, 5, 1, "2.7"},     // without 4 the value's own decimals
      {"1.5", 21, 7, 3, "1.500"},     // 4: every decimal
      {"1.5", 23, 7, 3, "0001.500"},  // digits count integer and decimal digits
      {"1234567.5", 85, 13, 2, "1,234,567.50"},
      {"-1234567.5", 81, 13, 0, "1,234,567"},
      {"0.5", 17, 3, 0, "0"},
  };
  for (const auto& c : cases) {
    // For example, "1.5" with 23 (16|4|2|1) and seven digits is cut at three decimals and shown as
    // 1.500. That makes four digits, and three zeros are added in front: 0001.500. With 85
    // (64|16|4|1), 1234567.5 at two decimals becomes 1,234,567.50.
    EXPECT_EQ(BCD(c.value).GetString(c.flag, -1, c.digits, c.decimals, 0), c.text)
        << c.value << " with " << c.flag;
  }
}

}  // namespace
