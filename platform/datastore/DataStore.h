#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/datastore/StoredValue.h"
#include "platform/date/OleDateTime.h"

struct sqlite3;
struct sqlite3_stmt;

// The data-store access library over SQLite: a data source opens one data set's file, a
// session runs queries, a query object opens row sets and executes statements, a row set
// reads the rows of a SELECT (read mode) or adds rows to the table the SELECT names
// (add-row mode). Operations answer nonzero on success; a failure sets the last error code.

// The key the data manager hands out for a data set; SQLite needs none, so it is empty.
struct CTraxDBAEncryptionKey {
  std::string key;
};

// A value bound to a "?" of a statement.
using DBParam = std::variant<std::monostate, long long, double, std::string>;

class CTraxDBARowset;
class CTraxDBASession;

// A stored value that a typed read refused (StoredValue.h): the table and column it is kept
// in, the value as an SQL literal, and why it does not fit.
struct StoredValueFault {
  std::string table;
  std::string column;
  std::string value;
  std::string why;
};

// Told of every column looked up by name in the rows of a SELECT (the table after its FROM,
// the column), while set; none by default, and one for the process. It lets a check go over
// the columns that the readers of a load actually ask for.
using ColumnLookupWatcher =
    std::function<void(const std::string& table, const std::string& column)>;
void WatchColumnLookups(ColumnLookupWatcher watcher);

class CTraxDBAQuery {
 public:
  explicit CTraxDBAQuery(std::shared_ptr<sqlite3> db) : db_(std::move(db)) {}
  virtual ~CTraxDBAQuery() = default;
  virtual void Release() { delete this; }

  // Opens a row set on a SELECT: mode 1 reads its rows, mode 0 adds rows to the table
  // named after FROM. Parameters bind to the "?" of the text in order.
  virtual int OpenRowset(CTraxDBARowset** rowset, const std::string& sql, int mode, int reserved,
                         const std::vector<DBParam>& params = {});
  // Runs one statement (DELETE, UPDATE, INSERT, ...).
  virtual int Execute(const std::string& sql, int reserved,
                      const std::vector<DBParam>& params = {});

 private:
  std::shared_ptr<sqlite3> db_;
};

class CTraxDBARowset {
 public:
  virtual ~CTraxDBARowset();
  virtual void Release() { delete this; }

  // 1 when no row is current: after the last row, and also after a step that failed.
  virtual int IsEOF() const;
  // 1 on the next row or at the end of the rows; 0 when the step failed (the row set then
  // reports its end as well) or no row was current.
  virtual int MoveNext();
  // 1 when the rows ended because a step failed (a damaged page, a read error of the file)
  // before the SELECT had given all of its rows.
  virtual int StepFailed() const;
  // The SQLite result of the last step: SQLITE_ROW, SQLITE_DONE or the error; 0 before any.
  int LastStepResult() const { return step_; }

  // Typed reads of the current row by column name. The null indicator is 1 for SQL NULL.
  // A column the row does not have answers 0 and sets "ESA010". So does a value that does not
  // fit (StoredValue.h: a text or fraction in an integer column, an integer past the range of
  // the column's declared type or of the type read into, a text that is no date in a date
  // column): the value then stays as before and ValueFault() says what was refused.
  virtual int GetByte(const std::string& name, unsigned char* value, int* isNull);
  virtual int GetShort(const std::string& name, short* value, int* isNull);
  virtual int GetLong(const std::string& name, long* value, int* isNull);
  virtual int GetDouble(const std::string& name, double* value, int* isNull);
  // Of a column declared as a number or a date, the value's text only when the value is one
  // of the column's kind.
  virtual int GetString(const std::string& name, std::string* value, int* isNull);
  // A date is ISO text naming a day of the calendar; other text is refused as above.
  virtual int GetDate(const std::string& name, COleDateTime* value, int* isNull);

  // The index of a column by name, -1 when the row set has none. A reader of many rows binds
  // its columns once and reads every row by index, as the reads by name do; without a null
  // indicator a NULL reads as 0 or "", which spares the store a look at the value's type.
  int ColumnOf(const std::string& name) const;
  int GetByteAt(int column, unsigned char* value, int* isNull);
  int GetLongAt(int column, long* value, int* isNull);
  int GetDoubleAt(int column, double* value, int* isNull);
  int GetStringAt(int column, std::string* value, int* isNull);
  // The same reads into a field narrower than its column: a value that fits the column but
  // lies outside `within` is refused as well (a share of 0..100 kept in a 32-bit column, an
  // amount that a double no longer holds whole).
  int GetLongAt(int column, const IntegerRange& within, long* value, int* isNull);
  int GetDoubleAt(int column, const NumberRange& within, double* value, int* isNull);

  // Add-row mode: AddNew starts a row, the setters fill it, Update stores it.
  virtual int AddNew();
  virtual int SetString(const std::string& name, const std::string& value, int isNull);
  virtual int SetByte(const std::string& name, unsigned char value, int isNull);
  virtual int SetLong(const std::string& name, long value, int isNull);
  virtual int SetDouble(const std::string& name, double value, int isNull);
  virtual int Update();

  // After a read that answered 0 for a value it refused: what was refused; else null.
  const StoredValueFault* ValueFault() const { return fault_.column.empty() ? nullptr : &fault_; }

  // Column names of the row set, in order.
  const std::vector<std::string>& ColumnNames() const { return names_; }
  // The file the rows are read from, as it was opened; empty for a database without one.
  std::string File() const;
  // The table the SELECT reads: the name after its FROM.
  const std::string& Table() const { return table_; }
  // The table the named column comes from (of a join, the joined one), else Table().
  std::string TableOf(const std::string& name) const;

 private:
  friend class CTraxDBAQuery;
  CTraxDBARowset() = default;
  int ColumnIndex(const std::string& name);
  int Step();
  int SetValue(const std::string& name, DBParam value);
  template <class T>
  [[gnu::always_inline]] inline int ReadInteger(int column, const IntegerRange& range, T* value,
                                                int* isNull);
  [[gnu::always_inline]] inline int ReadNumber(int column, const NumberRange& range, double* value,
                                               int* isNull);
  // 1 when the value of the column is of its declared kind (any value in a text column).
  int CheckDeclaredKind(int column);
  // The refusals of the reads' short roads, with the reason the checks give.
  [[gnu::noinline]] int RefuseInteger(int column, const IntegerRange& range);
  [[gnu::noinline]] int RefuseNumber(int column, const NumberRange& range);
  // Records the refused value of the column and answers 0 with "ESA010".
  int Refuse(int column, std::string why);

  std::shared_ptr<sqlite3> db_;
  sqlite3_stmt* stmt_ = nullptr;
  bool eof_ = true;
  int step_ = 0;  // the SQLite result of the last step
  int mode_ = 1;
  std::string table_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, int> index_;
  std::vector<int> follow_;  // by column (and the row's start last): the column asked next
  int last_ = -1;            // the column asked for last on this row
  std::vector<DBParam> pending_;
  bool adding_ = false;
  // By reading type (byte, short, long, text), by column: the integers the column may give.
  std::vector<IntegerRange> ranges_[4];
  // By column: the kind its declared type gives, kAnyValue for a text or no type.
  std::vector<unsigned char> kinds_;
  StoredValueFault fault_;
};

class CTraxDBASession {
 public:
  explicit CTraxDBASession(std::shared_ptr<sqlite3> db) : db_(std::move(db)) {}
  virtual ~CTraxDBASession() = default;
  virtual void Release() { delete this; }
  virtual int CreateQuery(CTraxDBAQuery** query);
  // Transactions nest: only the outermost start begins and the outermost commit commits,
  // so a write of several tables commits or rolls back whole. An abort at any depth rolls
  // the whole transaction back; the commits of the enclosing levels then answer 0.
  virtual int StartTransaction();
  virtual int Commit();
  virtual int Abort();
  int TransactionDepth() const { return depth_; }

 private:
  std::shared_ptr<sqlite3> db_;
  int depth_ = 0;
  bool aborted_ = false;
};

class CTraxDBADataSource {
 public:
  virtual ~CTraxDBADataSource() = default;
  virtual void Release() { delete this; }
  // Opens the data set file of the data name on the server; the owner name, password and
  // key are accepted and unused. 1 on success.
  virtual int Open(const std::string& server, const std::string& dataName,
                   const std::string& ownerName, const std::string& ownerPassword,
                   const CTraxDBAEncryptionKey& key);
  virtual void Close();
  virtual int CreateSession(CTraxDBASession** session);

 private:
  std::shared_ptr<sqlite3> db_;
};

// Makes a data source (instance 1); nonzero on success.
int TraxDBACreateInstance(int instanceId, CTraxDBADataSource** source);

// Opens a SQLite file for the data store (creating it when asked); null on failure.
std::shared_ptr<sqlite3> OpenSqliteFile(const std::string& path, bool create);
