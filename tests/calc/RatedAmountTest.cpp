/*
 * Checks that RatedAmount keeps a chain of integer ratio factors exact and rounds only once, at
 * the end. Each Chain is built fresh through make, then truncated, rounded up and rounded half-up
 * against whole-yen expectations. The truncating VellNumber modes must agree with Truncated(). A
 * second test compares the exact value, not a double image of it, with nearby amounts.
 */
#include "calc/RatedAmount.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/number/VellNumber.h"

namespace {

struct Chain {
  std::string name;
  std::function<RatedAmount()> make;
  double truncated, up, halfUp;
};

// Chains whose exact value is whole or half a unit, where doubles land beside it, and ones
// just beside a unit, where they must not be taken for it.
TEST(RatedAmount, RoundsTheExactValueOnce) {
  const std::vector<Chain> chains = {
      {"100,000 x (1 - 0.280 x 9 / 12)",
       [] { return RatedAmount(100000).Times(12000 - 280 * 9, 12000); }, 79000, 79000, 79000},
      {"then 0.720 a year", [] { return RatedAmount(100000).Times(9480, 12000).Times(720, 1000); },
       56880, 56880, 56880},
      {"a year up and down again is the amount",
       [] {
         // The third argument repeats the factor, so "none of a factor" with 0 leaves 7 unchanged.
         // Here the value is raised by the ratio three times and divided back three times, which
         // must return exactly 1.
         return RatedAmount(1).Times(1000000001, 1000000000, 3).Times(1000000000, 1000000001, 3);
       },
       1, 1, 1},
      {"half a unit",
       [] {
         // The round trip keeps 10.5 exactly half a unit: truncation gives 10, while rounding up
         // and half-up give 11.
         return RatedAmount(10.5).Times(1000000001, 1000000000, 3).Times(1000000000, 1000000001, 3);
       },
       10, 11, 11},
      {"a billionth above", [] { return RatedAmount(1).Times(1000000001, 1000000000); }, 1, 2, 1},
      {"a third", [] { return RatedAmount(1).Times(1, 3); }, 0, 1, 0},
      {"below zero", [] { return RatedAmount(-100000).Times(9480, 12000); }, -79000, -79000,
       -79000},
      {"no factors", [] { return RatedAmount(2.5); }, 2, 3, 3},
      {"none of a factor", [] { return RatedAmount(7).Times(3, 4, 0); }, 7, 7, 7},
  };
  for (const Chain& c : chains) {
    SCOPED_TRACE(c.name);
    const RatedAmount amount = c.make();
    EXPECT_EQ(amount.Truncated(), c.truncated);
    EXPECT_EQ(amount.Rounded(VN_FIXED_TRUNCATE), c.truncated);
    EXPECT_EQ(amount.Rounded(VN_TRUNCATE), c.truncated);
    EXPECT_EQ(amount.Rounded(VN_ROUND_UP), c.up);
    EXPECT_EQ(amount.Rounded(VN_HALF_UP), c.halfUp);
  }
}

TEST(RatedAmount, ComparesTheExactValue) {
  const RatedAmount amount = RatedAmount(100000).Times(9480, 12000);
  EXPECT_EQ(amount.Compare(79000), 0);
  // Compare gives 1 when the amount is above the argument and -1 when it is below.
  EXPECT_EQ(amount.Compare(78999.5), 1);
  EXPECT_EQ(amount.Compare(79000.5), -1);
  // One third times three compares equal to 1 only because the fraction is kept exact.
  const RatedAmount third = RatedAmount(1).Times(1, 3).Times(3, 1);
  EXPECT_EQ(third.Compare(1), 0);
}

}  // namespace
