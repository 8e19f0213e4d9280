// Papers, scales and offsets of the pages a job prints, and the settings that reach them.
#include <gtest/gtest.h>

#include "../JobFiles.h"
#include "platform/print/PrnOutput.h"
#include "support/Command.h"

namespace fs = std::filesystem;

namespace {

// A FIX form on the paper with one fixed text, so that every page has something on it.
fs::path FixForm(const std::string& paper, const std::string& extra = "") {
  return WriteForms({{"F", "FORMATKIND=FIX\nPAPER=" + paper + "\n" + extra +
                               "&FIX\n%STRING\nSTART=1000,1000\nVALUE=x\n%END\n&END\n"}});
}

// Each test discards the printed output, and TearDown turns discarding off again. A test that
// needs a real PDF, such as the B4 test below, switches discarding off itself.
class Paper : public ::testing::Test {
 protected:
  void SetUp() override { SetPrintOutputDiscard(true); }
  void TearDown() override { SetPrintOutputDiscard(false); }
  // Prints the form's one page; the page as the print document took it.
  const CPrnPage& PrintOne(const fs::path& def, const char* paper = "") {
    // EXPECT is used here instead of ASSERT because this function returns a reference, and
    // ASSERT_* can only be used in a function returning void. at(0) then throws instead of reading
    // past an empty vector. The page returned lives in job_'s print document.
    EXPECT_EQ(StartJob(job_, def, 2, paper), 1);
    // This is set before EndPcust so that the page EndPcust prints is kept and can be inspected.
    job_.GetPrnDoc()->KeepPages(true);
    EXPECT_EQ(job_.EndPcust(nullptr), 1);
    const auto& kept = job_.GetPrnDoc()->GetKeptPages();
    EXPECT_EQ(kept.size(), 1u);
    return *kept.at(0);
  }
  CPCCust job_;
};

// With fit 1, a B5Y form substituted by code "12" lands on B4Y and is enlarged, with different
// factors across (14100) and down (14200). With fit 0 the paper still changes but the scale stays
// 10000. Code "99" leaves A4Y as it is.
TEST_F(Paper, CodesSubstituteThePaperAndFitScalesToIt) {
  const struct {
    const char* form;
    const char* code;
    int fit;
    const char* paper;
    int sx, sy;
  } cases[] = {
      {"PRN_B5Y", "12", 1, "B4Y", 14100, 14200},
      {"PRN_A4X", "9", 1, "A4X", 10000, 10000},
      {"PRN_B5Y", "12", 0, "B4Y", 10000, 10000},
      {"PRN_A4Y", "99", 1, "A4Y", 10000, 10000},
  };
  for (const auto& c : cases) {
    CPCCust job;
    // Each case uses a fresh job and registers the entry before StartJob. During a job the entry
    // would be refused with 13, as the last test but one shows.
    ASSERT_EQ(job.PutPaperSize("F", c.code, "-99", c.fit), 1);
    const fs::path def = FixForm(c.form);
    ASSERT_EQ(StartJob(job, def, 2), 1);
    job.GetPrnDoc()->KeepPages(true);
    ASSERT_EQ(job.EndPcust(nullptr), 1);
    const CPrnPage& page = *job.GetPrnDoc()->GetKeptPages().at(0);
    EXPECT_EQ(page.GetPaperName(), c.paper) << c.form << " " << c.code;
    EXPECT_EQ(page.GetScaleX(), c.sx) << c.form << " " << c.code;
    EXPECT_EQ(page.GetScaleY(), c.sy) << c.form << " " << c.code;
  }
}

// With code "256" the page takes its size from the form's PAPERWIDTH and PAPERLENGTH (2000 and
// 2800) under the name "FREE", not from its A4Y paper.
TEST_F(Paper, Code256SelectsThePaperByTheFormsSize) {
  ASSERT_EQ(job_.PutPaperSize("F", "256", "-99", 0), 1);
  const CPrnPage& page = PrintOne(FixForm("PRN_A4Y", "PAPERWIDTH=2000\nPAPERLENGTH=2800\n"));
  EXPECT_EQ(page.GetPaperName(), "FREE");
  EXPECT_EQ(page.GetPaperWidth(), 2000);
  EXPECT_EQ(page.GetPaperLength(), 2800);
}

TEST_F(Paper, AB5FormFittedToB4IsPrintedOnB4) {
  SetPrintOutputDiscard(false);
  const fs::path pdf = FreshFolder() / "b4.pdf";
  SetPdfOutputPath(pdf);
  ASSERT_EQ(job_.PutPaperSize("F", "12", "-99", 1), 1);
  PrintOne(FixForm("PRN_B5Y"));
  // The PDF path is reset before pdfinfo runs, because TearDown resets only discarding.
  SetPdfOutputPath({});
  const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
  // pdfinfo gives the page size in points. 257 mm × 72 / 25.4 = 728.50, the JIS B4 width, while
  // B5's 182 mm would give about 515.91.
  EXPECT_NE(info.find("728.50"), std::string::npos) << info;
}

TEST_F(Paper, AJobPaperOfTheFormsSizeKeepsFullScale) {
  const CPrnPage& page = PrintOne(FixForm("PRN_A4Y"), "PRN_A4Y");
  EXPECT_EQ(page.GetPaperName(), "A4Y");
  EXPECT_EQ(page.GetScaleX(), 10000);
  EXPECT_EQ(page.GetScaleY(), 10000);
}

// For form "F" the second entry replaces the first. The entry for "OTHER" does not touch F's
// pages.
TEST_F(Paper, TheLaterScaleEntryOfAFormReachesItsPages) {
  ASSERT_EQ(job_.PutScale("F", 5000, 5000, 0), 1);
  ASSERT_EQ(job_.PutScale("F", 8000, 9000, 0), 1);
  ASSERT_EQ(job_.PutScale("OTHER", 2000, 2000, 0), 1);
  const CPrnPage& page = PrintOne(FixForm("PRN_A4Y"));
  EXPECT_EQ(page.GetScaleX(), 8000);
  EXPECT_EQ(page.GetScaleY(), 9000);
}

TEST_F(Paper, ScaleLengthsWidenThePage) {
  // 21 mm more on 210 mm across, the same factor down.
  ASSERT_EQ(job_.PutScaleLength("F", 210, 0, 1), 1);
  const CPrnPage& page = PrintOne(FixForm("PRN_A4Y"));
  // 10000 is full scale, and 10000 × 231 / 210 = 11000.
  EXPECT_EQ(page.GetScaleX(), 11000);
  EXPECT_EQ(page.GetScaleY(), 11000);
}

TEST_F(Paper, PositionAdjustmentsAreStoredInHundredthsAndMoveTheElements) {
  ASSERT_EQ(job_.AdjustPos("F", 5, -3), 1);
  ASSERT_EQ(job_.GetAdjustPosArray().size(), 1u);
  // The given 5 and -3 are stored times ten, so the text at START=1000,1000 moves to 1050,970.
  EXPECT_EQ(job_.GetAdjustPosArray()[0]->GetX(), 50);
  EXPECT_EQ(job_.GetAdjustPosArray()[0]->GetY(), -30);
  EXPECT_EQ(job_.GetAdjustFormatArray()[0], "F");
  const CPrnPage& page = PrintOne(FixForm("PRN_A4Y"));
  const PageText x = FindText(page, "x");
  EXPECT_EQ(x.x, 1050);
  EXPECT_EQ(x.y, 970);
}

TEST_F(Paper, PerFormEntriesAreRefusedDuringAJob) {
  ASSERT_EQ(StartJob(job_, FixForm("PRN_A4Y"), 2), 1);
  // All four per-form setters answer 13 while a job runs and store nothing. The paper stays A4Y
  // instead of becoming the B4Y that code "12" gives.
  EXPECT_EQ(job_.PutPaperSize("F", "12", "-99", 1), 13);
  EXPECT_EQ(job_.PutScale("F", 1, 1, 0), 13);
  EXPECT_EQ(job_.PutScaleLength("F", 1, 1, 0), 13);
  EXPECT_EQ(job_.AdjustPos("F", 1, 1), 13);
  EXPECT_TRUE(job_.GetAdjustPosArray().empty());
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(job_.GetPrnDoc()->GetPaperResourceName(), "A4Y");
}

TEST_F(Paper, OddAndEvenPagesTakeTheirOffsets) {
  // The first pair is the odd pages' offset and the second pair is the even pages'.
  const fs::path def = FixForm("PRN_A4Y", "OFFSET=100,200,300,400\n");
  ASSERT_EQ(StartJob(job_, def, 2), 1);
  ASSERT_EQ(job_.NextForm(), 1);  // reads the definition and moves to page 2
  // This pointer is kept across AddExpendPage. Reading it again shows the same form's offset
  // switching from 300,400 on page 2 to 100,200 on page 3.
  CPCCustForm* form = job_.GetForms().at(0).get();
  EXPECT_EQ(job_.GetExtendPageNum(), 2);
  EXPECT_EQ(form->GetOffSet().GetX(), 300);
  EXPECT_EQ(form->GetOffSet().GetY(), 400);
  job_.AddExpendPage();
  EXPECT_EQ(form->GetOffSet().GetX(), 100);
  EXPECT_EQ(form->GetOffSet().GetY(), 200);
}

// The third argument lets an existing name be overwritten, and the fourth lets a new name be
// added. Names are case-sensitive and come back in byte order, so "B" precedes "a" and "b".
TEST(Palette, MergesAsTheRulesSay) {
  CPCCust job;
  job.PutColorPalette("b", 1, 0, 1);
  job.PutColorPalette("a", 2, 0, 1);
  job.PutColorPalette("B", 3, 0, 1);
  job.PutColorPalette("a", 4, 0, 1);  // kept: no overwrite
  job.PutColorPalette("b", 5, 1, 1);  // replaced
  job.PutColorPalette("c", 6, 1, 0);  // not added
  std::vector<VELL_PRN_COLOR_PALETTE_TYPE> got;
  job.GetColorPalette(got, 1);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].name, "B");
  EXPECT_EQ(got[1].name, "a");
  EXPECT_EQ(got[1].color, 2u);
  EXPECT_EQ(got[2].name, "b");
  EXPECT_EQ(got[2].color, 5u);
  // Merged into a list that has one of the names: replaced there, the list stays ordered.
  std::vector<VELL_PRN_COLOR_PALETTE_TYPE> target{{"a", 9}, {"z", 8}};
  // With 0 the palette is merged into the target: "a" takes the job's colour 2, and "z" is kept at
  // the end. An unknown name answers 1 and sets the colour to 0.
  job.GetColorPalette(target, 0);
  ASSERT_EQ(target.size(), 4u);
  EXPECT_EQ(target[0].name, "B");
  EXPECT_EQ(target[1].color, 2u);
  EXPECT_EQ(target[3].name, "z");
  COLORREF colour = 7;
  EXPECT_EQ(job.GetColorPalette("none", colour), 1);
  EXPECT_EQ(colour, 0u);
}

}  // namespace
