#include <gtest/gtest.h>

#include <algorithm>

#include "data/assets/JVIkkatuGoukei.h"
#include "schedules/ScheduleDataSet.h"

namespace {

// The lump-sum form 16(8) H19: its year rows ("D:<group>:<year start>") and blank rows.
CJVBeppyou1608H19* Build(CJVData& data) {
  CJVBeppyou1608H19* b = data.GetBeppyou1608H19();
  b->ReCalcData();
  return b;
}

// A year row of a group from the first of April of a year, with an asset bought in it (or
// none when the cost is 0).
void YearWithAsset(ScheduleDataSet& s, int group, int year, double cost,
                   const std::string& columns = "", const std::string& values = "") {
  s.LumpYear(group, StrFormat("%d-04-01", year), StrFormat("%d-03-31", year + 1), columns, values);
  if (cost != 0)
    s.LumpAsset(StrFormat("L%d%d", group, year), group, StrFormat("%d-06-01", year), cost);
}

TEST(BeppyouIkkatu, YearsInOrderAndTheCurrentYearClosingTheLastPage) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> earlier;  // (group, year) of earlier years with an asset
    std::vector<int> currentGroups;  // a current-year row with an asset per entry of its group
    int outputCase;
    std::vector<std::string> expected;
    int pages;
  };
  auto blanks = [](int n) { return std::vector<std::string>(n, "-"); };
  auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<std::pair<int, int>> twelve, seven;
  std::vector<std::string> twelveRows, sevenRows;
  for (int group : {1, 2}) {
    for (int year = 2001; year <= 2006; ++year) twelve.push_back({group, year});
  }
  for (int year = 2001; year <= 2006; ++year) {
    for (int group : {1, 2}) twelveRows.push_back(StrFormat("D:%d:%d0401", group, year));
    seven.push_back({1, year});
    sevenRows.push_back(StrFormat("D:1:%d0401", year));
  }
  seven.push_back({2, 2006});
  sevenRows.push_back("D:2:20060401");
  const std::vector<Case> cases = {
      {"only placeholders", {}, {}, 2, blanks(6), 1},
      {"two current rows",
       {{1, 2006}},
       {1, 2},
       2,
       {"D:1:20060401", "-", "-", "-", "D:1:20070401", "D:2:20070401"},
       1},
      {"one current row",
       {{2, 2005}, {1, 2006}},
       {2},
       2,
       plus({"D:2:20050401", "D:1:20060401"}, plus(blanks(3), {"D:2:20070401"})),
       1},
      // The current years bought nothing: not listed, and the blanks go at the end.
      {"no current row",
       {{1, 2005}, {1, 2006}},
       {},
       2,
       plus({"D:1:20050401", "D:1:20060401"}, blanks(4)),
       1},
      {"twelve rows", twelve, {}, 2, twelveRows, 2},
      {"seven rows", seven, {}, 2, plus(sevenRows, blanks(5)), 2},
      // Three rows of the current year: the last page is left as it is.
      {"three current rows",
       {{1, 2006}},
       {1, 1, 2},
       2,
       {"D:1:20060401", "D:1:20070401", "D:1:20070401", "D:2:20070401"},
       1},
      // The summary is not padded; its last page counts.
      {"seven rows, summary", seven, {}, 1, sevenRows, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScheduleDataSet s;
    for (const auto& [group, year] : c.earlier) YearWithAsset(s, group, year, 100000);
    // Every group's latest stored row is its current year; one that bought nothing still
    // carries other amounts.
    for (int group : {1, 2}) {
      const auto n = std::count(c.currentGroups.begin(), c.currentGroups.end(), group);
      if (n == 0) s.LumpYear(group, "2007-04-01", "2008-03-31", "Zenkikurikosi", "5000");
      for (int i = 0; i < n; ++i) YearWithAsset(s, group, 2007, i == 0 ? 50000 : 0);
    }
    s.Settings(c.outputCase);
    auto data = s.Load();
    CJVBeppyou1608H19* b = Build(*data);
    EXPECT_EQ(RowTexts(*b), c.expected);
    EXPECT_EQ(b->GetPageCount(), c.pages);
  }
}

TEST(BeppyouIkkatu, CurrentYearMarkedAndOtherYearsDated) {
  ScheduleDataSet s;
  YearWithAsset(s, 1, 1985, 90000);  // Showa 60: still printed with 平
  YearWithAsset(s, 1, 2007, 60000);
  s.Settings(2);
  auto data = s.Load();
  const auto& rows = Build(*data)->GetMeisaiArray(0);
  ASSERT_EQ(rows.size(), 6u);
  auto texts = [](const BeppyouItem& row) {
    return std::vector<std::string>{TextOf(row, 10006200), TextOf(row, 10008200),
                                    TextOf(row, 10007000)};
  };
  EXPECT_EQ(texts(*rows[0]), (std::vector<std::string>{"平60・ 4・ 1", "平61・ 3・31", ""}));
  EXPECT_EQ(texts(*rows[5]), (std::vector<std::string>{" ", " ", "（当期分）"}));
  EXPECT_EQ(AmountOf(*rows[0], 10009000), 90000);
  EXPECT_EQ(AmountOf(*rows[5], 10009000), 60000);
  EXPECT_EQ(rows[5]->Ints[rows[5]->Layout->Find(10010000)->Slot], 12);  // months
}

TEST(BeppyouIkkatu, DifferenceAsShortfallOrExcess) {
  struct Case {
    double charged;
    double shortfall, excess;
  };
  // A limit of 100 entered for the year: charged less the limit is the difference.
  const Case cases[] = {{80, 20, 0}, {115, 0, 15}, {100, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charged);
    ScheduleDataSet s;
    YearWithAsset(s, 1, 2007, 1000,
                  "ToukiGendogakuInputKubun, ToukiGendogakuInput, ToukiSannyuugakuInputKubun,"
                  " ToukiSannyuugakuInput",
                  StrFormat("1, 100, 1, %.0f", c.charged));
    s.Settings(2);
    auto data = s.Load();
    const BeppyouItem& row = *Build(*data)->GetMeisaiArray(0).back();
    EXPECT_EQ(AmountOf(row, 10011000), 100);
    EXPECT_EQ(AmountOf(row, 10012000), c.charged);
    EXPECT_EQ(AmountOf(row, 10013000), c.shortfall);
    EXPECT_EQ(AmountOf(row, 10014000), c.excess);
  }
}

TEST(BeppyouIkkatu, NoCalculationDateEndsTheBuild) {
  // A data set without its schedule settings row has no calculation date.
  ScheduleDataSet s;
  YearWithAsset(s, 1, 2007, 60000);
  auto data = s.Load();
  CJVBeppyou1608H19* b = data->GetBeppyou1608H19();
  try {
    b->ReCalcData();
    ADD_FAILURE() << "built";
  } catch (const CJVException& e) {
    EXPECT_EQ(e.GetMessage(), "計算指定日が設定されていません。");
    std::vector<std::string> trace;
    for (int i = 0; i < e.GetTraceCount(); ++i) trace.push_back(e.GetTraceAt(i).method);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "DataCopy()"), trace.end());
    EXPECT_EQ(trace.back(), "ReCalcData()");
  }
  EXPECT_TRUE(b->GetMeisaiArray(0).empty());
  // The loaded year rows stay as they were read.
  EXPECT_EQ(data->GetIkkatuGoukei()->GetDataPtrFromIndex(1, 0)->SyutokukakakuGoukei, 0.0);
}

TEST(BeppyouIkkatu, TheThreeEditionsBuildAlike) {
  ScheduleDataSet s;
  YearWithAsset(s, 1, 2006, 90000);
  YearWithAsset(s, 1, 2007, 60000);
  s.Settings(2);
  auto data = s.Load();
  const std::vector<std::string> expected = {"D:1:20060401", "-", "-", "-", "-", "D:1:20070401"};
  for (CJVBeppyou* b : std::vector<CJVBeppyou*>{data->GetBeppyou1606(), data->GetBeppyou1607H18(),
                                                data->GetBeppyou1608H19()}) {
    b->ReCalcData();
    EXPECT_EQ(RowTexts(*b), expected) << b->GetRuntimeClassName();
  }
}

}  // namespace
