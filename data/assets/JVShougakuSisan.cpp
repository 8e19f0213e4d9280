/*
 * Loads, sorts, stores and re-codes the small-amount depreciable assets of one data key. Read
 * turns each stored row into a record: codes are trimmed and checked, the external code is built
 * from the asset code and its sub-number, links are resolved through the code masters and the
 * region table, and the stored conventions of the ratio and reasons are decoded. The records are
 * then sorted by code and the lookup map is rebuilt on their new positions. Write first settles
 * the move flag and the reasons in memory, then deletes the key's rows and writes the records back
 * inside one transaction, encoding the same conventions in reverse. The AddCDLength methods widen
 * each asset code with zeros and rebuild the map.
 */
#include "data/assets/JVShougakuSisan.h"

#include <algorithm>

#include "data/assets/AssetCodes.h"
#include "data/assets/RowColumns.h"
#include "data/assets/StoredFraction.h"
#include "data/codes/CodeLinks.h"
#include "data/codes/CodeMasterData.h"
#include "data/codes/JVBumon.h"
#include "data/codes/JVHonsiten.h"
#include "data/codes/JVSisanSyurui.h"
#include "data/codes/SortRecords.h"
#include "data/regions/JVTiiki.h"
#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "data/store/WriteTransaction.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"

namespace {

using D = ShougakuSisanData;

// The record of the table that holds the internal code, or null (a code the table lacks, or
// no table); *code becomes its external code or "".
template <class Record>
Record* Link(CJVCodeData* table, const std::string& naibuCode, std::string* code, int width) {
  return LinkTo<Record>(FindLinked(table, naibuCode), code, width);
}

// A reason or kind of 0 is stored and held as 1.
void RaiseZeroReasons(D& d) {
  // Applied both after reading and before writing, so a zero never reaches the screens or the
  // store; any other value, including values above 1, is kept as it is.
  if (d.Zoukajiyuu == 0) d.Zoukajiyuu = 1;
  if (d.Genshoujiyuu == 0) d.Genshoujiyuu = 1;
  if (d.Genshoukubun == 0) d.Genshoukubun = 1;
}

}  // namespace

CJVShougakuSisan::CJVShougakuSisan() : CJVCodeTable("JvShougakuSisan", 32, 4, 8) {}

CJVShougakuSisan::~CJVShougakuSisan() {
  // Qualified call: the destructor clears with this class's own ClearData, which forwards to
  // CJVCodeData::ClearData inside the trace.
  Traced("~CJVShougakuSisan()", [&] { CJVShougakuSisan::ClearData(); });
}

void CJVShougakuSisan::ClearData() {
  Traced("ClearData()", [&] { CJVCodeData::ClearData(); });
}

void CJVShougakuSisan::SortGaibuCode() {
  // Kind 1 of _fnSort; Read calls this after loading and before the map is rebuilt, because the
  // map must follow the sorted positions.
  Traced("SortGaibuCode()", [&] { _fnSort(1); });
}

void CJVShougakuSisan::DataSort(int narabijyun, int) {
  Traced("DataSort()", [&] {
    // narabijyun 1 goes through the virtual SortGaibuCode and 2 straight to _fnSort(2); any other
    // value throws before a sort runs, so the order stays as it was.
    switch (narabijyun) {
      case 1:
        SortGaibuCode();
        break;
      case 2:
        _fnSort(2);
        break;
      default:
        Throw("[NARABIJYUN]の内容が不正です。");
    }
  });
}

void CJVShougakuSisan::_fnSort(int kind) {
  Traced("_fnSort()", [&] {
    // The kind is checked first, so an unknown kind throws before any record moves; the throw is
    // traced under the name _fnSortCompara().
    if (kind != 1 && kind != 2) {
      Traced("_fnSortCompara()", [&] { Throw("[SISAN_SORT_KUBUN]の内容が不正です。"); });
    }
    if (kind == 1) {
      StableSortRecords(Records(), [](const CodeRecord& r) { return CodeSortKey(r.Code); });
      return;
    }
    // The newest acquisition first, one date by code.
    StableSortRecords(Records(), [](const CodeRecord& r) {
      // Negating the date makes a larger YMD sort first under the ascending pair order: YMD values
      // 5 and 3 give keys -5 and -3, so the 5 comes first. Equal dates fall back to the code, and
      // equal pairs keep their order because the sort is stable.
      const long long acquired = static_cast<const D&>(r).SyutokuNengappi.YMD;
      return std::make_pair(-acquired, CodeSortKey(r.Code));
    });
  });
}

int CJVShougakuSisan::Insert(const std::string& code, const std::string& name) {
  return Traced("Insert()", [&] {
    // A code already present is refused with 0 and nothing changes; a new code returns 1.
    if (IsExist(code)) return 0;
    auto record = std::make_unique<D>();
    InitStruct(record.get());
    // The internal code comes from AddNaibuCD, not from the arguments; only Code and Name are
    // taken from them.
    record->NaibuCode = AddNaibuCD();
    record->Code = code;
    record->Name = name;
    AppendRecord(std::move(record));
    // Rebuilt after the append so that IsExist and the code lookups see the new record.
    RemakeMapTable();
    return 1;
  });
}

void CJVShougakuSisan::Read(CTraxWndProcessingMsg* progress) {
  Traced("Read()", [&] {
    CProgressCtrl* bar = BeginProgress(progress, "少額減価償却資産情報を読込んでいます。");
    {
      // The block limits the rows object to the loop, so the row source is done with before the
      // records are measured, sorted and mapped.
      TableRows rows(
          *this, m_pDB, GetTableName(),
          StrFormat("SELECT * FROM JvShougakuSisan WHERE Q7DataKey=%ld", m_pDB->GetDataKey()));
      CTraxDBARowset* rs = rows.Get();
      CJVDB* db = m_pDB;
      // Text fields are cut with Cp932Cut to their field width, so an over-long stored text is
      // shortened rather than refused.
      auto text = [&](const std::string& column, int width) {
        return Cp932Cut(db->GetText(rs, column), width);
      };
      for (; rows.HasRow(); rows.Next()) {
        auto record = std::make_unique<D>();
        InitStruct(record.get());
        D& d = *record;
        // The internal code is kept as stored, without trimming, and Write stores it back
        // unchanged.
        d.NaibuCode = db->GetText(rs, "SisanNaibuCode");
        d.SisanCode = TrimRightBlanks(db->GetText(rs, "SisanCode"));
        // Checked after trimming and before any cut, so the code is judged whole.
        CheckReadCode(d.SisanCode);
        d.SisanBukatuCode =
            Cp932Cut(TrimRightBlanks(db->GetText(rs, "SisanBukatuCode")), D::kSisanBukatuCode);
        // Code is the asset code followed by its two-character sub-number; AddCDLengthMid relies
        // on that shape.
        d.Code = AssetCode(d.SisanCode, d.SisanBukatuCode);

        // The kind link carries no external code: its code goes into this scratch string with
        // width 0 and is dropped.
        std::string noCode;
        d.HonsitenPtr = Link<CodeMasterData>(m_pHonsiten, db->GetText(rs, "HonsitenNaibuCode"),
                                             &d.HonsitenCode, D::kHonsitenCode);
        d.BumonPtr = Link<CodeMasterData>(m_pBumon, db->GetText(rs, "BumonNaibuCode"), &d.BumonCode,
                                          D::kBumonCode);
        d.SisanSyuruiPtr = Link<SisanSyuruiData>(
            m_pSisanSyurui, db->GetText(rs, "SisanSyuruiNaibuCode"), &noCode, 0);
        d.TiikiPtr = Link<TiikiData>(m_pTiiki, db->GetText(rs, "TiikiNaibuCode"), &d.TiikiCode,
                                     D::kTiikiCode);
        d.TiikiPtrZenkai = Link<TiikiData>(m_pTiiki, db->GetText(rs, "TiikiNaibuCodeZenkai"),
                                           &d.TiikiCodeZenkai, D::kTiikiCode);
        // Read before the region comparison below, which depends on it.
        d.IdouUmu = db->GetByte(rs, "IdouUmu");
        // An asset that did not move declares where it is now.
        if (d.IdouUmu == 0 && d.TiikiPtrZenkai != d.TiikiPtr) {
          // Pointer and external code are both copied, so the record reads as if the previous
          // region were stored equal to the current one.
          d.TiikiPtrZenkai = d.TiikiPtr;
          d.TiikiCodeZenkai = d.TiikiCode;
        }

        d.SisanMeishou = text("SisanMeishou", D::kSisanMeishou);
        d.Kouzou = text("Kouzou", D::kKouzou);
        d.Saimoku = text("Saimoku", D::kSaimoku);
        ReadEraDate(db, rs, "SyutokuNengappi", AssetCodeText(d.SisanCode, d.SisanBukatuCode),
                    &d.SyutokuNengappi);
        d.Suuryou = text("Suuryou", D::kSuuryou);
        d.Tanni = text("Tanni", D::kTanni);
        d.Syutokukakaku = db->GetAmount(rs, "Syutokukakaku");
        d.JigyouSenyouWariaiBunsi = text("JigyouSenyouWariaiBunsi", D::kRatioText);
        d.JigyouSenyouWariaiBunbo = text("JigyouSenyouWariaiBunbo", D::kRatioText);
        d.TaiyouNennsuu = db->GetLong(rs, "TaiyouNennsuu");
        d.GenshouSisanKubun = db->GetByte(rs, "GenshouSisanKubun");
        ReadEraDate(db, rs, "GenshouNengappi", AssetCodeText(d.SisanCode, d.SisanBukatuCode),
                    &d.GenshouNengappi);
        ReadExpenseRatios(db, rs, &d, D::kRatioText);
        CheckStoredFractions(*rs, d);
        d.ShoukyakuSisanSyurui = db->GetByte(rs, "ShoukyakuSisanSyurui");
        d.SinkokushoTekiyou1 = text("SinkokushoTekiyou1", D::kSinkokushoTekiyou);
        d.SinkokushoTekiyou2 = text("SinkokushoTekiyou2", D::kSinkokushoTekiyou);
        d.SinkokushoTekiyou3 = text("SinkokushoTekiyou3", D::kSinkokushoTekiyou);
        d.SinkokushoTekiyou4 = text("SinkokushoTekiyou4", D::kSinkokushoTekiyou);
        d.ZenChouboInputKubun = db->GetByte(rs, "ZenChouboInputKubun");
        d.ZenHyoukaInputKubun = db->GetByte(rs, "ZenHyoukaInputKubun");
        d.ToukiChouboInputKubun = db->GetByte(rs, "ToukiChouboInputKubun");
        d.ToukiHyoukaInputKubun = db->GetByte(rs, "ToukiHyoukaInputKubun");
        d.ZenChouboInputKingaku = db->GetAmount(rs, "ZenChouboInputKingaku");
        d.ZenHyoukaInputKingaku = db->GetAmount(rs, "ZenHyoukaInputKingaku");
        d.ToukiChouboInputKingaku = db->GetAmount(rs, "ToukiChouboInputKingaku");
        d.ToukiHyoukaInputKingaku = db->GetAmount(rs, "ToukiHyoukaInputKingaku");
        d.KazeiHyoujyunBunsi = db->GetLong(rs, "KazeiHyoujyunBunsi");
        d.KazeiHyoujyunBunbo = db->GetLong(rs, "KazeiHyoujyunBunbo");
        d.TokureiTekiyouSyuryouNen = db->GetLong(rs, "TokureiTekiyouSyuryouNen");
        d.Zoukajiyuu = db->GetByte(rs, "Zoukajiyuu");
        d.Genshoujiyuu = db->GetByte(rs, "Genshoujiyuu");
        d.Genshoukubun = db->GetByte(rs, "Genshoukubun");
        d.ShoukyakuSisanCodeInput = db->GetByte(rs, "ShoukyakuSisanCodeInput");
        d.ShoukyakuSisanCode = text("ShoukyakuSisanCode", D::kShoukyakuSisanCode);
        d.ShoukyakuSyutokugakuInput = db->GetByte(rs, "ShoukyakuSyutokugakuInput");
        d.ShoukyakuSyutokugaku = db->GetAmount(rs, "ShoukyakuSyutokugaku");
        d.Memo1 = text("Memo1", D::kMemo);
        d.Memo2 = text("Memo2", D::kMemo);

        // -1 in both columns stores "no special tax-base ratio".
        if (d.KazeiHyoujyunBunsi == -1 && d.KazeiHyoujyunBunbo == -1) {
          d.KazeiHyoujyunBunsi = 0;
          d.KazeiHyoujyunBunbo = 0;
          // Write turns the flag back into -1 in both columns; a stored pair where only one column
          // is -1 is kept as read.
          d.KazeiHyoujyunNashiFlag = 1;
        }
        // Applied before the record is appended, so no record in the table holds a zero reason.
        RaiseZeroReasons(d);
        AppendRecord(std::move(record));
        StepProgress(bar);
      }
    }
    // The asset-code length is that of the first row in the store's order.
    if (GetDataCount() > 0) {
      // Measured before SortGaibuCode, so it is the first row as the store returned it, not the
      // smallest code; AddCDLengthMid later throws for any Code whose length does not match.
      SetCodeLengthRaw(Cp932Length(GetDataFromIndex(0)->SisanCode));
    }
    SortGaibuCode();
    // The map is rebuilt last, after the sort has fixed the record positions.
    RemakeMapTable();
  });
}

void CJVShougakuSisan::Write(CTraxWndProcessingMsg* progress) {
  Traced("Write()", [&] {
    // What the store keeps of the regions and reasons is settled in the records first.
    for (auto& record : Records()) {
      D& d = static_cast<D&>(*record);
      // The move flag is cleared when the two regions are the same or either is missing; this
      // changes the records in memory even if the write then fails.
      if (d.TiikiPtr == d.TiikiPtrZenkai || d.TiikiPtr == nullptr || d.TiikiPtrZenkai == nullptr) {
        d.IdouUmu = 0;
      }
      RaiseZeroReasons(d);
    }
    // Opened before WriteRows deletes anything, so the delete and the added rows take effect
    // together at Commit.
    WriteTransaction transaction(m_pDB->GetSession());
    long key = m_pDB->GetDataKey();
    // WriteRows gets the delete, the select the new rows are added through, the error text and the
    // progress text; the lambda fills the columns of one row from one record.
    WriteRows(StrFormat("DELETE FROM JvShougakuSisan WHERE Q7DataKey=%ld", key),
              StrFormat("SELECT * FROM JvShougakuSisan WHERE Q7DataKey=%ld", key),
              "DELETE ERROR [JvShougakuSisan]", progress, "少額資産情報を保存しています。",
              [](CTraxDBARowset* rs, const CodeRecord* record) {
                const D& d = static_cast<const D&>(*record);
                CJVDB::SetColumnString(rs, "SisanNaibuCode", d.NaibuCode);
                CJVDB::SetColumnString(rs, "SisanCode", d.SisanCode);
                CJVDB::SetColumnString(rs, "SisanBukatuCode", d.SisanBukatuCode);
                // Links are stored by the internal code of the record they point at, so a link
                // changed on screen is stored as changed.
                CJVDB::SetColumnString(rs, "HonsitenNaibuCode", NaibuCodeOf(d.HonsitenPtr));
                CJVDB::SetColumnString(rs, "BumonNaibuCode", NaibuCodeOf(d.BumonPtr));
                CJVDB::SetColumnString(rs, "SisanSyuruiNaibuCode", NaibuCodeOf(d.SisanSyuruiPtr));
                CJVDB::SetColumnString(rs, "TiikiNaibuCode", NaibuCodeOf(d.TiikiPtr));
                CJVDB::SetColumnString(rs, "TiikiNaibuCodeZenkai",
                                       NaibuCodeOf(d.IdouUmu == 1 ? d.TiikiPtrZenkai : d.TiikiPtr));
                CJVDB::SetColumnByte(rs, "IdouUmu", d.IdouUmu);
                CJVDB::SetColumnString(rs, "SisanMeishou", d.SisanMeishou);
                CJVDB::SetColumnString(rs, "Kouzou", d.Kouzou);
                CJVDB::SetColumnString(rs, "Saimoku", d.Saimoku);
                WriteEraDate(rs, "SyutokuNengappi", d.SyutokuNengappi);
                CJVDB::SetColumnString(rs, "Suuryou", d.Suuryou);
                CJVDB::SetColumnString(rs, "Tanni", d.Tanni);
                CJVDB::SetColumnDouble(rs, "Syutokukakaku", d.Syutokukakaku);
                CJVDB::SetColumnString(rs, "JigyouSenyouWariaiBunsi", d.JigyouSenyouWariaiBunsi);
                CJVDB::SetColumnString(rs, "JigyouSenyouWariaiBunbo", d.JigyouSenyouWariaiBunbo);
                CJVDB::SetColumnLong(rs, "TaiyouNennsuu", d.TaiyouNennsuu);
                CJVDB::SetColumnByte(rs, "GenshouSisanKubun", d.GenshouSisanKubun);
                WriteEraDate(rs, "GenshouNengappi", d.GenshouNengappi);
                WriteExpenseRatios(rs, d);
                CJVDB::SetColumnByte(rs, "ShoukyakuSisanSyurui", d.ShoukyakuSisanSyurui);
                CJVDB::SetColumnString(rs, "SinkokushoTekiyou1", d.SinkokushoTekiyou1);
                CJVDB::SetColumnString(rs, "SinkokushoTekiyou2", d.SinkokushoTekiyou2);
                CJVDB::SetColumnString(rs, "SinkokushoTekiyou3", d.SinkokushoTekiyou3);
                CJVDB::SetColumnString(rs, "SinkokushoTekiyou4", d.SinkokushoTekiyou4);
                CJVDB::SetColumnByte(rs, "ZenChouboInputKubun", d.ZenChouboInputKubun);
                CJVDB::SetColumnByte(rs, "ZenHyoukaInputKubun", d.ZenHyoukaInputKubun);
                CJVDB::SetColumnByte(rs, "ToukiChouboInputKubun", d.ToukiChouboInputKubun);
                CJVDB::SetColumnByte(rs, "ToukiHyoukaInputKubun", d.ToukiHyoukaInputKubun);
                CJVDB::SetColumnDouble(rs, "ZenChouboInputKingaku", d.ZenChouboInputKingaku);
                CJVDB::SetColumnDouble(rs, "ZenHyoukaInputKingaku", d.ZenHyoukaInputKingaku);
                CJVDB::SetColumnDouble(rs, "ToukiChouboInputKingaku", d.ToukiChouboInputKingaku);
                CJVDB::SetColumnDouble(rs, "ToukiHyoukaInputKingaku", d.ToukiHyoukaInputKingaku);
                // The flag set by Read is encoded back as -1 in both columns, whatever the pair
                // holds in memory.
                bool noRatio = d.KazeiHyoujyunNashiFlag == 1;
                CJVDB::SetColumnLong(rs, "KazeiHyoujyunBunsi", noRatio ? -1 : d.KazeiHyoujyunBunsi);
                CJVDB::SetColumnLong(rs, "KazeiHyoujyunBunbo", noRatio ? -1 : d.KazeiHyoujyunBunbo);
                CJVDB::SetColumnLong(rs, "TokureiTekiyouSyuryouNen", d.TokureiTekiyouSyuryouNen);
                CJVDB::SetColumnByte(rs, "Zoukajiyuu", d.Zoukajiyuu);
                CJVDB::SetColumnByte(rs, "Genshoujiyuu", d.Genshoujiyuu);
                CJVDB::SetColumnByte(rs, "Genshoukubun", d.Genshoukubun);
                CJVDB::SetColumnByte(rs, "ShoukyakuSisanCodeInput", d.ShoukyakuSisanCodeInput);
                CJVDB::SetColumnString(rs, "ShoukyakuSisanCode", d.ShoukyakuSisanCode);
                CJVDB::SetColumnByte(rs, "ShoukyakuSyutokugakuInput", d.ShoukyakuSyutokugakuInput);
                CJVDB::SetColumnDouble(rs, "ShoukyakuSyutokugaku", d.ShoukyakuSyutokugaku);
                CJVDB::SetColumnString(rs, "Memo1", d.Memo1);
                CJVDB::SetColumnString(rs, "Memo2", d.Memo2);
              });
    // Reached only when WriteRows returns; a throw skips it and leaves the transaction
    // uncommitted.
    transaction.Commit();
  });
}

void CJVShougakuSisan::AddCDLengthLeft(int oldLength, int newLength) {
  Traced("AddCDLengthLeft()", [&] {
    // The pad has newLength - oldLength characters. Example: widening 4 to 6, SisanCode 1234 and
    // Code 123401 become 001234 and 00123401, so Code stays SisanCode followed by the sub-number.
    std::string pad = ZeroPad(newLength - oldLength);
    for (auto& record : Records()) {
      D& d = static_cast<D&>(*record);
      d.SisanCode = pad + d.SisanCode;
      d.Code = pad + d.Code;
    }
    // The length is set and the map rebuilt only after every code has changed, since the codes the
    // map holds are all different now.
    SetCodeLengthRaw(newLength);
    RemakeMapTable();
  });
}

void CJVShougakuSisan::AddCDLengthRight(int oldLength, int newLength) {
  Traced("AddCDLengthRight()", [&] {
    std::string pad = ZeroPad(newLength - oldLength);
    for (auto& record : Records()) {
      D& d = static_cast<D&>(*record);
      // Example: widening 4 to 6, SisanCode 1234 becomes 123400 and Code 123401 becomes 12340001.
      d.SisanCode += pad;
      d.Code = AssetCode(d.SisanCode, d.SisanBukatuCode);  // the zeros go before the sub-number
    }
    SetCodeLengthRaw(newLength);
    RemakeMapTable();
  });
}

void CJVShougakuSisan::AddCDLengthMid(int oldLength, int newLength, int position) {
  Traced("AddCDLengthMid()", [&] {
    // Position 0 is a widening at the left, and the last position, oldLength - 1, is handled as a
    // widening at the right: the pad goes after the whole asset code.
    if (position == 0) {
      AddCDLengthLeft(oldLength, newLength);
      return;
    }
    if (position == oldLength - 1) {
      AddCDLengthRight(oldLength, newLength);
      return;
    }
    std::string pad = ZeroPad(newLength - oldLength);
    const size_t codeLength = oldLength + 2;  // the asset code and the two-digit sub-number
    for (auto& record : Records()) {
      D& d = static_cast<D&>(*record);
      // Each Code must be oldLength plus the two sub-number characters; one that is not stops the
      // change with an exception, after the records before it were already widened and before the
      // length is set.
      if (d.Code.size() != codeLength) {
        Throw(StrFormat("MAKE CODE ERROR [%s][%s]", d.Code.c_str(), d.Code.c_str()));
      }
      // A negative position inserts at the front, one beyond the end at the end. Example: old 4,
      // new 6, position 2: Code 123401 becomes 12003401.
      size_t at = position < 0 ? 0 : std::min<size_t>(position, d.Code.size());
      d.Code.insert(at, pad);
      // SisanCode is rebuilt from the widened Code by dropping its last two characters, the
      // sub-number: 12003401 gives 120034.
      d.SisanCode = d.Code.substr(0, d.Code.size() - 2);
    }
    SetCodeLengthRaw(newLength);
    RemakeMapTable();
  });
}
