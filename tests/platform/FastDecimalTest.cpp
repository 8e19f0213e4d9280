// FastDecimal leaves the fixed size where a result needs more digits and comes back into it;
// every step gives Decimal's digits.
#include "platform/number/FastDecimal.h"

#include <gtest/gtest.h>

#include "platform/number/Decimal.h"

namespace {

constexpr DecimalRounding kRoundings[] = {DecimalRounding::kTowardZero,
                                          DecimalRounding::kAwayFromZero,
                                          DecimalRounding::kHalfAwayFromZero};

TEST(FastDecimalTest, FallsBackToDecimalAndReturns) {
  // A chain that leaves the fixed size (products of 20 digits, quotients of 60 decimals,
  // divisors beyond 64 bits) and comes back into it: each step is Decimal's to the digit.
  const FastDecimal big = FastDecimal::FromText("12345678901234567890");
  const Decimal bigExact = Decimal::FromText("12345678901234567890");
  FastDecimal value = big * big;
  Decimal exact = bigExact * bigExact;
  EXPECT_EQ(value.Small(), nullptr);
  EXPECT_EQ(value.ToDecimal(), exact);
  value = value.Divide(big, 0);
  exact = exact.Divide(bigExact, 0);
  EXPECT_NE(value.Small(), nullptr);
  EXPECT_EQ(value.ToDecimal(), exact);
  const FastDecimal third = FastDecimal(1000).Divide(FastDecimal(3), 30);
  const Decimal thirdExact = Decimal(1000).Divide(Decimal(3), 30);
  const FastDecimal seventh = third.Divide(FastDecimal(7), 60);
  const Decimal seventhExact = thirdExact.Divide(Decimal(7), 60);
  EXPECT_EQ(seventh.Small(), nullptr);
  EXPECT_EQ(seventh.ToString(), seventhExact.ToString());
  for (DecimalRounding rounding : kRoundings) {
    EXPECT_EQ(seventh.Round(0, rounding).ToString(), seventhExact.Round(0, rounding).ToString());
  }
  EXPECT_EQ(seventh - third == FastDecimal(0), seventhExact - thirdExact == Decimal(0));
  EXPECT_EQ(seventh < third, seventhExact < thirdExact);
  EXPECT_EQ(seventh.ToDouble(), seventhExact.ToDouble());
  EXPECT_EQ((seventh + FastDecimal(1)).ToDecimal(), seventhExact + Decimal(1));
}

}  // namespace
