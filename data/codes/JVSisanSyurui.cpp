/*
 * Keeps the asset-kind table. Read loads the client's rows in DataCounter order into
 * SisanSyuruiData records and then re-sorts them by code. Write sends every column back, with byte
 * columns getting the low byte of their ints. Insert, Update and Delete upper-case codes before
 * any lookup. The kubun and ratio columns are listed once in tables of member pointers, so Read
 * and Write walk the same columns. The per-kind value lists go through ListTarget, which trims the
 * value and picks the record, and keep each list and its set holding the same values.
 */
#include "data/codes/JVSisanSyurui.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "data/codes/PRFlagFields.h"
#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "data/store/WriteTransaction.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"

namespace {

constexpr char kSelectSql[] = "SELECT * FROM JvSisanSyurui WHERE Q7DataKey=%ld";
constexpr char kDeleteSql[] = "DELETE FROM JvSisanSyurui WHERE Q7DataKey=%ld";

std::string TrimRight(std::string text) {
  size_t end = text.find_last_not_of(" \t\n\v\f\r");
  // end + 1 keeps the last non-blank character; npos means all blank and empties the text.
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

// Kind codes are compared in upper case; only ASCII letters change (no byte of a UTF-8
// multibyte character is ASCII).
std::string ToUpper(std::string code) {
  for (char& c : code) {
    // For example 'b' becomes 'b' - 'a' + 'A', which is 'B'; digits and other bytes stay, so "a1"
    // gives "A1".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return code;
}

// Keeps bits 0 to 7: 300 is written as 44, and -1 as 255.
unsigned char LowByte(int value) { return static_cast<unsigned char>(value & 0xFF); }

// The byte columns after the flags, in the order the table holds them.
struct ByteColumn {
  const char* name;
  // A member pointer, so one loop reads and writes every listed field.
  int SisanSyuruiData::*field;
};
constexpr ByteColumn kKubunColumns[] = {
    {"BunriuKubun", &SisanSyuruiData::BunriuKubun},
    {"Shoukyakukubun", &SisanSyuruiData::Shoukyakukubun},
    {"ShoukyakuHouhou", &SisanSyuruiData::ShoukyakuHouhou},
    {"JhokyakuHouhou", &SisanSyuruiData::JhokyakuHouhou},
};

struct TextColumn {
  const char* name;
  std::string SisanSyuruiData::*field;
};
// Read cuts each of these to kRatioBytes CP932 bytes; Write sends them as held.
constexpr TextColumn kRatioColumns[] = {
    {"SeizougenkaBunsi", &SisanSyuruiData::SeizougenkaBunsi},
    {"SeizougenkaBunbo", &SisanSyuruiData::SeizougenkaBunbo},
    {"HanbaikanrihiBunsi", &SisanSyuruiData::HanbaikanrihiBunsi},
    {"HanbaikanrihiBunbo", &SisanSyuruiData::HanbaikanrihiBunbo},
    {"EigyougaihiyouBunsi", &SisanSyuruiData::EigyougaihiyouBunsi},
    {"EigyougaihiyouBunbo", &SisanSyuruiData::EigyougaihiyouBunbo},
};

}  // namespace

CJVSisanSyurui::CJVSisanSyurui() : CJVCodeTable("JvSisanSyurui", 20, 2, 4) {}

void CJVSisanSyurui::SortGaibuCode() {
  Traced("SortGaibuCode()", [&] {
    auto& records = Records();
    // Each key is converted once per record, not once per comparison.
    std::vector<std::pair<std::string, std::unique_ptr<CodeRecord>>> keyed;
    keyed.reserve(records.size());
    // The records are moved out here and moved back in sorted order below; until then the slots of
    // records are empty.
    for (auto& record : records) keyed.emplace_back(Utf8ToCp932(record->Code), std::move(record));
    // std::string compares its bytes unsigned, as CP932 orders them.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) records[i] = std::move(keyed[i].second);
  });
}

void CJVSisanSyurui::Read(CTraxWndProcessingMsg* progress) {
  Traced("Read()", [&] {
    CProgressCtrl* bar = BeginProgress(progress, "資産種類情報を読込んでいます。");
    std::string sql =
        StrFormat(kSelectSql, m_pDB->GetDataKey()) + StrFormat(" ORDER BY %s ASC", "DataCounter");
    TableRows rows(*this, m_pDB, GetTableName(), sql);
    std::string lastCode;
    bool readAny = false;
    for (; rows.HasRow(); rows.Next()) {
      CTraxDBARowset* row = rows.Get();
      auto record = std::make_unique<SisanSyuruiData>();
      InitStruct(record.get());
      record->NaibuCode = m_pDB->GetText(row, "SisanSyuruiNaibuCode");
      record->Code = TrimRight(m_pDB->GetText(row, "Code"));
      record->Name = m_pDB->GetText(row, "Name");
      ReadPRFlags(m_pDB, row, record.get());
      for (const ByteColumn& column : kKubunColumns) {
        record.get()->*column.field = m_pDB->GetByte(row, column.name);
      }
      record->ZanzonWariai = static_cast<int>(m_pDB->GetLong(row, "ZanzonWariai"));
      record->KanouGendogaku = static_cast<int>(m_pDB->GetLong(row, "KanouGendogaku"));
      record->ShoukyakuSisanSyurui = m_pDB->GetByte(row, "ShoukyakuSisanSyurui");
      for (const TextColumn& column : kRatioColumns) {
        record.get()->*column.field =
            Cp932Cut(m_pDB->GetText(row, column.name), SisanSyuruiData::kRatioBytes);
      }
      record->SeibutuKubun = m_pDB->GetByte(row, "SeibutuKubun");
      lastCode = record->Code;
      readAny = true;
      AppendRecord(std::move(record));
      StepProgress(bar);
    }
    // A code length out of bounds stops here: the records stay unsorted and unmapped.
    FinishRead(lastCode, readAny);
    // Sorted after FinishRead, so the code length comes from the last row in DataCounter order,
    // not from the last code after sorting; DataCounter order also settles the order of equal
    // codes.
    SortGaibuCode();
  });
}

void CJVSisanSyurui::Write(CTraxWndProcessingMsg* progress) {
  Traced("Write()", [&] {
    const long key = m_pDB->GetDataKey();
    // Opened before WriteRows, so the delete and every row write fall inside it.
    WriteTransaction transaction(m_pDB->GetSession());
    WriteRows(StrFormat(kDeleteSql, key), StrFormat(kSelectSql, key),
              "DELETE ERROR [JvSisanSyurui]", progress, "資産種類情報を保存しています。",
              [&](CTraxDBARowset* row, const CodeRecord* head) {
                // Read and Insert here append SisanSyuruiData, which this cast relies on.
                const auto& record = static_cast<const SisanSyuruiData&>(*head);
                CJVDB::SetColumnString(row, "SisanSyuruiNaibuCode", record.NaibuCode);
                CJVDB::SetColumnString(row, "Code", record.Code);
                CJVDB::SetColumnString(row, "Name", record.Name);
                WritePRFlags(row, record);
                for (const ByteColumn& column : kKubunColumns) {
                  CJVDB::SetColumnByte(row, column.name, LowByte(record.*column.field));
                }
                // These two ints go out whole as long columns, with no narrowing.
                CJVDB::SetColumnLong(row, "ZanzonWariai", record.ZanzonWariai);
                CJVDB::SetColumnLong(row, "KanouGendogaku", record.KanouGendogaku);
                CJVDB::SetColumnByte(row, "ShoukyakuSisanSyurui",
                                     LowByte(record.ShoukyakuSisanSyurui));
                for (const TextColumn& column : kRatioColumns) {
                  CJVDB::SetColumnString(row, column.name, record.*column.field);
                }
                CJVDB::SetColumnByte(row, "SeibutuKubun", LowByte(record.SeibutuKubun));
              });
    transaction.Commit();
  });
}

int CJVSisanSyurui::Insert(const std::string& code, const std::string& name) {
  return Traced("Insert()", [&] {
    std::string upper = ToUpper(code);
    // Upper-cased before the check, so "a1" is refused when "A1" is held.
    if (IsExist(upper)) return 0;
    auto record = std::make_unique<SisanSyuruiData>();
    InitStruct(record.get());
    record->NaibuCode = AddNaibuCD();
    record->Code = upper;
    record->Name = name;
    AppendRecord(std::move(record));
    RemakeMapTable();
    return 1;
  });
}

int CJVSisanSyurui::Update(const std::string& oldCode, const std::string& newCode,
                           const std::string& name) {
  return Traced("Update()", [&] {
    std::string oldUpper = ToUpper(oldCode);
    std::string newUpper = ToUpper(newCode);
    if (!IsExist(oldUpper)) return 0;
    // A rename to the same code passes: Update("a1", "A1", name) gives equal upper codes, skips
    // the new-code test and only changes the name.
    if (oldUpper != newUpper && IsExist(newUpper)) return 0;
    // IsExist was checked just above, so GetData finds the record.
    SisanSyuruiData* record = GetData(oldUpper);
    record->Code = newUpper;
    record->Name = name;
    RemakeMapTable();
    return 1;
  });
}

int CJVSisanSyurui::Delete(const std::string& code) {
  return Traced("Delete()", [&] {
    std::string upper = ToUpper(code);
    if (!IsExist(upper)) return 0;
    // RemoveRecord takes the upper-cased code, as IsExist did.
    RemoveRecord(upper);
    return 1;
  });
}

SisanSyuruiData* CJVSisanSyurui::ListTarget(std::string* value, int list,
                                            const std::string& kindCode) {
  *value = TrimRight(std::move(*value));
  // kindCode is used as given, without upper-casing.
  if (value->empty() || !IsExist(kindCode)) return nullptr;
  SisanSyuruiData* record = GetData(kindCode);
  // The set is the duplicate test; null here stops the caller adding a value already in list k.
  return record->ValueSets[list].contains(*value) ? nullptr : record;
}

void CJVSisanSyurui::AddListValue(const std::string& value, int list, const std::string& kindCode) {
  std::string trimmed = value;
  if (SisanSyuruiData* record = ListTarget(&trimmed, list, kindCode)) {
    // Set and list are inserted together, so both hold the same values.
    record->ValueSets[list].insert(trimmed);
    record->ValueLists[list].push_back(std::move(trimmed));
  }
}

void CJVSisanSyurui::InsertListValue(const std::string& value, int list,
                                     const std::string& kindCode) {
  std::string trimmed = value;
  if (SisanSyuruiData* record = ListTarget(&trimmed, list, kindCode)) {
    record->ValueSets[list].insert(trimmed);
    record->ValueLists[list].push_front(std::move(trimmed));
  }
}

int CJVSisanSyurui::IsExistListValue(const std::string& value, int list,
                                     const std::string& kindCode) const {
  // Trimmed as on insert, so "Bolt " matches a stored "Bolt".
  std::string trimmed = TrimRight(value);
  if (trimmed.empty() || !IsExist(kindCode)) return 0;
  return GetData(kindCode)->ValueSets[list].contains(trimmed) ? 1 : 0;
}
