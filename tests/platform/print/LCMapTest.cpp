/*
 * Checks that LCMAP_HALFWIDTH turns full-width letters, digits, spaces, katakana and punctuation
 * into half-width forms, splitting off voiced marks. Kanji, hiragana, small katakana without a
 * half-width form and ASCII are unchanged, and flag 0 changes nothing.
 */
#include <gtest/gtest.h>

#include "platform/text/LCMap.h"

namespace {

TEST(LCMapString, HalfWidthFormsOfCp932) {
  const std::pair<const char*, const char*> cases[] = {
      {"ＡＢＣ１２３", "ABC123"}, {"　", " "},
      {"カタカナ", "ｶﾀｶﾅ"},       {"ガパヴ", "ｶﾞﾊﾟｳﾞ"},
      {"ー、。「」・", "ｰ､｡｢｣･"}, {"漢字ひらがな", "漢字ひらがな"},
      {"ヮヵ", "ヮヵ"},           {"abc", "abc"},
  };
  for (const auto& [text, half] : cases) {
    EXPECT_EQ(VellBpLCMapString(LCMAP_HALFWIDTH, text), half) << text;
  }
  EXPECT_EQ(VellBpLCMapString(0, "ＡＢ"), "ＡＢ");
}

}  // namespace
