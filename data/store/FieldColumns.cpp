#include "data/store/FieldColumns.h"

#include "data/store/JVDB.h"
#include "data/store/Schema.h"
#include "platform/text/Cp932.h"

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

void FieldColumns::Read(CJVDB* db, CTraxDBARowset* rows) const {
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
