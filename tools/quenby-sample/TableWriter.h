#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/store/Schema.h"
#include "tools/quenby-sample/Value.h"

struct sqlite3;
struct sqlite3_stmt;

// Adds rows to one client table through a prepared INSERT of all its columns. A row starts
// with every column at its neutral value (0 for numbers, "" for texts, NULL for dates); Set
// gives a column its value and Insert stores the row and starts the next one. A column the
// table lacks, a value of the wrong kind or a text wider than its column is a fault in the
// sample data and throws std::logic_error; a failing store throws std::runtime_error.
class TableWriter {
 public:
  TableWriter(sqlite3* db, const TableDef& table);
  ~TableWriter();
  TableWriter(const TableWriter&) = delete;
  TableWriter& operator=(const TableWriter&) = delete;

  // A date given to the stem of an era date ("SyutokuNengappi") fills its four byte columns
  // (era code, year of the era, month, day); an empty date leaves them 0.
  void Set(std::string_view column, const Value& value);
  void Set(const Cells& cells);
  void Insert();

  const TableDef& Table() const { return table_; }

 private:
  int IndexOf(std::string_view column) const;  // -1 when the table has no such column
  void SetAt(int index, const Value& value);
  void Bind(int index, const Value& value);

  const TableDef& table_;
  sqlite3* db_;
  sqlite3_stmt* insert_ = nullptr;
  std::unordered_map<std::string_view, int> index_;
  std::vector<Value> defaults_;
  std::vector<Value> row_;
  std::vector<int> changed_;  // columns set in this row, each once
  std::vector<char> isChanged_;
};

// Runs one SQL text; throws std::runtime_error with the database's message on failure.
void ExecSql(sqlite3* db, const std::string& sql);
