#include <gtest/gtest.h>

#include "calc/Rounding.h"

#include <bit>
#include <cstdint>

namespace {

TEST(Rounding, RoundAmountByFlag) {
  // The amount's own text is rounded: a product formed in double is taken as it stands.
  EXPECT_EQ(RoundAmount(65519.99999999999, 256), 65519.0);
  EXPECT_EQ(RoundAmount(-333.5, 1024), -334.0);
  EXPECT_EQ(RoundAmount(333.5, 1), 333.0);
  EXPECT_EQ(RoundAmount(333.5, 1024), 334.0);
  EXPECT_EQ(RoundAmount(333.1, 512), 334.0);
  EXPECT_EQ(ReadNumberText("000100.00"), 100.0);
}

TEST(Rounding, SplitExpenseAddsUpExactly) {
  constexpr const char* H = "000100.00";
  constexpr const char* Z = "000000.00";
  struct Case {
    double amount;
    const char* texts[6];
    double parts[3];
  };
  const Case cases[] = {
      {1000,
       {"000100.00", "000100.00", "000000.00", "000100.00", "000000.00", "000100.00"},
       {1000, 0, 0}},
      // Equal thirds: the remainder goes to the first heading on a tie.
      {1000, {"33.33", "100", "33.33", "100", "33.34", "100"}, {334, 333, 333}},
      // Different denominators: halves, thirds and sixths.
      {1000, {"1", "2", "1", "3", "1", "6"}, {501, 333, 166}},
      // The remainder goes to the largest part.
      {999, {"10", "100", "60", "100", "30", "100"}, {99, 601, 299}},
      // Shares over one, or under it: nothing is split.
      {1000, {"50", "100", "30", "100", "30", "100"}, {0, 0, 0}},
      {1000, {"1", "2", "1", "3", "1", "7"}, {0, 0, 0}},
      // A denominator of 0 counts as one hundredth; long texts do not overflow the sum test.
      {1200, {"0.01", "0", "0", "0", "0", "0"}, {1200, 0, 0}},
      {1200, {"0.5", "0", "0.25", "1", "0.25", "0"}, {0, 0, 0}},
      {7,
       {"333333.33", "999999.99", "333333.33", "999999.99", "333333.33", "999999.99"},
       {3, 2, 2}},
      // Most assets give the whole amount to one heading. Those splits, and the amounts and
      // texts next to them, read as the exact split reads them, signed zeros included.
      {5000, {H, H, Z, H, Z, H}, {5000, 0, 0}},
      {5000, {Z, H, H, H, Z, H}, {0, 5000, 0}},
      {5000, {Z, H, Z, H, H, H}, {0, 0, 5000}},
      {-5000, {H, H, Z, H, Z, H}, {-5000, 0, 0}},
      {0.0, {H, H, Z, H, Z, H}, {0, 0, 0}},
      {-0.0, {H, H, Z, H, Z, H}, {0, 0, 0}},
      {1234.5, {H, H, Z, H, Z, H}, {1234, 0, 0}},
      {999999999999999.0, {H, H, Z, H, Z, H}, {999999999999999.0, 0, 0}},
      {5000, {H, H, H, H, Z, H}, {0, 0, 0}},
      {5000, {"100", "100", "0", "0", "0", "0"}, {5000, 0, 0}},
      {5000, {"0.01", "", "", "", "", ""}, {5000, 0, 0}},
      {5000, {"100.", "100", "0", "100", "0", "100"}, {5000, 0, 0}},
      {5000, {"0.99999", "1", "0", "1", "0", "1"}, {5000, 0, 0}},
      {5000, {"99.999", "100", "0.001", "100", "0", "100"}, {0, 0, 0}},
      {5000, {"1e2", "100", "0", "100", "0", "100"}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    double parts[3];
    SplitExpense(c.amount, c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4], c.texts[5],
                 &parts[0], &parts[1], &parts[2]);
    SCOPED_TRACE(testing::Message() << c.amount << " " << c.texts[0] << " " << c.texts[2]);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(std::bit_cast<uint64_t>(parts[i]), std::bit_cast<uint64_t>(c.parts[i])) << i;
    }
  }
}

}  // namespace
