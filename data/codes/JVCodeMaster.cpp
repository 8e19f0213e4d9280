/*
 * Reads, writes and edits one code table whose statements, NaibuCode column and progress texts
 * come from a CodeMasterTexts, so each derived table passes only its name, bounds and texts. Read
 * turns each selected row into an appended CodeMasterData and ends with FinishRead on the last
 * code. Write deletes the client's rows and writes the records back through WriteRows in one
 * transaction. Insert appends a record and then calls RemakeMapTable.
 */
#include "data/codes/JVCodeMaster.h"

#include <algorithm>
#include <memory>

#include "data/codes/PRFlagFields.h"
#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "data/store/WriteTransaction.h"
#include "platform/text/Format.h"

namespace {

// Codes are held without the blanks that pad them in the store.
std::string TrimRight(std::string text) {
  // All-blank text gives npos and is emptied: "  " becomes "", and "AB  " keeps "AB".
  size_t end = text.find_last_not_of(" \t\n\v\f\r");
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

}  // namespace

// The texts are copied, but their strings stay pointers, so they must outlive the table; the
// derived tables pass string literals.
CJVCodeMaster::CJVCodeMaster(const char* tableName, int fixedLength, int lowerBound, int upperBound,
                             const CodeMasterTexts& texts)
    : CJVCodeTable(tableName, fixedLength, lowerBound, upperBound), m_Texts(texts) {}

void CJVCodeMaster::Read(CTraxWndProcessingMsg* progress) {
  Traced("Read()", [&] {
    CProgressCtrl* bar = BeginProgress(progress, m_Texts.readingMessage);
    std::string sql = StrFormat(m_Texts.selectSql, m_pDB->GetDataKey());
    if (m_Texts.orderedByCounter) sql += StrFormat(" ORDER BY %s ASC", "DataCounter");

    TableRows rows(*this, m_pDB, GetTableName(), sql);
    std::string lastCode;
    bool readAny = false;
    for (; rows.HasRow(); rows.Next()) {
      auto record = std::make_unique<CodeMasterData>();
      InitStruct(record.get());
      record->NaibuCode = m_pDB->GetText(rows.Get(), m_Texts.naibuColumn);
      // Only Code is trimmed; NaibuCode and Name are kept as stored.
      record->Code = TrimRight(m_pDB->GetText(rows.Get(), "Code"));
      record->Name = m_pDB->GetText(rows.Get(), "Name");
      ReadPRFlags(m_pDB, rows.Get(), record.get());
      lastCode = record->Code;
      readAny = true;
      AppendRecord(std::move(record));
      StepProgress(bar);
    }
    // readAny tells an empty result from one whose last code is empty.
    FinishRead(lastCode, readAny);
  });
}

void CJVCodeMaster::Write(CTraxWndProcessingMsg* progress) {
  Traced("Write()", [&] {
    const long key = m_pDB->GetDataKey();
    WriteTransaction transaction(m_pDB->GetSession());
    WriteRows(StrFormat(m_Texts.deleteSql, key), StrFormat(m_Texts.selectSql, key),
              m_Texts.deleteError, progress, m_Texts.savingMessage,
              [&](CTraxDBARowset* rowset, const CodeRecord* head) {
                // Read and Insert here append CodeMasterData, which this cast relies on.
                const auto& record = static_cast<const CodeMasterData&>(*head);
                CJVDB::SetColumnString(rowset, "Code", record.Code);
                CJVDB::SetColumnString(rowset, m_Texts.naibuColumn, record.NaibuCode);
                CJVDB::SetColumnString(rowset, "Name", record.Name);
                WritePRFlags(rowset, record);
              });
    transaction.Commit();
  });
}

int CJVCodeMaster::Insert(const std::string& code, const std::string& name) {
  return Traced("Insert()", [&] {
    // The code is looked up as given, with no change of letter case.
    if (IsExist(code)) return 0;
    auto record = std::make_unique<CodeMasterData>();
    InitStruct(record.get());
    record->NaibuCode = AddNaibuCD();
    record->Code = code;
    record->Name = name;
    AppendRecord(std::move(record));
    RemakeMapTable();
    return 1;
  });
}

void CJVCodeMaster::CopyData(CTraxWndProcessingMsg*) {
  Traced("CopyData()", [&] { Write(nullptr); });
}
