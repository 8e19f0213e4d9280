/*
 * Builds single schedule forms from the sample data sets and checks which assets each lists, in
 * what order, and with which captions, totals and printed texts. The fixture makes the sample home
 * once for the suite and frees it at the end, and each test loads a named data set from it through
 * Load. Tests read rows either through Details, which keys the detail rows of list 0 by asset
 * code, or through whole-list row texts. Where a test changes a block's OutputCase, it calls
 * CalcJyouken before ReCalcData so that the builder sees the new setting.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "data/JVData.h"
#include "data/assets/JVSisan.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/store/JVDB.h"
#include "schedules/ScheduleDataSet.h"
#include "support/SampleHome.h"

namespace {

// The sample data sets, loaded once for the suite.
class SampleSchedules : public ::testing::Test {
 protected:
  // The path lives on the heap for the whole suite, and Load dereferences it, so it is valid only
  // between suite set-up and tear-down.
  static void SetUpTestSuite() { home_ = new std::filesystem::path(MakeSampleHome()); }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  std::unique_ptr<CJVData> Load(const std::string& name) { return LoadSampleDataSet(*home_, name); }
  // The detail rows of a built form by the asset's code (without its sub-number).
  static std::map<std::string, const BeppyouItem*> Details(const CJVBeppyou& builder) {
    std::map<std::string, const BeppyouItem*> out;
    for (const BeppyouItem* row : builder.GetMeisaiArray(0)) {
      if (row->ItemKubun == BeppyouItem::kMeisai) {
        // Keys come from the loaded record behind MotoData, and a later row with the same code
        // would overwrite an earlier one. Because the map is ordered, iterating it yields codes in
        // ascending string order.
        out[static_cast<const SisanRecord*>(row->MotoData)->Data.SisanCode] = row;
      }
    }
    return out;
  }
  static std::filesystem::path* home_;
};
std::filesystem::path* SampleSchedules::home_ = nullptr;

TEST_F(SampleSchedules, DecliningBalanceOfTheCorporation) {
  auto data = Load("SAMPLE_HOUJIN");
  CJVBeppyou1602H19* b = data->GetBeppyou1602H19();
  b->ReCalcData();
  const auto details = Details(*b);
  // Every depreciable declining-balance asset not retired before the year, and those retired
  // in the year up to the calculation date; not the one retired earlier, nor the one retired
  // before it was depreciated in the year.
  std::vector<std::string> expected;
  // The filter takes assets with ShoukyakuHouhou 1, Shoukyakukubun 1, JyokyakuKubun 0 and
  // YuushiUmn other than 1. The two assets retired in the year are then added by hand.
  CJVSisan* table = data->GetSisan();
  for (int i = 0; i < table->GetDataCount(); ++i) {
    const SisanData& d = table->GetDataFromIndex(i)->Data;
    if (d.ShoukyakuHouhou == 1 && d.Shoukyakukubun == 1 && d.JyokyakuKubun == 0 &&
        d.YuushiUmn != 1) {
      expected.push_back(d.SisanCode);
    }
  }
  expected.push_back("1304");
  expected.push_back("1306");
  // This sort is needed because the codes taken from Details come out in the map's ascending
  // order.
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> listed;
  for (const auto& [code, row] : details) listed.push_back(code);
  EXPECT_EQ(listed, expected);
  for (const char* retired : {"1304", "1306"}) {
    // A retired asset still has a row, but these three amounts must be zero on it.
    for (int code : {10015000, 10016000, 10017000})
      EXPECT_EQ(AmountOf(*details.at(retired), code), 0);
  }

  // New-method assets first; the captions; the grand total of the costs.
  const auto rows = RowTexts(*b);
  // find returns end when a caption is missing, so both results are asserted before they are
  // compared.
  const auto first = std::find(rows.begin(), rows.end(), "T:定率法計");
  const auto second = std::find(rows.begin(), rows.end(), "T:旧定率法計");
  ASSERT_NE(first, rows.end());
  ASSERT_NE(second, rows.end());
  EXPECT_LT(first, second);
  EXPECT_EQ(rows.back(), "T:合計");
  double costs = 0;
  for (const auto& [code, row] : details) costs += AmountOf(*row, 10009000);
  // The last row of list 0 is the grand total, and its cost must equal the sum of the detail rows'
  // costs.
  EXPECT_EQ(AmountOf(*b->GetMeisaiArray(0).back(), 10009000), costs);
  // The row texts and the form's rows share indexes. For example, if "T:定率法計" sits at index 5,
  // detail rows 0 to 4 must carry 10 and every later detail row must carry 11.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const BeppyouItem& row = *b->GetMeisaiArray(0)[i];
    if (row.ItemKubun != BeppyouItem::kMeisai) continue;
    EXPECT_EQ(row.ShinkyuKubunCode, i < static_cast<std::size_t>(first - rows.begin()) ? 10 : 11);
  }

  EXPECT_EQ(TextOf(*details.at("1202"), 10072000), "(275,000)");
  EXPECT_EQ(TextOf(*details.at("1603"), 10072000), "(725,000)");
  // This accepts only "0." followed by exactly five digits.
  const std::regex guarantee("0\\.[0-9]{5}");
  for (const auto& [code, row] : details) {
    if (row->ShinkyuKubunCode != 10) continue;
    if (code == "1501") {
      EXPECT_EQ(TextOf(*row, 10073000), "");  // a life of 2 has no guarantee rate
    } else {
      EXPECT_TRUE(std::regex_match(TextOf(*row, 10073000), guarantee)) << code;
    }
  }
}

TEST_F(SampleSchedules, LeaseAssetsOfTheCorporation) {
  auto data = Load("SAMPLE_HOUJIN");
  CJVBeppyou1604H19* b = data->GetBeppyou1604H19();
  b->ReCalcData();
  // In the expected layout, index 0 is the newer lease asset and index 5 is the older one; the
  // checks below read those two indexes.
  EXPECT_EQ(RowTexts(*b), (std::vector<std::string>{"D:180500", "T:リース資産", "T:リース定額法計",
                                                    "-", "-", "D:180600", "T:リース資産",
                                                    "T:旧国外リース定額法計", "-", "T:合計"}));
  EXPECT_EQ(TextOf(*b->GetMeisaiArray(0)[1], 10006000), "小計");
  const BeppyouItem& newer = *b->GetMeisaiArray(0)[0];
  const BeppyouItem& older = *b->GetMeisaiArray(0)[5];
  for (int code : {10009000, 10011000, 10013000, 10018000}) {
    EXPECT_GT(AmountOf(older, code), 0) << code;
    EXPECT_EQ(AmountOf(newer, code), 0) << code;
  }
  // The older asset shows zero in these fields, while the newer one shows positive amounts in two
  // of them.
  for (int code : {10076000, 10077000, 10068000}) EXPECT_EQ(AmountOf(older, code), 0) << code;
  for (int code : {10076000, 10068000}) EXPECT_GT(AmountOf(newer, code), 0) << code;
}

TEST_F(SampleSchedules, TheRateOfLifeTwoBeforeH18) {
  auto data = Load("SAMPLE_HOUJIN");
  // Setting OutputCase to 2 makes the older edition list every asset. CalcJyouken must run before
  // building so that the change takes effect.
  data->GetHoujinzei()->GetBlockA(BK_1602)->OutputCase = 2;
  data->GetHoujinzei()->CalcJyouken();
  CJVBeppyou1602* b = data->GetBeppyou1602();
  b->ReCalcData();
  EXPECT_EQ(TextOf(*Details(*b).at("1501"), 10023000), "1.000");
}

TEST_F(SampleSchedules, TheLaterYearListsTheAssetsAcquiredInItWithoutSubtotals) {
  auto data = Load("SAMPLE_HOUJIN_H24");
  CJVBeppyou1602H19* b = data->GetBeppyou1602H19();
  b->ReCalcData();
  // Acquisition dates and the year start are compared as YMD integers.
  const int from = data->GetKanyosaki()->GetData()->JigyonendoFrom.YMD;
  int details = 0;
  for (const BeppyouItem* row : b->GetMeisaiArray(0)) {
    if (row->ItemKubun == BeppyouItem::kMeisai) {
      ++details;
      // Every listed asset must have been acquired in the year, and no total row may be a kind
      // subtotal.
      EXPECT_GE(row->Sisan->SyutokuNengappi.YMD, from);
    } else if (row->ItemKubun == BeppyouItem::kGoukei) {
      EXPECT_NE(row->GoukeiSyubetu, BeppyouItem::kSyuruiGoukei);
    }
  }
  EXPECT_GT(details, 0);
  // The summaries of 16(1) show totals only.
  data->GetBeppyou1601H19()->ReCalcData();
  for (const BeppyouItem* row : data->GetBeppyou1601H19()->GetMeisaiArray(0)) {
    EXPECT_NE(row->ItemKubun, BeppyouItem::kMeisai);
  }
}

// What a row of a deferred-asset list shows: "D:<asset>", "T:<second caption piece>" or "-".
std::vector<std::string> KurinobeRows(const CJVBeppyou& b, int list) {
  std::vector<std::string> out;
  for (const BeppyouItem* row : b.GetMeisaiArray(list)) {
    // A total row shows the second caption piece from the field of its own list: 10005500 for list
    // 0 and 10020500 for list 1.
    out.push_back(row->ItemKubun == BeppyouItem::kGoukei
                      ? "T:" + TextOf(*row, list == 0 ? 10005500 : 10020500)
                      : RowText(b, *row));
  }
  return out;
}

TEST_F(SampleSchedules, DeferredAssetsOfTheCorporation) {
  auto data = Load("SAMPLE_HOUJIN");
  // 1905, retired in the year, stays on the list of every asset; 1804 (goodwill, method 6)
  // is of an intangible kind and on neither list.
  const std::vector<std::string> equal = {"D:190100", "D:190200", "D:190500", "-", "T:      合計"};
  const std::vector<std::string> atOnce = {"D:190300", "D:190400", "-", "-", "T:      合計"};
  // All three editions must produce identical rows on both lists.
  for (CJVBeppyou* b : std::vector<CJVBeppyou*>{data->GetBeppyou1606H19(), data->GetBeppyou1605(),
                                                data->GetBeppyou1605H18()}) {
    SCOPED_TRACE(b->GetRuntimeClassName());
    b->ReCalcData();
    EXPECT_EQ(KurinobeRows(*b, 0), equal);
    EXPECT_EQ(KurinobeRows(*b, 1), atOnce);
  }
  const BeppyouItem& retired = *data->GetBeppyou1606H19()->GetMeisaiArray(0)[2];
  EXPECT_EQ(TextOf(retired, 10005000), "共同施設負担金");
  EXPECT_EQ(TextOf(retired, 10007000), "平17・ 4");
  EXPECT_EQ(AmountOf(retired, 10010000), 1500000);
  // The integer field is read through the row layout's slot for code 10012000.
  EXPECT_EQ(retired.Ints[retired.Layout->Find(10012000)->Slot], 10);  // April to January

  // The list of the assets retired in the period holds 1905 only.
  data->GetHoujinzei()->GetBlockB(BK_1606H19)->OutputCase = 5;
  data->GetHoujinzei()->CalcJyouken();
  CJVBeppyou1606H19* b = data->GetBeppyou1606H19();
  b->ReCalcData();
  EXPECT_EQ(KurinobeRows(*b, 0),
            (std::vector<std::string>{"D:190500", "-", "-", "-", "T:      合計"}));
  // With nothing amortised at once retired, the second list is five blank rows.
  EXPECT_EQ(KurinobeRows(*b, 1), std::vector<std::string>(5, "-"));
}

TEST_F(SampleSchedules, LumpSumYearsOfTheCorporation) {
  auto data = Load("SAMPLE_HOUJIN");
  CJVBeppyou1608H19* b = data->GetBeppyou1608H19();
  b->ReCalcData();
  EXPECT_EQ(RowTexts(*b), (std::vector<std::string>{"D:1:20050401", "D:1:20060401", "-", "-",
                                                    "D:1:20070401", "D:2:20070401"}));
  const auto& rows = b->GetMeisaiArray(0);
  auto texts = [](const BeppyouItem& row) {
    return std::vector<std::string>{TextOf(row, 10006200), TextOf(row, 10008200),
                                    TextOf(row, 10007000)};
  };
  // The first lump-sum row prints its start and end dates with no mark. Rows 4 and 5 print blanks
  // and the current-year mark instead.
  EXPECT_EQ(texts(*rows[0]), (std::vector<std::string>{"平17・ 4・ 1", "平18・ 3・31", ""}));
  for (int i : {4, 5}) {
    EXPECT_EQ(texts(*rows[i]), (std::vector<std::string>{" ", " ", "（当期分）"}));
  }
  // The cost totals add up to the costs of the seven lump-sum assets.
  double costs = 0;
  // The sum runs over every row of list 0, blank rows included.
  for (const BeppyouItem* row : rows) costs += AmountOf(*row, 10009000);
  EXPECT_EQ(costs, 1051000);
}

TEST_F(SampleSchedules, SmallAmountAssetsOfTheCorporation) {
  auto data = Load("SAMPLE_HOUJIN");
  CJVBeppyou1607H19* b = data->GetBeppyou1607H19();
  b->ReCalcData();
  // By kind (60 tools, 70 fixtures, A2 software), then code; S005, bought before the year,
  // is not listed.
  std::vector<std::string> expected = {"D:S00400", "D:S00100", "D:S00200",
                                       "D:S00300", "D:S00600", "D:S00700"};
  // The list is padded with blank rows to fifteen, the number of assets on a page.
  expected.resize(15, "-");
  EXPECT_EQ(RowTexts(*b), expected);
  EXPECT_EQ(b->GetShougakuGoukei(), 1167000);
  // Index 5 is S00600 in the expected order, and its kind name is split over two text fields.
  const BeppyouItem& software = *b->GetMeisaiArray(0)[5];
  EXPECT_EQ(TextOf(software, 10005000), "ソフトウエア（自");
  EXPECT_EQ(TextOf(software, 10006000), "社利用）");
  EXPECT_EQ(TextOf(software, 10014000), "平19・12・ 1");
}

}  // namespace
