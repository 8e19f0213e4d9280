/*
 * Keeps the table of lump-sum depreciable assets on the shared code-table base. It reads the
 * client's rows, writes them back inside a transaction and works out each asset's business-use
 * share. For each row, Read links the office and department, cuts texts to their CP932 widths and
 * checks the stored fractions. It then derives the percentage and the cost after business use,
 * both of which depend on whether the client is a corporation or an individual. The base widens
 * codes, and SisanCode is then brought back in line with Code. KasanJyouken completes an
 * acquisition date and tells the yearly totals whether the asset counts.
 */
#include "data/assets/JVIkkatuMeisai.h"

#include <algorithm>
#include <cstdlib>

#include "data/assets/AssetCodes.h"
#include "data/assets/RowColumns.h"
#include "data/assets/StoredFraction.h"
#include "data/base/NumberMulDiv.h"
#include "data/base/RatioText.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/CodeLinks.h"
#include "data/codes/CodeMasterData.h"
#include "data/codes/JVBumon.h"
#include "data/codes/JVHonsiten.h"
#include "data/codes/SortRecords.h"
#include "data/era/JVYMDCalc.h"
#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "data/store/WriteTransaction.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"

namespace {

constexpr int kCorporation = 1;
constexpr int kIndividual = 2;

// A ratio is given only when both of its texts hold something.
bool RatioGiven(const IkkatuMeisaiData& data) {
  // A text of blanks alone counts as empty, so "  " over "3" is no ratio.
  return !TrimRightBlanks(data.JigyouSenyouWariaiBunsi).empty() &&
         !TrimRightBlanks(data.JigyouSenyouWariaiBunbo).empty();
}

// An office or department link; a code the table lacks raises "LOOKUP ERROR".
CodeMasterData* Link(const CComObject& reader, CJVCodeData* table, const std::string& naibuCode,
                     std::string* code, int codeWidth) {
  return LinkTo<CodeMasterData>(RequireLinked(reader, table, naibuCode), code, codeWidth);
}

}  // namespace

CJVIkkatuMeisai::CJVIkkatuMeisai() : CJVCodeTable("JvIkkatuMeisai", 32, 4, 8) {}

CJVIkkatuMeisai::~CJVIkkatuMeisai() { CJVIkkatuMeisai::ClearData(); }

const KanyosakiData& CJVIkkatuMeisai::Client() const {
  if (m_pKanyosaki == nullptr) Throw("KANYOSAKI NOT SET");
  return *m_pKanyosaki->GetData();
}

void CJVIkkatuMeisai::ClearData() {
  Traced("ClearData()", [&] { CJVCodeData::ClearData(); });
}

void CJVIkkatuMeisai::SortGaibuCode() {
  Traced("SortGaibuCode()", [&] {
    // The sort is stable, so records with equal sort keys keep their relative order.
    StableSortRecords(Records(), [](const CodeRecord& r) { return CodeSortKey(r.Code); });
  });
}

int CJVIkkatuMeisai::Insert(const std::string& code, const std::string&) {
  return Traced("Insert()", [&] {
    // A code already present is refused with 0. The name argument is not used.
    if (IsExist(code)) return 0;
    auto record = std::make_unique<IkkatuMeisaiData>();
    InitStruct(record.get());
    record->NaibuCode = AddNaibuCD();
    record->Code = code;
    AppendRecord(std::move(record));
    // The map is rebuilt after appending so that lookups by code find the new record.
    RemakeMapTable();
    return 1;
  });
}

int CJVIkkatuMeisai::Update(const std::string& oldCode, const std::string& newCode,
                            const std::string& name) {
  // The base traces "Update()" itself.
  std::string keptName = IsExist(oldCode) ? GetDataPtr(oldCode)->Name : name;
  // A record already present keeps its own name whatever is passed. Only a code that is not found
  // hands the given name to the base.
  return CJVCodeData::Update(oldCode, newCode, keptName);
}

void CJVIkkatuMeisai::Read(CTraxWndProcessingMsg* progress) {
  Traced("Read()", [&] {
    CProgressCtrl* bar = BeginProgress(progress, "一括資産情報を読込んでいます。");
    std::string lastCode;
    bool readAny = false;
    {
      TableRows rows(
          *this, m_pDB, GetTableName(),
          StrFormat("SELECT * FROM JvIkkatuMeisai WHERE Q7DataKey=%ld", m_pDB->GetDataKey()));
      CTraxDBARowset* rs = rows.Get();
      auto text = [&](const char* column, int width) {
        return Cp932Cut(m_pDB->GetText(rs, column), width);
      };
      for (; rows.HasRow(); rows.Next()) {
        auto record = std::make_unique<IkkatuMeisaiData>();
        InitStruct(record.get());
        IkkatuMeisaiData& d = *record;
        d.Code = TrimRightBlanks(m_pDB->GetText(rs, "SisanCode"));
        // The code is trimmed before the check, so trailing blanks in the column never reach Code.
        CheckReadCode(d.Code);
        d.SisanCode = d.Code;
        d.NaibuCode = m_pDB->GetText(rs, "SisanNaibuCode");
        d.ShoukyakuHousiki = m_pDB->GetByte(rs, "ShoukyakuHousiki");
        // Link raises for a naibu code the office or department table lacks, so one bad row ends
        // the whole Read.
        d.HonsitenPtr = Link(*this, m_pHonsiten, m_pDB->GetText(rs, "HonsitenNaibuCode"),
                             &d.HonsitenCode, IkkatuMeisaiData::kHonsitenCode);
        d.BumonPtr = Link(*this, m_pBumon, m_pDB->GetText(rs, "BumonNaibuCode"), &d.BumonCode,
                          IkkatuMeisaiData::kBumonCode);
        d.SisanMeishou = text("SisanMeishou", IkkatuMeisaiData::kSisanMeishou);
        ReadEraDate(m_pDB, rs, "SyutokuNengappi", d.Code, &d.SyutokuNengappi);
        d.Suuryou = text("Suuryou", IkkatuMeisaiData::kSuuryou);
        d.Tanni = text("Tanni", IkkatuMeisaiData::kTanni);
        d.Syutokukakaku = m_pDB->GetAmount(rs, "Syutokukakaku");
        d.JigyouSenyouWariaiBunsi = text("JigyouSenyouWariaiBunsi", IkkatuMeisaiData::kRatioText);
        d.JigyouSenyouWariaiBunbo = text("JigyouSenyouWariaiBunbo", IkkatuMeisaiData::kRatioText);
        d.Memo1 = text("Memo1", IkkatuMeisaiData::kMemo);
        d.Memo2 = text("Memo2", IkkatuMeisaiData::kMemo);
        ReadExpenseRatios(m_pDB, rs, &d, IkkatuMeisaiData::kRatioText);
        CheckStoredFractions(*rs, d);
        // These steps run after every column is read because they use the ratio texts. Both need
        // the client, so SetKanyosaki must come before Read.
        CalcJigyouSenyouWariai(&d);
        CalcSyutokukakaku(&d);
        lastCode = d.Code;
        readAny = true;
        AppendRecord(std::move(record));
        StepProgress(bar);
      }
    }
    // The code length is taken in CP932 bytes from the last row read. With no rows it is left as
    // it was.
    if (readAny) SetCodeLength(Cp932Length(lastCode));
    RemakeMapTable();
  });
}

void CJVIkkatuMeisai::Write(CTraxWndProcessingMsg* progress) {
  Traced("Write()", [&] {
    // Commit is reached only when the delete and every row write have gone through.
    WriteTransaction transaction(m_pDB->GetSession());
    long key = m_pDB->GetDataKey();
    WriteRows(StrFormat("DELETE FROM JvIkkatuMeisai WHERE Q7DataKey=%ld", key),
              StrFormat("SELECT * FROM JvIkkatuMeisai WHERE Q7DataKey=%ld", key),
              "DELETE ERROR [JvIkkatuMeisai]", progress, "一括明細情報を保存しています。",
              [](CTraxDBARowset* rs, const CodeRecord* record) {
                // Only stored columns are written. The derived percentage and the cost after
                // business use are worked out again on the next Read.
                const auto& d = static_cast<const IkkatuMeisaiData&>(*record);
                CJVDB::SetColumnString(rs, "SisanCode", d.Code);
                CJVDB::SetColumnByte(rs, "ShoukyakuHousiki", d.ShoukyakuHousiki);
                CJVDB::SetColumnString(rs, "SisanNaibuCode", d.NaibuCode);
                CJVDB::SetColumnString(rs, "HonsitenNaibuCode", NaibuCodeOf(d.HonsitenPtr));
                CJVDB::SetColumnString(rs, "BumonNaibuCode", NaibuCodeOf(d.BumonPtr));
                CJVDB::SetColumnString(rs, "SisanMeishou", d.SisanMeishou);
                WriteEraDate(rs, "SyutokuNengappi", d.SyutokuNengappi);
                CJVDB::SetColumnString(rs, "Suuryou", d.Suuryou);
                CJVDB::SetColumnString(rs, "Tanni", d.Tanni);
                CJVDB::SetColumnDouble(rs, "Syutokukakaku", d.Syutokukakaku);
                CJVDB::SetColumnString(rs, "JigyouSenyouWariaiBunsi", d.JigyouSenyouWariaiBunsi);
                CJVDB::SetColumnString(rs, "JigyouSenyouWariaiBunbo", d.JigyouSenyouWariaiBunbo);
                CJVDB::SetColumnString(rs, "Memo1", d.Memo1);
                CJVDB::SetColumnString(rs, "Memo2", d.Memo2);
                WriteExpenseRatios(rs, d);
              });
    transaction.Commit();
  });
}

void CJVIkkatuMeisai::CopyData(CTraxWndProcessingMsg* progress) {
  // Copying writes the current records under the data source's key, exactly as Write does.
  Traced("CopyData()", [&] { Write(progress); });
}

// SisanCode follows Code through every widening, also when one stops part-way.
void CJVIkkatuMeisai::SyncSisanCodes() {
  for (auto& record : Records()) static_cast<IkkatuMeisaiData&>(*record).SisanCode = record->Code;
}

void CJVIkkatuMeisai::AddCDLengthLeft(int oldLength, int newLength) {
  // SisanCode is synced even when the base throws, and the exception then goes on, so the two
  // codes agree after any widening.
  try {
    CJVCodeData::AddCDLengthLeft(oldLength, newLength);
  } catch (...) {
    SyncSisanCodes();
    throw;
  }
  SyncSisanCodes();
}

void CJVIkkatuMeisai::AddCDLengthRight(int oldLength, int newLength) {
  try {
    CJVCodeData::AddCDLengthRight(oldLength, newLength);
  } catch (...) {
    SyncSisanCodes();
    throw;
  }
  SyncSisanCodes();
}

void CJVIkkatuMeisai::AddCDLengthMid(int oldLength, int newLength, int position) {
  try {
    CJVCodeData::AddCDLengthMid(oldLength, newLength, position);
  } catch (...) {
    SyncSisanCodes();
    throw;
  }
  SyncSisanCodes();
}

int CJVIkkatuMeisai::KasanJyouken(IkkatuMeisaiData* data) const {
  return Traced("KasanJyouken()", [&] {
    if (m_pYMDCalc == nullptr) Throw("YMDCALC NOT SET");
    const KanyosakiData& client = Client();
    // The date is completed first, so both this test and the caller see the completed YMD.
    m_pYMDCalc->CheckYMDIkkatuSyutoku(&data->SyutokuNengappi);
    int acquired = data->SyutokuNengappi.YMD;
    // For example, with a business year ending 20250331 and establishment on 20100401, 20250401
    // gives 0 and 20200101 gives 1.
    if (acquired > client.JigyonendoTo.YMD) return 0;
    return acquired >= client.SeturituYMD.YMD ? 1 : 0;
  });
}

void CJVIkkatuMeisai::CalcJigyouSenyouWariai(IkkatuMeisaiData* data) const {
  Traced("CalcJigyouSenyouWariai()", [&] {
    // A corporation has no business-use share, so all four fields are cleared.
    if (Client().HojinKojinKubun == kCorporation) {
      data->JigyouSenyouWariaiBunsi.clear();
      data->JigyouSenyouWariaiBunbo.clear();
      data->JigyouSenyouWariai = 0.0;
      data->JigyouSenyouWariaiMoji.clear();
      return;
    }
    // The ratio is checked before dividing, so a zero or negative denominator never reaches the
    // division.
    CVellNumber numerator(data->JigyouSenyouWariaiBunsi);
    CVellNumber denominator(data->JigyouSenyouWariaiBunbo);
    // No ratio, or none that can be divided, shows no percentage.
    if (!RatioGiven(*data) || denominator <= CVellNumber(0)) {
      data->JigyouSenyouWariai = 0.0;
      data->JigyouSenyouWariaiMoji.clear();
      return;
    }
    CVellNumber percent = numerator / denominator * CVellNumber(100);
    // A percentage outside 0–100, such as 3 over 2, leaves the previous number and text as they
    // were.
    if (percent < CVellNumber(0) || percent > CVellNumber(100)) return;
    data->JigyouSenyouWariaiMoji =
        TruncatedRatioText(percent, IkkatuMeisaiData::kJigyouSenyouWariaiMoji);
    // The number is read back from the cut text, so the number and the shown text agree.
    data->JigyouSenyouWariai = std::atof(data->JigyouSenyouWariaiMoji.c_str());
  });
}

void CJVIkkatuMeisai::CalcSyutokukakaku(IkkatuMeisaiData* data) const {
  Traced("CalcSyutokukakaku()", [&] {
    const KanyosakiData& client = Client();
    // Anything but an individual, corporations included, takes the full cost.
    if (client.HojinKojinKubun != kIndividual) {
      data->SyutokukakakuKeisan = data->Syutokukakaku;
      return;
    }
    int flag = m_Rounding.ChangeBcdMode(client.HasuuSyoukyaku);
    // Without a ratio, or with one that is no share of the cost (a denominator of 0 or below,
    // a negative numerator, a share above one), the asset is taken at its full cost.
    const CVellNumber numerator(data->JigyouSenyouWariaiBunsi);
    const CVellNumber denominator(data->JigyouSenyouWariaiBunbo);
    if (!RatioGiven(*data) || denominator <= CVellNumber(0) || numerator < CVellNumber(0) ||
        numerator > denominator) {
      data->SyutokukakakuKeisan = data->Syutokukakaku;
      return;
    }
    // The cost is multiplied by the numerator before dividing by the denominator, then turned into
    // text with the client's rounding flag and read back. For example, 300,000 at 2 over 3 gives
    // 200,000.
    CVellNumber share = NumberMulDiv(data->Syutokukakaku, data->JigyouSenyouWariaiBunsi,
                                     data->JigyouSenyouWariaiBunbo);
    data->SyutokukakakuKeisan = std::atof(share.GetString(flag, -1, -1, 0, 0).c_str());
  });
}
