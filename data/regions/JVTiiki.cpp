/*
 * Reads, writes and creates the declaration-region records of the current data set. Read appends
 * JvTiiki rows in DataCounter order as TiikiData records and then runs the attachment readers.
 * Write replaces the data set's region rows and then the attachment rows inside one transaction,
 * which is committed only after both are written. The stored rate byte is split into two print
 * flags on read and merged back on write. Numeric declaration columns are held as text, converted
 * by HeldText on read and ByteOfText on write.
 */
#include "data/regions/JVTiiki.h"

#include <algorithm>

#include "data/assets/StoredEraDate.h"
#include "data/regions/TiikiColumns.h"
#include "data/store/JVDB.h"
#include "data/store/Schema.h"
#include "data/store/SessionRows.h"
#include "data/store/WriteTransaction.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"

namespace {

// An empty or all-whitespace text becomes empty, because npos makes the erase start at 0.
std::string TrimRight(std::string text) {
  const size_t end = text.find_last_not_of(" \t\r\n\v\f");
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

// Turns a stored byte into the text the record holds. kNumber always prints the number, while
// kBlank and kTwoDigits leave 0 empty. kTwoDigits pads to two digits, so 7 gives "07". kText
// yields empty here because text columns are read directly.
std::string HeldText(int value, SinkokushoColumn::Format format) {
  switch (format) {
    case SinkokushoColumn::kNumber:
      return StrFormat("%d", value);
    case SinkokushoColumn::kBlank:
      return value == 0 ? std::string() : StrFormat("%d", value);
    case SinkokushoColumn::kTwoDigits:
      return value == 0 ? std::string() : StrFormat("%02d", value);
    case SinkokushoColumn::kText:
      break;
  }
  return std::string();
}

// The value of a byte held as text: its leading digits, 0 for none.
unsigned char ByteOfText(const std::string& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Clamps at 255 so a long digit run cannot overflow: "300" gives 255, "12a" gives 12 and "-5"
    // gives 0.
    value = std::min(value * 10 + (c - '0'), 255);
  }
  return static_cast<unsigned char>(value);
}

// The value is cut to kMaxTextBytes CP932 bytes before it is stored.
void SetText(CTraxDBARowset* rows, const char* name, const std::string& value) {
  CJVDB::SetColumnString(rows, name, Cp932Cut(value, kMaxTextBytes));
}

}  // namespace

// These defaults are copied into every region that Insert creates. MeisaiKazeiRitu 1 with
// MeisaiKazeiRituKubun 0 is written by Write as rate byte 1.
CJVTiiki::CJVTiiki() : CJVCodeTable("JvTiiki", 20, 2, 5) {
  TiikiPrintSettings& d = m_PrintSettingsDEF;
  d.KazeiSinkokuNendo = 1;
  d.KazeiChouboHyouka = 1;
  d.KazeiKetteikagaku = 1;
  d.KazeiKazeihyoujyungaku = 1;
  d.KazeiGoukeiKirisute = 1;
  d.KazeiGoukeiZero = 0;
  d.MeisaiGengouHyouji = 1;
  d.MeisaiZanzonrituHyouji = 2;
  d.MeisaiSinkokuNendo = 1;
  d.MeisaiSisanCode = 1;
  d.MeisaiSisanName = 1;
  d.MeisaiMeishouKubun = 1;
  d.MeisaiSuuryou = 1;
  d.MeisaiSuuryouKubun = 1;
  d.MeisaiKagaku = 1;
  d.MeisaiKazeiRitu = 1;
  d.MeisaiKazeiRituKubun = 0;
  d.MeisaiKazeiGaku = 1;
  d.MeisaiTekiyou = 1;
}

CJVTiiki::~CJVTiiki() { ClearData(); }

// Resets every text first, then sets the submission era to code 4, Heisei in WarekiYMD's codes.
void CJVTiiki::SetSinkokushoDataDEF(SinkokushoData* texts) const {
  *texts = SinkokushoData();
  texts->TeisyutuGengou = "4";
  texts->HonKubun = "1";
}

void CJVTiiki::ClearData() {
  // Each region frees its attachments with it.
  Traced("ClearData()", [&] { CJVCodeData::ClearData(); });
}

int CJVTiiki::Insert(const std::string& code, const std::string& name) {
  return Traced("Insert()", [&] {
    // A duplicate code returns 0 and adds nothing; success returns 1.
    if (IsExist(code)) return 0;
    auto record = std::make_unique<TiikiData>();
    InitStruct(record.get());
    record->NaibuCode = AddNaibuCD();
    record->Code = code;
    record->Name = name;
    record->PrintSettings = GetPrintSettingsDEF();
    SetSinkokushoDataDEF(&record->Sinkokusho);
    AppendRecord(std::move(record));
    // Rebuilds the lookup map after the append so later lookups by code find the new record.
    RemakeMapTable();
    return 1;
  });
}

// Regions must be read first: the attachment readers match their rows to regions by internal code
// and skip rows of regions not yet held.
void CJVTiiki::Read(CTraxWndProcessingMsg* progress) {
  Traced("Read()", [&] {
    ReadRegions(progress);
    _ReadZeimuShousho(progress);
    _ReadZeiHou3321(progress);
    _ReadZeiHou3322(progress);
  });
}

void CJVTiiki::ReadRegions(CTraxWndProcessingMsg* progress) {
  CProgressCtrl* bar = BeginProgress(progress, "申告先地域情報を読込んでいます。");
  std::string sql = StrFormat("SELECT * FROM JvTiiki WHERE Q7DataKey=%ld", m_pDB->GetDataKey());
  sql += StrFormat(" ORDER BY %s ASC", "DataCounter");
  std::string lastCode;
  bool readAny = false;
  {
    TableRows rows(*this, m_pDB, GetTableName(), sql);
    for (; rows.HasRow(); rows.Next()) {
      CTraxDBARowset* row = rows.Get();
      auto record = std::make_unique<TiikiData>();
      InitStruct(record.get());
      record->NaibuCode = m_pDB->GetText(row, "TiikiNaibuCode");
      record->Code = TrimRight(m_pDB->GetText(row, "Code"));
      record->Name = m_pDB->GetText(row, "Name");
      // PRFlag columns are numbered from 1, so index 0 reads PRFlag1.
      for (size_t i = 0; i < record->PRFlag.size(); ++i) {
        record->PRFlag[i] = m_pDB->GetByte(row, "PRFlag" + std::to_string(i + 1));
      }
      TiikiPrintSettings& print = record->PrintSettings;
      for (const auto& column : KazeiColumns())
        print.*column.field = m_pDB->GetByte(row, column.name);
      record->Sinkokusho.SyoyuusyaCode = m_pDB->GetText(row, "SyoyuusyaCode");
      for (const auto& column : MeisaiColumnsBeforeRate()) {
        print.*column.field = m_pDB->GetByte(row, column.name);
      }
      // The stored byte holds both flags. Byte 0 clears both, 1 sets only MeisaiKazeiRitu, and 2
      // sets both.
      const int rate = m_pDB->GetByte(row, "MeisaiKazeiRitu");
      print.MeisaiKazeiRitu = rate >= 1 ? 1 : 0;
      print.MeisaiKazeiRituKubun = rate == 2 ? 1 : 0;
      for (const auto& column : MeisaiColumnsAfterRate()) {
        print.*column.field = m_pDB->GetByte(row, column.name);
      }
      for (const SinkokushoColumn& column : SinkokushoColumns()) {
        std::string& text = record->Sinkokusho.*column.field;
        if (column.format == SinkokushoColumn::kText) {
          text = m_pDB->GetText(row, column.name);
        } else {
          text = HeldText(m_pDB->GetByte(row, column.name), column.format);
        }
      }
      // The dates of the declaration are kept as entered; parts that name no day are damage.
      for (const char* stem : {"Teisyutu", "Jigyoukaisi"}) {
        const std::string s = stem;
        WarekiYMD date;
        date.Gengou = m_pDB->GetByte(row, s + "Gengou");
        date.YY = m_pDB->GetByte(row, s + "YY");
        date.MM = m_pDB->GetByte(row, s + "MM");
        date.DD = m_pDB->GetByte(row, s + "DD");
        CheckEnteredEraDate(*row, "region " + record->Code, s, date);
      }
      lastCode = record->Code;
      readAny = true;
      AppendRecord(std::move(record));
      StepProgress(bar);
    }
  }
  // The code length is counted in CP932 bytes, as the codes are entered and printed.
  if (GetDataCount() > 0) SetCodeLength(readAny ? Cp932Length(lastCode) : GetLowerBound());
  RemakeMapTable();
}

void CJVTiiki::Write(CTraxWndProcessingMsg* progress) {
  Traced("Write()", [&] {
    WriteTransaction transaction(m_pDB->GetSession());
    const long key = m_pDB->GetDataKey();
    // The callback fills one JvTiiki row per region after the data set's rows are deleted.
    WriteRows(
        StrFormat("DELETE FROM JvTiiki WHERE Q7DataKey=%ld", key),
        StrFormat("SELECT * FROM JvTiiki WHERE Q7DataKey=%ld", key), "DELETE ERROR [JvTiiki]",
        progress, "申告先地域を保存しています。", [&](CTraxDBARowset* row, const CodeRecord* head) {
          const auto* record = static_cast<const TiikiData*>(head);
          // The codes are bounded by the code-length rules and the internal-code format.
          CJVDB::SetColumnString(row, "Code", record->Code);
          CJVDB::SetColumnString(row, "TiikiNaibuCode", record->NaibuCode);
          SetText(row, "Name", record->Name);
          for (size_t i = 0; i < record->PRFlag.size(); ++i) {
            CJVDB::SetColumnByte(row, "PRFlag" + std::to_string(i + 1),
                                 static_cast<unsigned char>(record->PRFlag[i]));
          }
          SetText(row, "SyoyuusyaCode", record->Sinkokusho.SyoyuusyaCode);
          const TiikiPrintSettings& print = record->PrintSettings;
          for (const auto* list :
               {&KazeiColumns(), &MeisaiColumnsBeforeRate(), &MeisaiColumnsAfterRate()}) {
            for (const auto& column : *list) {
              CJVDB::SetColumnByte(row, column.name,
                                   static_cast<unsigned char>(print.*column.field));
            }
          }
          // Inverse of the read split: Kubun 1 gives 2 whatever Ritu is, otherwise Ritu 1 gives 1,
          // else 0.
          const int rate = print.MeisaiKazeiRituKubun == 1 ? 2 : print.MeisaiKazeiRitu == 1 ? 1 : 0;
          CJVDB::SetColumnByte(row, "MeisaiKazeiRitu", static_cast<unsigned char>(rate));
          for (const SinkokushoColumn& column : SinkokushoColumns()) {
            const std::string& text = record->Sinkokusho.*column.field;
            if (column.format == SinkokushoColumn::kText) {
              SetText(row, column.name, text);
            } else {
              // Numeric texts go back as bytes, so "07" stores 7 and empty stores 0.
              CJVDB::SetColumnByte(row, column.name, ByteOfText(text));
            }
          }
        });
    // Runs inside the same transaction, so a throw from the attachments skips the Commit below.
    WriteAttachments();
    transaction.Commit();
  });
}
