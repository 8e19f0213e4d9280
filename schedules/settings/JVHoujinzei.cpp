#include "schedules/settings/JVHoujinzei.h"

#include <iterator>
#include <string>

#include "data/client/JVKanyosaki.h"
#include "data/store/JVDB.h"
#include "data/store/SessionRows.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"

namespace {

// The column suffix of each form and the output case that a stored 0 stands for, in the
// order of kBeppyouKubunOrder. Only the H18 edition has such defaults; the other forms keep
// 0 and then list every asset without option rows.
struct FormColumns {
  const char* suffix;
  int32_t caseForZero;
};
constexpr FormColumns kFormColumns[] = {
    {"1601", 0},    {"1602", 0},    {"1605", 0},    {"1606", 0},    {"1601H18", 1},
    {"1602H18", 1}, {"1605H18", 2}, {"1606H18", 2}, {"1607H18", 2}, {"1601H19", 0},
    {"1602H19", 0}, {"1604H19", 0}, {"1606H19", 0}, {"1607H19", 0}, {"1608H19", 0}};
static_assert(std::size(kFormColumns) == kBeppyouKubunOrder.size());

constexpr const char* kOutputCaseCaptions[] = {"資産種類ごとの合計表", "全資産の明細",
                                               "特別償却の明細", "期中取得資産の明細",
                                               "期中除却資産の明細"};

// A year of one or two digits in kanji numerals: 9 "九", 10 "十", 19 "十九", 20 "二十",
// 31 "三十一". A digit outside 1 to 9 has no numeral, so a year of 0 (no business year)
// gives an empty text, and so does a year that is not of one or two digits.
std::string KanjiYear(int year) {
  static constexpr const char* kDigits[] = {"",   "一", "二", "三", "四",
                                            "五", "六", "七", "八", "九"};
  if (year < 1 || year > 99) return "";
  if (year < 10) return kDigits[year];
  const int tens = year / 10;
  return std::string(tens == 1 ? "" : kDigits[tens]) + "十" + kDigits[year % 10];
}

// The subtotal switch of a block of family A or B; null for family C.
int32_t* OutputSisanSyuruiOf(CJVBepInfo& info) {
  switch (info.GetFamily()) {
    case 'A':
      return &static_cast<BepInfoBlockA*>(info.GetData())->OutputSisanSyurui;
    case 'B':
      return &static_cast<BepInfoBlockB*>(info.GetData())->OutputSisanSyurui;
    default:
      return nullptr;
  }
}

}  // namespace

CJVHoujinzei::CJVHoujinzei() {
  for (size_t i = 0; i < kBeppyouKubunOrder.size(); ++i) {
    m_BepInfo[i] = MakeBepInfo(kBeppyouKubunOrder[i]);
  }
}

CJVHoujinzei::~CJVHoujinzei() = default;

void CJVHoujinzei::Read() {
  Traced("Read()", [&] {
    if (m_pDB == nullptr) Throw("LPTRAXDBA_SESSION NULL POINTER ERROR");
    // A data set without the client's row reads as zeros.
    HoujinzeiJyouken jyouken;
    std::array<int32_t, kBeppyouKubunOrder.size()> cases{};
    std::array<std::string, kBeppyouKubunOrder.size()> captions;
    {
      // A select that cannot be opened or a failing step raises "[JvHoujinzei] READ ERROR".
      TableRows rows(
          *this, m_pDB, "JvHoujinzei",
          StrFormat("SELECT * FROM JvHoujinzei WHERE Q7DataKey=%ld", m_pDB->GetDataKey()));
      m_StoredRow = rows.HasRow();
      if (m_StoredRow) {
        CTraxDBARowset* row = rows.Get();
        jyouken.KeisanSiteibi = m_pDB->GetDate(row, "KeisanSiteibi");
        jyouken.OutputSisanSyurui = m_pDB->GetByte(row, "OutputSisanSyurui");
        for (size_t i = 0; i < cases.size(); ++i) {
          cases[i] = m_pDB->GetByte(row, std::string("OutputCase") + kFormColumns[i].suffix);
        }
        for (size_t i = 0; i < captions.size(); ++i) {
          captions[i] = m_pDB->GetText(row, std::string("NendoString") + kFormColumns[i].suffix);
        }
        jyouken.CalcKessannKubun = m_pDB->GetByte(row, "CalcKessannKubun");
        jyouken.PRShougakuBikouKubun = m_pDB->GetByte(row, "PRShougakuBikouKubun");
      }
    }
    m_Jyouken = jyouken;
    for (size_t i = 0; i < m_BepInfo.size(); ++i) {
      BepInfoBlock* block = m_BepInfo[i]->GetData();
      block->OutputCase = cases[i] != 0 ? cases[i] : kFormColumns[i].caseForZero;
      // The caption is printed as it stands; the form has room for 43 bytes.
      block->NendoString = Cp932Cut(captions[i], kNendoStringBytes);
      block->ReadFlag = 1;
    }
    for (auto& info : m_BepInfo) {
      BepInfoBlock* block = info->GetData();
      if (block->NendoString.empty()) block->NendoString = _GetNendoString();
    }
    CalcJyouken();
  });
}

void* CJVHoujinzei::GetDataPtr(int code) {
  return Traced("GetDataPtr()", [&]() -> void* {
    if (code == BK_16XXALL) Throw("BEPPYOU_KUBUN ERROR[ BK_16XXALL ]");
    if (code == BK_JYOUKEN) return &m_Jyouken;
    CJVBepInfo* info = GetBepInfo(code);
    return info != nullptr ? info->GetData() : nullptr;
  });
}

BepInfoBlock* CJVHoujinzei::GetBlock(int code) {
  return Traced("GetBlock()", [&]() -> BepInfoBlock* {
    void* data = GetDataPtr(code);
    return code == BK_JYOUKEN ? nullptr : static_cast<BepInfoBlock*>(data);
  });
}

BepInfoBlockA* CJVHoujinzei::GetBlockA(int code) {
  return Traced("GetBlockA()", [&]() -> BepInfoBlockA* {
    BepInfoBlock* block = GetBlock(code);
    if (block == nullptr || GetBepInfo(code)->GetFamily() != 'A') return nullptr;
    return static_cast<BepInfoBlockA*>(block);
  });
}

BepInfoBlockB* CJVHoujinzei::GetBlockB(int code) {
  return Traced("GetBlockB()", [&]() -> BepInfoBlockB* {
    BepInfoBlock* block = GetBlock(code);
    if (block == nullptr || GetBepInfo(code)->GetFamily() != 'B') return nullptr;
    return static_cast<BepInfoBlockB*>(block);
  });
}

CJVBepInfo* CJVHoujinzei::GetBepInfo(int code) {
  for (size_t i = 0; i < kBeppyouKubunOrder.size(); ++i) {
    if (kBeppyouKubunOrder[i] == code) return m_BepInfo[i].get();
  }
  return nullptr;
}

int CJVHoujinzei::GetOutputCaseNo(const std::string& caption) {
  for (int i = 0; i < static_cast<int>(std::size(kOutputCaseCaptions)); ++i) {
    if (caption == kOutputCaseCaptions[i]) return i + 1;
  }
  return 0;
}

void CJVHoujinzei::CalcJyouken() {
  Traced("CalcJyouken()", [&] {
    for (auto& info : m_BepInfo) {
      if (int32_t* sisanSyurui = OutputSisanSyuruiOf(*info)) {
        *sisanSyurui = m_Jyouken.OutputSisanSyurui;
      }
    }
    for (auto& info : m_BepInfo) info->SetOutputCaseOptions();
  });
}

void CJVHoujinzei::CalcJyouken(HoujinzeiJyouken jyouken) {
  Traced("CalcJyouken()", [&] {
    m_Jyouken = jyouken;
    CalcJyouken();
  });
}

std::string CJVHoujinzei::_GetNendoString() {
  return Traced("_GetNendoString()", [&] {
    if (m_pKanyosaki == nullptr) Throw("LPKANYOSAKI NULL POINTER ERROR");
    // The caption names the 1 April on or after which the business year ends: that of the
    // era year of its end, or of the year before when it ends in January to March.
    const WarekiYMD& end = m_pKanyosaki->GetData()->JigyonendoTo;
    const int year = end.MM < 4 ? end.YY - 1 : end.YY;
    return StrFormat("平%s・四・一以後終了事業年度分", KanjiYear(year).c_str());
  });
}
