/*
 * Implements the data store over SQLite files. A data source opens one data set file of a resolved
 * server folder; a session on that connection runs nested transactions and makes queries; a query
 * either executes SQL or opens a rowset over a SELECT. A rowset in mode 1 reads rows forward,
 * checking each integer, number, text and date value against its column's declared type and
 * recording a refused value as its fault. A rowset in mode 0 collects one row of values and
 * inserts it into the table its SELECT reads. Failures are reported through a last-error code and
 * a 0 answer.
 */
#include "platform/datastore/DataStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/datamanager/ServerFolder.h"
#include "platform/datastore/LastError.h"
#include "platform/files/OpenFailures.h"

namespace {

constexpr const char* kErrSql = "ESA001";    // a statement the store rejected
constexpr const char* kErrOpen = "ESA002";   // the data set file cannot be opened
constexpr const char* kErrNoRow = "ESA003";  // a read or write without a current row

// Only the code is recorded; the connection's own message is not kept.
void SqlFailed(sqlite3* db) {
  SetLastErrorCode(kErrSql);
  (void)db;
}

// Binds params to placeholders 1 to n in order and answers 0 at the first bind SQLite refuses,
// leaving the statement for the caller to finalise.
int Bind(sqlite3_stmt* stmt, const std::vector<DBParam>& params) {
  for (size_t i = 0; i < params.size(); ++i) {
    int at = static_cast<int>(i) + 1;
    int rc = std::visit(
        [&](const auto& v) -> int {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            return sqlite3_bind_null(stmt, at);
          } else if constexpr (std::is_same_v<T, long long>) {
            return sqlite3_bind_int64(stmt, at, v);
          } else if constexpr (std::is_same_v<T, double>) {
            return sqlite3_bind_double(stmt, at, v);
          } else {
            return sqlite3_bind_text(stmt, at, v.data(), static_cast<int>(v.size()),
                                     SQLITE_TRANSIENT);
          }
        },
        params[i]);
    if (rc != SQLITE_OK) return 0;
  }
  return 1;
}

// The table a SELECT reads: the identifier after its first FROM.
std::string TableOfSelect(const std::string& sql) {
  // The upper-case copy is searched, but the name is taken from the original text at the same
  // offset, so its case is kept. For example, "select a from Xo_T where" gives "Xo_T". Only " FROM
  // " between spaces is matched, and a query without one gives "".
  std::string upper(sql);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  size_t at = upper.find(" FROM ");
  if (at == std::string::npos) return "";
  // 6 is the length of " FROM ".
  at += 6;
  while (at < sql.size() && sql[at] == ' ') ++at;
  size_t end = at;
  // The name ends at the first character that is not a letter, digit or underscore, so a quoted
  // name such as "\"T\"" gives "".
  while (end < sql.size() &&
         (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) {
    ++end;
  }
  return sql.substr(at, end - at);
}

// Kinds of a column's declared type, as SQLite finds its affinity: a type naming INT holds
// integers, one naming REAL, FLOA or DOUB numbers, DATE or TIME dates; any other any value.
constexpr unsigned char kAnyValue = 0;
constexpr unsigned char kIntegerValue = 1;
constexpr unsigned char kNumberValue = 2;
constexpr unsigned char kDateValue = 3;

// The order of the tests settles types that hold several words. "DATETIME" counts as a date before
// its "TIME" could be read otherwise, and "INTEGER" is an integer before any later test runs. A
// null declaration, as for an expression column, gives any value.
unsigned char DeclaredKind(const char* declared) {
  std::string upper(declared != nullptr ? declared : "");
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto has = [&](const char* word) { return upper.find(word) != std::string::npos; };
  if (has("DATE") || has("TIME")) return kDateValue;
  if (has("INT")) return kIntegerValue;
  if (has("CHAR") || has("CLOB") || has("TEXT")) return kAnyValue;
  if (has("REAL") || has("FLOA") || has("DOUB")) return kNumberValue;
  return kAnyValue;
}

// The watcher lives in a function-local static so it exists on first use. WatchColumnLookups
// replaces it, and an empty watcher stops the calls.
ColumnLookupWatcher& Watcher() {
  static ColumnLookupWatcher watcher;
  return watcher;
}

}  // namespace

void WatchColumnLookups(ColumnLookupWatcher watcher) { Watcher() = std::move(watcher); }

std::shared_ptr<sqlite3> OpenSqliteFile(const std::string& path, bool create) {
  sqlite3* raw = nullptr;
  // NOMUTEX opens the connection without SQLite's own serialising, so one connection must not be
  // used from two threads at once.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(path.c_str(), &raw, flags, nullptr) != SQLITE_OK) {
    // The system's reason, where the open failed for one (too many open files).
    if (const int error = raw != nullptr ? sqlite3_system_errno(raw) : 0; error != 0) {
      NoteOpenFailure(path, error);
    }
    sqlite3_close(raw);
    return nullptr;
  }
  // A statement on a locked file waits up to 5 seconds before SQLite reports it busy.
  sqlite3_busy_timeout(raw, 5000);
  // The file keeps the journal mode it has: setting one rewrites its header, and a run that
  // only reads must leave the file as it found it.
  return std::shared_ptr<sqlite3>(raw, [](sqlite3* db) { sqlite3_close(db); });
}

// The caller owns the new source. The first argument is not used.
int TraxDBACreateInstance(int, CTraxDBADataSource** source) {
  if (source == nullptr) return 0;
  *source = new CTraxDBADataSource();
  return 1;
}

int CTraxDBADataSource::Open(const std::string& server, const std::string& dataName,
                             const std::string&, const std::string&, const CTraxDBAEncryptionKey&) {
  // Closing first means a failed Open leaves the source closed, not still on the previous data
  // set.
  Close();
  auto folder = ResolveServerFolder(server);
  // The name is checked before any path is built from it, so only names that fit as file names
  // reach the data folder.
  if (!folder || !IsValidDataName(dataName)) {
    SetLastErrorCode(kErrOpen);
    return 0;
  }
  std::filesystem::path path = DataSetPath(*folder, dataName);
  std::error_code ec;
  // An error while checking (ec set) makes exists() answer false, so it is refused like a missing
  // file.
  if (!std::filesystem::exists(path, ec)) {
    SetLastErrorCode(kErrOpen);
    return 0;
  }
  // Opened read-write without create, so the open cannot make a new data set file.
  db_ = OpenSqliteFile(path.string(), false);
  if (!db_) {
    SetLastErrorCode(kErrOpen);
    return 0;
  }
  return 1;
}

void CTraxDBADataSource::Close() { db_.reset(); }

int CTraxDBADataSource::CreateSession(CTraxDBASession** session) {
  // Without an open data set no session is made.
  if (session == nullptr || !db_) return 0;
  *session = new CTraxDBASession(db_);
  return 1;
}

int CTraxDBASession::CreateQuery(CTraxDBAQuery** query) {
  if (query == nullptr) return 0;
  *query = new CTraxDBAQuery(db_);
  return 1;
}

// Only the outermost StartTransaction begins a transaction; inner ones only count. BEGIN IMMEDIATE
// takes the write lock at once, so a file another writer holds fails here, after the busy wait,
// rather than at a later write.
int CTraxDBASession::StartTransaction() {
  if (depth_ == 0) {
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      SqlFailed(db_.get());
      return 0;
    }
    aborted_ = false;
  }
  ++depth_;
  return 1;
}

// An inner Commit only counts down and answers whether an abort happened; the outermost one
// commits unless aborted. For example, with Start, Start, Abort, Commit: Abort rolls back and
// leaves depth 1, then Commit brings depth to 0 and answers 0 without COMMIT.
int CTraxDBASession::Commit() {
  if (depth_ == 0) return 0;
  if (--depth_ > 0) return aborted_ ? 0 : 1;
  if (aborted_) return 0;
  if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    SqlFailed(db_.get());
    // A failed COMMIT is rolled back so the connection is not left inside an open transaction.
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return 0;
  }
  return 1;
}

int CTraxDBASession::Abort() {
  if (depth_ == 0) return 0;
  // One ROLLBACK ends the whole transaction, so only the first abort issues it; aborts at outer
  // levels only count down.
  if (!aborted_) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    aborted_ = true;
  }
  --depth_;
  return 1;
}

// Mode 1 prepares per-column ranges and kinds, then steps to the first row, so an empty result
// gives a rowset already at its end. Any other mode needs a table name for Update's INSERT. On an
// early return, the unique_ptr deletes the rowset, whose destructor finalises the statement, and
// *rowset stays null.
int CTraxDBAQuery::OpenRowset(CTraxDBARowset** rowset, const std::string& sql, int mode, int,
                              const std::vector<DBParam>& params) {
  if (rowset == nullptr) return 0;
  *rowset = nullptr;
  sqlite3_stmt* stmt = nullptr;
  // Prepare succeeds with a null statement for text that holds no statement; that counts as a
  // failure too.
  if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK ||
      stmt == nullptr || !Bind(stmt, params)) {
    sqlite3_finalize(stmt);
    SqlFailed(db_.get());
    return 0;
  }
  std::unique_ptr<CTraxDBARowset> result(new CTraxDBARowset());
  result->db_ = db_;
  result->stmt_ = stmt;
  result->mode_ = mode;
  int count = sqlite3_column_count(stmt);
  for (int i = 0; i < count; ++i) {
    result->names_.emplace_back(sqlite3_column_name(stmt, i));
    // With duplicate column names, emplace keeps the first index, so a lookup by name finds the
    // leftmost column.
    result->index_.emplace(result->names_.back(), i);
  }
  result->table_ = TableOfSelect(sql);
  if (mode == 1) {
    // ranges_ holds one row per reading type (kByteKind to kTextKind), each with one range per
    // column from the declared type.
    for (int i = 0; i < count; ++i) {
      const char* declared = sqlite3_column_decltype(stmt, i);
      result->ranges_[0].push_back(DeclaredIntegerRange(declared, kByteRange));
      result->ranges_[1].push_back(DeclaredIntegerRange(declared, kShortRange));
      result->ranges_[2].push_back(DeclaredIntegerRange(declared, kLongRange));
      // The text reading type starts from the full 64-bit range, so only the declared type limits
      // it.
      result->ranges_[3].push_back(
          DeclaredIntegerRange(declared, {INT64_MIN, INT64_MAX, "a 64-bit integer"}));
      result->kinds_.push_back(DeclaredKind(declared));
    }
    // A failed first step answers 0 with the last-error code already set by Step.
    if (!result->Step()) return 0;
  } else {
    if (result->table_.empty()) {
      SetLastErrorCode(kErrSql);
      return 0;
    }
  }
  *rowset = result.release();
  return 1;
}

int CTraxDBAQuery::Execute(const std::string& sql, int, const std::vector<DBParam>& params) {
  // Without params, sqlite3_exec runs the whole text, which may hold several statements. With
  // params, only the first statement is prepared, and it is stepped once.
  if (params.empty()) {
    if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      SqlFailed(db_.get());
      return 0;
    }
    return 1;
  }
  sqlite3_stmt* stmt = nullptr;
  // The && chain stops at the first failing stage; the statement is finalised either way, a null
  // one included.
  int ok = sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
           stmt != nullptr && Bind(stmt, params) && sqlite3_step(stmt) == SQLITE_DONE;
  sqlite3_finalize(stmt);
  if (!ok) SqlFailed(db_.get());
  return ok;
}

CTraxDBARowset::~CTraxDBARowset() { sqlite3_finalize(stmt_); }

// The raw step result is kept for StepFailed. An error and a normal end both set eof_, but only
// the normal end answers 1.
int CTraxDBARowset::Step() {
  int rc = sqlite3_step(stmt_);
  step_ = rc;
  if (rc == SQLITE_ROW) {
    eof_ = false;
    return 1;
  }
  eof_ = true;
  if (rc == SQLITE_DONE) return 1;
  SqlFailed(db_.get());
  return 0;
}

int CTraxDBARowset::IsEOF() const { return eof_ ? 1 : 0; }

// step_ is 0 before any step, which counts as no failure.
int CTraxDBARowset::StepFailed() const {
  return step_ != 0 && step_ != SQLITE_ROW && step_ != SQLITE_DONE ? 1 : 0;
}

int CTraxDBARowset::MoveNext() {
  if (mode_ != 1 || eof_) return 0;
  // Resets the column-order memory, so ColumnIndex starts the new row from its start slot.
  last_ = -1;
  return Step();
}

// For example, with columns {A,B,C} and a reader asking for C then A on each row: on row 1, C
// misses follow_[3] and the next-column guess (A), is found by name at 2, and follow_[3]=2 is
// kept; A then misses at slot 2 and is found at 0, so follow_[2]=0. From row 2 on, both hit on the
// first try.
int CTraxDBARowset::ColumnIndex(const std::string& name) {
  // A reader asks for the columns of every row in one order, though not always in the
  // table's (a record read type by type): the column that followed the previous one on the
  // last row is tried first, then the next column of the table, then the index by name.
  if (mode_ == 1 && Watcher()) [[unlikely]]
    Watcher()(table_, name);
  const int count = static_cast<int>(names_.size());
  // follow_ is built on first use, with one slot per column plus one for the row's start.
  if (follow_.size() != names_.size() + 1) follow_.assign(names_.size() + 1, -1);
  const int slot = last_ < 0 ? count : last_;  // slot `count` stands for the row's start
  int column = follow_[slot];
  if (column < 0 || names_[column] != name) {
    const int next = last_ + 1;
    if (next < count && names_[next] == name) {
      column = next;
    } else {
      auto it = index_.find(name);
      // An unknown name answers -1 and leaves last_ and follow_ unchanged.
      if (it == index_.end()) return -1;
      column = it->second;
    }
    follow_[slot] = column;
  }
  last_ = column;
  return column;
}

namespace {

// Reading types of ranges_.
constexpr int kByteKind = 0;
constexpr int kShortKind = 1;
constexpr int kLongKind = 2;
constexpr int kTextKind = 3;  // a text read: the declared type's range alone

int ReadString(sqlite3_stmt* stmt, int column, std::string* value, int* isNull) {
  if (sqlite3_column_type(stmt, column) == SQLITE_NULL) {
    if (isNull) *isNull = 1;
    if (value) value->clear();
    return 1;
  }
  if (isNull) *isNull = 0;
  // sqlite3_column_text converts a number to text, and the byte count is read after it, so it
  // measures that text.
  const unsigned char* text = sqlite3_column_text(stmt, column);
  int size = sqlite3_column_bytes(stmt, column);
  if (value) value->assign(reinterpret_cast<const char*>(text), size);
  return 1;
}

}  // namespace

// Records table, column, stored value and reason, sets kErrTextRead, and answers 0, so a read can
// return its result directly.
int CTraxDBARowset::Refuse(int column, std::string why) {
  fault_.table = StoredValueTable(stmt_, column, table_);
  fault_.column = names_[column];
  fault_.value = StoredValueLiteral(stmt_, column);
  fault_.why = std::move(why);
  SetLastErrorCode(kErrTextRead);
  return 0;
}

// The reads below take a fitting value on their own short road, through the cell's value (one
// call under SQLite's mutex instead of one a question, and a load asks millions); only a value
// that does not fit goes to the checks of StoredValue.h, which say why.

template <class T>
int CTraxDBARowset::ReadInteger(int column, const IntegerRange& range, T* value, int* isNull) {
  sqlite3_value* const cell = sqlite3_column_value(stmt_, column);
  const int type = sqlite3_value_type(cell);
  if (type == SQLITE_NULL) {
    // With an isNull pointer, value is left untouched on NULL; without one, a NULL reads as 0.
    if (isNull) {
      *isNull = 1;
    } else if (value) {
      *value = 0;
    }
    return 1;
  }
  if (isNull) *isNull = 0;
  long long stored = 0;
  // Only a stored integer inside the range takes this short road. A real, a text (even "12") or an
  // integer outside the range goes to RefuseInteger.
  if (type == SQLITE_INTEGER) {
    stored = sqlite3_value_int64(cell);
    if (stored >= range.min && stored <= range.max) {
      if (value) *value = static_cast<T>(stored);
      return 1;
    }
  }
  return RefuseInteger(column, range);
}

int CTraxDBARowset::RefuseInteger(int column, const IntegerRange& range) {
  long long stored = 0;
  std::string why;
  // StoredInteger is called only for its reason; its answer and value are not used, and the read
  // is refused.
  StoredInteger(stmt_, column, range, &stored, &why);
  return Refuse(column, std::move(why));
}

int CTraxDBARowset::ReadNumber(int column, const NumberRange& range, double* value, int* isNull) {
  sqlite3_value* const cell = sqlite3_column_value(stmt_, column);
  const int type = sqlite3_value_type(cell);
  if (type == SQLITE_NULL) {
    if (isNull) {
      *isNull = 1;
    } else if (value) {
      *value = 0.0;
    }
    return 1;
  }
  if (isNull) *isNull = 0;
  // A real must lie within the range. An integer cell must pass both as a double and, through
  // IntegerWithin, as an exact integer.
  if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
    const double stored = sqlite3_value_double(cell);
    if (stored >= range.min && stored <= range.max &&
        (type == SQLITE_FLOAT || IntegerWithin(sqlite3_value_int64(cell), range))) {
      if (value) *value = stored;
      return 1;
    }
  }
  return RefuseNumber(column, range);
}

int CTraxDBARowset::RefuseNumber(int column, const NumberRange& range) {
  double stored = 0.0;
  std::string why;
  // As with RefuseInteger, StoredNumber only supplies the reason.
  StoredNumber(stmt_, column, range, &stored, &why);
  return Refuse(column, std::move(why));
}

// A text read of a typed column still requires a value of that type. An integer column needs an
// integer within the declared range (the text reading type's ranges); a number column needs what
// StoredDouble accepts; a date column needs what StoredDate accepts. NULLs and columns of any
// value pass.
int CTraxDBARowset::CheckDeclaredKind(int column) {
  if (kinds_[column] == kAnyValue || sqlite3_column_type(stmt_, column) == SQLITE_NULL) return 1;
  std::string why;
  long long integer = 0;
  double number = 0.0;
  int y = 0, m = 0, d = 0;
  const bool fits = kinds_[column] == kIntegerValue
                        ? StoredInteger(stmt_, column, ranges_[kTextKind][column], &integer, &why)
                    : kinds_[column] == kNumberValue ? StoredDouble(stmt_, column, &number, &why)
                                                     : StoredDate(stmt_, column, &y, &m, &d, &why);
  return fits ? 1 : Refuse(column, std::move(why));
}

// Each read first clears the fault's column, then refuses a rowset that is not in mode 1 or is
// past its end with kErrNoRow, and an unknown name with kErrTextRead.
#define QUENBY_ROWSET_COLUMN(name)  \
  fault_.column.clear();            \
  if (mode_ != 1 || eof_) {         \
    SetLastErrorCode(kErrNoRow);    \
    return 0;                       \
  }                                 \
  int column = ColumnIndex(name);   \
  if (column < 0) {                 \
    SetLastErrorCode(kErrTextRead); \
    return 0;                       \
  }

int CTraxDBARowset::GetByte(const std::string& name, unsigned char* value, int* isNull) {
  QUENBY_ROWSET_COLUMN(name)
  return ReadInteger(column, ranges_[kByteKind][column], value, isNull);
}

int CTraxDBARowset::GetShort(const std::string& name, short* value, int* isNull) {
  QUENBY_ROWSET_COLUMN(name)
  return ReadInteger(column, ranges_[kShortKind][column], value, isNull);
}

int CTraxDBARowset::GetLong(const std::string& name, long* value, int* isNull) {
  QUENBY_ROWSET_COLUMN(name)
  return ReadInteger(column, ranges_[kLongKind][column], value, isNull);
}

int CTraxDBARowset::GetDouble(const std::string& name, double* value, int* isNull) {
  // Doubles are checked against kAnyFiniteNumber, not against the declared type.
  QUENBY_ROWSET_COLUMN(name)
  return ReadNumber(column, kAnyFiniteNumber, value, isNull);
}

int CTraxDBARowset::GetString(const std::string& name, std::string* value, int* isNull) {
  QUENBY_ROWSET_COLUMN(name)
  if (!CheckDeclaredKind(column)) return 0;
  return ReadString(stmt_, column, value, isNull);
}

int CTraxDBARowset::GetDate(const std::string& name, COleDateTime* value, int* isNull) {
  QUENBY_ROWSET_COLUMN(name)
  if (sqlite3_column_type(stmt_, column) == SQLITE_NULL) {
    if (isNull) *isNull = 1;
    if (value) value->SetStatus(COleDateTime::null);
    return 1;
  }
  if (isNull) *isNull = 0;
  int y = 0, m = 0, d = 0;
  std::string why;
  if (!StoredDate(stmt_, column, &y, &m, &d, &why)) return Refuse(column, std::move(why));
  // Only the date part is kept; the time is set to midnight.
  if (value) *value = COleDateTime(y, m, d, 0, 0, 0);
  return 1;
}

#undef QUENBY_ROWSET_COLUMN

// The main database's file, or empty without a connection.
std::string CTraxDBARowset::File() const {
  const char* file = db_ ? sqlite3_db_filename(db_.get(), "main") : nullptr;
  return file != nullptr ? file : std::string();
}

std::string CTraxDBARowset::TableOf(const std::string& name) const {
  auto it = index_.find(name);
  // An unknown name falls back to table_; a known column asks StoredValueTable, with table_ as its
  // fallback.
  return it == index_.end() ? table_ : StoredValueTable(stmt_, it->second, table_);
}

// A plain lookup by name that leaves last_ and follow_ alone, though the watcher still hears of it
// in mode 1.
int CTraxDBARowset::ColumnOf(const std::string& name) const {
  if (mode_ == 1 && Watcher()) [[unlikely]]
    Watcher()(table_, name);
  auto it = index_.find(name);
  return it == index_.end() ? -1 : it->second;
}

// As QUENBY_ROWSET_COLUMN, for a column given by its index.
#define QUENBY_ROWSET_AT(column)                                 \
  fault_.column.clear();                                         \
  if (mode_ != 1 || eof_) {                                      \
    SetLastErrorCode(kErrNoRow);                                 \
    return 0;                                                    \
  }                                                              \
  if (column < 0 || column >= static_cast<int>(names_.size())) { \
    SetLastErrorCode(kErrTextRead);                              \
    return 0;                                                    \
  }

// A read without a null indicator takes a NULL as 0.

int CTraxDBARowset::GetByteAt(int column, unsigned char* value, int* isNull) {
  // Reads by index skip ColumnIndex, so they do not touch the column-order memory.
  QUENBY_ROWSET_AT(column)
  return ReadInteger(column, ranges_[kByteKind][column], value, isNull);
}

int CTraxDBARowset::GetLongAt(int column, long* value, int* isNull) {
  QUENBY_ROWSET_AT(column)
  return ReadInteger(column, ranges_[kLongKind][column], value, isNull);
}

int CTraxDBARowset::GetDoubleAt(int column, double* value, int* isNull) {
  QUENBY_ROWSET_AT(column)
  return ReadNumber(column, kAnyFiniteNumber, value, isNull);
}

int CTraxDBARowset::GetLongAt(int column, const IntegerRange& within, long* value, int* isNull) {
  QUENBY_ROWSET_AT(column)
  return ReadInteger(column, NarrowerRange(ranges_[kLongKind][column], within), value, isNull);
}

int CTraxDBARowset::GetDoubleAt(int column, const NumberRange& within, double* value, int* isNull) {
  QUENBY_ROWSET_AT(column)
  return ReadNumber(column, within, value, isNull);
}

int CTraxDBARowset::GetStringAt(int column, std::string* value, int* isNull) {
  QUENBY_ROWSET_AT(column)
  if (!CheckDeclaredKind(column)) return 0;
  // With an isNull pointer this matches GetString. Without one, a NULL gives an empty text through
  // sqlite3_column_text's null answer.
  if (isNull != nullptr) return ReadString(stmt_, column, value, isNull);
  if (value) {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr) {
      value->clear();
    } else {
      value->assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column));
    }
  }
  return 1;
}

#undef QUENBY_ROWSET_AT

int CTraxDBARowset::AddNew() {
  // Only a mode 0 rowset adds rows, and only when its SELECT named columns.
  if (mode_ != 0) return 0;
  if (names_.empty()) return 0;
  // Every column starts as NULL, so a column never set is inserted as NULL.
  pending_.assign(names_.size(), std::monostate{});
  // SetValue finds columns through ColumnIndex, so the row's order memory starts over.
  last_ = -1;
  adding_ = true;
  return 1;
}

int CTraxDBARowset::SetValue(const std::string& name, DBParam value) {
  if (!adding_) {
    SetLastErrorCode(kErrNoRow);
    return 0;
  }
  // A value set twice for the same column keeps the later one; in mode 0 the watcher is not told.
  int column = ColumnIndex(name);
  if (column < 0) {
    SetLastErrorCode(kErrSql);
    return 0;
  }
  pending_[column] = std::move(value);
  return 1;
}

int CTraxDBARowset::SetString(const std::string& name, const std::string& value, int isNull) {
  // A nonzero isNull stores NULL whatever value was passed.
  return SetValue(name, isNull ? DBParam{} : DBParam{value});
}

int CTraxDBARowset::SetByte(const std::string& name, unsigned char value, int isNull) {
  // Bytes and longs are widened to long long, which binds as an SQLite integer.
  return SetValue(name, isNull ? DBParam{} : DBParam{static_cast<long long>(value)});
}

int CTraxDBARowset::SetLong(const std::string& name, long value, int isNull) {
  return SetValue(name, isNull ? DBParam{} : DBParam{static_cast<long long>(value)});
}

int CTraxDBARowset::SetDouble(const std::string& name, double value, int isNull) {
  return SetValue(name, isNull ? DBParam{} : DBParam{value});
}

int CTraxDBARowset::Update() {
  if (!adding_) return 0;
  // Names every column of the SELECT in its order. For example, columns {A,B} of table T give
  // INSERT INTO "T" ("A","B") VALUES (?,?).
  std::string sql = "INSERT INTO \"" + table_ + "\" (";
  std::string marks;
  for (size_t i = 0; i < names_.size(); ++i) {
    sql += (i ? ",\"" : "\"") + names_[i] + "\"";
    marks += i ? ",?" : "?";
  }
  sql += ") VALUES (" + marks + ")";
  // adding_ is cleared before the insert runs, so a failed insert also ends the row, and a new
  // AddNew is needed.
  adding_ = false;
  CTraxDBAQuery query(db_);
  return query.Execute(sql, 0,
                       pending_.empty() ? std::vector<DBParam>{std::monostate{}} : pending_);
}
