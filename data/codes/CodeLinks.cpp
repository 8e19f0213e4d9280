/*
 * Resolves a row's stored internal code to its linked record, either leniently or strictly.
 */
#include "data/codes/CodeLinks.h"

#include "data/base/ComObject.h"
#include "data/codes/JVCodeData.h"

CodeRecord* FindLinked(const CJVCodeData* table, const std::string& naibuCode) {
  return table == nullptr ? nullptr : table->FindFromNaibuCD(naibuCode);
}

CodeRecord* RequireLinked(const CComObject& reader, const CJVCodeData* table,
                          const std::string& naibuCode) {
  // An empty code means no link, so an unlinked row needs no table.
  if (naibuCode.empty()) return nullptr;
  if (table == nullptr) reader.Throw("LOOKUP ERROR");
  return table->GetDataPtrFromNaibuCD(naibuCode);
}
