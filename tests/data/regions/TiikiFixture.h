#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/regions/JVTiiki.h"
#include "support/TestDataSet.h"

// Shared fixtures of the region table's tests.
namespace tiiki_test {

// Stands in for the client settings object: the region table reads only the client kind.
struct StandInClient {
  struct Data {
    int HojinKojinKubun = 1;
  } data;
  Data* GetData() { return &data; }
};

inline std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (CJVException& e) {
    return e.GetMessage();
  }
  return "";
}

// A column value of a fixture row: a number or a text.
using Cell = std::pair<std::string, std::variant<long long, std::string>>;
using Cells = std::vector<Cell>;

inline std::string SqlLiteral(const std::variant<long long, std::string>& value) {
  if (const long long* n = std::get_if<long long>(&value)) return std::to_string(*n);
  std::string text = "'";
  for (char c : std::get<std::string>(value))
    text += c == '\'' ? std::string("''") : std::string(1, c);
  return text + "'";
}

// Fixture rows gathered and stored in one transaction (each statement on its own would
// cost a commit).
class FixtureRows {
 public:
  explicit FixtureRows(TestDataSetSession& s, long dataKey = 1) : s_(s), key_(dataKey) {}
  ~FixtureRows() { Store(); }
  FixtureRows(const FixtureRows&) = delete;
  FixtureRows& operator=(const FixtureRows&) = delete;

  FixtureRows& Key(long dataKey) {
    key_ = dataKey;
    return *this;
  }
  FixtureRows& Row(const std::string& table, const Cells& cells) {
    std::string names;
    std::string values;
    for (const Cell& cell : cells) {
      names += (names.empty() ? "" : ", ") + cell.first;
      values += (values.empty() ? "" : ", ") + SqlLiteral(cell.second);
    }
    sql_ += "INSERT INTO " + table + " (" + names + ") VALUES (" + values + ");\n";
    return *this;
  }
  // A row of JvTiiki with the given columns besides the keys.
  FixtureRows& Region(long counter, const std::string& naibuCode, const std::string& code,
                      const Cells& more = {}) {
    Cells cells = {{"Q7DataKey", static_cast<long long>(key_)},
                   {"DataCounter", static_cast<long long>(counter)},
                   {"TiikiNaibuCode", naibuCode},
                   {"Code", code},
                   {"Name", "地域" + code}};
    cells.insert(cells.end(), more.begin(), more.end());
    return Row("JvTiiki", cells);
  }
  // A row of an attachment table for the region.
  FixtureRows& Attachment(const std::string& table, const std::string& naibuCode,
                          const Cells& more = {}, long counter = 0) {
    Cells cells = {{"Q7DataKey", static_cast<long long>(key_)},
                   {"TiikiNaibuCode", naibuCode},
                   {"DataCounter", static_cast<long long>(counter)},
                   {"Code", "x"}};
    cells.insert(cells.end(), more.begin(), more.end());
    return Row(table, cells);
  }
  void Store() {
    if (sql_.empty()) return;
    s_.Exec("BEGIN;\n" + sql_ + "COMMIT;");
    sql_.clear();
  }

 private:
  TestDataSetSession& s_;
  long key_;
  std::string sql_;
};

// Every row of a table as text, in storage order: a snapshot to compare after a write.
inline std::string TableText(TestDataSetSession& s, const std::string& table) {
  std::shared_ptr<sqlite3> db = OpenSqliteFile(s.File().string(), false);
  sqlite3_stmt* stmt = nullptr;
  std::string text;
  if (sqlite3_prepare_v2(db.get(), ("SELECT * FROM " + table + " ORDER BY rowid").c_str(), -1,
                         &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot read " << table;
  }
  while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const unsigned char* value = sqlite3_column_text(stmt, i);
      text += value ? reinterpret_cast<const char*>(value) : "<null>";
      text += '|';
    }
    text += '\n';
  }
  sqlite3_finalize(stmt);
  return text;
}

// A region table on the session, reading the old forms (flag 1) or the new ones.
inline std::unique_ptr<CJVTiiki> RegionTable(TestDataSetSession& s, int flag,
                                             StandInClient* client = nullptr) {
  auto table = std::make_unique<CJVTiiki>();
  table->SetDB(s.DB());
  if (client != nullptr) table->SetKanyosaki(client);
  table->SetZeimuDairiSheetFlag(flag);
  return table;
}

// The tables the old and the new forms keep for a region.
inline const std::vector<std::string>& OldAttachmentTables() {
  static const std::vector<std::string> tables = {
      "JvZeimuShousho", "JvZeiHou33211", "JvZeiHou33212", "JvZeiHou33213", "JvZeiHou33214",
      "JvZeiHou33221",  "JvZeiHou33222", "JvZeiHou33223", "JvZeiHou33224"};
  return tables;
}
inline const std::vector<std::string>& NewAttachmentTables() {
  static const std::vector<std::string> tables = {
      "JvZeimuShoushoN", "JvZeiHou33211N", "JvZeiHou33212N", "JvZeiHou33213N", "JvZeiHou33214N",
      "JvZeiHou33221N",  "JvZeiHou33222N", "JvZeiHou33223N", "JvZeiHou33224N"};
  return tables;
}

}  // namespace tiiki_test
