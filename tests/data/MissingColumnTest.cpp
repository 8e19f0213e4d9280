#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "data/JVData.h"
#include "data/base/JVException.h"
#include "data/store/Schema.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datastore/DataStore.h"
#include "support/DamagedTable.h"
#include "support/LoadColumns.h"
#include "support/SampleHome.h"

namespace {

// Takes the column out of the table: ALTER TABLE ... DROP COLUMN, or where SQLite refuses
// that (an indexed column), the table rebuilt from its other columns.
void DropColumn(const std::filesystem::path& file, const TableColumn& column) {
  const auto& [table, name] = column;
  if (damaged_table::Exec(file, "ALTER TABLE " + table + " DROP COLUMN " + name)) return;
  std::string others;
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_prepare_v2(db, ("SELECT name FROM pragma_table_info('" + table + "')").c_str(), -1, &stmt,
                     nullptr);
  while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
    const std::string other = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (other != name) others += (others.empty() ? "" : ", ") + other;
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  ASSERT_TRUE(damaged_table::Exec(
      file, "BEGIN; CREATE TABLE Rebuilt AS SELECT " + others + " FROM " + table + "; DROP TABLE " +
                table + "; ALTER TABLE Rebuilt RENAME TO " + table + "; COMMIT;"))
      << table << "." << name;
}

// For every column that a load of a sample data set asks of a table, a copy of the data set
// without that column is refused with the table and the column named: a column that is not
// there is never read as 0 or "". The columns are those the readers look up, so a column a
// reader starts to read is covered without a word here.
TEST(MissingColumn, EveryColumnTheReadersAskIsRefusedWhenMissing) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const std::filesystem::path server = home / "server";
  // Each column once, with the first sample whose load asks for it.
  std::map<TableColumn, std::string> columns;
  for (const char* name :
       {"SAMPLE_HOUJIN", "SAMPLE_HOUJIN_H18", "SAMPLE_HOUJIN_H24", "SAMPLE_KOJIN"}) {
    for (const TableColumn& column : ColumnsTheLoadAsks(home, name)) {
      columns.emplace(column, name);
    }
  }
  // Every table a load reads asks for its columns; the asset and region tables among them.
  std::set<std::string> tables;
  for (const auto& [column, sample] : columns) tables.insert(column.first);
  for (const char* table : {"JvKanyosaki", "JvSisan", "JvShougakuSisan", "JvIkkatuMeisai",
                            "JvIkkatuGoukei", "JvTiiki", "JvHoujinzei", "JvSisanSyurui"}) {
    EXPECT_EQ(tables.count(table), 1u) << table;
  }

  const std::filesystem::path kept = home / "kept.sqlite";
  for (const auto& [column, sample] : columns) {
    SCOPED_TRACE(sample + ": " + column.first + "." + column.second);
    const std::filesystem::path file = DataSetPath(server, SampleDataSet(home, sample).DataName);
    std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
    DropColumn(file, column);
    try {
      LoadSampleDataSet(home, sample);
      ADD_FAILURE() << "the load went on";
    } catch (CJVException& e) {
      EXPECT_EQ(e.GetMessage(),
                "[" + column.first + "] READ ERROR: no such column: " + column.second);
    }
    std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
