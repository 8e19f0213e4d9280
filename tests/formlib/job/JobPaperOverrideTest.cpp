// The paper override of StartPcust: a prefix of four characters, then the paper name;
// characters, not bytes, so a full-width prefix is skipped whole.
#include <gtest/gtest.h>

#include "../JobFiles.h"
#include "platform/print/PrnOutput.h"

namespace {

class PaperOverride : public ::testing::Test {
 protected:
  void SetUp() override { SetPrintOutputDiscard(true); }
  void TearDown() override { SetPrintOutputDiscard(false); }
};

TEST_F(PaperOverride, ThePrefixIsCountedInCharacters) {
  const std::filesystem::path def =
      WriteForms({{"F",
                   "FORMATKIND=FIX\nPAPER=PRN_A4Y\n&FIX\n%STRING\nSTART=1000,1000\nVALUE=x\n%END\n"
                   "&END\n"}});
  const struct {
    const char* given;
    int started;
    const char* paper;  // the override kept, and the paper of the page
  } cases[] = {{"ＰＲＮ＿A5Y", 1, "A5Y"},
               {"PRN_A5Y", 1, "A5Y"},
               {"ＰＲＮ", 11, ""},
               {"ＰＲ", 11, ""},
               {"ＰＲＮ＿", 1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    CPCCust job;
    ASSERT_EQ(StartJob(job, def, 2, c.given), c.started);
    EXPECT_STREQ(job.GetPaperName(), c.paper);
    if (c.started != 1) continue;
    job.GetPrnDoc()->KeepPages(true);
    ASSERT_EQ(job.EndPcust(nullptr), 1);
    const auto& kept = job.GetPrnDoc()->GetKeptPages();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->GetPaperName(), *c.paper != '\0' ? c.paper : "A4Y");
  }
}

}  // namespace
