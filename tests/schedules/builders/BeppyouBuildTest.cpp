#include <gtest/gtest.h>

#include "data/assets/JVSisan.h"
#include "data/assets/SisanData.h"
#include "schedules/ScheduleDataSet.h"

namespace {

// The build and paging every asset form shares, shown on Schedule 16(1) H19 of a business
// year ending 2008-03-31 (all assets of method 2 acquired from 2007-04-01: one method group).
class BeppyouBuild : public ::testing::Test {
 protected:
  // A data set with the kinds 01 and 02.
  struct Set : ScheduleDataSet {
    Set() {
      Kind("01", "建物");
      Kind("02", "構築物");
    }
  };
  static CJVBeppyou1601H19* Build(CJVData& data) {
    CJVBeppyou1601H19* b = data.GetBeppyou1601H19();
    b->ReCalcData();
    return b;
  }
  static BepInfoBlockA* Block(CJVData& data) { return data.GetHoujinzei()->GetBlockA(BK_1601H19); }
  // Totals off: only detail rows and the page fill.
  static void NoTotals(BepInfoBlockA* block) {
    block->OptionA[1] = block->OptionA[5] = block->OptionA[8] = 0;
  }
};

TEST_F(BeppyouBuild, NoSelectedAssetGivesOneBlankPage) {
  Set s;
  s.Asset("0001", "01", 1, 10, "2007-05-01", 100000);  // declining balance: not on 16(1)
  s.Settings(2);
  auto data = s.Load();
  CJVBeppyou1601H19* b = Build(*data);
  EXPECT_EQ(RowTexts(*b), std::vector<std::string>(5, "-"));
  EXPECT_EQ(b->GetPageCount(), 1);
}

TEST_F(BeppyouBuild, DetailRowsArePaddedToFullPages) {
  Set s;
  for (int i = 1; i <= 7; ++i) s.Asset(StrFormat("%04d", i), "01", 2, 10, "2007-05-01", 100000);
  s.Settings(2);
  auto data = s.Load();
  NoTotals(Block(*data));
  CJVBeppyou1601H19* b = Build(*data);
  EXPECT_EQ(b->GetMeisaiArray(0).size(), 10u);
  EXPECT_EQ(RowTexts(*b).back(), "-");
  EXPECT_EQ(RowTexts(*b)[6], "D:000700");
  EXPECT_EQ(b->GetPageCount(), 2);
}

TEST_F(BeppyouBuild, PageBreakAfterAKindSubtotal) {
  struct Case {
    int firstKindAssets;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      // Subtotal at index 6: three blanks end its page. The second subtotal breaks its page
      // too, and the blanks of the last page go in front of the grand total.
      {6, {"D:000100", "D:000200", "D:000300", "D:000400", "D:000500", "D:000600", "T:建物",
           "-",        "-",        "-",        "D:000700", "T:構築物", "-",        "-",
           "-",        "-",        "-",        "-",        "-",        "T:合計"}},
      // Subtotal at index 4 ends its page already.
      {4,
       {"D:000100", "D:000200", "D:000300", "D:000400", "T:建物", "D:000500", "T:構築物", "-", "-",
        "-", "-", "-", "-", "-", "T:合計"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstKindAssets);
    Set fresh;
    for (int i = 1; i <= c.firstKindAssets + 1; ++i) {
      fresh.Asset(StrFormat("%04d", i), i <= c.firstKindAssets ? "01" : "02", 2, 10, "2007-05-01",
                  100000);
    }
    fresh.Settings(2);
    auto data = fresh.Load();
    Block(*data)->OptionA[6] = 1;  // page break after each kind subtotal
    CJVBeppyou1601H19* b = Build(*data);
    EXPECT_EQ(RowTexts(*b), c.expected);
  }
}

TEST_F(BeppyouBuild, GrandTotalEndsTheLastPage) {
  for (int n : {1, 4, 5, 9}) {
    SCOPED_TRACE(n);
    Set fresh;
    for (int i = 1; i <= n; ++i) fresh.Asset(StrFormat("%04d", i), "01", 2, 10, "2007-05-01", 1000);
    fresh.Settings(2, 0);
    auto data = fresh.Load();
    CJVBeppyou1601H19* b = Build(*data);
    const auto rows = RowTexts(*b);
    EXPECT_EQ(rows.back(), "T:合計");
    EXPECT_EQ(rows.size() % 5, 0u);
    EXPECT_EQ(AmountOf(*b->GetMeisaiArray(0).back(), 10009000), 1000.0 * n);
  }
}

TEST_F(BeppyouBuild, SingleRowSubtotalsAreLeftOutWhenAsked) {
  Set s;
  s.Asset("0001", "01", 2, 10, "2007-05-01", 100000);
  s.Asset("0002", "02", 2, 10, "2007-05-01", 200000);
  s.Asset("0003", "02", 2, 10, "2007-06-01", 300000);
  s.Settings(2);
  auto data = s.Load();
  Block(*data)->OptionA[4] = 0;
  CJVBeppyou1601H19* b = Build(*data);
  EXPECT_EQ(RowTexts(*b),
            (std::vector<std::string>{"D:000100", "D:000200", "D:000300", "T:構築物", "T:合計"}));
  EXPECT_EQ(AmountOf(*b->GetMeisaiArray(0)[3], 10009000), 500000);
}

TEST_F(BeppyouBuild, RebuildGivesTheSameRowsAndLeavesTheRecordsAlone) {
  Set s;
  s.Asset("0001", "01", 2, 10, "2007-05-01", 100000);
  s.Asset("0002", "02", 2, 8, "2007-09-01", 250000);
  s.Settings(2);
  auto data = s.Load();
  const SisanData before = data->GetSisan()->GetDataFromIndex(0)->Data;
  CJVBeppyou1601H19* b = Build(*data);
  const auto first = RowTexts(*b);
  const double firstAmount = AmountOf(*b->GetMeisaiArray(0)[0], 10054000);
  b->ReCalcData();
  EXPECT_EQ(RowTexts(*b), first);
  EXPECT_EQ(AmountOf(*b->GetMeisaiArray(0)[0], 10054000), firstAmount);
  EXPECT_GT(firstAmount, 0);
  const SisanData& after = data->GetSisan()->GetDataFromIndex(0)->Data;
  EXPECT_EQ(after.ToukiShoukyakugaku, before.ToukiShoukyakugaku);
  EXPECT_EQ(after.SyutokuNengappi, before.SyutokuNengappi);
  EXPECT_EQ(after.ShoukyakuTukisuu, before.ShoukyakuTukisuu);
}

}  // namespace
