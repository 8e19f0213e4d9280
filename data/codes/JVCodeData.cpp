/*
 * Keeps one client code table in memory and moves it to and from the data store. The records live
 * in an owning array in table order. Two maps, one by external code and one by internal code,
 * point into that array and must stay in step with it: they are rebuilt after a read, a removal or
 * a widening, and Update edits them in place. A read appends records, then FinishRead sets the
 * code length and builds the maps. A write replaces all of the client's stored rows through
 * WriteRows.
 */
#include "data/codes/JVCodeData.h"

#include <cstdlib>
#include <stdexcept>

#include "data/store/JVDB.h"
#include "data/store/WriteTransaction.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "platform/ui/ProcessingMsg.h"

CJVCodeData::CJVCodeData(std::string tableName, int fixedLength, int lowerBound, int upperBound)
    : m_FixedLength(fixedLength),
      m_Lower(lowerBound),
      m_Upper(upperBound),
      m_TableName(std::move(tableName)) {}

CJVCodeData::~CJVCodeData() = default;

// Leaves the bounds and the table name alone; only the loaded state is cleared.
void CJVCodeData::ClearData() {
  m_CodeLength = 0;
  m_Records.clear();
  m_CodeMap.clear();
  m_NaibuMap.clear();
}

long long CJVCodeData::CodeValue(const std::string& code) { return std::atoll(code.c_str()); }

// Orders by numeric value, not by text: codes 10, 9 and A sort as A (value 0), 9, 10. The maps
// point at the records themselves, so the reorder leaves them valid.
void CJVCodeData::SortGaibuCode() {
  Traced("SortGaibuCode()", [&] {
    // Stable, so codes of one value (9 and 09) keep their order; keys computed once.
    std::vector<std::pair<long long, std::unique_ptr<CodeRecord>>> keyed;
    keyed.reserve(m_Records.size());
    for (auto& record : m_Records) keyed.emplace_back(CodeValue(record->Code), std::move(record));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) m_Records[i] = std::move(keyed[i].second);
  });
}

// When two records share a code, the later one wins the map entry, while RemoveRecord takes the
// first.
void CJVCodeData::RemakeMapTable() {
  m_CodeMap.clear();
  m_NaibuMap.clear();
  m_CodeMap.reserve(m_Records.size());
  m_NaibuMap.reserve(m_Records.size());
  for (auto& record : m_Records) {
    m_CodeMap[record->Code] = record.get();
    m_NaibuMap[record->NaibuCode] = record.get();
  }
}

void CJVCodeData::SetCodeLength(int length) {
  Traced("SetCodeLength()", [&] {
    if (length < m_Lower || length > m_Upper) ThrowCodeLength(length);
    m_CodeLength = length;
  });
}

void CJVCodeData::ThrowCodeLength(int length) const {
  Throw(StrFormat("CODE LENGTH ERROR([%d])<<HIGH[%d] LOW[%d]>>", length, m_Upper, m_Lower));
}

// Counts CP932 bytes and checks only the upper bound: a short code is accepted here, and
// FinishRead sets the table's length later.
void CJVCodeData::CheckReadCode(const std::string& code) const {
  const int length = Cp932Length(code);
  if (length > m_Upper) ThrowCodeLength(length);
}

int CJVCodeData::IsExist(const std::string& code) const { return m_CodeMap.count(code) ? 1 : 0; }

int CJVCodeData::IsExistFromNaibuCode(const std::string& naibuCode) const {
  return m_NaibuMap.count(naibuCode) ? 1 : 0;
}

int CJVCodeData::Delete(const std::string& code) {
  return Traced("Delete()", [&] {
    if (!IsExist(code)) return 0;
    RemoveRecord(code);
    return 1;
  });
}

int CJVCodeData::Update(const std::string& oldCode, const std::string& newCode,
                        const std::string& name) {
  return Traced("Update()", [&] {
    if (!IsExist(oldCode)) return 0;
    // No two records may share a code: refuse a new code another record holds. Codes are
    // compared as text, so 01 beside 1, or A1 beside B1, are different codes.
    CodeRecord* record = m_CodeMap.at(oldCode);
    for (const auto& other : m_Records) {
      if (other.get() != record && other->Code == newCode) return 0;
    }
    // The internal code is unchanged, so only the external-code map moves. Erasing first makes a
    // rename to the same code harmless.
    m_CodeMap.erase(oldCode);
    record->Code = newCode;
    record->Name = name;
    m_CodeMap[newCode] = record;
    return 1;
  });
}

// Both lengths must lie within the bounds. Shrinking succeeds only on an empty table. Widening
// pads every code with zeros according to kind: 0 on the left (12 becomes 0012 for 2 to 4), 1 on
// the right (1200), 2 at a position.
int CJVCodeData::ChangeCDLength(int oldLength, int newLength, int kind, int position) {
  return Traced("ChangeCDLength()", [&] {
    if (oldLength < m_Lower || oldLength > m_Upper) Throw("BEFORECODE LENGTH ERROR");
    if (newLength < m_Lower || newLength > m_Upper) Throw("AFTERCODE LENGTH ERROR");
    if (oldLength == newLength) return 1;
    if (newLength < oldLength) {
      if (!m_Records.empty()) return 0;  // codes are never cut
      m_CodeLength = newLength;
      return 1;
    }
    switch (kind) {
      case 0:
        AddCDLengthLeft(oldLength, newLength);
        break;
      case 1:
        AddCDLengthRight(oldLength, newLength);
        break;
      case 2:
        AddCDLengthMid(oldLength, newLength, position);
        break;
      default:
        Throw("CODE KUBUN ERROR");
    }
    return 1;
  });
}

void CJVCodeData::InitStruct(CodeRecord* record) {
  Traced("InitStruct()", [&] {
    if (record == nullptr) Throw("CREATE STRUCT ERROR");
    record->Code.clear();
    record->NaibuCode.clear();
    record->Name.clear();
  });
}

std::string CJVCodeData::ZeroPad(int count) const {
  return std::string(count > 0 ? count : 0, '0');
}

void CJVCodeData::AddCDLengthLeft(int oldLength, int newLength) {
  Traced("AddCDLengthLeft()", [&] {
    std::string pad = ZeroPad(newLength - oldLength);
    for (auto& record : m_Records) record->Code = pad + record->Code;
    m_CodeLength = newLength;
    RemakeMapTable();
  });
}

void CJVCodeData::AddCDLengthRight(int oldLength, int newLength) {
  Traced("AddCDLengthRight()", [&] {
    std::string pad = ZeroPad(newLength - oldLength);
    for (auto& record : m_Records) record->Code += pad;
    m_CodeLength = newLength;
    RemakeMapTable();
  });
}

// Position 0 falls back to left padding and the last index to right padding. Otherwise the zeros
// go before the character at the position: 123 widened from 3 to 5 at position 1 becomes 10023. In
// that case every code must be exactly the old length.
void CJVCodeData::AddCDLengthMid(int oldLength, int newLength, int position) {
  Traced("AddCDLengthMid()", [&] {
    if (position == 0) {
      AddCDLengthLeft(oldLength, newLength);
      return;
    }
    if (position == oldLength - 1) {
      AddCDLengthRight(oldLength, newLength);
      return;
    }
    std::string pad = ZeroPad(newLength - oldLength);
    for (auto& record : m_Records) {
      std::string& code = record->Code;
      if (static_cast<int>(code.size()) != oldLength) {
        Throw(StrFormat("MAKE CODE ERROR [%s][%s]", code.c_str(), code.c_str()));
      }
      // A negative position inserts at the front, and one past the code clamps to its end.
      size_t at = position < 0 ? 0 : std::min<size_t>(position, code.size());
      code.insert(at, pad);
    }
    m_CodeLength = newLength;
    RemakeMapTable();
  });
}

// Counts the stored rows for the current client's data key, not the records in memory. A failed
// query or an empty result gives 0, and both handles are released either way.
long CJVCodeData::GetDataCountDB() {
  return Traced("GetDataCountDB()", [&] {
    CTraxDBAQuery* query = nullptr;
    CTraxDBARowset* rowset = nullptr;
    long count = 0;
    m_pDB->GetSession()->CreateQuery(&query);
    if (query != nullptr &&
        query->OpenRowset(&rowset,
                          StrFormat("SELECT COUNT(*) AS CNT FROM %s WHERE Q7DataKey = %ld",
                                    m_TableName.c_str(), m_pDB->GetDataKey()),
                          1, 0) &&
        rowset != nullptr && !rowset->IsEOF()) {
      count = m_pDB->GetLong(rowset, "CNT");
    }
    ReleaseBaseClassInstance(rowset);
    ReleaseBaseClassInstance(query);
    return count;
  });
}

CodeRecord* CJVCodeData::GetDataPtr(const std::string& code) const {
  return Traced("GetDataPtr()", [&] {
    auto it = m_CodeMap.find(code);
    if (it == m_CodeMap.end()) Throw("LOOKUP ERROR");
    return it->second;
  });
}

CodeRecord* CJVCodeData::GetDataPtrFromNaibuCD(const std::string& naibuCode) const {
  return Traced("GetDataPtrFromNaibuCD()", [&] {
    auto it = m_NaibuMap.find(naibuCode);
    if (it == m_NaibuMap.end()) Throw("LOOKUP ERROR");
    return it->second;
  });
}

CodeRecord* CJVCodeData::FindFromNaibuCD(const std::string& naibuCode) const {
  auto it = m_NaibuMap.find(naibuCode);
  return it == m_NaibuMap.end() ? nullptr : it->second;
}

CodeRecord* CJVCodeData::GetDataPtrFromIndex(int index) const {
  return Traced("GetDataPtrFromIndex()", [&] {
    if (index < 0) throw std::invalid_argument("CJVCodeData::GetDataPtrFromIndex");
    if (index >= GetDataCount()) Throw("INDEX ERROR[ ARRAY SIZE OVER ]");
    return m_Records[index].get();
  });
}

// Takes one past the greatest internal code held, so gaps left by deletions are not reused:
// 00000007 and 00000012 give 00000013, and an empty table gives 00000001.
std::string CJVCodeData::AddNaibuCD() const {
  return Traced("AddNaibuCD()", [&] {
    long long greatest = 0;
    for (const auto& record : m_Records)
      greatest = std::max(greatest, CodeValue(record->NaibuCode));
    return StrFormat("%08lld", greatest + 1);
  });
}

// Without a processing window there is no bar, and StepProgress then does nothing.
CProgressCtrl* CJVCodeData::BeginProgress(CTraxWndProcessingMsg* progress,
                                          const std::string& message) {
  if (progress == nullptr) return nullptr;
  progress->SetMessageString(message);
  CProgressCtrl* bar = nullptr;
  progress->GetProgressControl(&bar);
  return bar;
}

void CJVCodeData::StepProgress(CProgressCtrl* bar) {
  if (bar == nullptr) return;
  // The step size is set to 1 on every call, so each record moves the bar one step.
  SendMessageA(bar, PBM_SETSTEP, 1, 0);
  SendMessageA(bar, PBM_STEPIT, 0, 0);
}

// Only the last code read sets the length: codes of 3, 3 and 4 bytes give length 4, and
// SetCodeLength raises if that length is outside the bounds. An empty table keeps its previous
// length.
void CJVCodeData::FinishRead(const std::string& lastCodeRead, bool readAny) {
  if (!m_Records.empty()) {
    SetCodeLength(readAny ? Cp932Length(lastCodeRead) : m_Lower);
  }
  RemakeMapTable();
}

// Leaves the maps untouched: lookups find the record only after FinishRead or RemakeMapTable.
void CJVCodeData::AppendRecord(std::unique_ptr<CodeRecord> record) {
  m_Records.push_back(std::move(record));
}

// Only the first record with the code is removed, even if a later record shares it.
void CJVCodeData::RemoveRecord(const std::string& code) {
  auto found = std::find_if(m_Records.begin(), m_Records.end(),
                            [&](const auto& record) { return record->Code == code; });
  if (found == m_Records.end()) Throw("NOT EXIST DELETE DATA ERROR");
  m_Records.erase(found);
  RemakeMapTable();
}

void CJVCodeData::WriteRows(
    const std::string& deleteSql, const std::string& selectSql, const std::string& deleteError,
    CTraxWndProcessingMsg* progress, const std::string& message,
    const std::function<void(CTraxDBARowset*, const CodeRecord*)>& fillRow) {
  CProgressCtrl* bar = BeginProgress(progress, message);
  CTraxDBAQuery* query = nullptr;
  CTraxDBARowset* rowset = nullptr;
  try {
    m_pDB->GetSession()->CreateQuery(&query);
    // Every stored row of the client is deleted first, so the rows written are exactly the array
    // in its current order.
    if (query == nullptr || !query->Execute(deleteSql, 0)) Throw(deleteError);
    const std::string writeError = "[" + m_TableName + "] WRITE ERROR";
    if (!query->OpenRowset(&rowset, selectSql, 0, 0) || rowset == nullptr) Throw(writeError);
    long counter = 0;
    for (const auto& record : m_Records) {
      rowset->AddNew();
      CJVDB::SetColumnLong(rowset, "DataCounter", counter++);
      fillRow(rowset, record.get());
      // This is set after fillRow, so the client key overrides anything fillRow wrote to that
      // column.
      CJVDB::SetColumnLong(rowset, "Q7DataKey", m_pDB->GetDataKey());
      if (!rowset->Update()) Throw(writeError);
      StepProgress(bar);
    }
  } catch (CJVException&) {
    ReleaseBaseClassInstance(rowset);
    ReleaseBaseClassInstance(query);
    throw;
  }
  ReleaseBaseClassInstance(rowset);
  ReleaseBaseClassInstance(query);
}
