/*
 * Table-driven checks of CJVUty's integer formatting and byte-based string cutting, and of
 * NumberMulDiv, which multiplies by the first text before dividing by the second. The GetString
 * argument picks the rounding: 256 drops the fraction of 333.3 and 512 raises it to 334.
 */
#include <gtest/gtest.h>

#include "data/base/JVUty.h"
#include "data/base/NumberMulDiv.h"

namespace {

TEST(JVUty, IntToCString) {
  struct Case {
    int value, width, zeroPad, zeroAsNumber;
    const char* text;
  };
  // A zero with zeroAsNumber 0 gives empty text whatever the width. A width narrower than the
  // digits never truncates, as 12345 in 3 shows. A negative value keeps its sign ahead of the
  // padding zeros, all within the width of 4.
  const Case cases[] = {
      {0, 5, 1, 0, ""},  {0, 3, 1, 1, "000"},       {7, 3, 0, 1, "  7"},
      {7, 0, 1, 1, "7"}, {12345, 3, 1, 1, "12345"}, {-5, 4, 1, 1, "-005"},
  };
  CJVUty uty;
  for (const Case& c : cases) {
    EXPECT_EQ(uty.IntToCString(c.value, c.width, c.zeroPad, c.zeroAsNumber), c.text);
  }
}

TEST(JVUty, CutStringNeverSplitsACharacter) {
  struct Case {
    std::string text;
    int length;
    std::string left, right;
  };
  const Case cases[] = {
      {"ab建物", 3, "ab", "建物"},  // byte 3 is a second byte: the cut moves left
      {"ab建物", 4, "ab建", "物"}, {"ab建物", 10, "ab建物", ""}, {"ab建物", 6, "ab建物", ""},
      {"ab建物", 0, "", "ab建物"}, {"ｱｲｳ", 2, "ｱｲ", "ｳ"},  // half-width katakana are single bytes
  };
  CJVUty uty;
  for (const Case& c : cases) {
    // A third argument of 1 asks for the part before the cut and 0 for the rest, so each pair of
    // expectations splits the text with nothing lost. A length at or past the end leaves the rest
    // empty.
    EXPECT_EQ(uty.CutString(c.text, c.length, 1), c.left) << c.text << " " << c.length;
    EXPECT_EQ(uty.CutString(c.text, c.length, 0), c.right) << c.text << " " << c.length;
  }
}

TEST(NumberMulDiv, MultipliesBeforeDividing) {
  EXPECT_EQ(NumberMulDiv(1000, "1", "3").GetString(256), "333");
  EXPECT_EQ(NumberMulDiv(1000, "1", "3").GetString(512), "334");
  EXPECT_EQ(NumberMulDiv(150000, "2", "3").GetString(256), "100000");
  // Leading zeros in the texts are parsed as numbers, so 1000000 × 65.52 / 100 gives 655200.
  EXPECT_EQ(NumberMulDiv(1000000, "000065.52", "000100.00").GetString(256), "655200");
  // A zero divisor yields "0" rather than an error.
  EXPECT_EQ(NumberMulDiv(1000, "1", "0").GetString(256), "0");
}

}  // namespace
