#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "schedules/ScheduleDataSet.h"

namespace {

// Kinds whose codes spell the keys of other totals: empty (a method part alone), "総計" (the
// grand total) and "0", which after a method part "2" spells the method group "20".
struct Case {
  const char* what;
  int outputCase;
  std::function<void(ScheduleDataSet&)> assets;
  std::function<CJVBeppyou*(CJVData&)> builder;
  int amount;  // the summed field shown, list 0 (list 1 of the deferred form: amount1)
  int amount1;
  // Every total row of list 0 and then list 1, in list order: "caption|second|sum".
  std::vector<std::string> totals;
};

void TangibleKinds(ScheduleDataSet& s) {
  // The last kind read sets the code length, which must be 2 to 4.
  s.Kind("", "建物");
  s.Kind("0", "器具備品");
  s.Kind("総計", "構築物");
}

// Two assets of the kind coded "" and one of "総計" under the new rules, one of "0" and one
// of "" under the old: a method of the form.
void MethodAssets(ScheduleDataSet& s, int method) {
  TangibleKinds(s);
  s.Asset("0001", "", method, 10, "2007-05-01", 1000000);
  s.Asset("0002", "", method, 10, "2007-06-01", 2000000);
  s.Asset("0003", "総計", method, 10, "2007-07-01", 4000000);
  s.Asset("0004", "0", method, 10, "2000-04-01", 8000000);
  s.Asset("0005", "", method, 10, "2001-04-01", 16000000);
}

void DeferredAssets(ScheduleDataSet& s) {
  s.Kind("", "繰延資産", 0, 4);
  s.Kind("0", "試験研究費", 0, 4);
  s.Kind("総計", "開業費", 0, 4);
  s.Asset("0001", "", 3, 60, "2007-04-01", 600000);
  s.Asset("0002", "総計", 3, 60, "2007-04-01", 1200000);
  s.Asset("0003", "0", 6, 0, "2007-05-01", 2400000);
  s.Asset("0004", "総計", 6, 0, "2007-05-01", 4800000);
}

std::string TotalText(const BeppyouItem& row, int first, int second, int amount) {
  return TextOf(row, first) + "|" + TextOf(row, second) + "|" +
         StrFormat("%.0f", AmountOf(row, amount));
}

// The totals of MethodAssets on a form grouped by method: its two method captions, and "小計"
// beside the kind subtotals of a detail list. Kinds follow their codes in each group: kind ""
// before kind "0", whatever the assets' codes.
std::vector<std::string> MethodTotals(const std::string& first, const std::string& last,
                                      const std::string& sub) {
  return {"建物|" + sub + "|3000000",
          "構築物|" + sub + "|4000000",
          first + "||7000000",
          "建物|" + sub + "|16000000",
          "器具備品|" + sub + "|8000000",
          last + "||24000000",
          "合計||31000000"};
}

TEST(BeppyouTotalKeys, EveryTotalOnceWithItsCaptionAndSumWhateverTheKindCodes) {
  const std::vector<Case> cases = {
      {"16(1) H19 detail", 2, [](ScheduleDataSet& s) { MethodAssets(s, 2); },
       [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1601H19(); }, 10009000, 0,
       MethodTotals("定額法計", "旧定額法計", "小計")},
      {"16(1) H19 summary", 1, [](ScheduleDataSet& s) { MethodAssets(s, 2); },
       [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1601H19(); }, 10009000, 0,
       MethodTotals("定額法計", "旧定額法計", "")},
      {"16(2) H19 detail", 2, [](ScheduleDataSet& s) { MethodAssets(s, 1); },
       [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1602H19(); }, 10009000, 0,
       MethodTotals("定率法計", "旧定率法計", "小計")},
      {"16(2) H19 summary", 1, [](ScheduleDataSet& s) { MethodAssets(s, 1); },
       [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1602H19(); }, 10009000, 0,
       MethodTotals("定率法計", "旧定率法計", "")},
      // No method groups: the kinds in the order of their codes, then the grand total.
      {"16(2) before H19 detail",
       2,
       [](ScheduleDataSet& s) { MethodAssets(s, 1); },
       [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1602(); },
       10009000,
       0,
       {"建物|小計|19000000", "器具備品|小計|8000000", "構築物|小計|4000000", "合計||31000000"}},
      {"16(6) H19 summary",
       1,
       DeferredAssets,
       [](CJVData& d) -> CJVBeppyou* { return d.GetBeppyou1606H19(); },
       10010000,
       10022000,
       {"繰延資産||600000", "開業費||1200000", "|      合計|1800000", "試験研究費||2400000",
        "開業費||4800000", "|      合計|7200000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScheduleDataSet s;
    c.assets(s);
    s.Settings(c.outputCase);
    std::unique_ptr<CJVData> data;
    CJVBeppyou* b = nullptr;
    try {
      data = s.Load();
      b = c.builder(*data);
      b->ReCalcData();
    } catch (CJVException& e) {
      FAIL() << e.FormatMessage();
    }
    std::vector<std::string> totals;
    for (int list = 0; list < b->GetListCount(); ++list) {
      std::set<const BeppyouItem*> seen;
      for (const BeppyouItem* row : b->GetMeisaiArray(list)) {
        if (row->ItemKubun != BeppyouItem::kGoukei) continue;
        EXPECT_TRUE(seen.insert(row).second) << "a total row twice in list " << list;
        totals.push_back(
            list == 0
                ? TotalText(*row, 10005000, b->GetListCount() == 2 ? 10005500 : 10006000, c.amount)
                : TotalText(*row, 10020000, 10020500, c.amount1));
      }
    }
    EXPECT_EQ(totals, c.totals);
  }
}

}  // namespace
