/*
 * Checks CJString's byte-wise handling of CP932 text: classing each byte, and cutting, padding and
 * trimming without splitting a double-byte character.
 */
#include <gtest/gtest.h>

#include "formlib/text/CJString.h"

namespace {

TEST(CJString, ClassifiesCp932Bytes) {
  CJString s("別a ｱ-");
  EXPECT_EQ(s.GetLength(), 6);
  // There is one kind per byte; indices 6 and 7 lie past the end and answer 8, as index 0 of the
  // empty string does.
  const int kinds[] = {1, 2, 4, 8, 4, 8, 8, 8};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.GetCharType(i), kinds[i]) << i;
  EXPECT_EQ(CJString("").GetCharType(0), 8);
}

TEST(CJString, MidNeverSplitsACharacter) {
  struct Case {
    const char* text;
    int start, count;
    const char* result;
    int countAfter;
  } cases[] = {
      {"別表", 0, 3, "別 ", 2},                        // the last byte would be a first byte
      {"別表", 1, 2, "", 0},                           // starts on a second byte
      {"別表", 0, 9, "別表", 4},                       // the rest of the text
      {"ab別", 1, 2, "b ", 1},   {"ab", 3, 1, "", 1},  // after the end: count unchanged
      {"ab", 0, 0, "", 0},
  };
  for (const Case& c : cases) {
    // Mid may change count: for 別表 from 0 with 3 it returns 別 and a blank, and sets count to 2,
    // the bytes of text it took.
    int count = c.count;
    EXPECT_EQ(CJString(c.text).Mid(c.start, count), c.result) << c.text << " " << c.start;
    EXPECT_EQ(count, c.countAfter) << c.text << " " << c.start;
  }
  EXPECT_EQ(CJString("a別").Mid(1), "別");
  EXPECT_EQ(CJString("a別").Mid(2), "");
}

TEST(CJString, AlignPadsToWidthAndCutsASplitCharacter) {
  struct Case {
    const char* text;
    int mode, width;
    const char* result;
  } cases[] = {
      {"別", 1, 5, "   別"}, {"別", 2, 5, "別   "}, {"ab", 4, 5, " ab  "},      {"ab", 8, 5, "ab"},
      {"ab", 3, 5, ""},      {"abc別", 1, 4, "ab"}, {"abcdef", 4, 3, "abcdef"},
  };
  // Mode 1 right-aligns and 2 left-aligns within width bytes, 4 centres with the odd blank on the
  // right, 8 returns the text unchanged and 3 returns nothing.
  for (const Case& c : cases) {
    EXPECT_EQ(CJString(c.text).Align(c.mode, c.width), c.result)
        << c.text << " mode " << c.mode << " width " << c.width;
  }
}

TEST(CJString, TrimBlankCountsTheLeadingBlanks) {
  int leading = -1;
  EXPECT_EQ(CJString("  別 a  ").TrimBlank(leading), "別 a");
  EXPECT_EQ(leading, 2);
  EXPECT_EQ(CJString("   ").TrimBlank(leading), "   ");
  EXPECT_EQ(leading, 0);
}

}  // namespace
