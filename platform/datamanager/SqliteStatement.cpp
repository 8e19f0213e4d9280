/*
 * Wraps one SQLite prepared statement over a shared connection. The constructor prepares it and
 * keeps SQLite's message on failure. Bind calls fill the "?" marks left to right; then Run steps
 * to the end, or Next walks rows while Text, Int and IsNull read the current one. A failed bind
 * marks the statement, so Run and Next refuse to step. Int keeps the first value of a row it
 * refused as that row's fault, and Next clears it.
 */
#include "platform/datamanager/SqliteStatement.h"

#include <sqlite3.h>

#include <cerrno>

#include "platform/datastore/StoredValue.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"

SqliteStatement::SqliteStatement(const std::shared_ptr<sqlite3>& db, const char* sql) : db_(db) {
  // A failed prepare may still leave a handle; it is finalised and nulled so that ok() turns false
  // and every later call does nothing.
  if (!db || sqlite3_prepare_v2(db.get(), sql, -1, &stmt_, nullptr) != SQLITE_OK) {
    error_ = db ? sqlite3_errmsg(db.get()) : "no catalogue";
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::Bind(const DBParam& value) {
  if (stmt_ == nullptr) return *this;
  // SQLite counts parameters from 1. next_ advances even when a bind fails, so the values after it
  // keep their places.
  int at = next_++;
  int rc = std::visit(
      [&](const auto& v) -> int {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return sqlite3_bind_null(stmt_, at);
        } else if constexpr (std::is_same_v<T, long long>) {
          return sqlite3_bind_int64(stmt_, at, v);
        } else if constexpr (std::is_same_v<T, double>) {
          return sqlite3_bind_double(stmt_, at, v);
        } else {
          // SQLITE_TRANSIENT makes SQLite take its own copy of the text before the call returns.
          return sqlite3_bind_text(stmt_, at, v.data(), static_cast<int>(v.size()),
                                   SQLITE_TRANSIENT);
        }
      },
      value);
  if (rc != SQLITE_OK) failed_ = true;
  return *this;
}

SqliteStatement& SqliteStatement::BindText(const std::string& value, bool emptyIsNull) {
  return Bind(value.empty() && emptyIsNull ? DBParam{} : DBParam{value});
}

SqliteStatement& SqliteStatement::BindInt(long long value) { return Bind(DBParam{value}); }

bool SqliteStatement::Run() {
  if (stmt_ == nullptr || failed_) return false;
  int rc = sqlite3_step(stmt_);
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_);
  return rc == SQLITE_DONE;
}

std::string SqliteStatement::StepFailure() const {
  if (!db_) return "no catalogue";
  const char* file = sqlite3_db_filename(db_.get(), "main");
  // SQLite keeps no errno for a write that found no space: it answers SQLITE_FULL alone.
  const int error =
      sqlite3_errcode(db_.get()) == SQLITE_FULL ? ENOSPC : sqlite3_system_errno(db_.get());
  return ShownPath(file != nullptr ? file : "") + ": " +
         (error != 0 ? GetSystemErrorText(error) : std::string(sqlite3_errmsg(db_.get())));
}

bool SqliteStatement::Next() {
  if (stmt_ == nullptr || failed_) return false;
  // Clearing the fault for each row keeps Fault() about the current row only.
  fault_.clear();
  return sqlite3_step(stmt_) == SQLITE_ROW;
}

std::string SqliteStatement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (text == nullptr) return std::string();
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

long long SqliteStatement::Int(int column) {
  // NULL answers 0 without a fault, so a stored 0 and a NULL read alike here.
  if (IsNull(column)) return 0;
  long long value = 0;
  std::string why;
  // The column's declared type, bounded by kLongRange, decides what StoredInteger accepts. A
  // refused value also answers 0, so only Fault() tells it from a stored 0.
  const IntegerRange range =
      DeclaredIntegerRange(sqlite3_column_decltype(stmt_, column), kLongRange);
  if (StoredInteger(stmt_, column, range, &value, &why)) return value;
  // Only the first refused read of a row is kept; later refusals in the same row leave it
  // unchanged.
  if (fault_.empty()) {
    fault_ = StoredValueTable(stmt_, column, "") + "." + sqlite3_column_name(stmt_, column) +
             " = " + StoredValueLiteral(stmt_, column) + ": " + why;
  }
  return 0;
}

bool SqliteStatement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool SqliteExec(const std::shared_ptr<sqlite3>& db, const char* sql) {
  return db && sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
