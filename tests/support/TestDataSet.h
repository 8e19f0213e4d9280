#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "data/store/JVDB.h"
#include "data/store/Schema.h"
#include "support/TestCatalog.h"

// A fresh home with one data set holding every client table (empty), and a session opened
// on it the way the load pass opens it. Tests insert their rows with Exec.
class TestDataSetSession {
 public:
  explicit TestDataSetSession(long dataKey = 1) : server_(FreshTestServer()) {
    CatalogDataSet dataSet = TestDataSet(dataKey);
    file_ = Catalog::AddDataSet(server_, dataSet);
    std::string schema = "BEGIN;";
    for (const std::string& sql : CreateSchemaSql()) schema += sql + ";";
    Exec(schema + "COMMIT;");
    db_ = std::make_unique<CJVDB>("MORVA", "Vi13");
    db_->SetDataKey(dataKey);
    db_->SetDBInfo("(local)", dataSet.DatabaseName, dataSet.DataName);
    db_->CreateDataSource();
    db_->CreateSession();
  }

  CJVDB* DB() { return db_.get(); }
  const std::filesystem::path& File() const { return file_; }
  const std::filesystem::path& Server() const { return server_; }

  // Runs SQL on the data set through a connection of its own; fails the test on error.
  void Exec(const std::string& sql) {
    if (!ExecSql(file_, sql)) ADD_FAILURE() << "SQL failed: " << sql;
  }

  // The number of rows a query counts ("SELECT COUNT(*) ...").
  long Count(const std::string& sql) {
    std::shared_ptr<sqlite3> db = OpenSqliteFile(file_.string(), false);
    sqlite3_stmt* stmt = nullptr;
    long count = -1;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      count = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return count;
  }

 private:
  std::filesystem::path server_;
  std::filesystem::path file_;
  std::unique_ptr<CJVDB> db_;
};
