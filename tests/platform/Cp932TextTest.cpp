#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "platform/text/Utf8.h"

namespace {

std::string Utf8Of(char32_t c) {
  std::string s;
  Utf8Append(s, c);
  return s;
}

// Characters that plain Shift_JIS lacks or maps elsewhere; CP932 must hold all of them.
TEST(Cp932Text, RoundTripsTheCp932OnlyCharacters) {
  struct Case {
    const char* utf8;
    const char* cp932;
  } cases[] = {
      {"㎡", "\x87\x75"}, {"～", "\x81\x60"}, {"①", "\x87\x40"},
      {"髙", "\xFB\xFC"}, {"，", "\x81\x43"}, {"平成", "\x95\xBD\x90\xAC"},
      {"ｱｲ", "\xB1\xB2"}, {"A\\~", "A\\~"},   {"－", "\x81\x7C"},
      {"∥", "\x81\x61"},
  };
  for (const Case& c : cases) {
    bool ok = false;
    const std::string bytes = Utf8ToCp932(c.utf8, &ok);
    EXPECT_TRUE(ok) << c.utf8;
    EXPECT_EQ(c.cp932, bytes) << c.utf8;
    bool back = false;
    EXPECT_EQ(c.utf8, Cp932ToUtf8(bytes, &back)) << c.utf8;
    EXPECT_TRUE(back) << c.utf8;
  }
}

TEST(Cp932Text, UnconvertibleAndInvalidBecomeFullWidthQuestionMark) {
  const std::string question = "\x81\x48";         // ？
  const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD
  bool ok = true;
  EXPECT_EQ("a" + question + "b", Utf8ToCp932("a😀b", &ok));
  EXPECT_FALSE(ok);
  // Each byte of an invalid sequence stands for one character: FF, then E3 81 cut short.
  ok = true;
  EXPECT_EQ(question + question + question + "c",
            Utf8ToCp932(std::string("\xFF\xE3\x81") + "c", &ok));
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_EQ(replacement + "A", Cp932ToUtf8(std::string("\xA0") + "A", &ok));
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_EQ("x" + replacement, Cp932ToUtf8("x\x82", &ok));  // lead byte at the end
  EXPECT_FALSE(ok);
}

TEST(Cp932Text, LengthAndCharCount) {
  struct Case {
    const char* utf8;
    int length;
    int chars;
  } cases[] = {
      {"", 0, 0},
      {"abc", 3, 3},
      {"平成", 4, 2},
      {"ｱｲｳ", 3, 3},
      {"平成16年", 8, 5},
      {"😀", 2, 1},
      {"\xFF", 2, 1},
      {"¥‾", 2, 2},
      {"㎡①", 4, 2},
      {"a\xF3\xA0\x80\x81"
       "b",
       2, 2},  // a tag character is dropped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.length, Cp932Length(c.utf8)) << c.utf8;
    EXPECT_EQ(c.chars, Cp932CharCount(c.utf8)) << c.utf8;
  }
}

// Measuring must agree with what the converter writes, character by character.
TEST(Cp932Text, LengthAgreesWithConversionForEveryCharacter) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    if (c >= 0x10000 && c < 0xE0000 && (c & 0xFFF) != 0) continue;  // sample the far planes
    const std::string s = Utf8Of(c);
    ASSERT_EQ(static_cast<int>(Utf8ToCp932(s).size()), Cp932Length(s))
        << std::hex << static_cast<uint32_t>(c);
  }
}

TEST(Cp932Text, WidthClass) {
  EXPECT_TRUE(IsHalfWidth(U'A'));
  EXPECT_TRUE(IsHalfWidth(U'\uFF71'));   // ｱ
  EXPECT_TRUE(IsHalfWidth(U'\uFF9F'));   // ﾟ
  EXPECT_FALSE(IsHalfWidth(U'\uFF60'));  // ｠ is full width
  EXPECT_FALSE(IsHalfWidth(U'\u30A2'));  // ア
  EXPECT_TRUE(IsFullWidth(U'\uFF5E'));   // ～
  EXPECT_EQ(2, Cp932CharWidth(U'\U0001F600'));
}

TEST(Cp932Text, CutNeverSplitsACharacter) {
  struct Case {
    const char* utf8;
    int bytes;
    const char* cut;
  } cases[] = {
      {"平成16年", 3, "平"},  // odd cut inside 成 moves left
      {"平成16年", 4, "平成"},
      {"平成16年", 5, "平成1"},
      {"平成16年", 7, "平成16"},  // 年 does not fit
      {"平成16年", 8, "平成16年"},
      {"平成16年", 99, "平成16年"},
      {"平成", 1, ""},
      {"平成", 0, ""},
      {"abc", -1, ""},
      {"abc", 2, "ab"},
      {"ｱ平", 2, "ｱ"},
      {"a😀", 2, "a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.cut, Cp932Cut(c.utf8, c.bytes)) << c.utf8 << " " << c.bytes;
    EXPECT_EQ(strlen(c.cut), Cp932CutSize(c.utf8, c.bytes)) << c.utf8 << " " << c.bytes;
  }
  const std::string text = "Aｱ平成\xFF😀b";
  for (int n = -1; n <= Cp932Length(text) + 1; ++n) {
    const std::string cut = Cp932Cut(text, n);
    EXPECT_LE(Cp932Length(cut), std::max(n, 0)) << n;
    EXPECT_EQ(text, cut + Cp932Rest(text, n)) << n;
    EXPECT_EQ(cut.size(), Cp932CutSize(text, n)) << n;
  }
  EXPECT_EQ("成16年", Cp932Rest("平成16年", 3));
}

TEST(Cp932Text, CompareUsesCp932ByteOrder) {
  EXPECT_EQ(0, Cp932Compare("", ""));
  EXPECT_EQ(-1, Cp932Compare("abc", "abd"));
  EXPECT_EQ(-1, Cp932Compare("ab", "abc"));
  EXPECT_EQ(1, Cp932Compare("b", "a"));
  EXPECT_EQ(0, Cp932Compare("平成", "平成"));
  // In UTF-8 ～ (EF BD 9E) sorts after 亜 (E4 BA 9C); in CP932 (81 60 against 88 9F) before.
  EXPECT_EQ(-1, Cp932Compare("～", "亜"));
  EXPECT_EQ(1, Cp932Compare("亜", "～"));
  // Half-width katakana (B1) sorts after the double bytes led by 0x81..0x9F.
  EXPECT_EQ(1, Cp932Compare("ｱ", "ア"));
  EXPECT_EQ(-1, Cp932Compare("z", "ｱ"));  // bytes compare unsigned
}

TEST(Cp932Text, ByteTypeFollowsTheStringFromItsStart) {
  const std::string text = "A\x82\xA0\x82\x20\x80\xB1";  // A, あ, lead+bad trail, 0x80, ｱ
  const int expected[] = {0, 1, 2, 1, -1, -1, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(expected[i], Cp932ByteType(text, i)) << i;
  EXPECT_EQ(-1, Cp932ByteType(text, 7));
  EXPECT_EQ(-1, Cp932ByteType(text, -1));
  // A trail byte can look like ASCII: the 0x5C of ソ (83 5C) is a trail byte.
  EXPECT_EQ(2, Cp932ByteType("\x83\x5C", 1));
  EXPECT_EQ(-1, Cp932ByteType(std::string("A\0B", 3), 2));
  EXPECT_EQ(-1, Cp932ByteType(std::string("A\0B", 3), 1));
}

TEST(TextFormat, FormatsAndPadsByCp932Bytes) {
  EXPECT_EQ("0007-x", StrFormat("%04d-%s", 7, "x"));
  const std::string longText(1000, 'q');
  EXPECT_EQ(longText + "!", StrFormat("%s!", longText.c_str()));
  EXPECT_EQ("平成", PadLeftCp932("平成", 4));
  EXPECT_EQ("  昭", PadLeftCp932("昭", 4));
  EXPECT_EQ("    ", PadLeftCp932("", 4));
  EXPECT_EQ("ｱ  ", PadRightCp932("ｱ", 3));
}

}  // namespace
