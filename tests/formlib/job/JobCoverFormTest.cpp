// A FIX cover form ahead of a NEST form: the first level prints the cover, and the records go
// to the form that holds the nest.
#include <gtest/gtest.h>

#include "../JobFiles.h"
#include "platform/print/PrnOutput.h"

namespace {

// A FIX form whose only content is the fixed string "cover", so it prints one page that holds just
// that text.
const char kCover[] =
    "FORMATKIND=FIX\nPAPER=PRN_A4Y\n&FIX\n%STRING\nSTART=1000,1000\nVALUE=cover\n%END\n&END\n";

// A NEST form that prints the fixed string "list" and whose block N takes level-1 records, one
// line each, with the eight-column member NAME.
const char kList[] =
    "FORMATKIND=NEST\nPAPER=PRN_A4Y\n&FIX\n%STRING\nSTART=1000,1000\nVALUE=list\n%END\n&END\n"
    "&BLOCK N\nREP=10\nNEXTPAGE=2\nBLOCKSTART=1000,3000\nXWIDTH=1000\nYWIDTH=400\n"
    "#RECORDMEMBER\nLEVEL=1\nLINE=1,0\n%DATAMEMBER\n!NAME\nATR=1\nSTART=1,B0\nWIDTH=8,1\n"
    "WIDTHFIELD=8,1\n!END\n%END\n#END\n&END\n";

class CoverForm : public ::testing::Test {
 protected:
  // Print output is discarded for the test and turned back on in TearDown, so later tests write
  // again.
  void SetUp() override { SetPrintOutputDiscard(true); }
  void TearDown() override { SetPrintOutputDiscard(false); }
  CPCCust job_;
};

TEST_F(CoverForm, TheCoverPrintsAndThenTheRecordsOfTheNestForm) {
  // Form C comes before form L in print type 2.
  ASSERT_EQ(StartJob(job_, WriteForms({{"C", kCover}, {"L", kList}}), 2), 1);
  // Pages are kept from here on, so the test can read each page's texts after the job ends.
  job_.GetPrnDoc()->KeepPages(true);
  ASSERT_EQ(job_.StartLevel(1), 1);
  for (const char* name : {"first", "second"}) {
    ASSERT_EQ(job_.StartRecord(), 1);
    ASSERT_EQ(job_.PutData("NAME", name), 1);
    ASSERT_EQ(job_.EndRecord(), 1);
  }
  ASSERT_EQ(job_.EndLevel(), 1);
  int pages = 0;
  ASSERT_EQ(job_.EndPcust(&pages), 1);
  // One page for the cover and one for the list: both records fit on the nest form's first page.
  EXPECT_EQ(pages, 2);
  const auto& kept = job_.GetPrnDoc()->GetKeptPages();
  ASSERT_EQ(kept.size(), 2u);
  // The cover page holds only its own string, so no record went to it.
  EXPECT_EQ(JoinedTexts(*kept[0]), "cover|");
  // Each of the three texts is looked for on the second page: the nest form's fixed string and
  // both records.
  for (const char* text : {"list", "first", "second"}) FindText(*kept[1], text);
}

}  // namespace
