/*
 * Tests the data list helpers: converting dates to Japanese era text and status bytes to labels,
 * comparers that sort those displayed texts, LIKE literal escaping, and the list and database
 * queries over a test catalogue. The fixture fills the catalogue with six data sets spread over
 * two databases, two product kinds and one deleted row. Each query therefore shows which rows the
 * database, product and status limits drop before the caller's condition applies. Failing queries
 * return 0 and leave a code that GetLastErrorCode reads.
 */
#include <gtest/gtest.h>

#include "platform/datamanager/DataList.h"
#include "platform/datamanager/DataListQuery.h"
#include "platform/datastore/LastError.h"
#include "support/TestCatalog.h"

namespace {

// Returns a valid date and then forces its status, so the converters see null or invalid while a
// date is still stored.
COleDateTime Status(COleDateTime::DateTimeStatus status) {
  COleDateTime value(2012, 4, 1, 0, 0, 0);
  value.SetStatus(status);
  return value;
}

TEST(DataManagerListTest, DatesShowAsEraDates) {
  struct Case {
    COleDateTime value;
    std::string date, dateTime;
  } cases[] = {
      {COleDateTime(2012, 4, 1, 13, 5, 59), "平成24年04月01日", "平成24年04月01日 13:05"},
      {COleDateTime(1989, 1, 8, 0, 0, 0), "平成01年01月08日", "平成01年01月08日 00:00"},
      {COleDateTime(1989, 1, 7, 23, 59, 0), "昭和64年01月07日", "昭和64年01月07日 23:59"},
      {COleDateTime(2025, 1, 1, 0, 0, 0), "平成37年01月01日", "平成37年01月01日 00:00"},
      {Status(COleDateTime::null), "", ""},
      {Status(COleDateTime::invalid), "", ""},
  };
  // The text starts as "stale" so an expected empty result proves that the converters overwrite
  // it, even for null and invalid dates, and still return 1. The 1989 cases lie on either side of
  // the era change: 8 January is year 01 of 平成 and 7 January is year 64 of 昭和. 2025 still counts
  // as 平成, giving 37.
  for (const Case& c : cases) {
    std::string text = "stale";
    EXPECT_EQ(JDateConvert(&c.value, &text), 1);
    EXPECT_EQ(text, c.date);
    EXPECT_EQ(JDateTimeConvert(&c.value, &text), 1);
    EXPECT_EQ(text, c.dateTime);
  }
}

TEST(DataManagerListTest, StatusTexts) {
  // The index is the status byte; 0 and 4 both give empty text, so only 1 to 3 have labels.
  const char* expected[] = {"", "作成完了", "作成完了（電子化）", "作成完了（印刷済）", ""};
  for (unsigned char status = 0; status < 5; ++status) {
    std::string text = "stale";
    EXPECT_EQ(DataStatusConvert(&status, &text), 1);
    EXPECT_EQ(text, expected[status]) << int(status);
  }
}

TEST(DataManagerListTest, ComparersOrderDisplayedTexts) {
  // The second field sets the direction: 1 sorts ascending and 0 reverses every result, as the
  // negated expectations below show.
  DataListSortParam up{0, 1}, down{0, 0};
  struct Case {
    std::string a, b;
    int expected;
  } dates[] = {
      {"", "昭和64年01月07日", -1},
      {"昭和64年01月07日", "平成01年01月08日", -1},
      {"平成09年12月31日", "平成10年01月01日", -1},
      {"平成24年04月01日", "平成24年04月01日", 0},
      {"平成24年04月01日 13:05", "平成24年04月01日 09:59", 1},
  };
  // The comparison follows the calendar rather than the bytes: empty sorts first, 昭和64 comes
  // before 平成01, and on the same day the time decides, so 13:05 comes after 09:59.
  for (const Case& c : dates) {
    EXPECT_EQ(JDateTimeCompare(c.a, c.b, up), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(JDateTimeCompare(c.a, c.b, down), -c.expected) << c.a << " " << c.b;
  }
  // Years compare as numbers within the era, so 平成37 comes after 平成31.
  EXPECT_EQ(JDateCompare("平成37年01月01日", "平成31年04月30日", up), 1);
  Case statuses[] = {
      {"?", "", -1}, {"", "作成完了", -1}, {"作成完了（印刷済）", "作成完了（電子化）", 1}};
  for (const Case& c : statuses) {
    // An unknown text sorts before empty, empty sorts before the first label, and 印刷済 sorts after
    // 電子化.
    EXPECT_EQ(DataStatusCompare(c.a, c.b, up), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(DataStatusCompare(c.a, c.b, down), -c.expected) << c.a << " " << c.b;
  }
}

TEST(DataManagerListTest, LikeLiteralEscape) {
  // Each %, _ and backslash gets a backslash in front, and a single quote is doubled, so the
  // result can sit inside a quoted LIKE pattern that uses backslash as its escape.
  EXPECT_EQ(VellBpSQLLikeLiteralEscape("a%b_c\\d'e"), "a\\%b\\_c\\\\d''e");
}

class DataListQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = FreshTestServer();
    struct Row {
      long key;
      std::string code, name, from, to, database, kind;
      long hojin;
      long status;
    } rows[] = {
        {1, "A%1", "１００％商事", "2006-04-01", "2007-03-31", "DB", "MORVA", 1, 0},
        {2, "A%1", "１００％商事", "2007-04-01", "2008-03-31", "DB", "MORVA", 1, 0},
        {3, "AB1", "個人事業", "2007-01-01", "2007-12-31", "DB", "MORVA", 2, 0},
        {4, "A_2", "削除済み", "2007-04-01", "2008-03-31", "DB", "MORVA", 1, 1},
        {5, "A%9", "他のデータベース", "2007-04-01", "2008-03-31", "OTHER", "MORVA", 1, 0},
        {6, "A%8", "他の製品", "2007-04-01", "2008-03-31", "DB", "ELSE", 1, 0},
    };
    for (const Row& r : rows) {
      // Rows in DB share the file data1 and the row in OTHER uses data2, keeping one file per
      // database.
      CatalogDataSet d = TestDataSet(r.key, r.database, r.database == "DB" ? "data1" : "data2");
      d.KomonsakiCode = r.code;
      d.KomonsakiName = r.name;
      d.JigyonendoFrom = r.from;
      d.JigyonendoTo = r.to;
      d.HojinKojinKubun = r.hojin;
      d.Status = r.status;
      d.ProductKind = r.kind;
      d.CompletionFlag = 1;
      ASSERT_FALSE(Catalog::AddDataSet(server_, d).empty());
    }
  }

  // Queries database DB with the given condition and optional code list, checks the return value
  // against expected, and returns the data keys in row order. Ordering by code and then
  // JigyonendoTo descending puts key 2 before key 1 for code A%1.
  std::vector<long> Keys(const std::string& condition,
                         const std::vector<std::string>* codes = nullptr, int expected = 1) {
    DataListQuery query;
    query.ServerName = "(local)";
    query.DatabaseName = "DB";
    query.Condition = condition;
    query.OrderBy = "KomonsakiCode,JigyonendoTo DESC";
    query.Codes = codes;
    std::vector<DataListRow> rows;
    EXPECT_EQ(TraxDTMQueryDataList(query, &rows), expected) << condition;
    std::vector<long> keys;
    for (const DataListRow& row : rows) keys.push_back(row.DataKey);
    return keys;
  }

  std::filesystem::path server_;
};

TEST_F(DataListQueryTest, ListsTheDatabaseOfTheProductInOrder) {
  // Only keys 1 to 3 qualify: key 4 has status 1, key 5 is in OTHER and key 6 is another product.
  // The A%1 rows come before AB1.
  EXPECT_EQ(Keys(""), (std::vector<long>{2, 1, 3}));
  DataListQuery query;
  query.ServerName = "(local)";
  query.DatabaseName = "DB";
  std::vector<DataListRow> rows;
  ASSERT_EQ(TraxDTMQueryDataList(query, &rows), 1);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].KomonsakiName, "１００％商事");
  EXPECT_EQ(rows[0].HojinKojinKubun, 1);
  EXPECT_EQ(rows[0].CompletionFlag, 1);
  EXPECT_EQ(rows[0].DataUpdateDate.GetMinute(), 5);
  std::string text;
  JDateConvert(&rows[0].JigyonendoFrom, &text);
  // Without OrderBy the first row here is key 1, whose start date 2006-04-01 shows as 平成18.
  EXPECT_EQ(text, "平成18年04月01日");
  query.ServerName = "ELSEWHERE";
  // Any server name other than the local one fails with kErrNotConnected.
  EXPECT_EQ(TraxDTMQueryDataList(query, &rows), 0);
  EXPECT_EQ(GetLastErrorCode(), kErrNotConnected);
}

TEST_F(DataListQueryTest, AllDatabasesAtOnceWithTheDatabaseOfEachRow) {
  DataListQuery query;
  query.ServerName = "(local)";
  // AllDatabases removes the database limit but keeps the product and status limits: key 5 from
  // OTHER joins the list, keys 4 and 6 stay out, and each row carries its own DatabaseName.
  query.AllDatabases = true;
  query.OrderBy = "KomonsakiCode,JigyonendoTo DESC";
  std::vector<DataListRow> rows;
  ASSERT_EQ(TraxDTMQueryDataList(query, &rows), 1);
  std::vector<std::string> seen;
  for (const DataListRow& row : rows)
    seen.push_back(std::to_string(row.DataKey) + row.DatabaseName);
  EXPECT_EQ(seen, (std::vector<std::string>{"2DB", "1DB", "5OTHER", "3DB"}));

  std::vector<std::string> names;
  // Returns, in sorted order, the names of the databases that hold data of the given product; ELSE
  // has rows only in DB.
  ASSERT_EQ(TraxDTMQueryDatabases("(local)", "MORVA", "Vi13", &names), 1);
  EXPECT_EQ(names, (std::vector<std::string>{"DB", "OTHER"}));
  ASSERT_EQ(TraxDTMQueryDatabases("(local)", "ELSE", "Vi13", &names), 1);
  EXPECT_EQ(names, (std::vector<std::string>{"DB"}));
  EXPECT_EQ(TraxDTMQueryDatabases("ELSEWHERE", "MORVA", "Vi13", &names), 0);
}

TEST_F(DataListQueryTest, ConditionsOfTheFilter) {
  // Escaping makes the % literal, so the first case matches only codes that begin with "A%". The
  // unescaped pattern in the second case acts as a wildcard and also takes AB1.
  std::string literal = VellBpSQLLikeLiteralEscape("A%");
  // For each KomonsakiCode, keeps only the data sets with the greatest JigyonendoFrom: key 2 for
  // A%1 and key 3 for AB1.
  std::string latest =
      "( exists ( select * From ( select JvDataManage.Q7DataKey From XoDataManage, JvDataManage,"
      "( select max( JvDataManage.JigyonendoFrom ) As JigyonendoFrom, KomonsakiCode "
      "from XoDataManage, JvDataManage where JvDataManage.Q7DataKey = XoDataManage.Q7DataKey "
      "group by XoDataManage.KomonsakiCode ) As JigyoMax "
      "where XoDataManage.Q7DataKey = JvDataManage.Q7DataKey and XoDataManage.KomonsakiCode = "
      "JigyoMax.KomonsakiCode "
      "and JvDataManage.JigyonendoFrom = JigyoMax.JigyonendoFrom ) As JigyoMaxKey "
      "where JvDataManage.Q7DataKey = XoDataManage.Q7DataKey and XoDataManage.Q7DataKey = "
      "JigyoMaxKey.Q7DataKey ) )";
  // The date range keeps 2 (2008-03-31) and 3 (2007-12-31) but drops 1 (2007-03-31). The NOT LIKE
  // with an escaped % drops both A%1 rows. The name pattern matches the full-width ％ in keys 1 and
  // 2.
  struct Case {
    std::string condition;
    std::vector<long> keys;
  } cases[] = {
      {"( KomonsakiCode LIKE '" + literal + "%' )", {2, 1}},
      {"( KomonsakiCode LIKE 'A%' )", {2, 1, 3}},
      {"( KomonsakiCode NOT LIKE '%" + VellBpSQLLikeLiteralEscape("%") + "%' )", {3}},
      {"( XoEN16_KomonsakiName LIKE '%％%' )", {2, 1}},
      {"( HojinKojinKubun = 1 )", {2, 1}},
      {"( JigyonendoTo >= '2007-06-01' ) AND ( JigyonendoTo <= '2050-01-01' )", {2, 3}},
      {"( CompletionFlag = 1 )", {2, 1, 3}},
      {"( Comment Is NULL ) AND ( ReadOnlyFlag = 0 OR ReadOnlyFlag Is NULL )", {2, 1, 3}},
      {latest, {2, 3}},
      {"1) OR (1", {2, 1, 3}},  // cannot widen the list beyond its database and product
  };
  for (const Case& c : cases) EXPECT_EQ(Keys(c.condition), c.keys) << c.condition;
  std::vector<std::string> codes = {"AB1"};
  // A code list narrows the result to those codes.
  EXPECT_EQ(Keys("", &codes), (std::vector<long>{3}));
  // A condition that names an unknown column makes the query return 0 with no rows.
  EXPECT_TRUE(Keys("NoSuchColumn = 1", nullptr, 0).empty());
  // A condition that closes the filter and appends another statement also fails with no rows, and
  // afterwards the catalogue still holds all six rows.
  EXPECT_TRUE(Keys("1); DELETE FROM XoDataManage; SELECT (1", nullptr, 0).empty());
  EXPECT_EQ(Catalog::ListDataSets(server_).size(), 6u);
}

}  // namespace
