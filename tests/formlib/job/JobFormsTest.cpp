// Forms one after the other: the remaining FIX forms, forms without data, page ranges and
// documents collected into one PDF.
#include <gtest/gtest.h>

#include <fstream>

#include "../JobFiles.h"
#include "platform/print/PrnOutput.h"
#include "support/Command.h"

namespace fs = std::filesystem;

namespace {

const char kFixBody[] =
    "FORMATKIND=FIX\nPAPER=PRN_A4Y\n&FIX\n%STRING\nSTART=1000,1000\nVALUE=fix\n"
    "%END\n&END\n";

std::string SpreadBody(int noData) {
  return "FORMATKIND=SPREAD\nPAPER=PRN_A4Y\nNODATA=" + std::to_string(noData) +
         "\n&FIX\n%STRING\nSTART=1000,1000\nVALUE=spread\n%END\n&END\n&BLOCK B\n!A\nATR=1\n"
         "START=0,0\nWIDTH=1000,500\n!END\n&END\n";
}

class Forms : public ::testing::Test {
 protected:
  void SetUp() override {
    pdf_ = FreshFolder() / "forms.pdf";
    SetPdfOutputPath(pdf_);
  }
  void TearDown() override { SetPdfOutputPath({}); }
  CPCCust job_;
  fs::path pdf_;
};

TEST_F(Forms, RemainingFixFormsPrintAtTheEndWithoutAbortingTheSpreadForm) {
  const fs::path def = WriteForms({{"A", kFixBody}, {"B", kFixBody}, {"C", SpreadBody(1)}});
  ASSERT_EQ(StartJob(job_, def, 2), 1);
  job_.GetPrnDoc()->KeepPages(true);
  int pages = 0;
  ASSERT_EQ(job_.EndPcust(&pages), 1);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(job_.GetPrnDoc()->GetKeptFlags(), (std::vector<int>{1, 1}));
  EXPECT_EQ(job_.GetPrnDoc()->IsAbort(), 0);
  EXPECT_EQ(PdfPageCount(pdf_.string()), 2);
}

TEST_F(Forms, ASpreadFormWithoutDataAbortsItsDocument) {
  std::ofstream(pdf_) << "earlier";
  ASSERT_EQ(StartJob(job_, WriteForms({{"S", SpreadBody(1)}}), 2), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(job_.GetPrnDoc()->IsAbort(), 1);
  EXPECT_EQ(ReadFileBytes(pdf_), "earlier");
}

TEST_F(Forms, ASpreadFormThatPrintsWithoutDataShowsItsFixWindow) {
  ASSERT_EQ(StartJob(job_, WriteForms({{"S", SpreadBody(0)}}), 2), 1);
  job_.GetPrnDoc()->KeepPages(true);
  int pages = 0;
  ASSERT_EQ(job_.EndPcust(&pages), 1);
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(JoinedTexts(*job_.GetPrnDoc()->GetKeptPages().at(0)), "spread|");
  EXPECT_EQ(PdfPageCount(pdf_.string()), 1);
}

// Four pages of form S: three page breaks and the end.
int PrintFourPages(CPCCust& job, const fs::path& def, int start, int end) {
  EXPECT_EQ(job.StartPcust(def.c_str(), "", 2, start, end, 1, "", -99, 0, nullptr), 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(job.StartBlock("B"), 1);
    EXPECT_EQ(job.PutData("A", i), 1);
    EXPECT_EQ(job.EndBlock(), 1);
  }
  int pages = 0;
  EXPECT_EQ(job.EndPcust(&pages), 1);
  return pages;
}

TEST_F(Forms, OnlyThePagesInTheRangeAreWritten) {
  EXPECT_EQ(PrintFourPages(job_, WriteForms({{"S", SpreadBody(1)}}), 2, 3), 4);
  EXPECT_EQ(PdfPageCount(pdf_.string()), 2);
}

TEST_F(Forms, TwoJobsCollectIntoOnePdf) {
  const fs::path def = WriteForms({{"S", SpreadBody(1)}});
  const fs::path both = FreshFolder() / "both.pdf";
  CPCCust::InitializePdfFile(VELLPRNT_PDF_PAGEMODE_NONE, VELLPRNT_PDF_OUTLINE_NONE);
  EXPECT_EQ(PrintFourPages(job_, def, 1, -1), 4);
  CPCCust second;
  EXPECT_EQ(PrintFourPages(second, def, 1, -1), 4);
  EXPECT_EQ(CPCCust::WritePdfFile(both.c_str(), "both"), 1);
  CPCCust::UninitializePdfFile();
  EXPECT_EQ(PdfPageCount(both.string()), 8);
}

}  // namespace
