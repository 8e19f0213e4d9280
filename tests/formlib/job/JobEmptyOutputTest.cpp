// What a job leaves behind when it printed nothing or failed: the PDF that stood at its path
// before keeps its bytes, and the job's result names its first failure.
#include <gtest/gtest.h>

#include <fstream>

#include "../JobFiles.h"
#include "platform/print/PrnOutput.h"
#include "support/Command.h"

namespace fs = std::filesystem;

namespace {

std::string SpreadBody(int noData) {
  return "FORMATKIND=SPREAD\nPAPER=PRN_A4Y\nNODATA=" + std::to_string(noData) +
         "\n&FIX\n%STRING\nSTART=1000,1000\nVALUE=spread\n%END\n&END\n&BLOCK B\n!A\nATR=1\n"
         "START=0,0\nWIDTH=1000,500\n!END\n&END\n";
}

std::string NestBody(int noData) {
  return "FORMATKIND=NEST\nPAPER=PRN_A4Y\nNODATA=" + std::to_string(noData) +
         "\n&FIX\n%STRING\nSTART=1000,1000\nVALUE=nest\n%END\n&END\n&BLOCK N\nREP=10\n"
         "NEXTPAGE=2\nBLOCKSTART=1000,3000\nXWIDTH=1000\nYWIDTH=400\n#RECORDMEMBER\nLEVEL=1\n"
         "LINE=1,0\n%DATAMEMBER\n!NAME\nATR=1\nSTART=1,B0\nWIDTH=8,1\nWIDTHFIELD=8,1\n!END\n"
         "%END\n#END\n&END\n";
}

class EmptyOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    pdf_ = FreshFolder() / "out.pdf";
    std::ofstream(pdf_, std::ios::binary) << "earlier";
    SetPdfOutputPath(pdf_);
  }
  void TearDown() override {
    CPCCust::UninitializePdfFile();
    SetPdfOutputPath({});
  }
  // Starts a job on the definition with the page range.
  void Start(const fs::path& def, int start = 1, int end = -1) {
    ASSERT_EQ(job_.StartPcust(def.c_str(), "", 2, start, end, 1, "", -99, 0, nullptr), 1);
  }
  // Three blocks of form S, each on a page of its own.
  void ThreeBlocks() {
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(job_.StartBlock("B"), 1);
      ASSERT_EQ(job_.PutData("A", i), 1);
      ASSERT_EQ(job_.EndBlock(), 1);
    }
  }
  CPCCust job_;
  fs::path pdf_;
};

TEST_F(EmptyOutput, AJobThatFailsBeforeItsFirstPageLeavesTheEarlierPdf) {
  Start(WriteForms({{"S", SpreadBody(0)}}));
  EXPECT_EQ(job_.StartBlock("NOPE"), 13);
  int pages = -1;
  EXPECT_EQ(job_.EndPcust(&pages), 13);
  EXPECT_EQ(ReadFileBytes(pdf_), "earlier");
}

TEST_F(EmptyOutput, APageRangeThatLeavesOutEveryPageLeavesTheEarlierPdf) {
  Start(WriteForms({{"S", SpreadBody(0)}}), 5, 6);
  ThreeBlocks();
  int pages = 0;
  EXPECT_EQ(job_.EndPcust(&pages), 1);
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(job_.GetPrnDoc()->GetWrittenPageCount(), 0);
  EXPECT_EQ(ReadFileBytes(pdf_), "earlier");
}

// Jobs collected into one PDF, none of which printed a page: the write answers 104 (no page)
// and the earlier file stays; one page in any job writes the collection.
TEST_F(EmptyOutput, ACollectionOfJobsWithoutPagesIsNotWritten) {
  const fs::path def = WriteForms({{"S", SpreadBody(1)}});
  CPCCust::InitializePdfFile(VELLPRNT_PDF_PAGEMODE_NONE, VELLPRNT_PDF_OUTLINE_NONE);
  for (int i = 0; i < 2; ++i) {
    CPCCust job;
    ASSERT_EQ(job.StartPcust(def.c_str(), "", 2, 1, -1, 1, "", -99, 0, nullptr), 1);
    ASSERT_EQ(job.EndPcust(nullptr), 1);
  }
  EXPECT_EQ(CPCCust::WritePdfFile(pdf_.c_str(), "none"), 104);
  EXPECT_EQ(ReadFileBytes(pdf_), "earlier");
  CPCCust::UninitializePdfFile();

  CPCCust::InitializePdfFile(VELLPRNT_PDF_PAGEMODE_NONE, VELLPRNT_PDF_OUTLINE_NONE);
  Start(def);
  ThreeBlocks();
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(CPCCust::WritePdfFile(pdf_.c_str(), "three"), 1);
  EXPECT_EQ(PdfPageCount(pdf_.string()), 3);
}

// A top level that received no record is empty data, not a failure: EndLevel answers 1, and
// the form's NODATA decides whether its page prints.
TEST_F(EmptyOutput, ATopLevelWithoutRecordsEndsAndNoDataDecides) {
  for (const int noData : {1, 0}) {
    SCOPED_TRACE(noData);
    std::ofstream(pdf_, std::ios::binary) << "earlier";
    CPCCust job;
    ASSERT_EQ(StartJob(job, WriteForms({{"T", NestBody(noData)}}), 2), 1);
    job.GetPrnDoc()->KeepPages(true);
    ASSERT_EQ(job.StartLevel(1), 1);
    EXPECT_EQ(job.EndLevel(), 1);
    EXPECT_EQ(job.GetJobResult(), 1);
    int pages = -1;
    EXPECT_EQ(job.EndPcust(&pages), 1);
    if (noData == 1) {
      EXPECT_EQ(pages, 0);
      EXPECT_EQ(ReadFileBytes(pdf_), "earlier");
    } else {
      EXPECT_EQ(pages, 1);
      EXPECT_EQ(JoinedTexts(*job.GetPrnDoc()->GetKeptPages().at(0)), "nest|");
      EXPECT_EQ(PdfPageCount(pdf_.string()), 1);
    }
  }
}

// A cancelled end leaves the job started: the job that goes on ends with every page it
// counted in its PDF, the pages from before the cancel too; until then the earlier PDF stays.
TEST_F(EmptyOutput, AJobThatGoesOnAfterACancelledEndWritesEveryPageItCounts) {
  for (const int blocks : {1, 3}) {
    SCOPED_TRACE(blocks);
    std::ofstream(pdf_, std::ios::binary) << "earlier";
    CPCCust job;
    ASSERT_EQ(StartJob(job, WriteForms({{"S", SpreadBody(0)}}), 2), 1);
    for (int i = 0; i < blocks; ++i) {
      ASSERT_EQ(job.StartBlock("B"), 1);
      ASSERT_EQ(job.PutData("A", i), 1);
      ASSERT_EQ(job.EndBlock(), 1);
    }
    job.SetAbortFlg(1);
    int pages = -1;
    EXPECT_EQ(job.EndPcust(&pages), 3);
    EXPECT_TRUE(job.IsStarted());
    EXPECT_EQ(ReadFileBytes(pdf_), "earlier");
    job.SetAbortFlg(0);
    EXPECT_EQ(job.EndPcust(&pages), 1);
    EXPECT_EQ(pages, blocks);
    EXPECT_EQ(PdfPageCount(pdf_.string()), blocks);
    EXPECT_FALSE(job.IsStarted());
  }
}

// A print document aborted under the job holds none of its pages: the end answers 3, also
// after the abort flag was cleared again, and the earlier PDF stays.
TEST_F(EmptyOutput, AJobWhosePrintDocumentWasAbortedNeverEndsWith1) {
  Start(WriteForms({{"S", SpreadBody(1)}}));
  ThreeBlocks();
  ASSERT_EQ(job_.Abort(), 1);
  EXPECT_EQ(job_.BreakPage(0), 3);
  job_.SetAbortFlg(0);
  int pages = -1;
  EXPECT_EQ(job_.EndPcust(&pages), 3);
  EXPECT_EQ(job_.EndPcust(&pages), 3);
  EXPECT_EQ(ReadFileBytes(pdf_), "earlier");
}

// The first failure stays the job's result: a PDF that cannot be opened fails the first
// block with 101, and the refused EndBlock that follows does not replace it with 13.
TEST_F(EmptyOutput, TheJobKeepsItsFirstFailure) {
  SetPdfOutputPath(pdf_.parent_path() / "missing" / "out.pdf");
  Start(WriteForms({{"S", SpreadBody(0)}}));
  EXPECT_EQ(job_.StartBlock("B"), 101);
  EXPECT_EQ(job_.EndBlock(), 13);
  EXPECT_EQ(job_.GetJobResult(), 101);
  EXPECT_EQ(job_.EndPcust(nullptr), 101);
  EXPECT_EQ(ReadFileBytes(pdf_), "earlier");
}

}  // namespace
