#pragma once
#include <string>
#include <vector>

#include "platform/datastore/DataStore.h"

class CComObject;
class CJVDB;

// A row set opened through a query object of the session on one statement, released (row
// set, then query object) when the holder ends. Get() is null when it did not open.
class SessionRows {
 public:
  // mode 1 reads the rows of the SELECT, mode 0 adds rows to its table.
  SessionRows(CJVDB* db, const std::string& sql, int mode, const std::vector<DBParam>& params = {});
  ~SessionRows();
  SessionRows(const SessionRows&) = delete;
  SessionRows& operator=(const SessionRows&) = delete;

  CTraxDBARowset* Get() const { return m_Rows; }
  // True while the row set stands on a row.
  bool HasRow() const { return m_Rows != nullptr && !m_Rows->IsEOF(); }
  void Next() { m_Rows->MoveNext(); }

 private:
  CTraxDBAQuery* m_Query = nullptr;
  CTraxDBARowset* m_Rows = nullptr;
};

// The rows a table reader reads from its SELECT, under the one rule of every reader: a SELECT
// that cannot be opened (a missing table, a damaged file) and a step that fails before the
// end of the rows (a damaged page) raise "[<table>] READ ERROR" through the reader, so that a
// damaged data set never loads in part. The records read before the failure stay read. A row's
// DataCounter, which orders the rows in the SELECT itself, must be a number of its column
// (StoredValueFault.h): as text it would sort the row last.
class TableRows {
 public:
  TableRows(const CComObject& reader, CJVDB* db, const std::string& table, const std::string& sql,
            const std::vector<DBParam>& params = {});
  TableRows(const TableRows&) = delete;
  TableRows& operator=(const TableRows&) = delete;

  CTraxDBARowset* Get() const { return m_Rows.Get(); }
  // True while the row set stands on a row.
  bool HasRow() const { return m_Rows.HasRow(); }
  // Moves to the next row or to the end of the rows; a failed step raises the read error.
  void Next();

 private:
  [[noreturn]] void Fail() const;
  void CheckCounter();

  const CComObject& m_Reader;
  std::string m_Table;
  SessionRows m_Rows;
  int m_Counter = -1;  // the DataCounter column, -1 without one
};

// Adds the rows of one region attachment table for the data set: each row starts with the
// key columns Q7DataKey, TiikiNaibuCode, DataCounter and Code. A table that cannot be opened
// or a row that cannot be stored raises "[<table>] WRITE ERROR" through the owner.
class RegionRowAdder {
 public:
  RegionRowAdder(const CComObject& owner, CJVDB* db, const std::string& table);
  RegionRowAdder(const RegionRowAdder&) = delete;
  RegionRowAdder& operator=(const RegionRowAdder&) = delete;

  // Starts a row with its key columns; the caller sets the data columns, then Store.
  CTraxDBARowset* Begin(const std::string& code, const std::string& tiikiNaibuCode, long counter);
  void Store();

 private:
  const CComObject& m_Owner;
  CJVDB* m_pDB;
  std::string m_Table;
  SessionRows m_Rows;
};
