/*
 * Tests that turn client filter conditions into a query condition string. BuildFilterCondition is
 * checked against exact strings, each case starting from a reset. GetDefaultFilter is checked to
 * keep the fixed filter and the business database, and PrepareKibSearch to decide when a
 * business-database search is needed. FilterConditionListTest then writes five data sets to a
 * fresh test server. It runs each condition through TraxDTMQueryDataList and compares the sorted
 * keys, so escaping and date limits are tested against a real query.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/select/FilterData.h"
#include "platform/datamanager/DataListQuery.h"
#include "support/TestCatalog.h"

namespace {

FilterClientConditions Reset() {
  FilterClientConditions c;
  GetDefaultFilter(c);
  return c;
}

// The helper's name calls the era value 4 Heisei; a day of 0 is used where the condition covers a
// whole month.
WarekiYMD Heisei(int year, int month, int day) { return WarekiYMD{0, 4, year, month, day}; }

// An empty text or comment gives no part at all, and parts are joined with AND in a fixed order.
TEST(FilterConditionTest, TextsOfEachCondition) {
  struct Case {
    const char* name;
    void (*set)(FilterClientConditions&);
    std::string expected;
  } cases[] = {
      {"reset", [](FilterClientConditions&) {}, ""},
      {"fixed", [](FilterClientConditions& c) { c.FixedFilter = "HojinKojinKubun = 1"; },
       "( HojinKojinKubun = 1 )"},
      {"corporation and fixed",
       [](FilterClientConditions& c) {
         c.HojinKojin = 1;
         c.FixedFilter = "HojinKojinKubun = 1";
       },
       "( HojinKojinKubun = 1 ) AND ( HojinKojinKubun = 1 )"},
      {"code contains",
       [](FilterClientConditions& c) {
         // Kind 2 wraps the text in % on both sides; kind 1 adds one only at the end.
         c.KomonsakiKubun = 2;
         c.KomonsakiText = "12";
       },
       "( KomonsakiCode LIKE '%12%' )"},
      {"code contains nothing", [](FilterClientConditions& c) { c.KomonsakiKubun = 2; }, ""},
      {"code with quote and percent",
       [](FilterClientConditions& c) {
         c.KomonsakiKubun = 1;
         // The text is a, quote, percent, underscore and backslash. The quote is doubled, and %, _
         // and backslash each get a backslash before them; the starts-with % is then added after.
         c.KomonsakiText = "a'%_\\";
       },
       "( KomonsakiCode LIKE 'a''\\%\\_\\\\%' )"},
      {"name does not contain",
       [](FilterClientConditions& c) {
         c.KomonsakiKubun = 3;
         // Item 1 switches the column to the name, and kind 3 gives NOT LIKE.
         c.KomonsakiItem = 1;
         c.KomonsakiText = "5%";
       },
       "( XoEN16_KomonsakiName NOT LIKE '%5\\%%' )"},
      {"period without end",
       [](FilterClientConditions& c) {
         c.NendoKubun = 1;
         // With no end date the upper bound is 2050-01-01; with no start the lower bound is
         // 1988-01-01. Heisei 24 April 1 gives 2012-04-01.
         c.NendoFrom = Heisei(24, 4, 1);
       },
       "( JigyonendoTo >= '2012-04-01' ) AND ( JigyonendoTo <= '2050-01-01' )"},
      {"period without start",
       [](FilterClientConditions& c) {
         c.NendoKubun = 1;
         c.NendoTo = Heisei(25, 3, 31);
       },
       "( JigyonendoTo >= '1988-01-01' ) AND ( JigyonendoTo <= '2013-03-31' )"},
      {"one date",
       [](FilterClientConditions& c) {
         c.NendoKubun = 2;
         c.NendoFrom = Heisei(20, 3, 31);
       },
       "( JigyonendoTo = '2008-03-31' )"},
      {"month of a leap February",
       [](FilterClientConditions& c) {
         c.NendoKubun = 3;
         // Kind 3 covers the named month, so Heisei 24 (2012) February ends on the leap day 29.
         c.NendoFrom = Heisei(24, 2, 0);
       },
       "( JigyonendoTo >= '2012-02-01' ) AND ( JigyonendoTo <= '2012-02-29' )"},
      {"December",
       [](FilterClientConditions& c) {
         c.NendoKubun = 3;
         c.NendoFrom = Heisei(25, 12, 0);
       },
       "( JigyonendoTo >= '2013-12-01' ) AND ( JigyonendoTo <= '2013-12-31' )"},
      {"comment not entered", [](FilterClientConditions& c) { c.CommentKubun = 3; },
       "( Comment Is NULL )"},
      {"comment starts with nothing", [](FilterClientConditions& c) { c.CommentKubun = 1; }, ""},
      {"comment does not contain",
       [](FilterClientConditions& c) {
         // NOT LIKE alone would drop rows with no comment, so Is NULL is added with OR.
         c.CommentKubun = 4;
         c.CommentText = "x";
       },
       "( Comment NOT LIKE '%x%' OR Comment Is NULL )"},
      {"status 0", [](FilterClientConditions& c) { c.CompletionKubun = 0; },
       "( CompletionFlag = 0 OR CompletionFlag Is NULL )"},
      {"status 2", [](FilterClientConditions& c) { c.CompletionKubun = 2; },
       "( CompletionFlag = 2 )"},
      {"carried out and not read-only",
       [](FilterClientConditions& c) {
         // Status 0 also matches NULL, and status 2 only itself. The carry-out and read-only parts
         // are written without parentheses.
         c.CarryingOutKubun = 1;
         c.ReadOnlyKubun = 2;
       },
       "CarryingOutFlag = 1 AND ( ReadOnlyFlag = 0 OR ReadOnlyFlag Is NULL )"},
      {"order of the parts",
       [](FilterClientConditions& c) {
         c.ReadOnlyKubun = 1;
         c.HojinKojin = 1;
         c.NendoKubun = 2;
         c.NendoFrom = Heisei(20, 3, 31);
         c.KomonsakiKubun = 1;
         c.KomonsakiText = "1";
       },
       "( KomonsakiCode LIKE '1%' ) AND ( JigyonendoTo = '2008-03-31' ) AND "
       "( HojinKojinKubun = 1 ) AND ReadOnlyFlag = 1"},
  };
  for (const Case& c : cases) {
    // Every case starts from the reset, so only fields set by its lambda differ from the defaults.
    FilterClientConditions conditions = Reset();
    c.set(conditions);
    EXPECT_EQ(BuildFilterCondition(conditions), c.expected) << c.name;
  }
}

// Reset clears the texts and the built filter string and sets CompletionKubun to -1 (no status
// part). It keeps FixedFilter and the business database key.
TEST(FilterConditionTest, ResetKeepsFixedFilterAndDatabase) {
  FilterClientConditions c;
  c.FixedFilter = "HojinKojinKubun = 1";
  c.KibDBInfo.KibKey = "K1";
  c.FilterString = "stale";
  c.KomonsakiText = "x";
  GetDefaultFilter(c);
  EXPECT_EQ(c.FixedFilter, "HojinKojinKubun = 1");
  EXPECT_EQ(c.KibDBInfo.KibKey, "K1");
  EXPECT_EQ(c.FilterString, "");
  EXPECT_EQ(c.KomonsakiText, "");
  EXPECT_EQ(c.CompletionKubun, -1);
  EXPECT_EQ(c.NendoFrom, (WarekiYMD{0, 4, 0, 0, 0}));
}

// With default conditions, need follows the second argument. Under argument 0, Yobi1Kubun 3 is
// reset to 0 and needs nothing, while Yobi1Kubun 1 needs a search. A remark condition with text
// also needs one.
TEST(FilterConditionTest, KibSearchPreparation) {
  FilterDbConditions c;
  GetDefaultKibFilter(c);
  EXPECT_FALSE(PrepareKibSearch(c, 0).needed);
  EXPECT_TRUE(PrepareKibSearch(c, 1).needed);
  c.Yobi1Kubun = 3;
  KibSearch dropped = PrepareKibSearch(c, 0);
  EXPECT_EQ(dropped.conditions.Yobi1Kubun, 0);
  EXPECT_FALSE(dropped.needed);
  c.Yobi1Kubun = 1;
  EXPECT_TRUE(PrepareKibSearch(c, 0).needed);
  c.Yobi1Kubun = 0;
  c.BikouKubun = 4;
  c.BikouText = "x";
  EXPECT_TRUE(PrepareKibSearch(c, 0).needed);
}

// Each condition run through the data list selects the data sets it describes.
class FilterConditionListTest : public ::testing::Test {
 protected:
  // Row 3's code holds every LIKE special character, and its name uses a full-width percent where
  // rows 4 and 5 use a half-width one. Row 2 ends on the leap day.
  void SetUp() override {
    server_ = FreshTestServer();
    struct Row {
      long key;
      const char* code;
      const char* name;
      const char* from;
      const char* to;
      const char* comment;
      long completion, takenOut, readOnly;
    } rows[] = {
        {1, "A1", "株式会社ソ表", "2010-04-01", "2011-03-31", "", 0, 0, 0},
        {2, "A1", "株式会社ソ表", "2011-04-01", "2012-02-29", "決算済", 2, 1, 0},
        {3, "B'%_\\ソ", "１００％商事", "2012-01-01", "2012-12-31", "", 1, 0, 1},
        {4, "B2", "100%商事", "2013-01-01", "2013-12-31", "注記あり", 0, 0, 0},
        {5, "B2", "100%商事", "2012-01-01", "2012-12-31", "", 0, 0, 0},
    };
    for (const Row& r : rows) {
      CatalogDataSet d = TestDataSet(r.key, "DB", "data1");
      d.KomonsakiCode = r.code;
      d.KomonsakiName = r.name;
      d.JigyonendoFrom = r.from;
      d.JigyonendoTo = r.to;
      d.Comment = r.comment;
      d.CompletionFlag = r.completion;
      d.TakenOut = r.takenOut;
      d.ReadOnly = r.readOnly;
      ASSERT_FALSE(Catalog::AddDataSet(server_, d).empty());
    }
  }

  // Queries the "(local)" server's DB database; keys are sorted so row order does not matter.
  std::vector<long> Keys(const FilterClientConditions& c) {
    DataListQuery query;
    query.ServerName = "(local)";
    query.DatabaseName = "DB";
    query.Condition = BuildFilterCondition(c);
    std::vector<DataListRow> rows;
    EXPECT_EQ(TraxDTMQueryDataList(query, &rows), 1) << query.Condition;
    std::vector<long> keys;
    for (const DataListRow& row : rows) keys.push_back(row.DataKey);
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  std::filesystem::path server_;
};

TEST_F(FilterConditionListTest, ConditionsSelectTheirDataSets) {
  struct Case {
    const char* name;
    void (*set)(FilterClientConditions&);
    std::vector<long> keys;
  } cases[] = {
      {"latest business year", [](FilterClientConditions& c) { c.NendoKubun = 4; }, {2, 3, 4}},
      {"month of a leap February",
       [](FilterClientConditions& c) {
         c.NendoKubun = 3;
         c.NendoFrom = Heisei(24, 2, 0);
       },
       {2}},
      {"December",
       [](FilterClientConditions& c) {
         c.NendoKubun = 3;
         c.NendoFrom = Heisei(25, 12, 0);
       },
       {4}},
      {"period without end",
       [](FilterClientConditions& c) {
         c.NendoKubun = 1;
         // Heisei 24-12-31 is 2012-12-31, and keys 3, 4 and 5 end on or after it.
         c.NendoFrom = Heisei(24, 12, 31);
       },
       {3, 4, 5}},
      {"period without start",
       [](FilterClientConditions& c) {
         c.NendoKubun = 1;
         c.NendoTo = Heisei(24, 2, 29);
       },
       {1, 2}},
      {"comment not entered", [](FilterClientConditions& c) { c.CommentKubun = 3; }, {1, 3, 5}},
      {"comment does not contain",
       [](FilterClientConditions& c) {
         c.CommentKubun = 4;
         c.CommentText = "決算";
       },
       {1, 3, 4, 5}},
      {"status 0", [](FilterClientConditions& c) { c.CompletionKubun = 0; }, {1, 4, 5}},
      {"status 2", [](FilterClientConditions& c) { c.CompletionKubun = 2; }, {2}},
      {"carried out", [](FilterClientConditions& c) { c.CarryingOutKubun = 1; }, {2}},
      {"read-only", [](FilterClientConditions& c) { c.ReadOnlyKubun = 1; }, {3}},
      {"code with every special character",
       [](FilterClientConditions& c) {
         c.KomonsakiKubun = 2;
         c.KomonsakiText = "B'%_\\ソ";
       },
       {3}},
      {"code that tries to widen the condition",
       [](FilterClientConditions& c) {
         c.KomonsakiKubun = 2;
         // The quote is doubled, so the whole text stays inside the literal and matches no code.
         c.KomonsakiText = "1' OR '1'='1";
       },
       {}},
      {"name with a full-width percent",
       [](FilterClientConditions& c) {
         c.KomonsakiKubun = 2;
         c.KomonsakiItem = 1;
         // The full-width percent matches only row 3's name, not the half-width ones in rows 4 and
         // 5.
         c.KomonsakiText = "％";
       },
       {3}},
      {"name with a percent",
       [](FilterClientConditions& c) {
         c.KomonsakiKubun = 1;
         c.KomonsakiItem = 1;
         c.KomonsakiText = "100%";
       },
       {4, 5}},
      {"name with an underscore",
       [](FilterClientConditions& c) {
         c.KomonsakiKubun = 2;
         c.KomonsakiItem = 1;
         // The underscore is escaped, so it matches no name instead of every name.
         c.KomonsakiText = "_";
       },
       {}},
  };
  for (const Case& c : cases) {
    FilterClientConditions conditions = Reset();
    c.set(conditions);
    EXPECT_EQ(Keys(conditions), c.keys) << c.name;
  }
}

}  // namespace
