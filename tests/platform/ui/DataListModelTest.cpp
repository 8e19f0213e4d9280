/*
 * Checks DataListModel against a fresh catalog server seeded with three data sets spread over two
 * databases. The fixture adds the rows, ListSetup builds a list setup sorted by code and then by
 * end date descending, and Keys reads the data keys in the order the model shows them. The cases
 * cover which database entry the model starts on, the connection it reports with and without a
 * selected row, sorting by heading clicks, and the two ways a read can fail.
 */
#include "platform/ui/DataListModel.h"

#include <gtest/gtest.h>

#include "support/TestCatalog.h"

namespace {

class DataListModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = FreshTestServer();
    // Keys 2 and 3 share database DB2 and code 1001 and differ only in end date, so only the
    // sort's second key tells them apart.
    struct Row {
      long key;
      const char* database;
      const char* code;
      const char* to;
    } rows[] = {{1, "DB1", "2002", "2008-03-31"},
                {2, "DB2", "1001", "2008-03-31"},
                {3, "DB2", "1001", "2013-03-31"}};
    for (const Row& r : rows) {
      CatalogDataSet d = TestDataSet(r.key, r.database, std::string("data") + r.database);
      d.KomonsakiCode = r.code;
      d.JigyonendoTo = r.to;
      // An ASSERT in SetUp ends the case before its body runs if the catalog refuses a row.
      ASSERT_FALSE(Catalog::AddDataSet(server_, d).empty());
    }
  }

  DataListSetup ListSetup(const std::string& database = "") {
    DataListSetup setup;
    setup.dataKind = "MORVA";
    setup.program = "Vi13";
    setup.server = "(local)";
    setup.database = database;
    // With the seeded rows this order gives code 1001 first, with key 3 (2013) before key 2
    // (2008), then code 2002 (key 1): {3, 2, 1}.
    setup.sort = "KomonsakiCode,JigyonendoTo DESC";
    stColumnInfo code;
    code.field = "KomonsakiCode";
    stColumnInfo end;
    end.field = "JigyonendoTo";
    // The date column gets its own converter and comparer, which the heading sort of column 1
    // uses.
    end.converter = &JDateConvert;
    end.comparer = &JDateCompare;
    setup.columns = {code, end};
    return setup;
  }

  static std::vector<long> Keys(const DataListModel& model) {
    std::vector<long> keys;
    for (int row = 0; row < model.RowCount(); ++row) keys.push_back(model.Row(row).DataKey);
    return keys;
  }

  std::filesystem::path server_;
};

TEST_F(DataListModelTest, StartsOnAllDatabasesUnlessOneIsRemembered) {
  DataListModel all(ListSetup());
  // The all-databases entry comes first, so an empty remembered database picks entry 0, and so
  // does a name ("GONE") that is not among the entries.
  EXPECT_EQ(all.DatabaseEntries(),
            (std::vector<std::string>{DataListModel::kAllDatabases, "DB1", "DB2"}));
  EXPECT_EQ(all.ChosenEntry(), 0);
  ASSERT_TRUE(all.Read(nullptr));
  EXPECT_EQ(Keys(all), (std::vector<long>{3, 2, 1}));

  DataListModel one(ListSetup("DB1"));
  EXPECT_EQ(one.ChosenDatabase(), "DB1");
  ASSERT_TRUE(one.Read(nullptr));
  EXPECT_EQ(Keys(one), (std::vector<long>{1}));
  DataListModel gone(ListSetup("GONE"));
  EXPECT_EQ(gone.ChosenEntry(), 0);
}

TEST_F(DataListModelTest, ConnectionOfTheSelectedRowOrTheFirstDatabase) {
  DataListModel model(ListSetup());
  ASSERT_TRUE(model.Read(nullptr));
  std::string server, database, dataName;
  long key = 0;
  // With nothing selected the key getter answers 0, and GetConnect falls back to the first real
  // database, DB1.
  EXPECT_EQ(model.GetSelectedDataKey(&key), 0);
  model.GetConnect(&server, &database);
  EXPECT_EQ(database, "DB1") << "no row selected";
  // After the sort, row 0 holds key 3 in DB2.
  model.Select(0);
  model.GetConnect(&server, &database, &dataName);
  EXPECT_EQ(server, "(local)");
  EXPECT_EQ(database, "DB2");
  EXPECT_EQ(dataName, "dataDB2");
  EXPECT_EQ(model.GetSelectedDataKey(&key), 1);
  EXPECT_EQ(key, 3);
}

TEST_F(DataListModelTest, HeadingClicksSortAndReverseAndTheSelectionFollows) {
  DataListModel model(ListSetup());
  ASSERT_TRUE(model.Read(nullptr));
  model.Select(2);  // key 1
  // Rows of equal dates keep the list's own order.
  model.SortByColumn(1);
  EXPECT_EQ(Keys(model), (std::vector<long>{2, 1, 3}));
  model.SortByColumn(1);
  EXPECT_EQ(Keys(model), (std::vector<long>{3, 2, 1}));
  model.SortByColumn(0);
  EXPECT_EQ(Keys(model), (std::vector<long>{3, 2, 1}));
  model.SortByColumn(0);
  EXPECT_EQ(Keys(model), (std::vector<long>{1, 3, 2}));
  long key = 0;
  // The selection stays on key 1 although its row has moved from 2 to 0.
  ASSERT_EQ(model.GetSelectedDataKey(&key), 1);
  EXPECT_EQ(key, 1);
  model.ResetSort();
  EXPECT_EQ(Keys(model), (std::vector<long>{3, 2, 1}));
}

TEST_F(DataListModelTest, ListThatCannotBeReadSaysWhy) {
  DataListSetup setup = ListSetup();
  // A filter naming a column the store lacks is refused: Read fails, marks the condition refused,
  // keeps no rows and fills in the reason.
  setup.filter.SetFilterString("NoSuchColumn = 1");
  DataListModel refused(setup);
  std::string why;
  EXPECT_FALSE(refused.Read(&why));
  EXPECT_TRUE(refused.ConditionRefused());
  EXPECT_EQ(refused.RowCount(), 0);
  EXPECT_FALSE(why.empty());

  setup = ListSetup();
  // An unknown server fails without counting as a refused condition, and the reason carries the
  // connection message.
  setup.server = "ELSEWHERE";
  DataListModel noServer(setup);
  EXPECT_FALSE(noServer.Read(&why));
  EXPECT_FALSE(noServer.ConditionRefused());
  EXPECT_NE(why.find("接続できません"), std::string::npos);

  setup = ListSetup();
  // An empty code list is a search without hits, so the read succeeds with no rows.
  setup.filter.SetCodeFilterList({});
  DataListModel noCodes(setup);
  EXPECT_TRUE(noCodes.Read(nullptr));
  EXPECT_EQ(noCodes.RowCount(), 0) << "a search without hits keeps no row";
}

}  // namespace
