#pragma once
#include <string>

#include "data/codes/CodeRecord.h"
#include "platform/text/Cp932.h"

class CComObject;
class CJVCodeData;

// The internal code a row stores for a link: the linked record's, or "" for none.
inline std::string NaibuCodeOf(const CodeRecord* record) {
  return record == nullptr ? std::string() : record->NaibuCode;
}

// The record the table holds under the internal code, or null: no table, or a code the table
// lacks.
CodeRecord* FindLinked(const CJVCodeData* table, const std::string& naibuCode);

// The record the table holds under the internal code, or null for an empty code. No table
// raises "LOOKUP ERROR" through the reader, a code the table lacks through the table.
CodeRecord* RequireLinked(const CComObject& reader, const CJVCodeData* table,
                          const std::string& naibuCode);

// Points a row's link at the record found (or at nothing): answers it as the table's record
// type, and sets *code to its external code cut to the row's width, or to "".
template <class Record>
Record* LinkTo(CodeRecord* found, std::string* code, int width) {
  *code = found != nullptr ? Cp932Cut(found->Code, width) : std::string();
  return static_cast<Record*>(found);
}
