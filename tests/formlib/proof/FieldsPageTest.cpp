/*
 * Prints the fields.TPT form with the built vellform tool, giving each field a file member value.
 * The result is checked both as a PNG against a golden image and as the text extracted from its
 * PDF. The suite fixture prints the masked page once into a fresh test home that its two tests
 * share. A separate test prints an unmasked copy into its own home.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GoldenImage.h"
#include "support/BuiltTool.h"
#include "support/Command.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// The values of the fields page: one file member per field of fields.TPT.
const char* const kMembers[] = {"MARK1=abc",
                                "FILL0=123",
                                "FILL1=123",
                                "FILL2=123",
                                "LINES=abcdefghijklmnopqrstuvwxy",
                                "CRAM=abcdefghijklmnopqrst",
                                "NUMOVER=1234567",
                                "NUMZERO=-12",
                                "NUMFILL=-12",
                                "NUMCAMMA=1234567.5",
                                "NUMPLUS=500",
                                "NUMBLANK=1.5",
                                "CODE=2",
                                "CODEELSE=3",
                                "MASKED=12-3４",
                                "FLAG=1",
                                "FLAG[2]=0",
                                "TATE=縦書き",
                                "BMP=x",
                                "PROP=ABC",
                                "EQUAL=甲乙丙",
                                "RULED=abc"};

// Runs `vellform fields` on fields.TPT into out/<name>.pdf and .png; its exit status.
int PrintFieldsPage(const fs::path& out, const std::string& name, bool mask) {
  std::string command = "'" + BuiltTool("vellform").string() + "' fields '" +
                        (fs::path(QUENBY_FIXTURES) / "formlib" / "fields.TPT").string() +
                        "' --form FIELDS";
  for (const char* member : kMembers) command += std::string(" --member '") + member + "'";
  if (mask) command += " --mask";
  command += " --pdf '" + (out / (name + ".pdf")).string() + "' --png '" +
             (out / (name + ".png")).string() + "' 2>&1; echo \"exit $?\"";
  return CommandOutput(command).ends_with("exit 0\n") ? 0 : 1;
}

// The text of a PDF, line by line as on the page, without blanks: pdftotext spaces out the
// characters of a fixed pitch.
std::string PdfText(const fs::path& pdf) {
  std::string text = CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
  // Every space is removed, including spaces inside values, so the expected texts below are
  // written without blanks.
  std::erase(text, ' ');
  return text;
}

class FieldsPageTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = FreshTestHome();
    ASSERT_EQ(PrintFieldsPage(out_, "fields", true), 0);
  }
  // This is static so that the page printed once in SetUpTestSuite is shared by every test of the
  // suite.
  static inline fs::path out_;
};

TEST_F(FieldsPageTest, MatchesItsGoldenImage) {
  // An empty answer from CompareWithGolden is taken as a match.
  EXPECT_EQ(CompareWithGolden(out_ / "fields.png",
                              fs::path(QUENBY_TESTS_DIR) / "formlib" / "golden" / "fields.png"),
            "");
}

TEST_F(FieldsPageTest, PrintsTheTextsOfEveryField) {
  const std::string text = PdfText(out_ / "fields.pdf");
  for (const char* printed : {"[",        "abc]",       "*****123",   "123*****",
                              "**123***", "abcdefghij", "klmnopqrst", "abcdefghijklmnopqrst",
                              "######",   "-0012",      "*****-12",   "1,234,567.50",
                              "＋",       "500",        "1.5",        "乙",
                              "他",       "**-***",     "ABC",        "甲",
                              "乙",       "丙"}) {
    // Each text only has to occur somewhere in the page's text, so a repeated entry such as "乙"
    // adds no further check.
    EXPECT_NE(text.find(printed), std::string::npos) << printed << " in " << text;
  }
  EXPECT_EQ(text.find("uvwxy"), std::string::npos);  // beyond the two lines
}

TEST(FieldsPage, WithoutTheMaskTheMaskedFieldPrintsItsValue) {
  const fs::path out = FreshTestHome();
  // Printed without --mask, the MASKED member's value "12-3４" appears in the PDF text exactly as
  // given.
  ASSERT_EQ(PrintFieldsPage(out, "unmasked", false), 0);
  EXPECT_NE(PdfText(out / "unmasked.pdf").find("12-3４"), std::string::npos);
}

}  // namespace
