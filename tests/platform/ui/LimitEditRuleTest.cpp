/*
 * Checks LimitEditChange, which takes the text before and after an edit, a CP932 byte limit and an
 * edit kind, and returns the text to keep or nullopt when it refuses the edit. It also reports
 * through its flag whether the byte limit, rather than the kind, was the cause. A table covers
 * typing, pasting and the three kinds, and a typing loop checks that a double-byte character is
 * never split.
 */
#include "platform/ui/LimitEditRule.h"

#include <gtest/gtest.h>

#include "platform/text/Cp932.h"
#include "platform/ui/ControlModel.h"

namespace {

struct Case {
  const char* name;
  std::string before;
  std::string after;
  int limit;
  int kind;
  std::optional<std::string> kept;
  bool limitReached = false;  // the byte limit, not the kind, cut or refused the insert
};

TEST(LimitEditRule, TypingAndPastingAreHeldToTheLimitAndTheKind) {
  // At 46 bytes and a limit of 52, a paste has 6 bytes left, so exactly three double-byte
  // characters, 平成二, fit.
  const std::string name25 =
      "株式会社ベルモ商事東京本店営業第一部門管理課係";  // 23 chars, 46 bytes
  ASSERT_EQ(Cp932Length(name25), 46);
  const Case cases[] = {
      {"typing within the limit", "ab", "abc", 4, kEditAnyText, "abc"},
      {"typing past the limit is refused", "abcd", "abcde", 4, kEditAnyText, std::nullopt, true},
      {"a double-byte char that would end past the limit is refused", "abc", "abc平", 4,
       kEditAnyText, std::nullopt, true},
      {"a paste is cut at the last whole character that fits", name25, name25 + "平成二十五年", 52,
       kEditAnyText, name25 + "平成二", true},
      {"a paste between texts is cut, the rest kept", "ab", "a平成平成b", 7, kEditAnyText, "a平成b",
       true},
      {"a half-width char fills the last byte", name25 + "平成", name25 + "平成a", 51, kEditAnyText,
       name25 + "平成a"},
      {"deleting is always taken", "abcdef", "abef", 4, kEditAnyText, "abef"},
      {"digits only takes digits", "1", "12", 2, kEditDigits, "12"},
      {"digits only refuses a letter", "1", "1a", 2, kEditDigits, std::nullopt},
      {"digits only refuses a paste holding anything else", "", "1-2", 0, kEditDigits,
       std::nullopt},
      {"a date edit takes two typed digits at most", "12", "123", 2, kEditDigits, std::nullopt,
       true},
      {"codes take letters, digits and -", "A", "A-9z", 10, kEditCode, "A-9z"},
      {"codes refuse full-width text", "A", "A平", 10, kEditCode, std::nullopt},
      {"no limit takes anything", "", "平成平成平成", 0, kEditAnyText, "平成平成平成"},
  };
  for (const Case& c : cases) {
    // The flag starts at the opposite of the expected value, so the check passes only if
    // LimitEditChange actually writes it.
    bool limitReached = !c.limitReached;
    EXPECT_EQ(LimitEditChange(c.before, c.after, c.limit, c.kind, &limitReached), c.kept) << c.name;
    EXPECT_EQ(limitReached, c.limitReached) << c.name;
  }
}

TEST(LimitEditRule, ALimitOf52NeverSplitsADoubleByteCharacter) {
  std::string text;
  for (int typed = 0; typed < 40; ++typed) {
    // Every third character is single-byte, so the length turns odd at times, and at 51 bytes the
    // next double-byte character would end at 53.
    const std::string next = text + (typed % 3 == 0 ? "a" : "漢");
    if (const auto kept = LimitEditChange(text, next, 52, kEditAnyText)) text = *kept;
    EXPECT_LE(Cp932Length(text), 52);
    EXPECT_EQ(Cp932Cut(text, 52), text);
  }
  std::string odd = "a";
  // Cutting this at 52 keeps "a" and 25 double-byte characters, 51 bytes, because the 26th would
  // end at byte 53.
  for (int i = 0; i < 26; ++i) odd += "漢";  // 53 bytes when whole
  const auto kept = LimitEditChange("", odd, 52, kEditAnyText);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(Cp932Length(*kept), 51);
  EXPECT_EQ(*kept, Cp932Cut(odd, 52));
}

}  // namespace
