/*
 * Builds the page data of every form from sample data sets and checks it against the rows of the
 * builders it comes from, then checks the forms' order, classes, definitions and page sizes. The
 * fixture makes one sample home for the whole suite, and each test loads named data sets from it.
 * A CJVOutPutSet has no forms until CreateData and none after DeleteData. Calling CreateData again
 * has to rebuild the lines, not add to them.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/store/JVDB.h"
#include "schedules/BeppyouOrder.h"
#include "schedules/ScheduleDataSet.h"
#include "schedules/pages/JVOutPutSet.h"
#include "support/SampleHome.h"

namespace {

class SamplePages : public ::testing::Test {
 protected:
  // The home is made once in SetUpTestSuite and shared by all tests, so Load depends on this
  // having run first.
  static void SetUpTestSuite() { home_ = new std::filesystem::path(MakeSampleHome()); }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  static std::unique_ptr<CJVData> Load(const std::string& name) {
    return LoadSampleDataSet(*home_, name);
  }
  static std::filesystem::path* home_;
};
std::filesystem::path* SamplePages::home_ = nullptr;

// A blank list-0 row whose second-list row is a detail or total is printed as a total line, so
// this decides that case.
bool IsDetailOrTotal(int kind) {
  return kind == BeppyouItem::kMeisai || kind == BeppyouItem::kGoukei;
}

// Every form of every sample data set: one line a row of list 0, of the row's kind; the
// second list's kind beside it; blank lines without items; the method totals marked.
TEST_F(SamplePages, LinesFollowTheRowsOfEveryForm) {
  // Only these forms set GoukeiFlag on method totals; every other form must leave it 0, even on a
  // method-total row.
  const std::set<int> markingForms = {BK_1601, BK_1601H18, BK_1601H19, BK_1602H19, BK_1604H19};
  for (const char* name :
       {"SAMPLE_HOUJIN", "SAMPLE_KOJIN", "SAMPLE_HOUJIN_H24", "SAMPLE_HOUJIN_H18"}) {
    SCOPED_TRACE(name);
    auto data = Load(name);
    CJVOutPutSet set;
    set.SetDataSource(data.get());
    set.CreateData();
    int lines = 0, marked = 0;
    for (CJVBeppyou* builder : AllBeppyou(*data)) {
      const int kubun = builder->GetBeppyouKubun();
      SCOPED_TRACE(kubun);
      const CJVOutPutB60S6XXX* form = set.FindOutPut(kubun);
      ASSERT_NE(form, nullptr);
      const auto& list0 = builder->GetMeisaiArray(0);
      const auto& list1 = builder->GetMeisaiArray(1);
      const bool twoLists = builder->GetListCount() == 2;
      const CJVOutPut::LineArray& array = form->GetLineDataArray();
      ASSERT_EQ(array.size(), list0.size());
      lines += static_cast<int>(array.size());
      for (std::size_t i = 0; i < array.size(); ++i) {
        SCOPED_TRACE(i);
        const LineData& line = *array[i];
        const BeppyouItem& row = *list0[i];
        // One-list forms expect Line2Kubun 0. at() throws if list 1 is shorter than list 0, which
        // fails the test instead of reading past the end.
        const int kind1 = twoLists ? list1.at(i)->ItemKubun : 0;
        // Example: on a two-list form, a kSpace row in list 0 beside a kMeisai row in list 1 gives
        // a line of kind 2 with Line2SpaceFlag 1.
        const bool spaceBecomesTotal =
            twoLists && row.ItemKubun == BeppyouItem::kSpace && IsDetailOrTotal(kind1);
        EXPECT_EQ(line.LineKubun, spaceBecomesTotal ? 2 : row.ItemKubun);
        EXPECT_EQ(line.Line2SpaceFlag, spaceBecomesTotal ? 1 : 0);
        EXPECT_EQ(line.Line2Kubun, kind1);
        if (line.LineKubun == LineData::kSpace) {
          EXPECT_FALSE(line.HasItems());
          EXPECT_FALSE(line.FindItem(twoLists ? 10024000 : 10009000).has_value());
        }
        const bool methodTotal = row.ItemKubun == BeppyouItem::kGoukei &&
                                 row.GoukeiSyubetu == BeppyouItem::kHouhouGoukei;
        // count() gives 0 or 1, so the flag is expected to be 1 only on a marking form's
        // method-total row.
        EXPECT_EQ(line.GoukeiFlag, markingForms.count(kubun) && methodTotal ? 1 : 0);
        marked += line.GoukeiFlag;
        // A detail line points at the row's source and its copy.
        if (line.LineKubun == LineData::kMeisai && line.pSisan != nullptr) {
          // The two pointers are compared by address alone, so the line must hold the row's own
          // source, not a copy of it.
          EXPECT_EQ(static_cast<const void*>(line.pSisan), row.MotoData);
          EXPECT_EQ(line.pSisanData, row.Sisan.get());
        }
      }
    }
    EXPECT_GT(lines, 0);
    // Only this data set is required to contain a marked method total; the others may have none.
    if (std::string(name) == "SAMPLE_HOUJIN") {
      EXPECT_GT(marked, 0);
    }
    // Built twice, the same lines.
    std::vector<std::size_t> before;
    // Record each form's line count so that the second CreateData can be shown to rebuild rather
    // than append.
    for (int i = 0; i < CJVOutPutSet::kForms; ++i) {
      before.push_back(set.GetOutPut(i)->GetLineDataArray().size());
    }
    set.CreateData();
    for (int i = 0; i < CJVOutPutSet::kForms; ++i) {
      EXPECT_EQ(set.GetOutPut(i)->GetLineDataArray().size(), before[i]);
    }
  }
}

// The forms in their order, each with its definitions registered and its page size.
TEST_F(SamplePages, FormsInTheirOrderWithTheirDefinitions) {
  auto data = Load("SAMPLE_HOUJIN");
  CJVOutPutSet set;
  set.SetDataSource(data.get());
  EXPECT_EQ(set.GetOutPut(0), nullptr);
  set.CreateData();
  const char* classes[] = {"CJVOutPutB60S1610",    "CJVOutPutB60S1620",    "CJVOutPutB60S1650",
                           "CJVOutPutB60S1660",    "CJVOutPutB60S1610H18", "CJVOutPutB60S1620H18",
                           "CJVOutPutB60S1650H18", "CJVOutPutB60S1660H18", "CJVOutPutB60S1670H18",
                           "CJVOutPutB60S1610H19", "CJVOutPutB60S1620H19", "CJVOutPutB60S1640H19",
                           "CJVOutPutB60S1660H19", "CJVOutPutB60S1670H19", "CJVOutPutB60S1680H19"};
  // Index i ties together the class table, kBeppyouKubunOrder and the order of AllBeppyou, so all
  // three must list the forms in the same order.
  for (int i = 0; i < CJVOutPutSet::kForms; ++i) {
    const CJVOutPutB60S6XXX& form = *set.GetOutPut(i);
    EXPECT_STREQ(form.GetRuntimeClassName(), classes[i]);
    EXPECT_EQ(form.GetBeppyouKubun(), kBeppyouKubunOrder[static_cast<std::size_t>(i)]);
    EXPECT_EQ(form.GetItemDefs().size(), form.GetFormItemDefs().size());
    CJVBeppyou* builder = AllBeppyou(*data)[static_cast<std::size_t>(i)];
    EXPECT_EQ(form.GetLinesPerPage(), builder->GetPageRows()) << classes[i];
  }
  set.DeleteData();
  EXPECT_EQ(set.GetOutPut(0), nullptr);
}

}  // namespace
