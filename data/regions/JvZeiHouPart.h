#pragma once
#include <string>

#include "data/base/ComObject.h"
#include "data/store/FieldColumns.h"

class CJVDB;
class CTraxDBARowset;
class CTraxWndProcessingMsg;

// One table-backed part of a tax-accountant-act statement: a single-row section or an
// additional-entry row. It binds its fields to its table's data columns (the four key
// columns Q7DataKey, TiikiNaibuCode, DataCounter and Code are written by whoever adds the
// row). The print values of a section are no columns: reads and writes leave them alone.
class CJvZeiHouPart : public CComObject {
 public:
  void SetDB(CJVDB* db) { m_pDB = db; }
  CJVDB* GetDB() const { return m_pDB; }
  const std::string& GetTableName() const { return m_TableName; }

  // Reads the data columns of the row the row set stands on; the row set is not moved.
  bool Read(CTraxDBARowset* rows);
  // The data columns in table order, bound to this object's fields.
  FieldColumns DataColumns();

 protected:
  explicit CJvZeiHouPart(std::string tableName) : m_TableName(std::move(tableName)) {}
  CJvZeiHouPart(const CJvZeiHouPart&) = default;
  CJvZeiHouPart& operator=(const CJvZeiHouPart&) = default;
  virtual void BindColumns(FieldColumns& columns) = 0;

  CJVDB* m_pDB = nullptr;

 private:
  std::string m_TableName;
};

// A section: one row per region in its own table.
class CJvZeiHouSection : public CJvZeiHouPart {
 public:
  // Reads the region's row (the first the store returns); a region without a row, or a
  // table that cannot be opened, leaves the section as it is.
  bool ReadTiiki(const std::string& code, const std::string& tiikiNaibuCode,
                 CTraxWndProcessingMsg* progress);
  // Adds the section's row for the region, with DataCounter 0.
  bool Write(const std::string& code, const std::string& tiikiNaibuCode,
             CTraxWndProcessingMsg* progress);

 protected:
  using CJvZeiHouPart::CJvZeiHouPart;
};

// An additional-entry row: the composite adds the table row and sets its key columns.
class CJvZeiHouRow : public CJvZeiHouPart {
 public:
  // Sets the data columns of the row being added.
  bool Write(CTraxDBARowset* rows);

 protected:
  using CJvZeiHouPart::CJvZeiHouPart;
};
