/*
 * Builds data sets with ScheduleDataSet and recalculates the 16(2) schedule in its editions and
 * 16(4) H19. It checks which assets each takes by method and acquisition date, how rows group
 * under method totals, and the H19 guarantee and revised-basis items. It also checks the guarantee
 * rate and grouped amount texts of ItemTexts. NewMethodRow fills the caller's s and data rather
 * than its own, so the row it returns stays valid only while that data lives.
 */
#include <gtest/gtest.h>

#include "schedules/ScheduleDataSet.h"
#include "schedules/rows/ItemTexts.h"
#include "support/SampleHome.h"

namespace {

// Returns a row's item texts in the order of the codes given.
std::vector<std::string> Texts(const BeppyouItem& row, std::initializer_list<int> codes) {
  std::vector<std::string> out;
  for (int code : codes) out.push_back(TextOf(row, code));
  return out;
}

// One declining-balance asset of the new rules on 16(2) H19, acquired 2007-04-01 with a life
// of 5 and a cost of 1,000,000, in the business year 2010-04-01 to 2011-03-31.
const BeppyouItem& NewMethodRow(ScheduleDataSet& s, std::unique_ptr<CJVData>& data,
                                const std::string& columns, const std::string& values) {
  // The year 2010-04-01 to 2011-03-31 is the fourth business year since the asset's 2007-04-01
  // start.
  s.Year("2010-04-01", "2011-03-31");
  s.Kind("01", "器具");
  s.Asset("0001", "01", 1, 5, "2007-04-01", 1000000, columns, values);
  s.Settings(2);
  data = s.Load();
  data->GetBeppyou1602H19()->ReCalcData();
  return *data->GetBeppyou1602H19()->GetMeisaiArray(0)[0];
}

TEST(Beppyou1602H19, RevisedBasisOnceTheGuaranteeAmountIsAbove) {
  // 100,000 at the rate 0.500 gives 50,000, below the guarantee 1,000,000 × 0.06249.
  ScheduleDataSet s;
  std::unique_ptr<CJVData> data;
  const BeppyouItem& row = NewMethodRow(s, data, "Kisyuchoubokakaku", "100000");
  ASSERT_EQ(row.ItemKubun, BeppyouItem::kMeisai);
  EXPECT_EQ(Texts(row, {10068000, 10069000, 10070000, 10072000, 10073000}),
            (std::vector<std::string>{"", "", "(0.500)", "(50,000)", "0.06249"}));
  EXPECT_EQ(AmountOf(row, 10071000), 0);
  // 62,490 is 1,000,000 × 0.06249. The 50,000 of the ordinary basis falls short of it, and the
  // revised basis takes the 100,000 opening value at the rate text 1.000.
  EXPECT_EQ(AmountOf(row, 10074000), 62490);
  EXPECT_EQ(AmountOf(row, 10075000), 100000);
  EXPECT_EQ(TextOf(row, 10076000), "1.000");
  EXPECT_EQ(AmountOf(row, 10078000), 99999);  // to the memorandum value of 1 yen
}

// With both flags set to 1, the guarantee test texts stay empty and its amount stays 0. The
// revised basis still shows a rate.
TEST(Beppyou1602H19, ChangedLifeWithoutTheGuaranteeTestFillsOnlyTheRevisedBasis) {
  ScheduleDataSet s;
  std::unique_ptr<CJVData> data;
  const BeppyouItem& row = NewMethodRow(
      s, data, "Kisyuchoubokakaku, TaiyouNennsuuHenkouKubun, HoshougakuUnderKubun", "400000, 1, 1");
  EXPECT_EQ(Texts(row, {10068000, 10069000, 10070000, 10072000, 10073000}),
            (std::vector<std::string>(5, "")));
  EXPECT_EQ(AmountOf(row, 10071000), 0);
  EXPECT_EQ(AmountOf(row, 10074000), 0);
  // The revised basis shows the rate in use.
  EXPECT_NE(TextOf(row, 10076000), "");
}

// 400,000 × 0.500 gives the 200,000 in item 10071000, and the revised-basis amount stays 0.
TEST(Beppyou1602H19, OrdinaryBasisAtTheStatutoryRateHasNoGroupedAmount) {
  ScheduleDataSet s;
  std::unique_ptr<CJVData> data;
  const BeppyouItem& row = NewMethodRow(s, data, "Kisyuchoubokakaku", "400000");
  EXPECT_EQ(Texts(row, {10068000, 10069000, 10070000, 10072000}),
            (std::vector<std::string>{"0.500", "", "", ""}));
  EXPECT_EQ(AmountOf(row, 10071000), 200000);
  EXPECT_EQ(AmountOf(row, 10075000), 0);
}

// The asset has a life of 10 from 2000 and a cost of 1,000,000, so 5 % is 50,000. An opening of
// 55,000 leaves 5,000, so the cap text shows. At 50,000 the five-year rule text shows, and it is
// empty for a full year. Every case lands in the group with code 11.
TEST(Beppyou1602H19, OldMethodTextsBelowAndAtTheLimit) {
  struct Case {
    const char* what;
    double opening;
    const char* months;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {"below", 600000, "", 10083000, "(21)+(22)"},
      {"capped", 55000, "", 10083000, "(18)-(19)"},
      {"limit 6 months", 50000, "6", 10084000, "( 6/60)"},
      {"limit full year", 50000, "", 10084000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScheduleDataSet s;
    s.Year("2008-04-01", "2009-03-31");
    s.Kind("01", "器具");
    std::string columns = "Kisyuchoubokakaku", values = StrFormat("%.0f", c.opening);
    if (*c.months != 0) {
      columns += ", ShoukyakuTukisuuInputKubun, ShoukyakuTukisuuInput";
      values += std::string(", 1, ") + c.months;
    }
    s.Asset("0001", "01", 1, 10, "2000-04-01", 1000000, columns, values);
    s.Settings(2);
    auto data = s.Load();
    data->GetBeppyou1602H19()->ReCalcData();
    const BeppyouItem& row = *data->GetBeppyou1602H19()->GetMeisaiArray(0)[0];
    EXPECT_EQ(TextOf(row, c.code), c.text);
    EXPECT_EQ(row.ShinkyuKubunCode, 11);
  }
}

// With no Year call, the business year is 2007-04-01 to 2008-03-31. Assets acquired on or after
// 2007-04-01 join the group listed first, and an earlier one joins the other group. When every
// asset is in the first group there is one group and no method total.
TEST(Beppyou1602H19, MethodGroupsByTheAcquisitionDate) {
  struct Case {
    std::vector<const char*> acquired;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {{"2007-03-31", "2007-04-01"},
       {"D:000200", "T:器具", "T:定率法計", "-", "-", "D:000100", "T:器具", "T:旧定率法計", "-",
        "T:合計"}},
      // New-method assets only: no method total.
      {{"2007-05-01", "2007-04-01"}, {"D:000100", "D:000200", "T:器具", "-", "T:合計"}},
  };
  for (const Case& c : cases) {
    ScheduleDataSet s;
    s.Kind("01", "器具");
    for (std::size_t i = 0; i < c.acquired.size(); ++i) {
      s.Asset(StrFormat("%04zu", i + 1), "01", 1, 8, c.acquired[i], 800000, "Kisyuchoubokakaku",
              "800000");
    }
    s.Asset("0009", "01", 2, 8, "2007-05-01", 800000);  // straight line: never on 16(2)
    s.Settings(2);
    auto data = s.Load();
    data->GetBeppyou1602H19()->ReCalcData();
    EXPECT_EQ(RowTexts(*data->GetBeppyou1602H19()), c.expected);
  }
}

// Only the declining-balance assets 0001 and 0002 appear, each under its kind subtotal. The grand
// total of 800,000 is their 500,000 + 300,000.
TEST(Beppyou1602, KindSubtotalsBeforeH19) {
  ScheduleDataSet s;
  s.Year("2005-04-01", "2006-03-31");
  s.Kind("01", "建物附属");
  s.Kind("02", "器具");
  s.Asset("0001", "01", 1, 10, "2005-05-01", 500000);
  s.Asset("0002", "02", 1, 5, "2005-06-01", 300000);
  s.Asset("0003", "02", 5, 60, "2005-06-01", 300000);  // lease: never on 16(2)
  s.Settings(2);
  auto data = s.Load();
  for (CJVBeppyou1602* b :
       std::vector<CJVBeppyou1602*>{data->GetBeppyou1602(), data->GetBeppyou1602H18()}) {
    b->ReCalcData();
    EXPECT_EQ(RowTexts(*b),
              (std::vector<std::string>{"D:000100", "T:建物附属", "D:000200", "T:器具", "T:合計"}));
    EXPECT_EQ(TextOf(*b->GetMeisaiArray(0)[1], 10006000), "小計");
    EXPECT_EQ(AmountOf(*b->GetMeisaiArray(0)[4], 10009000), 800000);
  }
}

// Only lease assets (method 5) go on 16(4). Asset 0002 of 2007-04-01 is listed first, and 0001 of
// 2007-03-31 comes in the later group.
TEST(Beppyou1604H19, OldAndNewLeaseAmountsApart) {
  ScheduleDataSet s;
  s.Kind("01", "リース資産");
  s.Asset("0001", "01", 5, 60, "2007-03-31", 600000, "Kisyuchoubokakaku", "600000");
  s.Asset("0002", "01", 5, 60, "2007-04-01", 600000);
  s.Asset("0003", "01", 1, 5, "2007-04-01", 600000);  // declining balance: never on 16(4)
  s.Asset("0004", "01", 2, 5, "2007-04-01", 600000);  // straight line: never on 16(4)
  s.Settings(2);
  auto data = s.Load();
  CJVBeppyou1604H19* b = data->GetBeppyou1604H19();
  b->ReCalcData();
  EXPECT_EQ(RowTexts(*b), (std::vector<std::string>{"D:000200", "T:リース資産", "T:リース定額法計",
                                                    "-", "-", "D:000100", "T:リース資産",
                                                    "T:旧国外リース定額法計", "-", "T:合計"}));
  const BeppyouItem& newer = *b->GetMeisaiArray(0)[0];
  const BeppyouItem& older = *b->GetMeisaiArray(0)[5];
  // (The residual value of a lease asset is 0 unless one is guaranteed: 10013000 stays 0.)
  for (int code : {10009000, 10011000, 10018000}) {
    EXPECT_EQ(AmountOf(newer, code), 0) << code;
    EXPECT_GT(AmountOf(older, code), 0) << code;
  }
  for (int code : {10076000, 10068000}) {
    EXPECT_GT(AmountOf(newer, code), 0) << code;
    EXPECT_EQ(AmountOf(older, code), 0) << code;
  }
  EXPECT_EQ(AmountOf(older, 10077000), 0);
  const BeppyouItem& total = *b->GetMeisaiArray(0)[9];
  // All three ints of the grand total row stay 0.
  EXPECT_EQ(std::vector<int32_t>(total.Ints.begin(), total.Ints.end()),
            (std::vector<int32_t>{0, 0, 0}));
}

// Guarantee rates are in hundred-thousandths, to five places, so 4448 gives 0.04448. Grouped
// amounts put commas every three digits inside parentheses, with a minus sign kept inside.
TEST(ItemTexts, GuaranteeRatesAndGroupedAmounts) {
  EXPECT_EQ(GuaranteeRateText(4448), "0.04448");
  EXPECT_EQ(GuaranteeRateText(100000), "1.00000");
  EXPECT_EQ(PerMilleRateTextH19(125), "0.125");
  EXPECT_EQ(PercentRateTextH19(5), "0.050");
  const std::pair<double, const char*> grouped[] = {
      {1234567, "(1,234,567)"},
      {123456, "(123,456)"},
      {275000, "(275,000)"},
      {999, "(999)"},
      {0, "(0)"},
      {-1234, "(-1,234)"},
      {1234567890123.0, "(1,234,567,890,123)"},
  };
  for (const auto& [amount, text] : grouped) EXPECT_EQ(GroupedAmountText(amount), text);
}

}  // namespace
