/*
 * Tests how the caller's command line becomes the window, message, function id and path of a
 * linked run, and how the arguments are joined into that line. Each case builds an application
 * from the text and checks the parse result with the four fields. A rejected line leaves 0, 0, 1
 * and an empty path, the same as no text at all.
 */
#include "app/LinkCommandLine.h"

#include <gtest/gtest.h>

#include "app/QuenbyApp.h"

namespace {

// name also names the instantiated test; linked is what ParseLinkCommandLine returns, 1 for a
// linked run.
struct LineCase {
  const char* name;
  std::string text;
  int linked;
  int32_t window, message, functionId;
  std::string path;
};

class ParseLinkCommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseLinkCommandLineTest, ReadsTheFourFieldsOrStartsByHand) {
  const LineCase& c = GetParam();
  CQuenbyApp app(c.text);
  EXPECT_EQ(app.ParseLinkCommandLine(), c.linked);
  EXPECT_EQ(app.CallerWindow, c.window);
  EXPECT_EQ(app.CallerMessage, c.message);
  EXPECT_EQ(app.FunctionId, c.functionId);
  EXPECT_EQ(app.LinkPath, c.path);
}

// kMin is written as a sum because 2147483648 does not fit an int, so negating that literal would
// give a wider type.
constexpr int32_t kMax = 2147483647;
constexpr int32_t kMin = -2147483647 - 1;

// Only the field count and the quoting decide whether a run is linked: "win,msg,fn,p" still links,
// with 0 in each number. A number is read from its leading digits, so "12ab" gives 12. A blank
// after a sign gives 0, and out-of-range values clamp, so -2147483649 gives kMin.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseLinkCommandLineTest,
    ::testing::Values(LineCase{"NoText", "", 0, 0, 0, 1, ""},
                      LineCase{"FourFields", "100,200,2,path", 1, 100, 200, 2, "path"},
                      LineCase{"QuotedPathWithComma", "100,200,2,\"/tmp/a,b.xml\"", 1, 100, 200, 2,
                               "/tmp/a,b.xml"},
                      LineCase{"DoubledQuoteInsideQuotes", "100,200,2,\"a\"\"b.xml\"", 1, 100, 200,
                               2, "a\"b.xml"},
                      LineCase{"UnclosedQuote", "100,200,2,\"path", 0, 0, 0, 1, ""},
                      LineCase{"ThreeFields", "100,200,2", 0, 0, 0, 1, ""},
                      LineCase{"FiveFields", "1,2,3,4,5", 0, 0, 0, 1, ""},
                      LineCase{"TrailingCommaAfterFunctionId", "100,200,2,", 0, 0, 0, 1, ""},
                      LineCase{"NonNumericFields", "win,msg,fn,p", 1, 0, 0, 0, "p"},
                      LineCase{"DigitsThenText", "12ab,3.5,2x,p", 1, 12, 3, 2, "p"},
                      LineCase{"LeadingBlanks", " \t\n\v\f\r100, 200,  2,p", 1, 100, 200, 2, "p"},
                      LineCase{"BlankAfterSign", "+ 1,- 2,2,p", 1, 0, 0, 2, "p"},
                      LineCase{"Signs", "+100,-200,-2,p", 1, 100, -200, -2, "p"},
                      LineCase{"BeyondRange", "99999999999999999999,-2147483649,2147483648,p", 1,
                               kMax, kMin, kMax, "p"},
                      LineCase{"RangeEnds", "2147483647,-2147483648,2,p", 1, kMax, kMin, 2, "p"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// The blank inside the quoted path splits it across two arguments; joining with one blank restores
// the path, and only the program name gives empty text.
TEST(CommandLineText, JoinsTheArgumentsWithSingleBlanks) {
  const char* const argv[] = {"quenby", "100,200,2,\"/tmp/my", "file.xml\""};
  const std::string text = CommandLineText(3, argv);
  EXPECT_EQ(text, "100,200,2,\"/tmp/my file.xml\"");
  LinkCommandLine fields;
  ASSERT_EQ(ReadLinkCommandLine(text, fields), 1);
  EXPECT_EQ(fields.LinkPath, "/tmp/my file.xml");
  const char* const none[] = {"quenby"};
  EXPECT_EQ(CommandLineText(1, none), "");
}

}  // namespace
