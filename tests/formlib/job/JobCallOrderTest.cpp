// The order of the job calls, the job result that a failure leaves, and the page counters.
#include <gtest/gtest.h>

#include "../JobFiles.h"
#include "formlib/text/CPCStringScale.h"
#include "platform/print/PrnOutput.h"

namespace fs = std::filesystem;

namespace {

class CallOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Print output is discarded for each test and turned back on in TearDown; bitmap files are
    // looked up in the fixture directory.
    SetPrintOutputDiscard(true);
    job_.SetBMPImageFileDir(FormFixtures().c_str());
  }
  void TearDown() override { SetPrintOutputDiscard(false); }
  // Opens spread.TPT with print type 2 and pages 1 to -1, the open end, unless a test passes
  // others; StartPcust's answer is returned as is.
  int Start(int printType = 2, int startPage = 1, int endPage = -1, const char* paper = "") {
    const fs::path def = FormFixtures() / "spread.TPT";
    return job_.StartPcust(def.c_str(), "", printType, startPage, endPage, 1, paper, -99, 0,
                           nullptr);
  }
  CPCCust job_;
};

TEST_F(CallOrder, PutDataBeforeAnyBlockIsRefusedWithoutFailingTheJob) {
  ASSERT_EQ(Start(), 1);
  // 13 refuses the call, yet the job result stays 1 and EndPcust still succeeds.
  EXPECT_EQ(job_.PutData("NAME", "x"), 13);
  EXPECT_EQ(job_.GetJobResult(), 1);
  EXPECT_EQ(job_.EndPcust(nullptr), 1);
}

TEST_F(CallOrder, ASecondStartBlockFailsTheJobForEveryCallThatTestsIt) {
  ASSERT_EQ(Start(), 1);
  ASSERT_EQ(job_.StartBlock("BL_01"), 1);
  // Once a second StartBlock fails, every later call answers 13, EndPcust included, and the job is
  // still started.
  EXPECT_EQ(job_.StartBlock("BL_01"), 13);
  EXPECT_EQ(job_.EndBlock(), 13);
  EXPECT_EQ(job_.PutFileMember("TITLE", "t", 1), 13);
  EXPECT_EQ(job_.StartLevel(1), 13);
  EXPECT_EQ(job_.EndLevel(), 13);
  EXPECT_EQ(job_.NextForm(), 13);
  EXPECT_EQ(job_.BreakPage(1), 13);
  EXPECT_EQ(job_.EndPcust(nullptr), 13);
  EXPECT_TRUE(job_.IsStarted());
}

TEST_F(CallOrder, FileMembersOnlyOutsideBlocks) {
  ASSERT_EQ(Start(), 1);
  ASSERT_EQ(job_.StartBlock("BL_01"), 1);
  EXPECT_EQ(job_.PutFileMember("TITLE", 5, 1), 13);
}

TEST_F(CallOrder, BadParametersAnswer11AndALaterGoodStartRuns) {
  const struct {
    int printType, start, end, expected;
  } cases[] = {{7, 1, -1, 11}, {0, 1, -1, 11}, {2, 0, -1, 11}, {2, 1, 0, 11},
               {2, 3, 2, 11},  {2, 1, -1, 1},  {6, 2, 2, 1}};
  // Refused with 11: print types 7 and 0, a start page of 0, an end page of 0, and a start after
  // the end. Print type 6 with pages 2 to 2 is accepted.
  for (const auto& c : cases) {
    CPCCust job;
    const fs::path def = FormFixtures() / "spread.TPT";
    EXPECT_EQ(job.StartPcust(def.c_str(), "", c.printType, c.start, c.end, 1, "", -99, 0, nullptr),
              c.expected)
        << c.printType << " " << c.start << " " << c.end;
  }
  // A refused opening leaves no job behind: the next good one starts with a clean result.
  EXPECT_EQ(Start(7), 11);
  EXPECT_EQ(job_.GetJobResult(), 11);
  EXPECT_EQ(Start(), 1);
  EXPECT_EQ(job_.GetJobResult(), 1);
  // A Start on a job already running answers 13, and the job result becomes 13.
  EXPECT_EQ(Start(), 13);
  EXPECT_EQ(job_.GetJobResult(), 13);
}

TEST_F(CallOrder, TheAbortFlagStopsAndResumesButNeverHidesAFailure) {
  ASSERT_EQ(Start(), 1);
  job_.SetAbortFlg(1);
  // While the abort flag is set, calls answer 3 and do nothing; once it is cleared the same
  // StartBlock runs. The later failure keeps the result at 13 with the flag set or not.
  EXPECT_EQ(job_.StartBlock("BL_01"), 3);
  EXPECT_EQ(job_.PutFileMember("TITLE", "t", 1), 3);
  job_.SetAbortFlg(0);
  EXPECT_EQ(job_.StartBlock("BL_01"), 1);
  EXPECT_EQ(job_.StartBlock("BL_01"), 13);
  job_.SetAbortFlg(1);
  EXPECT_EQ(job_.GetJobResult(), 13);
  job_.SetAbortFlg(0);
  EXPECT_EQ(job_.GetJobResult(), 13);
}

TEST_F(CallOrder, NextFormAndBreakPageWithoutAJobChangeNothing) {
  EXPECT_EQ(job_.NextForm(), 13);
  EXPECT_EQ(job_.BreakPage(1), 13);
  ASSERT_EQ(Start(), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  // The ended job's value store is still there; the calls must not read the definition again.
  EXPECT_EQ(job_.NextForm(), 13);
  EXPECT_EQ(job_.BreakPage(0), 13);
  EXPECT_EQ(job_.GetExtendPageNum(), 1);
  EXPECT_EQ(job_.GetJobResult(), 1);
}

TEST_F(CallOrder, PageCountersAnswerAsTheRangeSays) {
  const struct {
    int start, end, counter, expected;
  } cases[] = {{3, -1, 2, -1}, {3, -1, 5, 0}, {3, 5, 5, 1}, {3, 5, 6, -1}, {1, -1, 1, 0}};
  for (const auto& c : cases) {
    CPCCust job;
    const fs::path def = FormFixtures() / "spread.TPT";
    ASSERT_EQ(job.StartPcust(def.c_str(), "", 2, c.start, c.end, 1, "", -99, 0, nullptr), 1);
    // Pages count from 1, with one AddExpendPage per page after the first. CheckPageOut gives -1
    // before the start page, 0 inside an open range, 1 at the end page of a closed range, and -1
    // past it.
    for (int i = 1; i < c.counter; ++i) job.AddExpendPage();
    EXPECT_EQ(job.CheckPageOut(), c.expected) << c.start << " " << c.end << " " << c.counter;
    EXPECT_EQ(job.FirstPageCheck(), 1);
    EXPECT_EQ(job.GetPrintType(), 1);
    EXPECT_EQ(job.SetPageNum(7, 8), 1);
  }
}

TEST_F(CallOrder, DocumentNameAndPaperOverride) {
  ASSERT_EQ(Start(2, 1, -1, "PRN_A4Y"), 1);
  const fs::path def = FormFixtures() / "spread.TPT";
  // The document is named by the definition's path; PRN_A4Y is read as paper A4Y and stays the
  // paper at the next Start, which gives none.
  EXPECT_EQ(job_.GetPrnDoc()->GetName(), def.string());
  EXPECT_STREQ(job_.GetPaperName(), "A4Y");
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  ASSERT_EQ(Start(), 1);
  EXPECT_STREQ(job_.GetPaperName(), "A4Y");
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  // "PRN" is refused with 11, and the paper name stays A4Y.
  EXPECT_EQ(Start(2, 1, -1, "PRN"), 11);
  EXPECT_STREQ(job_.GetPaperName(), "A4Y");
}

TEST_F(CallOrder, EndPcustWithoutACounterEndsTheJob) {
  ASSERT_EQ(Start(), 1);
  ASSERT_EQ(job_.StartBlock("BL_01"), 1);
  ASSERT_EQ(job_.EndBlock(), 1);
  // After the block has ended EndPcust ends the job; a second EndPcust finds none and answers 13.
  EXPECT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_FALSE(job_.IsStarted());
  EXPECT_EQ(job_.EndPcust(nullptr), 13);
}

TEST_F(CallOrder, ABlockThatPrintedItsFullPageIsNoLongerOpenOnTheForm) {
  const fs::path def =
      WriteForms({{"F",
                   "FORMATKIND=SPREAD\n&FIX\n&END\n&BLOCK B\n!A\nATR=1\nSTART=0,0\n"
                   "WIDTH=100,100\n!END\n&END\n"}});
  ASSERT_EQ(StartJob(job_, def, 2), 1);
  ASSERT_EQ(job_.StartBlock("B"), 1);
  ASSERT_EQ(job_.EndBlock(), 1);
  CPCCustForm* form = job_.GetCurrentForm();
  ASSERT_NE(form, nullptr);
  // Once the block printed its full page the form answers 20 for the same block and 13 for an
  // unknown one, and it refuses data and EndBlock with 13.
  EXPECT_EQ(form->StartBlock("B"), 20);
  EXPECT_EQ(form->StartBlock("NONE"), 13);
  EXPECT_EQ(form->PutData("A", "x"), 13);
  EXPECT_EQ(form->EndBlock(), 13);
}

TEST_F(CallOrder, EachJobHoldsItsOwnMeasuringObject) {
  ASSERT_EQ(Start(), 1);
  ASSERT_EQ(job_.StartBlock("BL_01"), 1);
  {
    // other starts and is destroyed inside these braces while job_ is still in a block; the shared
    // measuring instance must still be initialized afterwards.
    CPCCust other;
    const fs::path def = FormFixtures() / "spread.TPT";
    ASSERT_EQ(other.StartPcust(def.c_str(), "", 2, 1, -1, 1, "", -99, 0, nullptr), 1);
    ASSERT_EQ(other.StartBlock("BL_01"), 1);
  }
  EXPECT_TRUE(CPCStringScale::GetInstance()->IsInitialized());
}

TEST_F(CallOrder, TextsThatAreNotUtf8AreTakenWithQuestionMarks) {
  ASSERT_EQ(Start(), 1);
  // The literal is split so that \xff ends before b; written as one piece, the escape would take
  // the b as a further hex digit. The byte that is not UTF-8 is stored as a full-width question
  // mark.
  EXPECT_EQ(job_.PutFileMember("TITLE",
                               "a\xff"
                               "b",
                               1),
            1);
  CPCValControl* store = job_.GetValControl();
  ASSERT_GE(store->FindFileMember("TITLE", 1), 0);
  const CPCFieldVal* value = store->GetCurrentValue();
  EXPECT_EQ(value->Bytes(), "a？b");
}

}  // namespace
