#include <gtest/gtest.h>

#include "schedules/ScheduleDataSet.h"

namespace {

using namespace std::string_literals;

// The small-amount form 16(7) H19: its rows ("D:<asset code>") and blank rows.
CJVBeppyou1607H19* Build(CJVData& data) {
  CJVBeppyou1607H19* b = data.GetBeppyou1607H19();
  b->ReCalcData();
  return b;
}

std::vector<std::string> Details(const CJVBeppyou& b) {
  std::vector<std::string> out;
  for (const std::string& row : RowTexts(b)) {
    if (row != "-") out.push_back(row);
  }
  return out;
}

TEST(BeppyouShougaku, AcquisitionsWithinTheYearUpToTheCalculationDate) {
  struct Case {
    const char* from;
    const char* to;
    std::vector<const char*> acquired;
    std::vector<std::string> listed;
  };
  const std::vector<Case> cases = {
      {"2006-04-01",
       "2007-03-31",
       {"2006-03-31", "2006-04-01", "2007-03-31", "2007-04-01"},
       {"D:000200", "D:000300"}},
      // Never before 2006-04-01, whatever the business year.
      {"2005-10-01", "2006-09-30", {"2006-03-15", "2006-05-01"}, {"D:000200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ScheduleDataSet s;
    s.Year(c.from, c.to);
    s.Kind("01", "器具備品");
    for (std::size_t i = 0; i < c.acquired.size(); ++i) {
      s.SmallAsset(StrFormat("%04zu", i + 1), "01", c.acquired[i], 100000);
    }
    s.Settings(2);
    auto data = s.Load();
    CJVBeppyou1607H19* b = Build(*data);
    EXPECT_EQ(Details(*b), c.listed);
    EXPECT_EQ(b->GetShougakuGoukei(), 100000.0 * c.listed.size());
  }
}

TEST(BeppyouShougaku, CostsAddedUpAndPagesOfFifteen) {
  struct Case {
    std::vector<double> costs;
    int rows, pages;
    double total;
  };
  const std::vector<Case> cases = {
      {{}, 15, 1, 0},
      {{100000, 200000, 250000}, 15, 1, 550000},
      // A cost of 0 gives no row and adds nothing.
      {{100000, 0}, 15, 1, 100000},
      {std::vector<double>(16, 100000), 30, 2, 1600000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.costs.size());
    ScheduleDataSet s;
    s.Kind("01", "器具備品");
    for (std::size_t i = 0; i < c.costs.size(); ++i) {
      s.SmallAsset(StrFormat("%04zu", i + 1), "01", "2007-05-01", c.costs[i]);
    }
    s.Settings(2);
    auto data = s.Load();
    CJVBeppyou1607H19* b = Build(*data);
    EXPECT_EQ(static_cast<int>(b->GetMeisaiArray(0).size()), c.rows);
    EXPECT_EQ(b->GetPageCount(), c.pages);
    EXPECT_EQ(b->GetShougakuGoukei(), c.total);
    int details = 0;
    for (double cost : c.costs) details += cost != 0 ? 1 : 0;
    EXPECT_EQ(static_cast<int>(Details(*b).size()), details);
  }
}

TEST(BeppyouShougaku, SummaryIsNotPaddedAndCountsItsLastPage) {
  ScheduleDataSet s;
  s.Kind("01", "器具備品");
  for (int i = 1; i <= 16; ++i) s.SmallAsset(StrFormat("%04d", i), "01", "2007-05-01", 1000);
  s.Settings(1);
  auto data = s.Load();
  CJVBeppyou1607H19* b = Build(*data);
  EXPECT_EQ(b->GetMeisaiArray(0).size(), 16u);
  EXPECT_EQ(b->GetPageCount(), 2);
}

TEST(BeppyouShougaku, KindNameOnTwoLines) {
  struct Case {
    const char* name;
    std::string first, second;
  };
  const std::vector<Case> cases = {
      {"器具及び備品", "", "器具及び備品"},                  // 12 bytes: the second line
      {"ソフトウエア自社利用", "ソフトウエア自社", "利用"},  // 20 bytes
      {"Aソフトウエア自社用B", "Aソフトウエア自", "社用B"},  // 社 begins at byte 16
      {"あいうえおかきくけこさしすせそた", "あいうえおかきく", "けこさしすせそた"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleDataSet s;
    s.Kind("01", c.name);
    s.SmallAsset("0001", "01", "2007-05-01", 1000);
    s.Settings(2);
    auto data = s.Load();
    const BeppyouItem& row = *Build(*data)->GetMeisaiArray(0)[0];
    EXPECT_EQ(TextOf(row, 10005000), c.first);
    EXPECT_EQ(TextOf(row, 10006000), c.second);
    EXPECT_EQ(TextOf(row, 10007000), "");
    EXPECT_EQ(TextOf(row, 10008000), "");
  }
}

TEST(BeppyouShougaku, AcquisitionDateText) {
  struct Case {
    WarekiYMD date;
    const char* text;
  };
  const Case cases[] = {
      {WarekiYMD{20070510, 4, 19, 5, 10}, "平19・ 5・10"},
      {WarekiYMD{20071200, 4, 19, 12, 0}, "平19・12"},     // no day
      {WarekiYMD{19850601, 3, 60, 6, 1}, "平60・ 6・ 1"},  // the era character is fixed
  };
  for (const Case& c : cases) EXPECT_EQ(CJVBeppyouShougaku::SyutokuText(c.date), c.text);

  // A date stored without its day keeps it out of the text.
  ScheduleDataSet s;
  s.Kind("01", "器具備品");
  s.SmallAsset("0001", "01", "2007-12-00", 1000);
  s.Settings(2);
  auto data = s.Load();
  EXPECT_EQ(TextOf(*Build(*data)->GetMeisaiArray(0)[0], 10014000), "平19・12");
}

TEST(BeppyouShougaku, ByKindCodeWithAssetsWithoutAKindBetweenDigitsAndLetters) {
  ScheduleDataSet s;
  s.Kind("A1", "ソフトウエア");
  s.Kind("01", "器具備品");
  s.SmallAsset("0001", "A1", "2007-05-01", 1000);
  s.SmallAsset("0002", "ZZ", "2007-05-01", 1000);  // no such kind
  s.SmallAsset("0003", "01", "2007-05-01", 1000);
  s.SmallAsset("0004", "01", "2007-04-01", 1000);
  s.Settings(2);
  auto data = s.Load();
  CJVBeppyou1607H19* b = Build(*data);
  EXPECT_EQ(Details(*b),
            (std::vector<std::string>{"D:000300", "D:000400", "D:000200", "D:000100"}));
  // "@@@@@" cut to the kind codes' length of 2, closed, with no internal code; then the
  // asset's code and its sub-number, each closed.
  EXPECT_EQ(b->MakeSortKey(b->GetMeisaiArray(0)[2]), "@@\0\0\0\0"s + "0002\0\0\0\0"s);
  const BeppyouItem& row = *b->GetMeisaiArray(0)[0];
  EXPECT_EQ(TextOf(row, 10014000), "平19・ 5・ 1");
  EXPECT_EQ(AmountOf(row, 10015000), 1000);
  EXPECT_EQ(AmountOf(row, 10016000), 0);
  EXPECT_EQ(AmountOf(row, 10017000), 1000);
}

// A kind's rows stay together whatever its code: kind "8" beside kind "80" (the asset codes
// would mix them up if joined to the kind codes), two kinds coded "8", kinds in the order of
// their codes.
TEST(BeppyouShougaku, AKindsRowsStayTogetherWhateverItsCode) {
  ScheduleDataSet s;
  s.Kind("8", "器具");
  s.Kind("8", "工具");
  s.Kind("", "無印");
  s.Kind("80", "備品");  // the last kind read sets the code length
  s.SmallAsset("0001", "80", "2007-05-01", 1000);
  s.SmallAsset("0002", "8", "2007-05-01", 1000);
  s.SmallAsset("0003", "8", "2007-05-01", 1000);
  s.SmallAsset("0004", "", "2007-05-01", 1000);
  s.SmallAsset("0005", "80", "2007-05-01", 1000);
  s.SmallAsset("0006", "8", "2007-05-01", 1000);
  // Asset 0003 belongs to the second kind coded "8", the second kind written.
  s.Sql("UPDATE JvShougakuSisan SET SisanSyuruiNaibuCode='00000002' WHERE SisanCode='0003'");
  s.Settings(2);
  auto data = s.Load();
  EXPECT_EQ(Details(*Build(*data)), (std::vector<std::string>{"D:000400", "D:000200", "D:000600",
                                                              "D:000300", "D:000100", "D:000500"}));
}

TEST(BeppyouShougaku, TheTwoEditionsBuildAlike) {
  ScheduleDataSet s;
  s.Kind("01", "器具備品");
  s.SmallAsset("0001", "01", "2007-05-01", 1000);
  s.Settings(2);
  auto data = s.Load();
  for (CJVBeppyouShougaku* b :
       std::vector<CJVBeppyouShougaku*>{data->GetBeppyou1606H18(), data->GetBeppyou1607H19()}) {
    b->ReCalcData();
    EXPECT_EQ(Details(*b), std::vector<std::string>{"D:000100"});
    EXPECT_EQ(b->GetShougakuGoukei(), 1000);
  }
}

}  // namespace
