/*
 * Checks how ScanNumberText splits a number text. It yields the sign, the body without surrounding
 * spaces or sign, the count of digits after the point, and the digits as one 64-bit integer when
 * they fit. The fit goes by the count of significant digits, nineteen at most, with leading zeros
 * not counted.
 */
#include "platform/number/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

TEST(NumberTextTest, SplitsSignDigitsAndDecimals) {
  // An empty optional marks digits that do not fit. A twenty-digit text is refused even when its
  // value would fit in uint64_t.
  constexpr std::optional<uint64_t> kTooLong;
  const struct {
    const char* text;
    bool negative;
    const char* body;
    int decimals;
    std::optional<uint64_t> digits;
  } cases[] = {
      {"000100.00", false, "000100.00", 2, 10000},
      {" -12.50\t", true, "12.50", 2, 1250},
      {"+.5", false, ".5", 1, 5},
      {"3.", false, "3.", 0, 3},
      {"-0.000", true, "0.000", 3, 0},
      // Leading zeros are no significant digits; nineteen digits fit, twenty do not.
      {"0009999999999999999999", false, "0009999999999999999999", 0, 9999999999999999999u},
      {"18446744073709551615", false, "18446744073709551615", 0, kTooLong},
      {"1.0000000000000000000", false, "1.0000000000000000000", 19, kTooLong},
      {"0.0000000000000000000000001", false, "0.0000000000000000000000001", 25, 1},
  };
  // Zeros right after the point are not significant: the last row keeps 25 decimals but its digits
  // are just 1.
  for (const auto& c : cases) {
    const std::optional<NumberText> number = ScanNumberText(c.text);
    ASSERT_TRUE(number.has_value()) << c.text;
    EXPECT_EQ(number->negative, c.negative) << c.text;
    EXPECT_EQ(number->body, c.body) << c.text;
    EXPECT_EQ(number->decimals, c.decimals) << c.text;
    EXPECT_EQ(number->digits, c.digits) << c.text;
  }
}

}  // namespace
