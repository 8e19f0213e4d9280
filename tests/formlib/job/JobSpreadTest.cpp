// A SPREAD job printed through the job API: repetitions on the grid, page breaks, the FIX
// window on every page.
#include <gtest/gtest.h>

#include "../JobFiles.h"
#include "platform/print/PrnOutput.h"
#include "support/Command.h"

namespace fs = std::filesystem;

namespace {

class SpreadJob : public ::testing::Test {
 protected:
  void SetUp() override {
    pdf_ = FreshFolder() / "spread.pdf";
    SetPdfOutputPath(pdf_);
    job_.SetBMPImageFileDir(FormFixtures().c_str());
  }
  void TearDown() override { SetPdfOutputPath({}); }

  // The fixture's title and seven blocks of BL_01 with the names R1 to R7.
  int PrintSevenRows(int* pages) {
    EXPECT_EQ(StartJob(job_, FormFixtures() / "spread.TPT", 2), 1);
    job_.GetPrnDoc()->KeepPages(true);
    EXPECT_EQ(job_.PutJuncMember("KIND", 1), 1);  // the names print in their first set
    EXPECT_EQ(job_.PutFileMember("TITLE", "品目一覧表", 1), 1);
    for (int i = 1; i <= 7; ++i) {
      EXPECT_EQ(job_.StartBlock("BL_01"), 1) << i;
      EXPECT_EQ(job_.PutData("NAME", ("R" + std::to_string(i)).c_str()), 1);
      EXPECT_EQ(job_.EndBlock(), 1);
    }
    return job_.EndPcust(pages);
  }

  CPCCust job_;
  fs::path pdf_;
};

TEST_F(SpreadJob, SevenRowsFillOnePageAcrossFirstAndStartASecond) {
  int pages = 0;
  ASSERT_EQ(PrintSevenRows(&pages), 1);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(PdfPageCount(pdf_.string()), 2);
  const auto& kept = job_.GetPrnDoc()->GetKeptPages();
  ASSERT_EQ(kept.size(), 2u);
  const CPrnPage& first = *kept[0];
  // BL_01: three across, two down, across first, on columns 20, 40, 10 mm and rows 6 mm.
  const PageText r1 = FindText(first, "R1");
  const int dx[] = {0, 2000, 6000, 0, 2000, 6000};
  const int dy[] = {0, 0, 0, 600, 600, 600};
  for (int i = 0; i < 6; ++i) {
    const PageText r = FindText(first, "R" + std::to_string(i + 1));
    EXPECT_EQ(r.x - r1.x, dx[i]) << "R" << i + 1;
    EXPECT_EQ(r.y - r1.y, dy[i]) << "R" << i + 1;
  }
  const PageText r7 = FindText(*kept[1], "R7");
  EXPECT_EQ(r7.x, r1.x);
  EXPECT_EQ(r7.y, r1.y);
  EXPECT_EQ(JoinedTexts(*kept[1]).find("R1|"), std::string::npos);
  for (int p = 0; p < 2; ++p) {
    const std::string texts = JoinedTexts(*kept[p]);
    EXPECT_NE(texts.find("PAGE-" + std::to_string(p + 1)), std::string::npos) << texts;
    EXPECT_NE(texts.find("品目一覧表"), std::string::npos) << texts;
  }
}

TEST_F(SpreadJob, AMissingBitmapFailsThePrint) {
  job_.SetBMPImageFileDir(FreshFolder().c_str());
  ASSERT_EQ(StartJob(job_, FormFixtures() / "spread.TPT", 2), 1);
  ASSERT_EQ(job_.StartBlock("BL_01"), 1);
  ASSERT_EQ(job_.EndBlock(), 1);
  EXPECT_EQ(job_.EndPcust(nullptr), PRN_ERR_BITMAP);
}

}  // namespace
