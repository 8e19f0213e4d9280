#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datamanager/UnusableFiles.h"
#include "support/DamagedTable.h"
#include "support/TestCatalog.h"

namespace {

// The columns of a catalogue table, by PRAGMA table_info.
std::vector<std::string> ColumnsOf(const std::filesystem::path& file, const std::string& table) {
  std::vector<std::string> columns;
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_prepare_v2(db, ("SELECT name FROM pragma_table_info('" + table + "')").c_str(), -1, &stmt,
                     nullptr);
  while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
    columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return columns;
}

// The catalogue's columns fall under the rule of the data set's: a column that its list of
// data sets reads and that is missing names the table and the column, where the data set was
// said not to be there. (The keys and the indexed database name cannot be dropped.)
TEST(CatalogueColumns, AMissingColumnIsNamedWithItsTable) {
  const std::filesystem::path server = FreshTestServer();
  ASSERT_FALSE(Catalog::AddDataSet(server, TestDataSet()).empty());
  const std::filesystem::path catalogue = CatalogPath(server);
  const std::filesystem::path kept = server.parent_path() / "kept.sqlite";
  std::filesystem::copy_file(catalogue, kept);
  int dropped = 0;
  for (const char* table : {"XoDataManage", "JvDataManage"}) {
    for (const std::string& column : ColumnsOf(catalogue, table)) {
      if (column == "Q7DataKey" || column == "DatabaseName") continue;
      SCOPED_TRACE(std::string(table) + "." + column);
      ASSERT_TRUE(damaged_table::Exec(
          catalogue, std::string("ALTER TABLE ") + table + " DROP COLUMN " + column));
      ++dropped;
      std::string unreadable;
      EXPECT_TRUE(Catalog::ListDataSets(server, &unreadable).empty());
      EXPECT_EQ(unreadable, std::string("no such column: ") + table + "." + column);
      EXPECT_NE(UnusableCatalogue(server).find(unreadable), std::string::npos);
      std::filesystem::copy_file(kept, catalogue,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  EXPECT_GE(dropped, 25);
}

// An entry whose number is not a number of its column is not listed as a data set that can be
// opened: read as 0, "1x" in PasswordLockFlag would open a locked data set unasked.
TEST(CatalogueColumns, AnEntryWithAValueThatDoesNotFitIsNamed) {
  const std::filesystem::path server = FreshTestServer();
  ASSERT_FALSE(Catalog::AddDataSet(server, TestDataSet(1, "DB", "data1")).empty());
  ASSERT_FALSE(Catalog::AddDataSet(server, TestDataSet(2, "DB2", "data2")).empty());
  ASSERT_TRUE(damaged_table::Exec(CatalogPath(server),
                                  "UPDATE XoDataManage SET PasswordLockFlag = '1x' WHERE "
                                  "Q7DataKey = 1"));
  std::string unreadable;
  const std::vector<CatalogDataSet> listed = Catalog::ListDataSets(server, &unreadable);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].DatabaseName, "DB2");
  EXPECT_EQ(unreadable,
            "the entry of data set \"DB\": XoDataManage.PasswordLockFlag = '1x': not an integer "
            "but a text");
  EXPECT_NE(UnusableCatalogue(server).find(unreadable), std::string::npos);
}

}  // namespace
