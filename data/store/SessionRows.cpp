/*
 * Wraps the session's query objects for the table readers and the region writers. SessionRows
 * opens one row set and releases it together with its query object. TableRows reads through it,
 * turns an unopened SELECT or a failed step into the reader's read error, and checks each row's
 * DataCounter. RegionRowAdder opens a table for adding rows and fills the key columns of each new
 * row before the caller stores it.
 */
#include "data/store/SessionRows.h"

#include <algorithm>
#include "data/base/ComObject.h"
#include "data/base/OutsideObject.h"

#include "data/store/JVDB.h"
#include "data/store/StoredValueFault.h"
#include "platform/text/Format.h"

SessionRows::SessionRows(CJVDB* db, const std::string& sql, int mode,
                         const std::vector<DBParam>& params) {
  db->GetSession()->CreateQuery(&m_Query);
  // Without a query object no row set is opened, which Get reports to the holder.
  if (m_Query == nullptr) return;
  // A row set that fails to open is released at once.
  if (!m_Query->OpenRowset(&m_Rows, sql, mode, 0, params)) ReleaseBaseClassInstance(m_Rows);
}

SessionRows::~SessionRows() {
  ReleaseBaseClassInstance(m_Rows);
  ReleaseBaseClassInstance(m_Query);
}

TableRows::TableRows(const CComObject& reader, CJVDB* db, const std::string& table,
                     const std::string& sql, const std::vector<DBParam>& params)
    : m_Reader(reader), m_Table(table), m_Rows(db, sql, 1, params) {
  // Fail never returns, so the code below never reads through a null row set.
  if (m_Rows.Get() == nullptr) Fail();
  const std::vector<std::string>& names = m_Rows.Get()->ColumnNames();
  const auto counter = std::find(names.begin(), names.end(), "DataCounter");
  // -1 marks a SELECT without a DataCounter column. CheckCounter then skips every row.
  m_Counter = counter == names.end() ? -1 : static_cast<int>(counter - names.begin());
  CheckCounter();
}

void TableRows::Next() {
  m_Rows.Next();
  // The failure is checked after the move, so a damaged page is told apart from a plain end of the
  // rows.
  if (m_Rows.Get()->StepFailed()) Fail();
  CheckCounter();
}

void TableRows::CheckCounter() {
  if (m_Counter < 0 || !m_Rows.HasRow()) return;
  long counter = 0;
  // The value read is dropped. Only the read's answer matters, and RefuseStoredValue raises the
  // read error when the stored counter was refused.
  RefuseStoredValue(*m_Rows.Get(), m_Rows.Get()->GetLongAt(m_Counter, &counter, nullptr));
}

void TableRows::Fail() const { m_Reader.Throw("[" + m_Table + "] READ ERROR"); }

RegionRowAdder::RegionRowAdder(const CComObject& owner, CJVDB* db, const std::string& table)
    : m_Owner(owner),
      m_pDB(db),
      m_Table(table),
      m_Rows(db, StrFormat("SELECT * FROM %s WHERE Q7DataKey=%ld", table.c_str(), db->GetDataKey()),
             0) {
  if (m_Rows.Get() == nullptr) m_Owner.Throw("[" + m_Table + "] WRITE ERROR");
}

CTraxDBARowset* RegionRowAdder::Begin(const std::string& code, const std::string& tiikiNaibuCode,
                                      long counter) {
  CTraxDBARowset* rows = m_Rows.Get();
  // Each key column is set on the new row before the caller's data columns. The row reaches the
  // store only through Store.
  rows->AddNew();
  CJVDB::SetColumnLong(rows, "Q7DataKey", m_pDB->GetDataKey());
  CJVDB::SetColumnString(rows, "TiikiNaibuCode", tiikiNaibuCode);
  CJVDB::SetColumnLong(rows, "DataCounter", counter);
  CJVDB::SetColumnString(rows, "Code", code);
  return rows;
}

void RegionRowAdder::Store() {
  if (!m_Rows.Get()->Update()) m_Owner.Throw("[" + m_Table + "] WRITE ERROR");
}
