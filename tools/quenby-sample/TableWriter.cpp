/*
 * Writes rows into one table through a single prepared INSERT that names every column in the
 * table's order, column i being parameter i + 1. Each row is kept in row_, starting from the
 * neutral values in defaults_, and changed_ lists the columns Set touched. Insert binds only those
 * columns, runs the statement, then restores and rebinds their defaults, relying on SQLite keeping
 * bindings across a reset. Calls go: construct, any Sets, Insert, again for each row; the TableDef
 * must outlive the writer, because the writer holds a reference to it and map keys that view its
 * column names.
 */
#include "tools/quenby-sample/TableWriter.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/date/Era.h"
#include "platform/text/Cp932.h"

namespace {

Value NeutralValue(ColumnType type) {
  switch (type) {
    case ColumnType::Byte:
    case ColumnType::Int16:
    case ColumnType::Int32:
      return Value(0);
    case ColumnType::Double:
      return Value(0.0);
    case ColumnType::Text:
      return Value("");
    case ColumnType::Date:
      return Value(Value::Null{});
  }
  // A default Value holds Null, the variant's first alternative.
  return {};
}

// For example {2024, 3, 1} gives "2024-03-01".
std::string IsoDate(const Ymd& d) {
  char text[16];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// The message reads "Table.Column: what".
std::logic_error Fault(const TableDef& table, std::string_view column, const std::string& what) {
  return std::logic_error(std::string(table.name) + "." + std::string(column) + ": " + what);
}

}  // namespace

// The database's message is freed with sqlite3_free, and the error quotes at most the first 80
// characters of the SQL.
void ExecSql(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(message + " [" + sql.substr(0, 80) + "]");
  }
}

// For columns a and b this prepares "INSERT INTO T (a, b) VALUES (?, ?)".
TableWriter::TableWriter(sqlite3* db, const TableDef& table) : table_(table), db_(db) {
  std::string sql = std::string("INSERT INTO ") + table.name + " (";
  std::string marks;
  for (size_t i = 0; i < table.columns.size(); ++i) {
    const ColumnDef& column = table.columns[i];
    if (i > 0) {
      sql += ", ";
      marks += ", ";
    }
    sql += column.name;
    marks += "?";
    index_.emplace(column.name, static_cast<int>(i));
    defaults_.push_back(NeutralValue(column.type));
  }
  sql += ") VALUES (" + marks + ")";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert_, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string(table.name) + ": " + sqlite3_errmsg(db));
  }
  row_ = defaults_;
  isChanged_.assign(defaults_.size(), 0);
  // Every later row rebinds only the columns it sets, so the neutral values are bound once.
  for (size_t i = 0; i < defaults_.size(); ++i) Bind(static_cast<int>(i), defaults_[i]);
}

TableWriter::~TableWriter() { sqlite3_finalize(insert_); }

int TableWriter::IndexOf(std::string_view column) const {
  auto found = index_.find(column);
  return found == index_.end() ? -1 : found->second;
}

// A name that is no column is tried as an era-date stem: it needs a "<stem>Gengou" column and a
// Ymd value. The era code comes from the date, and the year of the era is the date's year minus
// that era's base year. YY, MM and DD go through Set again, so a table lacking one of them throws
// "no such column".
void TableWriter::Set(std::string_view column, const Value& value) {
  const int index = IndexOf(column);
  if (index >= 0) {
    SetAt(index, value);
    return;
  }
  const std::string stem(column);
  const int era = IndexOf(stem + "Gengou");
  const Ymd* date = std::get_if<Ymd>(&value.Get());
  if (era < 0 || date == nullptr) throw Fault(table_, column, "no such column");
  int code = 0;
  int year = 0;
  if (!date->IsEmpty()) {
    code = EraCodeOfDate(date->year, date->month, date->day);
    year = date->year - EraByCode(code).baseYear;
  }
  SetAt(era, Value(code));
  Set(stem + "YY", Value(year));
  Set(stem + "MM", Value(date->IsEmpty() ? 0 : date->month));
  Set(stem + "DD", Value(date->IsEmpty() ? 0 : date->day));
}

void TableWriter::Set(const Cells& cells) {
  for (const Cell& cell : cells) Set(cell.column, cell.value);
}

// Checks the value against the column's type before keeping it: whole numbers also fill amount
// columns, byte columns take 0 to 255 only, a text's width is counted in CP932, and a date becomes
// ISO text, or NULL when empty. A column set twice in a row keeps the last value but is listed
// once.
void TableWriter::SetAt(int index, const Value& value) {
  const ColumnDef& column = table_.columns[index];
  const Value::Variant& v = value.Get();
  Value stored;
  switch (column.type) {
    case ColumnType::Byte:
    case ColumnType::Int16:
    case ColumnType::Int32: {
      const long long* n = std::get_if<long long>(&v);
      if (n == nullptr) throw Fault(table_, column.name, "needs a whole number");
      if (column.type == ColumnType::Byte && (*n < 0 || *n > 255)) {
        throw Fault(table_, column.name, "outside a byte");
      }
      stored = Value(*n);
      break;
    }
    case ColumnType::Double:
      if (const long long* n = std::get_if<long long>(&v)) {
        stored = Value(static_cast<double>(*n));
      } else if (const double* d = std::get_if<double>(&v)) {
        stored = Value(*d);
      } else {
        throw Fault(table_, column.name, "needs an amount");
      }
      break;
    case ColumnType::Text:
      if (const std::string* s = std::get_if<std::string>(&v)) {
        if (Cp932Length(*s) > column.width) {
          throw Fault(table_, column.name, "\"" + *s + "\" is wider than the column");
        }
        stored = value;
      } else {
        throw Fault(table_, column.name, "needs a text");
      }
      break;
    case ColumnType::Date:
      if (const Ymd* d = std::get_if<Ymd>(&v)) {
        stored = d->IsEmpty() ? Value(Value::Null{}) : Value(IsoDate(*d));
      } else if (value.IsNull()) {
        stored = value;
      } else {
        throw Fault(table_, column.name, "needs a date");
      }
      break;
  }
  row_[index] = std::move(stored);
  if (!isChanged_[index]) {
    isChanged_[index] = 1;
    changed_.push_back(index);
  }
}

// SQLite numbers parameters from 1. SetAt has turned every date into text or Null, so the last
// branch binds NULL. SQLITE_TRANSIENT makes SQLite copy the text.
void TableWriter::Bind(int index, const Value& value) {
  const int position = index + 1;
  const Value::Variant& v = value.Get();
  int rc = SQLITE_OK;
  if (const long long* n = std::get_if<long long>(&v)) {
    rc = sqlite3_bind_int64(insert_, position, *n);
  } else if (const double* d = std::get_if<double>(&v)) {
    rc = sqlite3_bind_double(insert_, position, *d);
  } else if (const std::string* s = std::get_if<std::string>(&v)) {
    rc = sqlite3_bind_text(insert_, position, s->data(), static_cast<int>(s->size()),
                           SQLITE_TRANSIENT);
  } else {
    rc = sqlite3_bind_null(insert_, position);
  }
  if (rc != SQLITE_OK) {
    throw std::runtime_error(std::string(table_.name) + ": " + sqlite3_errmsg(db_));
  }
}

// The statement is reset before rc is checked so that it can run again. When the step fails, the
// throw comes before the defaults are restored, so the row keeps its values.
void TableWriter::Insert() {
  for (int index : changed_) Bind(index, row_[index]);
  const int rc = sqlite3_step(insert_);
  sqlite3_reset(insert_);
  if (rc != SQLITE_DONE) {
    throw std::runtime_error(std::string(table_.name) + ": " + sqlite3_errmsg(db_));
  }
  for (int index : changed_) {
    row_[index] = defaults_[index];
    Bind(index, defaults_[index]);
    isChanged_[index] = 0;
  }
  changed_.clear();
}
