// Forms one after the other: the remaining FIX forms, forms without data, page ranges and
// documents collected into one PDF.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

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

// A form of the kind with one eight-column field A, and the calls that put one value into it:
// a block, or a level with one record.
struct FormKind {
  const char* name;
  std::string body;
  std::function<void(CPCCust&, const char*)> put;
  // Puts the value and leaves its block or level open.
  std::function<void(CPCCust&, const char*)> open;
  std::function<int(CPCCust&)> close;
};

std::vector<FormKind> FormKinds() {
  const std::string field = "!A\nATR=1\nSTART=0,0\nWIDTH=1,1\nWIDTHFIELD=8,1\n!END\n";
  const std::string spread =
      "FORMATKIND=SPREAD\nPAPER=PRN_A4Y\n&FIX\n&END\n&BLOCK B\n"
      "XWIDTH=1000\nYWIDTH=400\n" +
      field + "&END\n";
  const std::string nest =
      "FORMATKIND=NEST\nPAPER=PRN_A4Y\n&FIX\n&END\n&BLOCK N\nREP=30\n"
      "NEXTPAGE=2\nXWIDTH=1000\nYWIDTH=400\n#RECORDMEMBER\nLEVEL=1\n"
      "LINE=1,0\n%DATAMEMBER\n" +
      field + "%END\n#END\n&END\n";
  auto openBlock = [](CPCCust& job, const char* value) {
    EXPECT_EQ(job.StartBlock("B"), 1);
    EXPECT_EQ(job.PutData("A", value), 1);
  };
  auto openLevel = [](CPCCust& job, const char* value) {
    EXPECT_EQ(job.StartLevel(1), 1);
    EXPECT_EQ(job.StartRecord(), 1);
    EXPECT_EQ(job.PutData("A", value), 1);
    EXPECT_EQ(job.EndRecord(), 1);
  };
  auto endBlock = [](CPCCust& job) { return job.EndBlock(); };
  auto endLevel = [](CPCCust& job) { return job.EndLevel(); };
  return {{"SPREAD", spread,
           [=](CPCCust& job, const char* value) {
             openBlock(job, value);
             EXPECT_EQ(endBlock(job), 1);
           },
           openBlock, endBlock},
          {"NEST", nest,
           [=](CPCCust& job, const char* value) {
             openLevel(job, value);
             EXPECT_EQ(endLevel(job), 1);
           },
           openLevel, endLevel}};
}

// What was put on the open page prints before the next form starts; never is it dropped. A
// block or level still open holds values not yet on the page: the move is then refused, the
// job goes on, and once it is closed the values print on their page.
TEST_F(Forms, NextFormPrintsThePageItLeaves) {
  const struct {
    const char* name;
    std::function<void(CPCCust&, const FormKind&)> fillAndMove;
  } moves[] = {
      {"closed",
       [](CPCCust& job, const FormKind& kind) {
         kind.put(job, "A1");
         EXPECT_EQ(job.NextForm(), 1);
       }},
      {"open",
       [](CPCCust& job, const FormKind& kind) {
         kind.open(job, "A1");
         EXPECT_EQ(job.NextForm(), 13);
         EXPECT_EQ(kind.close(job), 1);
         EXPECT_EQ(job.NextForm(), 1);
       }},
  };
  for (const FormKind& kind : FormKinds()) {
    for (const auto& move : moves) {
      SCOPED_TRACE(std::string(kind.name) + " " + move.name);
      CPCCust job;
      ASSERT_EQ(StartJob(job, WriteForms({{"F1", kind.body}, {"F2", kind.body}}), 2), 1);
      job.GetPrnDoc()->KeepPages(true);
      move.fillAndMove(job, kind);
      kind.put(job, "Z9");
      int pages = 0;
      ASSERT_EQ(job.EndPcust(&pages), 1);
      EXPECT_EQ(pages, 2);
      const auto& kept = job.GetPrnDoc()->GetKeptPages();
      ASSERT_EQ(kept.size(), 2u);
      // Page 1 shows form 1's value and page 2 form 2's, each only its own.
      const std::string first = JoinedTexts(*kept[0]), second = JoinedTexts(*kept[1]);
      EXPECT_TRUE(first.starts_with("A1|") && first.find("Z9") == std::string::npos) << first;
      EXPECT_TRUE(second.starts_with("Z9|") && second.find("A1") == std::string::npos) << second;
    }
  }
}

}  // namespace
