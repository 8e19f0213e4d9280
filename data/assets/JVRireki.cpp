#include "data/assets/JVRireki.h"

#include "data/assets/JVIkkatuMeisai.h"
#include "data/assets/JVShougakuSisan.h"
#include "data/assets/JVSisan.h"
#include "data/assets/SisanData.h"
#include "data/codes/JVSisanSyurui.h"

namespace {

// The units every history starts with; each goes to the head, so the list begins "個".
const char* const kUnits[] = {"口", "株", "a",  "ha", "㎡", "組", "式",
                              "基", "隻", "本", "頭", "台", "点", "個"};

std::string TrimRight(const std::string& text) {
  size_t end = text.find_last_not_of(" \t\r\n\v\f");
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The text without its trailing white space, as a view of it.
std::string_view TrimmedView(const std::string& text) {
  const size_t end = text.find_last_not_of(" \t\r\n\v\f");
  return std::string_view(text).substr(0, end == std::string::npos ? 0 : end + 1);
}

bool HasKindList(int k) { return k == 0 || k == 1 || k == 2 || k == 4; }

const std::string& KindCode(const SisanSyuruiData* kind) {
  static const std::string none;
  return kind ? kind->Code : none;
}

}  // namespace

void CJVRireki::AddRireki(const std::string& text, int k, const std::string& kindCode) {
  const std::string value = TrimRight(text);
  if (value.empty()) return;
  if (!kindCode.empty() && HasKindList(k) && m_pSisanSyurui != nullptr) {
    m_pSisanSyurui->InsertListValue(value, k, kindCode);
  }
  if (m_Sets[k].insert(value)) m_Lists[k].insert(m_Lists[k].begin(), value);
}

void CJVRireki::AddHistory(const std::string& text, int k, const std::string& kindCode) {
  const std::string_view value = TrimmedView(text);
  if (value.empty()) return;
  if (m_Sets[k].insert(value)) m_Lists[k].emplace_back(value);
  // The kind's list takes the value trimmed alike when it does not hold it yet; AddListValue
  // trims and makes that test.
  if (HasKindList(k) && !kindCode.empty() && m_pSisanSyurui != nullptr) {
    m_pSisanSyurui->AddListValue(text, k, kindCode);
  }
}

void CJVRireki::ClearRireki() {
  for (int k = 0; k < kLists; ++k) {
    m_Sets[k].clear();
    m_Lists[k].clear();
  }
}

void CJVRireki::MakeInitData() {
  Traced("MakeInitData()", [&] {
    ClearRireki();
    for (const char* unit : kUnits) AddRireki(unit, 5, "");
    if (m_pSisan != nullptr) {
      // Asset names are mostly distinct: room for one a row instead of growing row by row.
      m_Sets[0].reserve(m_pSisan->GetDataCount());
      m_Lists[0].reserve(m_pSisan->GetDataCount());
      for (int i = 0; i < m_pSisan->GetDataCount(); ++i) {
        const SisanData& d = m_pSisan->GetDataFromIndex(i)->Data;
        const std::string& kind = KindCode(d.SisanSyuruiPtr);
        AddHistory(d.SisanMeishou, 0, kind);
        AddHistory(d.Kouzou, 1, kind);
        AddHistory(d.Saimoku, 2, kind);
        AddHistory(d.Tanni, 5, kind);
      }
    }
    if (m_pIkkatuMeisai != nullptr) {
      for (int i = 0; i < m_pIkkatuMeisai->GetDataCount(); ++i) {
        const IkkatuMeisaiData* d = m_pIkkatuMeisai->GetDataFromIndex(i);
        AddHistory(d->SisanMeishou, 3, "");
        AddHistory(d->Tanni, 5, "");
      }
    }
    if (m_pShougakuSisan != nullptr) {
      for (int i = 0; i < m_pShougakuSisan->GetDataCount(); ++i) {
        const ShougakuSisanData* d = m_pShougakuSisan->GetDataFromIndex(i);
        const std::string& kind = KindCode(d->SisanSyuruiPtr);
        AddHistory(d->SisanMeishou, 4, kind);
        AddHistory(d->Kouzou, 1, kind);
        AddHistory(d->Saimoku, 2, kind);
        AddHistory(d->Tanni, 5, kind);
      }
    }
  });
}
