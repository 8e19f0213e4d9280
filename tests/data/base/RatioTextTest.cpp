/*
 * TruncatedRatioText cuts a percentage to the decimals that fit in the given width, never rounding
 * up. Whole numbers show no point, and a cut that would end on the point drops it, so 12.5 in 3
 * gives "12".
 */
#include <gtest/gtest.h>

#include "data/base/RatioText.h"

namespace {

TEST(RatioText, TruncatesToTheDecimalsThatFit) {
  struct Case {
    CVellNumber percent;
    int width;
    const char* text;
  };
  // Built by division so it carries more digits than any width here can show.
  const CVellNumber twoThirds = CVellNumber(2) / CVellNumber(3) * CVellNumber(100);
  const Case cases[] = {
      {twoThirds, 3, "66"},
      {twoThirds, 7, "66.6666"},
      {CVellNumber("1.5625"), 3, "1.5"},
      {CVellNumber("12.5"), 3, "12"},
      {CVellNumber(100), 3, "100"},
      {CVellNumber(100), 7, "100"},
      {CVellNumber(5), 3, "5"},
      {CVellNumber("0.3339"), 3, "0.3"},
      {CVellNumber(0), 3, "0"},
      {CVellNumber("99.999999"), 7, "99.9999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncatedRatioText(c.percent, c.width), c.text)
        << c.percent.GetString(VN_PLAIN) << " in " << c.width;
  }
}

}  // namespace
