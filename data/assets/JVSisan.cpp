/*
 * Loads and stores the fixed assets of one data key through column tables that pair each field
 * with its store column. Read finds the column positions once, fills each record from its row,
 * checks the code, era dates and stored fractions, builds the external code, resolves the links by
 * internal code, refuses an asset whose kind is missing and then makes the stored values
 * consistent with CorrectRead. The records are then sorted by code and the map rebuilt. Write
 * deletes the key's rows and adds one row per record that is not deleted and has a kind, numbering
 * the rows and refreshing each record's internal codes from its links, all in one transaction.
 */
#include "data/assets/JVSisan.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "data/assets/AssetCodes.h"
#include "data/assets/SisanColumns.h"
#include "data/assets/StoredEraDate.h"
#include "data/assets/StoredFraction.h"
#include "data/codes/CodeLinks.h"
#include "data/codes/JVBumon.h"
#include "data/codes/JVGensonGroup.h"
#include "data/codes/JVHonsiten.h"
#include "data/codes/JVSisanSyurui.h"
#include "data/regions/JVTiiki.h"
#include "data/store/ColumnAt.h"
#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "data/store/WriteTransaction.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "platform/ui/ProcessingMsg.h"

namespace {

// Widths given to LinkTo for the external code of each link.
constexpr int kHonsitenCodeWidth = 8;
constexpr int kBumonCodeWidth = 5;
constexpr int kTiikiCodeWidth = 5;
constexpr int kGensonGroupCodeWidth = 5;

// Trailing white space removed, as every code read from the store.
std::string TrimRight(std::string text) {
  // All white space gives an empty string. Example: "A01  " becomes "A01"; the text is taken by
  // value so callers can move it in.
  const size_t end = text.find_last_not_of(" \t\r\n\v\f");
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

// A code column read into its field with the trailing white space removed.
void ReadCode(CTraxDBARowset* rowset, int column, std::string* code) {
  // Read up to 255 bytes, like any whole text, then trimmed.
  TextAt(rowset, column, 255, code);
  *code = TrimRight(std::move(*code));
}

// The record of the internal code in a linked table, or null: no table, an empty code, or a
// code that names no record.
template <class Record>
Record* FindLinkedRecord(const CJVCodeData* table, const std::string& naibuCode) {
  // An empty code is answered with null without asking the table; the cast requires the table's
  // records to be of type Record.
  return naibuCode.empty() ? nullptr : static_cast<Record*>(FindLinked(table, naibuCode));
}

// Points a link at the record (or at nothing) with the external and internal codes beside it.
template <class Record>
void SetLink(Record* found, int codeWidth, Record** ptr, std::string* code, std::string* naibu) {
  *ptr = LinkTo<Record>(found, code, codeWidth);
  *naibu = NaibuCodeOf(found);
}

// A text column read whole, as far as the store's reads go (255 bytes).
constexpr int kWholeText = 255;

void ReadColumns(const SisanColumnIndexes& at, CTraxDBARowset* rowset, SisanData* data) {
  const auto& bytes = SisanByteColumns();
  // Each column list is paired by index with its position list in at: at.bytes[i] is the column of
  // bytes[i], and likewise for longs, doubles, texts and dates.
  for (size_t i = 0; i < bytes.size(); ++i) data->*bytes[i].field = ByteAt(rowset, at.bytes[i]);
  const auto& longs = SisanLongColumns();
  for (size_t i = 0; i < longs.size(); ++i) {
    // A long column with a range in at.ranges is read through the range overload; each long value
    // is then narrowed to int.
    const long value = at.ranges[i] != nullptr ? LongAt(rowset, at.longs[i], *at.ranges[i])
                                               : LongAt(rowset, at.longs[i]);
    data->*longs[i].field = static_cast<int>(value);
  }
  const auto& doubles = SisanDoubleColumns();
  for (size_t i = 0; i < doubles.size(); ++i) {
    data->*doubles[i].field = AmountAt(rowset, at.doubles[i]);
  }
  const auto& texts = SisanTextColumns();
  for (size_t i = 0; i < texts.size(); ++i) {
    // The asset code is held whole, to be checked: cut, it could merge with another code.
    const bool code = texts[i].field == &SisanData::SisanCode;
    TextAt(rowset, at.texts[i], code ? kWholeText : texts[i].width, &(data->*texts[i].field));
  }
  const auto& dates = SisanDateColumns();
  for (size_t i = 0; i < dates.size(); ++i) {
    WarekiYMD& date = data->*dates[i].field;
    // The date is reset first, so any part of WarekiYMD other than the four read columns holds its
    // default.
    date = WarekiYMD{};
    date.Gengou = ByteAt(rowset, at.dates[i][0]);
    date.YY = ByteAt(rowset, at.dates[i][1]);
    date.MM = ByteAt(rowset, at.dates[i][2]);
    date.DD = ByteAt(rowset, at.dates[i][3]);
  }
  // The two code texts are trimmed after the text loop has read them; the internal link codes are
  // read and trimmed separately below.
  data->SisanCode = TrimRight(std::move(data->SisanCode));
  data->SisanBukatuCode = TrimRight(std::move(data->SisanBukatuCode));
  ReadCode(rowset, at.HonsitenNaibuCode, &data->HonsitenNaibuCode);
  ReadCode(rowset, at.BumonNaibuCode, &data->BumonNaibuCode);
  ReadCode(rowset, at.GensonGroupNaibuCode, &data->GensonGroupNaibuCode);
  ReadCode(rowset, at.TiikiNaibuCode, &data->TiikiNaibuCode);
  ReadCode(rowset, at.TiikiNaibuCodeZenkai, &data->TiikiNaibuCodeZenkai);
  ReadCode(rowset, at.SisanSyuruiNaibuCode, &data->SisanSyuruiNaibuCode);
}

// The code of an asset: SisanCode followed by its sub-number in at least two digits.
std::string AssetCode(const SisanData& data) {
  // atoi reads only the leading number of the text. Example: SisanCode 1234 with sub-number 7
  // gives 123407, with 12 gives 123412 and with 123 gives 1234123.
  const int number = std::atoi(data.SisanBukatuCode.c_str());
  std::string code = data.SisanCode;
  if (number >= 0 && number < 10) code += '0';
  code += std::to_string(number);
  return code;
}

void ClearRetirement(SisanData* d) {
  // Zeroes the retirement flags, date, method, kind and price together.
  d->JyokyakuKubun = 0;
  d->ZenkiJyokyakuKubun = 0;
  d->JyokyakuNengappi = WarekiYMD{};
  d->JyokyakuKeisanhouhou = 0;
  d->JyokyakuSyurui = 0;
  d->JyobaikyakuKakaku = 0;
}

// The inputs that a retirement without depreciation of the year leaves without a use.
void ClearRetiredInputs(SisanData* d) {
  d->AssyukuTorikuzushigaku = 0;
  d->ShoukyakuTukisuuInputKubun = 0;
  d->ShoukyakuTukisuuInput = 0;
  d->NinniShoukyakuInputKubun = 0;
  d->NinniShoukyakuInput = 0;
  d->HyoukasonTouki = 0;
}

// The values as stored made consistent with what the screens and the calculator expect, in
// this order; the links are already resolved.
void CorrectRead(SisanData* d) {
  // Not moved: the previous region is the current one.
  if (d->IdouUmu == 0 && d->TiikiPtrZenkai != d->TiikiPtr) {
    // Pointer, external and internal codes are all copied, so the three stay in step.
    d->TiikiPtrZenkai = d->TiikiPtr;
    d->TiikiCodeZenkai = d->TiikiCode;
    d->TiikiNaibuCodeZenkai = d->TiikiNaibuCode;
  }
  // An asset retired in this period and not in the previous one, with kind 0, gets kind 1.
  if (d->JyokyakuKubun == 1 && d->ZenkiJyokyakuKubun == 0 && d->JyokyakuSyurui == 0) {
    d->JyokyakuSyurui = 1;
  }
  // Retired in the previous period: the date, method, kind and price of the retirement are
  // cleared, while both retirement flags are kept.
  if (d->ZenkiJyokyakuKubun == 1) {
    d->JyokyakuNengappi = WarekiYMD{};
    d->JyokyakuKeisanhouhou = 0;
    d->JyokyakuSyurui = 0;
    d->JyobaikyakuKakaku = 0;
  }
  // Shoukyakukubun 2 keeps no retirement method or kind.
  if (d->Shoukyakukubun == 2) {
    d->JyokyakuKeisanhouhou = 0;
    d->JyokyakuSyurui = 0;
  }
  // A Yuushi entry with method 0 gets method 2; this comes before the test of method 1 below, so a
  // stored 0 never clears the inputs.
  if (d->YuushiUmn == 1 && d->YuushiKeisanhouhou == 0) d->YuushiKeisanhouhou = 2;
  if (d->KazeiHyoujyunBunsi == -1 && d->KazeiHyoujyunBunbo == -1) {
    d->KazeiHyoujyunBunsi = 0;
    d->KazeiHyoujyunBunbo = 0;
    d->KazeiHyoujyunNashiFlag = 1;
  }
  // Zero reasons are raised to 1, as Write does again before storing.
  for (int* reason : {&d->Zoukajiyuu, &d->Genshoujiyuu, &d->Genshoukubun}) {
    if (*reason == 0) *reason = 1;
  }
  // ShoukyakuHouhou 5 holds no previous-period retirement, no Yuushi fields and no regions;
  // clearing the regions here, after the copy above, leaves both regions empty and IdouUmu 0.
  if (d->ShoukyakuHouhou == 5) {
    if (d->ZenkiJyokyakuKubun == 1) ClearRetirement(d);
    d->YuushiUmn = 0;
    d->YuushiJyokyaku = WarekiYMD{};
    d->YuushiShobunkagaku = 0;
    d->YuushiShobunUmn = 0;
    d->YuushiShobun = WarekiYMD{};
    d->YuushiKeisanhouhou = 0;
    d->TiikiCode.clear();
    d->TiikiCodeZenkai.clear();
    d->TiikiNaibuCode.clear();
    d->TiikiNaibuCodeZenkai.clear();
    d->TiikiPtr = nullptr;
    d->TiikiPtrZenkai = nullptr;
    d->IdouUmu = 0;
  }
  // Checked after the ShoukyakuHouhou 5 step, so the fields it cleared are what these tests see.
  if (d->JyokyakuKubun == 1 && d->JyokyakuKeisanhouhou == 1) ClearRetiredInputs(d);
  // A Yuushi method of 1 clears the inputs and the whole retirement, so the test of JyokyakuKubun
  // that follows fails and Kisyuchoubokakaku is kept.
  if (d->YuushiUmn == 1 && d->YuushiKeisanhouhou == 1) {
    ClearRetiredInputs(d);
    ClearRetirement(d);
  }
  if (d->JyokyakuKubun == 1 && d->ZenkiJyokyakuKubun == 1) d->Kisyuchoubokakaku = 0;
  // The impairment methods count only with their impairment.
  if (d->GensonToukiFlag != 1) d->GensonThouhou = 0;
  if (d->GensonKanendoFlag != 1) d->GensonKhouhou = 0;
}

void WriteColumns(CTraxDBARowset* rowset, const SisanData& d) {
  for (const auto& column : SisanByteColumns()) {
    // Byte fields are cast to unsigned char, so a value outside 0 to 255 is stored modulo 256.
    CJVDB::SetColumnByte(rowset, column.name, static_cast<unsigned char>(d.*column.field));
  }
  for (const auto& column : SisanLongColumns()) {
    CJVDB::SetColumnLong(rowset, column.name, d.*column.field);
  }
  for (const auto& column : SisanDoubleColumns()) {
    CJVDB::SetColumnDouble(rowset, column.name, d.*column.field);
  }
  for (const auto& column : SisanTextColumns()) {
    CJVDB::SetColumnString(rowset, column.name, d.*column.field);
  }
  for (const auto& column : SisanDateColumns()) {
    const WarekiYMD& date = d.*column.field;
    // Each date goes out as four byte columns, era, year, month and day, in the order of the
    // column's parts.
    const int parts[4] = {date.Gengou, date.YY, date.MM, date.DD};
    for (int i = 0; i < 4; ++i) {
      CJVDB::SetColumnByte(rowset, column.parts[i], static_cast<unsigned char>(parts[i]));
    }
  }
  // Written after the long columns, so the -1 pair replaces whatever those columns wrote for the
  // tax-base ratio.
  if (d.KazeiHyoujyunNashiFlag == 1) {
    CJVDB::SetColumnLong(rowset, "KazeiHyoujyunBunsi", -1);
    CJVDB::SetColumnLong(rowset, "KazeiHyoujyunBunbo", -1);
  }
}

}  // namespace

CJVSisan::CJVSisan() : CJVCodeTable("JvSisan", 0, 4, 8) {}

// Clears with this class's ClearData, called by name.
CJVSisan::~CJVSisan() { CJVSisan::ClearData(); }

void CJVSisan::SetHonsiten(CJVHonsiten* table) { m_pHonsiten = table; }
void CJVSisan::SetBumon(CJVBumon* table) { m_pBumon = table; }
void CJVSisan::SetGensonGroup(CJVGensonGroup* table) { m_pGensonGroup = table; }
void CJVSisan::SetTiiki(CJVTiiki* table) { m_pTiiki = table; }
void CJVSisan::SetSisanSyurui(CJVSisanSyurui* table) { m_pSisanSyurui = table; }

// The result of GetDataFromIndex is dereferenced as it is, so index must name a record.
SisanData& CJVSisan::DataAt(int index) const { return GetDataFromIndex(index)->Data; }

void CJVSisan::ClearData() {
  Traced("ClearData()", [&] { CJVCodeData::ClearData(); });
}

int CJVSisan::Insert(const std::string& code, const std::string& name) {
  return Traced("Insert()", [&] {
    if (IsExist(code)) return 0;
    auto record = std::make_unique<SisanRecord>();
    InitStruct(record.get());
    record->NaibuCode = AddNaibuCD();
    record->Code = code;
    record->Name = name;
    // Runs after InitStruct and resets the whole SisanData, so its defaults are what a new asset
    // starts with.
    SetSisanDataDEF(&record->Data);
    AppendRecord(std::move(record));
    RemakeMapTable();
    return 1;
  });
}

void CJVSisan::SetSisanDataDEF(SisanData* data) {
  Traced("SetSisanDataDEF()", [&] {
    // A null pointer throws; otherwise each field is value-initialised and then three fields get
    // their starting values.
    if (data == nullptr) Throw("STRUCT POINTER ERROR[ SISAN ]");
    *data = SisanData{};
    data->SyutokuNengappi.Gengou = 4;
    data->Shoukyakukubun = 1;
    data->CyutoKeisanKubun = 1;
  });
}

void CJVSisan::LinkRecord(SisanData* d) const {
  SetLink(FindLinkedRecord<CodeMasterData>(m_pHonsiten, d->HonsitenNaibuCode), kHonsitenCodeWidth,
          &d->HonsitenPtr, &d->HonsitenCode, &d->HonsitenNaibuCode);
  SetLink(FindLinkedRecord<CodeMasterData>(m_pBumon, d->BumonNaibuCode), kBumonCodeWidth,
          &d->BumonPtr, &d->BumonCode, &d->BumonNaibuCode);
  SetLink(FindLinkedRecord<CodeMasterData>(m_pGensonGroup, d->GensonGroupNaibuCode),
          kGensonGroupCodeWidth, &d->GensonGroupPtr, &d->GensonGroupCode, &d->GensonGroupNaibuCode);
  SetLink(FindLinkedRecord<TiikiData>(m_pTiiki, d->TiikiNaibuCode), kTiikiCodeWidth, &d->TiikiPtr,
          &d->TiikiCode, &d->TiikiNaibuCode);
  SetLink(FindLinkedRecord<TiikiData>(m_pTiiki, d->TiikiNaibuCodeZenkai), kTiikiCodeWidth,
          &d->TiikiPtrZenkai, &d->TiikiCodeZenkai, &d->TiikiNaibuCodeZenkai);
  // The kind link keeps the internal code as read and carries no external code, so Read can name a
  // missing code in its error.
  d->SisanSyuruiPtr = FindLinkedRecord<SisanSyuruiData>(m_pSisanSyurui, d->SisanSyuruiNaibuCode);
}

void CJVSisan::Read(CTraxWndProcessingMsg* progress) {
  Traced("Read()", [&] {
    CProgressCtrl* bar = BeginProgress(progress, "資産情報を読込んでいます。");
    {
      TableRows rows(*this, m_pDB, GetTableName(),
                     StrFormat("SELECT * FROM JvSisan WHERE Q7DataKey=%ld", m_pDB->GetDataKey()));
      // The column positions are looked up once, from the first row, and used for all rows; with
      // no rows nothing is looked up.
      if (rows.HasRow()) {
        const SisanColumnIndexes columns(*rows.Get());
        for (; rows.HasRow(); rows.Next()) {
          CTraxDBARowset* rowset = rows.Get();
          auto record = std::make_unique<SisanRecord>();
          InitStruct(record.get());
          SisanData& data = record->Data;
          ReadColumns(columns, rowset, &data);
          // Checked on the code read whole, since ReadColumns does not cut it, so an over-long
          // code is not shortened into another one.
          CheckReadCode(data.SisanCode);
          for (const SisanDateColumn& date : SisanDateColumns()) {
            // Each stored era date is checked against its row, with the asset's code text to name
            // it.
            CheckStoredEraDate(*rowset,
                               "asset " + AssetCodeText(data.SisanCode, data.SisanBukatuCode),
                               date.name, data.*date.field);
          }
          CheckStoredFractions(*rowset, data);
          ReadCode(rowset, columns.SisanNaibuCode, &record->NaibuCode);
          record->Code = AssetCode(data);
          // Linking comes before CorrectRead, which compares the region pointers it sets.
          LinkRecord(&data);
          // An asset without its kind cannot be calculated or shown; the load stops rather
          // than lose it without a word.
          if (data.SisanSyuruiPtr == nullptr) {
            // The throw ends the whole load, with the asset's code and the missing internal code
            // in the message.
            Throw(StrFormat("固定資産[%s]の資産種類[%s]が存在しません。", record->Code.c_str(),
                            data.SisanSyuruiNaibuCode.c_str()));
          }
          CorrectRead(&data);
          AppendRecord(std::move(record));
          StepProgress(bar);
        }
      }
    }
    // The code length is that of the first asset read into the table, as stored: within the
    // longest length, the read does not refuse a length outside the bounds.
    if (GetDataCount() > 0) SetCodeLengthRaw(Cp932Length(DataAt(0).SisanCode));
    // Sorted after the length is taken, then the map is rebuilt on the new positions.
    SortGaibuCode();
    RemakeMapTable();
  });
}

void CJVSisan::Write(CTraxWndProcessingMsg* progress) {
  Traced("Write()", [&] {
    // Opened before the delete, so a throw anywhere below leaves the delete and the added rows
    // uncommitted.
    WriteTransaction transaction(m_pDB->GetSession());
    CProgressCtrl* bar = BeginProgress(progress, "資産情報を保存しています。");
    const long dataKey = m_pDB->GetDataKey();
    CTraxDBAQuery* query = nullptr;
    CTraxDBARowset* rowset = nullptr;
    try {
      m_pDB->GetSession()->CreateQuery(&query);
      if (query == nullptr ||
          !query->Execute(StrFormat("DELETE FROM JvSisan WHERE Q7DataKey=%ld", dataKey), 0)) {
        Throw("DELETE ERROR [JvSisan]");
      }
      const std::string writeError = "[JvSisan] WRITE ERROR";
      // The select is opened after the delete, so the rowset starts with no rows of this key and
      // takes only the rows added below.
      if (!query->OpenRowset(
              &rowset, StrFormat("SELECT * FROM JvSisan WHERE Q7DataKey=%ld", dataKey), 0, 0) ||
          rowset == nullptr) {
        Throw(writeError);
      }
      // DataCounter numbers the rows from 0 in the order the records are held.
      long counter = 0;
      for (const auto& head : Records()) {
        auto* record = static_cast<SisanRecord*>(head.get());
        SisanData& d = record->Data;
        if (d.SakujyoFlag == 1) continue;
        // The number is taken before the kind test, so a record without a kind uses one up: with
        // records A deleted, B without a kind and C, C is stored with 1.
        const long number = counter++;
        // The move flag is settled on the record in memory, for records without a kind too.
        if (d.TiikiPtr == d.TiikiPtrZenkai || d.TiikiPtr == nullptr ||
            d.TiikiPtrZenkai == nullptr) {
          d.IdouUmu = 0;
        }
        // A record without a kind gets no row.
        if (d.SisanSyuruiPtr == nullptr) continue;
        for (int* reason : {&d.Zoukajiyuu, &d.Genshoujiyuu, &d.Genshoukubun}) {
          if (*reason == 0) *reason = 1;
        }
        // Internal codes are refreshed from the links on the record itself, so memory and store
        // agree after the write.
        d.HonsitenNaibuCode = NaibuCodeOf(d.HonsitenPtr);
        d.BumonNaibuCode = NaibuCodeOf(d.BumonPtr);
        d.GensonGroupNaibuCode = NaibuCodeOf(d.GensonGroupPtr);
        d.TiikiNaibuCode = NaibuCodeOf(d.TiikiPtr);
        d.TiikiNaibuCodeZenkai = NaibuCodeOf(d.TiikiPtrZenkai);
        d.SisanSyuruiNaibuCode = NaibuCodeOf(d.SisanSyuruiPtr);

        rowset->AddNew();
        CJVDB::SetColumnLong(rowset, "DataCounter", number);
        CJVDB::SetColumnString(rowset, "SisanNaibuCode", record->NaibuCode);
        CJVDB::SetColumnString(rowset, "HonsitenNaibuCode", d.HonsitenNaibuCode);
        CJVDB::SetColumnString(rowset, "BumonNaibuCode", d.BumonNaibuCode);
        CJVDB::SetColumnString(rowset, "GensonGroupNaibuCode", d.GensonGroupNaibuCode);
        CJVDB::SetColumnString(rowset, "TiikiNaibuCode", d.TiikiNaibuCode);
        // The previous region is stored only for a moved asset; else it is the current one.
        CJVDB::SetColumnString(rowset, "TiikiNaibuCodeZenkai",
                               d.IdouUmu == 1 ? d.TiikiNaibuCodeZenkai : d.TiikiNaibuCode);
        CJVDB::SetColumnString(rowset, "SisanSyuruiNaibuCode", d.SisanSyuruiNaibuCode);
        WriteColumns(rowset, d);
        // Q7DataKey ties the row to this data set's key; a failed Update stops the write with the
        // same error text as the select.
        CJVDB::SetColumnLong(rowset, "Q7DataKey", dataKey);
        if (!rowset->Update()) Throw(writeError);
        StepProgress(bar);
      }
    } catch (CJVException&) {
      // On a CJVException the rowset and query are released before it is passed on, and Commit is
      // not reached.
      ReleaseBaseClassInstance(rowset);
      ReleaseBaseClassInstance(query);
      throw;
    }
    ReleaseBaseClassInstance(rowset);
    ReleaseBaseClassInstance(query);
    // Commit comes after both are released, and only when the loop has finished.
    transaction.Commit();
  });
}
