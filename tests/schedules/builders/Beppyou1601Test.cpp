/*
 * Builds small data sets with ScheduleDataSet, loads them and recalculates the 16(1) schedule in
 * its older, H18 and H19 editions. It checks the order of detail, kind subtotal, method total,
 * blank and grand total rows, item texts and amounts read by item code, and the rate, months and
 * era date texts of ItemTexts. Each case writes the year, kinds, assets and settings before Load,
 * and calls ReCalcData before reading GetMeisaiArray.
 */
#include <gtest/gtest.h>

#include "schedules/ScheduleDataSet.h"
#include "schedules/rows/ItemTexts.h"

namespace {

// Drops blank rows, so that a case compares only detail and total rows whatever blank padding the
// list holds.
std::vector<std::string> NonBlank(const std::vector<std::string>& rows) {
  std::vector<std::string> out;
  for (const std::string& row : rows) {
    if (row != "-") out.push_back(row);
  }
  return out;
}

// A (2008-05-01) and B (2009-06-10) fall in the group with code 20, and C (2005-06-01) in the one
// with code 21. Each group gets its kind subtotal, method total and a blank, and the grand total
// comes last.
TEST(Beppyou1601H19, NewAndOldMethodGroupsWithKindSubtotals) {
  ScheduleDataSet s;
  s.Year("2009-04-01", "2010-03-31");
  s.Kind("01", "建物");
  // A and C open the year with what their earlier years left.
  s.Asset("0001", "01", 2, 10, "2008-05-01", 1000000, "Kisyuchoubokakaku", "908334");  // A: new
  s.Asset("0002", "01", 2, 10, "2009-06-10", 1000000);                                 // B: new
  s.Asset("0003", "01", 2, 10, "2005-06-01", 1000000, "Kisyuchoubokakaku", "655000");  // C: old
  s.Settings(2);
  auto data = s.Load();
  CJVBeppyou1601H19* b = data->GetBeppyou1601H19();
  b->ReCalcData();
  EXPECT_EQ(RowTexts(*b),
            (std::vector<std::string>{"D:000100", "D:000200", "T:建物", "T:定額法計", "-",
                                      "D:000300", "T:建物", "T:旧定額法計", "-", "T:合計"}));
  EXPECT_EQ(b->GetPageCount(), 2);
  const auto& rows = b->GetMeisaiArray(0);
  EXPECT_EQ(rows[0]->ShinkyuKubunCode, 20);
  EXPECT_EQ(rows[5]->ShinkyuKubunCode, 21);
  EXPECT_EQ(TextOf(*rows[2], 10006000), "小計");
  // 2,000,000 is the cost of A and B together; the grand total's 3,000,000 adds C.
  EXPECT_EQ(AmountOf(*rows[2], 10009000), 2000000);
  EXPECT_EQ(AmountOf(*rows[9], 10009000), 3000000);
  // The new method fills its part, the old method its own.
  EXPECT_GT(AmountOf(*rows[0], 10071000), 0);
  EXPECT_EQ(AmountOf(*rows[0], 10062000), 0);
  EXPECT_EQ(AmountOf(*rows[5], 10071000), 0);
  EXPECT_GT(AmountOf(*rows[5], 10062000), 0);
  EXPECT_EQ(TextOf(*rows[5], 10076000), "(21)+(22)");
  // 2009 is Heisei 21, as 2009 - 1988 in EraValues.
  EXPECT_EQ(TextOf(*rows[1], 10053000), "平21・ 6・10");
  EXPECT_EQ(TextOf(*rows[1], 10008000), "平21・ 6");
  // Acquired in June: 10 of 12 months.
  EXPECT_EQ(TextOf(*rows[1], 10070000), "(10/12)");
  EXPECT_EQ(TextOf(*rows[0], 10070000), "");
  EXPECT_EQ(TextOf(*rows[0], 10069000), "0.100");
}

// With the lease asset (method 5) there are two method groups, and each gets a total. With
// straight-line assets alone, only the grand total follows the details. Settings(2, 0) turns off
// kind subtotals, so no kind row shows.
TEST(Beppyou1601, MethodTotalsOnlyWithBothMethods) {
  struct Case {
    bool lease;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {true, {"D:000100", "D:000200", "T:定額法計", "D:000300", "T:リース定額法計", "T:合計"}},
      {false, {"D:000100", "D:000200", "T:合計"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lease);
    ScheduleDataSet s;
    s.Year("2005-04-01", "2006-03-31");
    s.Kind("01", "器具");
    s.Asset("0001", "01", 2, 5, "2003-05-01", 500000);
    s.Asset("0002", "01", 2, 5, "2004-05-01", 500000);
    if (c.lease) s.Asset("0003", "01", 5, 60, "2004-07-01", 600000);
    s.Settings(2, 0);
    auto data = s.Load();
    // The older and H18 editions are built from the same data and must give the same rows.
    for (CJVBeppyou1601* b :
         std::vector<CJVBeppyou1601*>{data->GetBeppyou1601(), data->GetBeppyou1601H18()}) {
      b->ReCalcData();
      EXPECT_EQ(NonBlank(RowTexts(*b)), c.expected);
      // The list length stays a multiple of five whether three or six rows carry text, so blank
      // rows fill the rest.
      EXPECT_EQ(b->GetMeisaiArray(0).size() % 5, 0u);
    }
  }
}

// The kind name's twelve double-byte characters take 24 bytes. The cut at 20 bytes keeps ten whole
// characters, both in the detail's kind item and in the subtotal caption.
TEST(Beppyou1601, LongKindNamesAreCutAtACharacter) {
  ScheduleDataSet s;
  s.Kind("A2", "ソフトウエア（自社利用）");  // 24 CP932 bytes
  s.Asset("0001", "A2", 2, 5, "2007-10-01", 2400000);
  s.Settings(2);
  auto data = s.Load();
  CJVBeppyou1601H19* b = data->GetBeppyou1601H19();
  b->ReCalcData();
  // 20 of its 24 CP932 bytes.
  EXPECT_EQ(TextOf(*b->GetMeisaiArray(0)[0], 10005000), "ソフトウエア（自社利");
  EXPECT_EQ(RowTexts(*b)[1], "T:ソフトウエア（自社利");
}

// PercentRateText reads its value in hundredths and the per-mille rules read theirs in
// thousandths, all to three places: 25 percent gives 0.250 and 125 per mille gives 0.125. A zero
// percent rate prints nothing, while a zero per-mille rate prints 0.000.
TEST(ItemTexts, RatesMonthsAndDates) {
  struct Rate {
    std::string (*rule)(int);
    int value;
    const char* text;
  };
  const Rate rates[] = {
      {PercentRateText, 0, ""},
      {PercentRateText, 25, "0.250"},
      {PercentRateText, 125, "1.250"},
      {PerMilleRateTextH19, 167, "0.167"},
      {PerMilleRateTextH19, 1000, "1.000"},
      {PercentRateTextH19, 0, ""},
      {PercentRateTextH19, 25, "0.250"},
      {PercentRateTextH19, 125, "1.250"},
      {PerMilleRateText, 125, "0.125"},
      {PerMilleRateText, 1000, "1.000"},
      {PerMilleRateText, 0, "0.000"},
  };
  for (const Rate& r : rates) EXPECT_EQ(r.rule(r.value), r.text) << r.value;
  // Months are padded to two places, so 7 gives ( 7/12).
  EXPECT_EQ(MonthsText(7, 12), "( 7/12)");
  EXPECT_EQ(MonthsText(0, 12), "( 0/12)");
  WarekiYMD date{20070401, 4, 19, 4, 1};
  EXPECT_EQ(EraYearMonthText(date), "平19・ 4");
  EXPECT_EQ(EraDateText(date), "平19・ 4・ 1");
  // A day of 0 drops the day part, and a month of 0 drops the whole text; era 3 prints the Showa
  // mark.
  date.DD = 0;
  EXPECT_EQ(EraDateText(date), "平19・ 4");
  date.MM = 0;
  EXPECT_EQ(EraYearMonthText(date), "");
  EXPECT_EQ(EraYearMonthText(WarekiYMD{19880101, 3, 63, 1, 1}), "昭63・ 1");
}

}  // namespace

namespace {

// One asset of kind 01 (living when asked) on 16(1) H19 and on 16(1) before H19, in the
// business year 2008-04-01 to 2009-03-31; answers the H19 row and the older edition's row.
struct OneAsset {
  // Writes one straight-line asset (method 2) with a life of 10. Both editions are recalculated
  // here, so each test only reads their first rows.
  OneAsset(int seibutu, const std::string& acquired, double cost, const std::string& columns,
           const std::string& values, int outputCase = 2) {
    s.Year("2008-04-01", "2009-03-31");
    s.Kind("01", "器具", seibutu);
    s.Asset("0001", "01", 2, 10, acquired, cost, columns, values);
    s.Settings(outputCase);
    data = s.Load();
    data->GetBeppyou1601H19()->ReCalcData();
    data->GetBeppyou1601()->ReCalcData();
  }
  const BeppyouItem& H19() const { return *data->GetBeppyou1601H19()->GetMeisaiArray(0)[0]; }
  const BeppyouItem& Older() const { return *data->GetBeppyou1601()->GetMeisaiArray(0)[0]; }
  ScheduleDataSet s;
  std::unique_ptr<CJVData> data;
};

// The asset is acquired in 1998 at 1,000,000, so the old method applies and 5 % leaves 50,000. An
// opening of 600,000 is far above that limit. An opening of 60,000 leaves only 10,000 to
// depreciate, so the cap applies. An opening of 50,000 is the remainder itself.
TEST(Beppyou1601H19, OldMethodTextsBelowAndAtTheLimit) {
  struct Case {
    const char* what;
    int seibutu;
    double opening;
    const char* monthsColumns;
    int code;
    const char* text;
  };
  const Case cases[] = {
      // Far from the limit: ordinary + increased equals the limit of the year.
      {"below", 0, 600000, "", 10076000, "(21)+(22)"},
      // Near the limit the amount is cut to what is left above the 5 % remainder.
      {"capped", 0, 60000, "", 10076000, "(16)-(18)"},
      {"capped living", 1, 60000, "", 10076000, "(16)-(17)"},
      // At the 5 % remainder the five-year rule applies: a full year shows no months.
      {"limit", 0, 50000, "", 10077000, ""},
      {"limit 6 months", 0, 50000, "6", 10077000, "( 6/60)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string columns = "Kisyuchoubokakaku";
    std::string values = StrFormat("%.0f", c.opening);
    // Entered months go in with the input flag 1; 6 shows as ( 6/60).
    if (*c.monthsColumns != 0) {
      columns += ", ShoukyakuTukisuuInputKubun, ShoukyakuTukisuuInput";
      values += std::string(", 1, ") + c.monthsColumns;
    }
    OneAsset a(c.seibutu, "1998-04-01", 1000000, columns, values);
    EXPECT_EQ(TextOf(a.H19(), c.code), c.text);
    // At the limit the amount sits in item 10066000 with 10059000 at 0. Below the limit, 10066000
    // stays 0 and 10065000 holds the amount.
    if (c.code == 10077000) {
      EXPECT_GT(AmountOf(a.H19(), 10066000), 0);
      EXPECT_EQ(AmountOf(a.H19(), 10059000), 0);
    } else {
      EXPECT_EQ(AmountOf(a.H19(), 10066000), 0);
      EXPECT_GT(AmountOf(a.H19(), 10065000), 0);
    }
  }
}

// Zero entered months show as ( 0/12) on the older edition and as no text on H19.
TEST(Beppyou1601, NoMonthsOfDepreciationShowOnlyBeforeH19) {
  OneAsset a(0, "2008-05-01", 1000000, "ShoukyakuTukisuuInputKubun, ShoukyakuTukisuuInput", "1, 0");
  EXPECT_EQ(TextOf(a.Older(), 10020100), "( 0/12)");
  EXPECT_EQ(TextOf(a.H19(), 10070000), "");
}

// The retirement date Heisei 20, 12, 1 is 2008-12-01, inside the business year; output case 5 is
// used here.
TEST(Beppyou1601, ReserveOfAnAssetRetiredInTheYearOnlyBeforeH19) {
  // A compression entry by reserve, acquired and retired in the year.
  OneAsset a(0, "2008-05-01", 700000,
             "AssyukuKeiriKubun, AssyukuKichougaku, JyokyakuKubun, JyokyakuNengappiGengou,"
             " JyokyakuNengappiYY, JyokyakuNengappiMM, JyokyakuNengappiDD, JyokyakuKeisanhouhou",
             "2, 300000, 1, 4, 20, 12, 1, 1", 5);
  ASSERT_EQ(a.data->GetBeppyou1601H19()->GetMeisaiArray(0)[0]->ItemKubun, BeppyouItem::kMeisai);
  EXPECT_GT(AmountOf(a.Older(), 10015000), 0);
  EXPECT_EQ(AmountOf(a.H19(), 10015000), 0);
  EXPECT_EQ(AmountOf(a.H19(), 10016000), 0);
  EXPECT_EQ(AmountOf(a.H19(), 10017000), 0);
  // 1,000,000 is the 700,000 written as cost plus the 300,000 written as AssyukuKichougaku.
  EXPECT_EQ(AmountOf(a.H19(), 10009000), 1000000);
}

}  // namespace
