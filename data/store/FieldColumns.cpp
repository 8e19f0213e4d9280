/*
 * Binds column names to a record's fields by address and walks them in the order they were added.
 * Read fetches each column by name through CJVDB, then checks every era date the columns spell
 * out; Write sets each column of the row being added. The bound fields must outlive the
 * FieldColumns, which keeps only their addresses.
 */
#include "data/store/FieldColumns.h"

#include <cstdlib>

#include "data/assets/StoredEraDate.h"
#include "data/store/JVDB.h"
#include "data/store/Schema.h"
#include "platform/text/Cp932.h"

// Each adder returns *this, so a record's columns can be bound in one chained expression.
FieldColumns& FieldColumns::Text(std::string name, std::string& field) {
  m_Columns.push_back({std::move(name), kText, &field, nullptr});
  return *this;
}

FieldColumns& FieldColumns::Byte(std::string name, int& field) {
  m_Columns.push_back({std::move(name), kByte, nullptr, &field});
  return *this;
}

FieldColumns& FieldColumns::Long(std::string name, int& field) {
  m_Columns.push_back({std::move(name), kLong, nullptr, &field});
  return *this;
}

namespace {

// The number a text field holds of an era-date part; the store gave the integer's text.
int PartOf(const std::vector<FieldColumns::Column>& columns, const std::string& name) {
  // The first column of the name decides: a text field is parsed with atoi (text that is not a
  // number gives 0), and a number field is taken as it is.
  for (const FieldColumns::Column& column : columns) {
    if (column.name == name && column.kind == FieldColumns::kText) {
      return std::atoi(column.text->c_str());
    }
    if (column.name == name) return *column.number;
  }
  // A part with no column reads as 0.
  return 0;
}

}  // namespace

void FieldColumns::CheckEraDates(CJVDB* db, CTraxDBARowset* rows) const {
  for (const Column& column : m_Columns) {
    const size_t at = column.name.rfind("Gengou");
    // Only a name ending in "Gengou" starts a date: "XGengou" gathers XYY, XMM and XDD.
    if (at == std::string::npos || at + 6 != column.name.size()) continue;
    const std::string stem = column.name.substr(0, at);
    WarekiYMD date;
    date.Gengou = PartOf(m_Columns, column.name);
    date.YY = PartOf(m_Columns, stem + "YY");
    date.MM = PartOf(m_Columns, stem + "MM");
    date.DD = PartOf(m_Columns, stem + "DD");
    // The row's TiikiNaibuCode text labels the check with the region the row came from.
    CheckEnteredEraDate(*rows, "region " + db->GetText(rows, "TiikiNaibuCode"), stem, date);
  }
}

void FieldColumns::Read(CJVDB* db, CTraxDBARowset* rows) const {
  // Fields first: the era-date check reads the values this read has just stored.
  ReadFields(db, rows);
  CheckEraDates(db, rows);
}

void FieldColumns::ReadFields(CJVDB* db, CTraxDBARowset* rows) const {
  for (const Column& column : m_Columns) {
    switch (column.kind) {
      case kText:
        *column.text = db->GetText(rows, column.name);
        break;
      case kByte:
        *column.number = db->GetByte(rows, column.name);
        break;
      case kLong:
        *column.number = static_cast<int>(db->GetLong(rows, column.name));
        break;
    }
  }
}

void FieldColumns::Write(CTraxDBARowset* rows) const {
  for (const Column& column : m_Columns) {
    switch (column.kind) {
      case kText:
        // Every data text column of the attachment tables has the widest text width.
        CJVDB::SetColumnString(rows, column.name, Cp932Cut(*column.text, kMaxTextBytes));
        break;
      case kByte:
        CJVDB::SetColumnByte(rows, column.name, static_cast<unsigned char>(*column.number));
        break;
      case kLong:
        CJVDB::SetColumnLong(rows, column.name, *column.number);
        break;
    }
  }
}
