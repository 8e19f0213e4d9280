/*
 * Checks CPCStringScale, fetched and initialised in each SetUp. The tests cover string widths by
 * face and size, fitting the longest prefix under a width, counting and cutting by characters
 * rather than bytes, and the character classes the fitting relies on. A prefix-by-prefix loop
 * serves as the reference that the tool's own fitting must agree with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "formlib/text/CPCStringScale.h"

namespace {

class StringScaleTest : public testing::Test {
 protected:
  void SetUp() override {
    scale_ = CPCStringScale::GetInstance();
    // Initialize has to answer 1 before any measuring.
    ASSERT_EQ(scale_->Initialize("PDF", "FILE:"), 1);
  }
  CPCStringScale* scale_ = nullptr;
};

TEST_F(StringScaleTest, MeasuresWithTheFontsThatDraw) {
  struct Case {
    const char* face;
    int size;
    const char* text;
    int width;
  } cases[] = {
      {"ＭＳ 明朝", 350, "ABC", 525},   {"ＭＳ 明朝", 350, "別表", 700},
      {"ＭＳ Ｐ明朝", 350, "ABC", 757}, {"ＭＳ Ｐゴシック", 350, "ABC", 708},
      {"@ＭＳ 明朝", 350, "別表", 700}, {"ＭＳ 明朝", 351, "A", 176},  // 175.5 rounds up
      {"ＭＳ 明朝", 351, "AAA", 527},  // summed before rounding: 526.5
  };
  for (const Case& c : cases) {
    scale_->SetFont(c.face, c.size, 128);
    EXPECT_EQ(scale_->GetStringWidth(c.text), c.width) << c.face << " " << c.text;
  }
}

TEST_F(StringScaleTest, FitsTheLongestPrefixBelowTheWidth) {
  scale_->SetFont("ＭＳ 明朝", 350, 128);
  std::string fitted = "x";
  // At size 350 ABCD measures 700 and does not fit under 600; ABC at 525 does, so it is both
  // returned and placed in fitted.
  EXPECT_EQ(scale_->GetStringWidth("ABCD", 600, fitted), 525);
  EXPECT_EQ(fitted, "ABC");
  // A width of 0 fits nothing and clears fitted.
  EXPECT_EQ(scale_->GetStringWidth("ABCD", 0, fitted), 0);
  EXPECT_EQ(fitted, "");
}

// The fitting loop as the measuring rules state it, prefix by prefix.
int DirectFit(CPCStringScale& s, const std::string& text, int maxWidth, std::string& fitted) {
  fitted.clear();
  // Tries prefixes by characters, from the whole text down to none; the first that fits is the
  // longest.
  for (int n = s.GetMojisuCount(text); n >= 0; --n) {
    std::string prefix = s._CutString(text, n);
    int width = s.GetStringWidth(prefix);
    std::string half, full;
    s._GetDivideHalfCharString(prefix.c_str(), half, full);
    int cell;
    // The cell depends on the prefix's full-width part. When it is all kanji or hiragana, the cell
    // is the wider of an ideographic space and the size. Otherwise it is a blank's width, or half
    // the size when the blank is narrower than the size and the size is under 360.
    if (s._CheckCharHiraKanji(full)) {
      cell = std::max(s.GetCharWidthA("　"), s.GetSize());
    } else {
      cell = s.GetCharWidthA(" ");
      if (cell < s.GetSize() && s.GetSize() < 360) cell = s.GetSize() / 2;
    }
    // Both limits are strict: the measured width and n cells must each stay below maxWidth.
    if (maxWidth > width && maxWidth > n * cell) {
      fitted = prefix;
      return width;
    }
  }
  return 0;
}

TEST_F(StringScaleTest, LinearFittingAgreesWithThePrefixLoop) {
  const char* texts[] = {"減価償却資産の明細ABC",
                         "ｶﾀｶﾅ漢字",
                         "カタカナ漢字ABC",
                         "ABC漢字ｶﾅ",
                         "ＡＢＣ１２３",
                         "漢ー字",
                         "ひらがな",
                         "12,345,678円",
                         ""};
  for (const char* face : {"ＭＳ 明朝", "ＭＳ Ｐゴシック"}) {
    // Sizes 359 and 360 sit on either side of the under-360 rule for the blank's cell.
    for (int size : {250, 359, 360, 500}) {
      scale_->SetFont(face, size, 0);
      for (const char* text : texts) {
        for (int max : {1, 180, 400, 1000, 2500, 5000, 20000}) {
          std::string direct, linear;
          int want = DirectFit(*scale_, text, max, direct);
          EXPECT_EQ(scale_->GetStringWidth(text, max, linear), want)
              << face << " " << size << " " << text << " " << max;
          EXPECT_EQ(linear, direct) << face << " " << size << " " << text << " " << max;
        }
      }
    }
  }
}

TEST_F(StringScaleTest, CountsAndCutsByCharacters) {
  const std::string text = "別表十ab";
  EXPECT_EQ(scale_->GetMojisuCount(text), 5);
  EXPECT_EQ(scale_->_CutString(text, 2), "別表");
  EXPECT_EQ(scale_->_CutString(text, 4), "別表十a");
  EXPECT_EQ(scale_->_CutString(text, 9), text);
  std::string rest;
  EXPECT_EQ(scale_->LeftCutByMojisu(text, 4, rest), 1);
  EXPECT_EQ(rest, "b");
  // Only the leading characters go, not a later repetition of them.
  EXPECT_EQ(scale_->LeftCutByMojisu("abab", 2, rest), 1);
  EXPECT_EQ(rest, "ab");
}

TEST_F(StringScaleTest, ClassesCharactersNotBytes) {
  std::string half, full;
  scale_->_GetDivideHalfCharString("A別ｱ1", half, full);
  EXPECT_EQ(half, "A1");
  EXPECT_EQ(full, "別ｱ");
  // The answer depends on order as well as content: 漢ｶ answers 1 but ｶ漢 answers 0, and the empty
  // text answers 0.
  const std::pair<const char*, int> kanji[] = {
      {"", 0},    {"漢字", 1}, {"ひら", 1}, {"カナ", 0}, {"漢カ", 0},
      {"漢ｶ", 1}, {"ＡＢ", 0}, {"漢ー", 0}, {"ｶ漢", 0},
  };
  for (const auto& [text, answer] : kanji) {
    EXPECT_EQ(scale_->_CheckCharHiraKanji(text), answer) << text;
  }
}

TEST_F(StringScaleTest, SetFontDoesNoWorkOnARepeat) {
  scale_->SetFont("ＭＳ 明朝", 360, 0);
  EXPECT_EQ(scale_->GetFontCharSet(), 128);
  scale_->SetFont("ＭＳ 明朝", 359, 0);
  EXPECT_EQ(scale_->GetFontCharSet(), 0);
  const int before = scale_->GetSelectionCount();
  // The two names differ only in case, so the second call counts as a repeat and adds no
  // selection.
  scale_->SetFont("MS Mincho", 500, 1);
  scale_->SetFont("ms mincho", 500, 1);
  EXPECT_EQ(scale_->GetSelectionCount(), before + 1);
}

}  // namespace
