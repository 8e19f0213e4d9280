/*
 * Checks the definition-text helpers: splitting into tokens, reading clamped integers, and
 * classing $ condition words.
 */
#include <gtest/gtest.h>

#include <limits>

#include "formlib/text/DefinitionText.h"

namespace {

TEST(DefinitionText, SplitsAtRunsOfDelimitersWithoutTrimming) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitTokens("A=1,2", "=,\n"), (V{"A", "1", "2"}));
  // Leading, repeated and trailing delimiters give no empty tokens, while blanks inside a token
  // are kept.
  EXPECT_EQ(SplitTokens("==A,,=1=", "=,\n"), (V{"A", "1"}));
  EXPECT_EQ(SplitTokens(" A = 1 ", "=,\n"), (V{" A ", " 1 "}));
  EXPECT_EQ(SplitTokens("/PAGEINF  A", " \n"), (V{"/PAGEINF", "A"}));
  EXPECT_EQ(SplitTokens("=,=", "=,\n"), V{});
  EXPECT_EQ(SplitTokens("データ=1", "="), (V{"データ", "1"}));
}

TEST(DefinitionText, ReadsLeadingDigitsClamped) {
  EXPECT_EQ(ReadInt("12ab"), 12);
  EXPECT_EQ(ReadInt(" -7"), -7);
  EXPECT_EQ(ReadInt("x1"), 0);
  // Digits beyond the int range clamp to its limits instead of wrapping.
  EXPECT_EQ(ReadInt("99999999999999999999"), std::numeric_limits<int>::max());
  EXPECT_EQ(ReadInt("-99999999999"), std::numeric_limits<int>::min());
}

TEST(DefinitionText, TellsConditionWordsInTheirOrder) {
  EXPECT_EQ(ClassifyConditionWord("$IFX"), ConditionWord::kIf);
  // Words match by prefix ($IFX is kIf, $ENDMACRO is kEnd), yet $ENDIF, which also starts with
  // $END, answers kEndIf.
  EXPECT_EQ(ClassifyConditionWord("$ENDIF"), ConditionWord::kEndIf);
  EXPECT_EQ(ClassifyConditionWord("$ENDMACRO"), ConditionWord::kEnd);
  EXPECT_EQ(ClassifyConditionWord("$ORDER"), ConditionWord::kOr);
  EXPECT_EQ(ClassifyConditionWord("$MAC"), ConditionWord::kNone);
}

}  // namespace
