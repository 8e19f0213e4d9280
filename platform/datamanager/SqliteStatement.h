#pragma once
#include <memory>
#include <string>
#include <variant>

#include "platform/datastore/DataStore.h"

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement on a catalogue connection, finalised with the object. Values bind
// to the "?" of the text in order, so no outside text ever becomes part of the SQL.
class SqliteStatement {
 public:
  SqliteStatement(const std::shared_ptr<sqlite3>& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // Why the statement could not be made ("no such column: XoDataManage.MaskingFlag"); empty
  // when it was.
  const std::string& Error() const { return error_; }
  // Binds the next "?"; an empty text binds NULL when emptyIsNull is set.
  SqliteStatement& Bind(const DBParam& value);
  SqliteStatement& BindText(const std::string& value, bool emptyIsNull = true);
  SqliteStatement& BindInt(long long value);

  // Runs a statement that returns no rows; true when it ran to the end.
  bool Run();
  // Why the last step failed, as "<database file>: <the system's reason>" (SQLite's words
  // where the system gave none).
  std::string StepFailure() const;
  // Steps to the next row; false at the end or on an error.
  bool Next();

  // Columns of the current row; a NULL text reads as empty, a NULL number as 0. A number
  // must be an integer within the range of its column's declared type and of the 32-bit
  // numbers the catalogue hands out (StoredValue.h); another value reads as 0 and becomes
  // the row's fault.
  std::string Text(int column) const;
  long long Int(int column);
  bool IsNull(int column) const;
  // The first value of the current row that a read refused, as "<table>.<column> = <value>:
  // <why>"; empty when there is none.
  const std::string& Fault() const { return fault_; }

 private:
  std::shared_ptr<sqlite3> db_;  // kept open for as long as the statement lives
  sqlite3_stmt* stmt_ = nullptr;
  int next_ = 1;
  bool failed_ = false;
  std::string fault_;
  std::string error_;
};

// Runs SQL text that binds nothing (schema statements); true on success.
bool SqliteExec(const std::shared_ptr<sqlite3>& db, const char* sql);
