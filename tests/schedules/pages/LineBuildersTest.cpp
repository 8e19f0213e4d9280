#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "schedules/JVBeppyou.h"
#include "schedules/pages/JVOutPutB60S6XXX.h"
#include "schedules/pages/LineBuilders.h"

namespace {

// A page object whose line builders run on hand-made rows.
class Probe : public CJVOutPutB60S6XXX {
 public:
  using CJVOutPutB60S6XXX::_fnMakeLineData;
  using CJVOutPutB60S6XXX::_fnUpdateLineData;
  using CJVOutPutB60S6XXX::_fnUpdateSpaceLineData;
  void AddBlank() { m_LineData.push_back(NewSpaceLine()); }
  // at() throws on a missing index, so a builder that produced no line fails the test instead of
  // reading past the array.
  const LineData& Line(std::size_t i) const { return *m_LineData.at(i); }
};

// A row of a layout of a kind, with amounts and ints by code or name.
BeppyouItem Row(const RowLayout& layout, int kind, const std::map<int32_t, double>& amounts = {},
                const std::map<std::string, int32_t>& named = {}) {
  BeppyouItem row(layout);
  row.ItemKubun = kind;
  // Find is dereferenced unchecked, so every code put in amounts must exist in the layout.
  for (const auto& [code, value] : amounts) row.Amounts[layout.Find(code)->Slot] = value;
  // A name that matches no field sets nothing; this lets a test pass a flag that a layout lacks
  // and see it stay 0.
  for (const auto& [name, value] : named) {
    for (const RowField& f : layout.Fields()) {
      if (f.Name == name) row.Ints[f.Slot] = value;
    }
  }
  return row;
}

// What a line shows for a code: "none", "" for an empty text, else the value.
std::string Shown(const LineData& line, int32_t code) {
  // Absent codes give "none", which tests use to tell a missing item from an unkept zero that is
  // stored as an empty text.
  const std::optional<PRItem> item = line.FindItem(code);
  if (!item) return "none";
  switch (item->DataType) {
    case PRItem::kText:
      return static_cast<const char*>(item->pValue);
    case PRItem::kDouble: {
      const double value = *static_cast<const double*>(item->pValue);
      // NaN is checked before the cast because converting NaN to long is undefined. Other doubles
      // are truncated, so 100.0 gives "100".
      return std::isnan(value) ? "nan" : std::to_string(static_cast<long>(value));
    }
    case PRItem::kInt:
      return std::to_string(*static_cast<const int32_t*>(item->pValue));
    default:
      return "?";
  }
}

constexpr int kDetail = BeppyouItem::kMeisai;
constexpr int kTotal = BeppyouItem::kGoukei;

// The rules that need no calculator: the fixed keep-zero codes, the carried-forward amounts
// and, on rows that are not details, the H19 rules with their default terms.
TEST(LineBuilders, KeepZeroOnHandMadeRows) {
  struct Case {
    const char* what;
    const LineBuilder& lines;
    const RowLayout& layout;
    int kind;
    std::map<int32_t, double> amounts;
    int32_t code;
    std::string shown;
  };
  // A NaN amount shows whether the builder treats it like a zero (empty text) or keeps it as a
  // double.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const RowLayout& l1601 = CJVBeppyou1601::kLayout;
  const RowLayout& l1602 = CJVBeppyou1602::kLayout;
  const RowLayout& l1601H19 = CJVBeppyou1601H19::kLayout;
  const RowLayout& l1604H19 = CJVBeppyou1604H19::kLayout;
  // Read each case as an input row and the expected display of one code. For example, 10043000 on
  // a 16(1) total shows "" alone but "0" once 10039000 or 10042000 is nonzero, while a nonzero
  // 10044000 does not keep it.
  const Case cases[] = {
      {"16(1) residual value kept", Lines1601(), l1601, kDetail, {}, 10013000, "0"},
      {"16(1) compression amount not kept", Lines1601(), l1601, kDetail, {}, 10010000, ""},
      {"16(1) a NaN stays a double",
       Lines1601(),
       l1601,
       kDetail,
       {{10010000, nan}},
       10010000,
       "nan"},
      {"16(1) a text", Lines1601(), l1601, kDetail, {}, 10005000, ""},
      {"16(1) months not kept", Lines1601(), l1601, kDetail, {}, 10019000, ""},
      {"16(1) 10043000 alone", Lines1601(), l1601, kTotal, {}, 10043000, ""},
      {"16(1) 10043000 by 10039000", Lines1601(), l1601, kTotal, {{10039000, 1}}, 10043000, "0"},
      {"16(1) 10043000 by 10042000", Lines1601(), l1601, kTotal, {{10042000, 5}}, 10043000, "0"},
      {"16(1) 10043000 not by 10044000", Lines1601(), l1601, kTotal, {{10044000, 5}}, 10043000, ""},
      {"16(1) 10046000 by 10045000", Lines1601(), l1601, kDetail, {{10045000, 2}}, 10046000, "0"},
      {"16(2) 10046000 by 10042000", Lines1602(), l1602, kDetail, {{10042000, 1}}, 10046000, "0"},
      {"16(2) 10046000 alone", Lines1602(), l1602, kDetail, {}, 10046000, ""},
      {"16(2) 10049000 by 10048000", Lines1602(), l1602, kTotal, {{10048000, 1}}, 10049000, "0"},
      {"16(2) 10021000 kept", Lines1602(), l1602, kTotal, {}, 10021000, "0"},
      {"16(2) no 10020200", Lines1602(), l1602, kTotal, {}, 10020200, "none"},
      {"16(1) H19 total keeps 10017000", Lines1601H19(), l1601H19, kTotal, {}, 10017000, "0"},
      {"16(1) H19 total: no G", Lines1601H19(), l1601H19, kTotal, {}, 10057000, ""},
      {"16(1) H19 total: no N", Lines1601H19(), l1601H19, kTotal, {}, 10068000, ""},
      {"16(1) H19 10043000 by 10040000",
       Lines1601H19(),
       l1601H19,
       kTotal,
       {{10040000, 3}},
       10043000,
       "0"},
      {"16(4) H19 total: not a detail", Lines1604H19(), l1604H19, kTotal, {}, 10009000, ""},
      {"16(4) H19 total keeps 10017000", Lines1604H19(), l1604H19, kTotal, {}, 10017000, "0"},
      {"16(4) H19 10014000 kept", Lines1604H19(), l1604H19, kTotal, {}, 10014000, "0"},
  };
  // A fresh Probe per case guarantees the built line is always at index 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe page;
    const BeppyouItem row = Row(c.layout, c.kind, c.amounts);
    page._fnMakeLineData(row, c.lines);
    EXPECT_EQ(Shown(page.Line(0), c.code), c.shown);
  }
}

// On totals, the row's HouhouGoukeiFlag field becomes the line's GoukeiFlag: 1 gives 1 and 0 gives
// 0.
TEST(LineBuilders, MethodTotalsMarkTheirLines) {
  struct Case {
    const char* what;
    const LineBuilder& lines;
    const RowLayout& layout;
    int kind;
    int32_t houhou;
    int32_t goukeiFlag;
  };
  const Case cases[] = {
      {"16(1)", Lines1601(), CJVBeppyou1601::kLayout, kTotal, 1, 1},
      {"16(1) other total", Lines1601(), CJVBeppyou1601::kLayout, kTotal, 0, 0},
      {"16(1) H19", Lines1601H19(), CJVBeppyou1601H19::kLayout, kTotal, 1, 1},
      {"16(2) H19", Lines1602H19(), CJVBeppyou1602H19::kLayout, kTotal, 1, 1},
      {"16(4) H19", Lines1604H19(), CJVBeppyou1604H19::kLayout, kTotal, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe page;
    page._fnMakeLineData(Row(c.layout, c.kind, {}, {{"HouhouGoukeiFlag", c.houhou}}), c.lines);
    EXPECT_EQ(page.Line(0).GoukeiFlag, c.goukeiFlag);
  }
  // The row of 16(2) before H19 has no such flag.
  Probe page;
  // With no named ints passed, the total row carries no HouhouGoukeiFlag, and the line's flag is
  // expected to be 0.
  page._fnMakeLineData(Row(CJVBeppyou1602::kLayout, kTotal), Lines1602());
  EXPECT_EQ(page.Line(0).GoukeiFlag, 0);
}

// Two lists on one line: list 1 merged into the lines of list 0.
TEST(LineBuilders, SecondListMergedIntoTheLines) {
  const RowLayout& layout = CJVBeppyouKurinobe::kLayout;
  const LineBuilder& lines = LinesKurinobe();
  struct Case {
    const char* what;
    int kind0;  // 4: a blank row in list 0
    int kind1;  // 4: a blank row in list 1
    int lineKubun, line2Kubun, spaceFlag;
    std::map<int32_t, std::string> shown;
  };
  // For example, a list-0 blank beside a list-1 total gives line kinds 2 and 2 with the space flag
  // 1. List 0's codes are absent ("none"), while list 1's 900 shows and 10024000 keeps its zero.
  const Case cases[] = {
      {"blank beside a total",
       4,
       kTotal,
       2,
       2,
       1,
       {{10005000, "none"}, {10014000, "none"}, {10022000, "900"}, {10024000, "0"}}},
      {"detail beside a blank",
       kDetail,
       4,
       1,
       4,
       0,
       {{10010000, "100"},
        {10014000, "0"},
        {10020000, ""},
        {10022000, ""},
        {10024000, "0"},
        {10025000, "0"}}},
      {"detail beside a detail",
       kDetail,
       kDetail,
       1,
       1,
       0,
       {{10010000, "100"}, {10022000, "900"}, {10023000, ""}}},
      {"blank beside a blank", 4, 4, 4, 4, 0, {{10005000, "none"}, {10024000, "none"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe page;
    // Both rows always carry one amount each (100 on list 0, 900 on list 1), so a case shows whose
    // columns reached the merged line.
    const BeppyouItem row0 = Row(layout, c.kind0, {{10010000, 100}}, {{"ListIndex", 0}});
    const BeppyouItem row1 = Row(layout, c.kind1, {{10022000, 900}}, {{"ListIndex", 1}});
    // A blank list-0 row is represented by a space line rather than a built row.
    if (c.kind0 == 4) {
      page.AddBlank();
    } else {
      page._fnMakeLineData(row0, lines);
    }
    if (c.kind1 == 4) {
      page._fnUpdateSpaceLineData(0);
    } else {
      page._fnUpdateLineData(row1, 0, lines);
    }
    const LineData& line = page.Line(0);
    EXPECT_EQ(line.LineKubun, c.lineKubun);
    EXPECT_EQ(line.Line2Kubun, c.line2Kubun);
    EXPECT_EQ(line.Line2SpaceFlag, c.spaceFlag);
    for (const auto& [code, shown] : c.shown) EXPECT_EQ(Shown(line, code), shown) << code;
  }
}

TEST(LineBuilders, TheCarriedExcessKeepsItsZeroOnTheDeferredAssetForm) {
  // A nonzero carried amount in 10017000 makes 10019000 keep its zero: 0.0 shows "" and 5.0 shows
  // "0".
  for (const auto& [carried, shown] : {std::pair{0.0, ""}, std::pair{5.0, "0"}}) {
    Probe page;
    const BeppyouItem row = Row(CJVBeppyouKurinobe::kLayout, kDetail, {{10017000, carried}});
    page._fnMakeLineData(row, LinesKurinobe());
    EXPECT_EQ(Shown(page.Line(0), 10019000), shown);
  }
}

TEST(LineBuilders, ARowOutsideBothListsIsRefused) {
  const RowLayout& layout = CJVBeppyouKurinobe::kLayout;
  // -1 and 2 fall on each side of the two valid list indexes, 0 and 1.
  for (int list : {-1, 2}) {
    Probe page;
    const BeppyouItem bad = Row(layout, kDetail, {}, {{"ListIndex", list}});
    try {
      page._fnMakeLineData(bad, LinesKurinobe());
      ADD_FAILURE() << "list 0 took a row of list " << list;
    } catch (const CJVException& e) {
      EXPECT_EQ(e.GetMessage(), "DATAINDEX ERROR");
      EXPECT_EQ(e.GetTraceAt(0).method, "_fnMakeLineData()");
    }
    // A refused row must leave no half-built line behind.
    EXPECT_TRUE(page.GetLineDataArray().empty());
    page.AddBlank();
    try {
      page._fnUpdateLineData(bad, 0, LinesKurinobe());
      ADD_FAILURE() << "list 1 took a row of list " << list;
    } catch (const CJVException& e) {
      EXPECT_EQ(e.GetMessage(), "DATAINDEX ERROR");
    }
    // The refused merge leaves the blank line's second kind at 0.
    EXPECT_EQ(page.Line(0).Line2Kubun, 0);
  }
}

}  // namespace
