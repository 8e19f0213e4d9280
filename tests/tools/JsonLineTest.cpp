#include <gtest/gtest.h>

#include <string>

#include "tools/quenby-dump/JsonLine.h"

namespace {

// A stored text and the JSON string the dump writes for it: valid UTF-8 as it is, each
// maximal invalid subpart as one U+FFFD.
struct TextCase {
  const char* name;
  std::string stored;
  std::string written;
};

#define FFFD "\xEF\xBF\xBD"

class JsonLineText : public testing::TestWithParam<TextCase> {};

TEST_P(JsonLineText, WritesValidUtf8) {
  const TextCase& c = GetParam();
  std::string out;
  JsonLine line(out, "JvTest");
  line.Add("Name", c.stored);
  line.End();
  EXPECT_EQ(out, "{\"table\":\"JvTest\",\"Name\":\"" + c.written + "\"}\n");
}

INSTANTIATE_TEST_SUITE_P(
    JsonLine, JsonLineText,
    testing::Values(
        TextCase{"Ascii", "abc", "abc"}, TextCase{"Escapes", "a\"\\\n\x01", "a\\\"\\\\\\n\\u0001"},
        TextCase{"TwoBytes", "\xC3\xA9", "\xC3\xA9"}, TextCase{"ThreeBytes", "平成", "平成"},
        TextCase{"FourBytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        TextCase{"Boundaries", "\xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
                 "\xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"},
        TextCase{"ReplacementItself", FFFD, FFFD},
        TextCase{"LoneContinuation", "a\x80z", "a" FFFD "z"},
        TextCase{"TwoContinuations", "\x80\xBF", FFFD FFFD},
        TextCase{"NeverALead", "\xC0\xC1\xF5\xFF", FFFD FFFD FFFD FFFD},
        TextCase{"OverlongTwoBytes", "\xC0\xAF", FFFD FFFD},
        TextCase{"OverlongThreeBytes", "\xE0\x80\xAF", FFFD FFFD FFFD},
        TextCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", FFFD FFFD FFFD FFFD},
        TextCase{"Surrogate", "\xED\xA0\x80", FFFD FFFD FFFD},
        TextCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD},
        TextCase{"CutAtTheEnd", "\xE5\xB9", FFFD}, TextCase{"CutFourBytes", "\xF0\x9F\x98", FFFD},
        TextCase{"CutBeforeAscii", "\xE5\xB9\"", FFFD "\\\""},
        TextCase{"CutBeforeACharacter", "\xF0\x9F\x98平", FFFD "平"},
        TextCase{"CutBeforeALead", "\xE5\xF0\x9F\x98\x80", FFFD "\xF0\x9F\x98\x80"},
        TextCase{"MixedRun",
                 "a\xF1\x80\x80\xE1\x80\xC2"
                 "b\x80"
                 "c\x80\xBF"
                 "d",
                 "a" FFFD FFFD FFFD "b" FFFD "c" FFFD FFFD "d"},
        TextCase{"Cp932Bytes", "\x95\xBD\x90\xAC", FFFD FFFD FFFD FFFD}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

#undef FFFD

}  // namespace
