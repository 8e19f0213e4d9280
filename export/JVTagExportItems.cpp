#include <cstdio>
#include <stdexcept>

#include "data/JVData.h"
#include "data/assets/IkkatuGoukeiData.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"
#include "export/JVTagExportData.h"
#include "platform/text/Format.h"
#include "schedules/pages/LineData.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

enum class Selector { kA, kB, kTwoList, kLump };
enum class Overrides { kA, kB, kC, kD, kE, kF, kG };

constexpr const char* kZokuseiA[] = {"1", "2", "3", "4", "5", "1"};
constexpr const char* kZokuseiB[] = {"1", "2", "3", "4", "1"};
constexpr const char* kZokuseiTwoList[] = {"1", "1", "2", "1"};

std::string EraName(int gengou) {
  static constexpr const char* kNames[] = {"明治", "大正", "昭和", "平成"};
  return gengou >= 1 && gengou <= 4 ? kNames[gengou - 1] : "";
}

std::string Number(int value) { return StrFormat("%d", value); }

std::string Without(std::string text, std::string_view characters) {
  std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
  return text;
}

}  // namespace

struct CJVTagExportData::TableInfo {
  int form;                // place in the page-data set
  int block;               // settings block of the output case, 0 for none
  Selector selector;       // family of the attribute selector
  Overrides overrides;     // family of the tag rules
  int firstTable;          // the form's first table (two-list forms)
  const char* element;     // the detail element
  const char* zokusei[2];  // the form's ZOKUSEI tags, null for none
  const char* getterName;  // trace names
  const char* selectorName;
  const char* zokuseiName;
};

const CJVTagExportData::TableInfo* CJVTagExportData::Info(int table) {
  using S = Selector;
  using O = Overrides;
  static const TableInfo kTables[CJVTagExportTable::kTableCount] = {
      {0,
       160100,
       S::kA,
       O::kA,
       0,
       "TEIGAKU_MEISAI",
       {"TEIGAKU_MEISAI_ZOKUSEI", nullptr},
       "_Bep1601ItemData()",
       "_Get1601JVZokusei()",
       "_Get1601HJZokusei()"},
      {1,
       160200,
       S::kB,
       O::kA,
       1,
       "TEIRITU_MEISAI",
       {"TEIRITU_MEISAI_ZOKUSEI", nullptr},
       "_Bep1602ItemData()",
       "_Get1602JVZokusei()",
       "_Get1602HJZokusei()"},
      {2,
       160500,
       S::kTwoList,
       O::kE,
       2,
       "KINTOUSHOUKYAKU_MEISAI",
       {"KINTOUSHOUKYAKU_MEISAI_ZOKUSEI", "ICHIJISHOUKYAKU_MEISAI_ZOKUSEI"},
       "_Bep1605ItemData()",
       "_Get1605JVZokusei()",
       "_Get1605HJZokusei()"},
      {2,
       160500,
       S::kTwoList,
       O::kE,
       2,
       "ICHIJISHOUKYAKU_MEISAI",
       {"KINTOUSHOUKYAKU_MEISAI_ZOKUSEI", "ICHIJISHOUKYAKU_MEISAI_ZOKUSEI"},
       "_Bep1605ItemData()",
       "_Get1605JVZokusei()",
       "_Get1605HJZokusei()"},
      {3,
       0,
       S::kLump,
       O::kF,
       4,
       "IKKATU_MEISAI",
       {nullptr, nullptr},
       "_Bep1606ItemData()",
       "_Get1606JVZokusei()",
       nullptr},
      {3,
       0,
       S::kLump,
       O::kF,
       4,
       "IKKATU_TOUKI",
       {nullptr, nullptr},
       "_Bep1606ItemData()",
       "_Get1606JVZokusei()",
       nullptr},
      {4,
       160108,
       S::kA,
       O::kA,
       6,
       "TEIGAKU_MEISAI",
       {"TEIGAKU_MEISAI_ZOKUSEI", nullptr},
       "_Bep1601ItemDataH18()",
       "_Get1601JVZokuseiH18()",
       "_Get1601HJZokuseiH18()"},
      {5,
       160208,
       S::kB,
       O::kA,
       7,
       "TEIRITU_MEISAI",
       {"TEIRITU_MEISAI_ZOKUSEI", nullptr},
       "_Bep1602ItemDataH18()",
       "_Get1602JVZokuseiH18()",
       "_Get1602HJZokuseiH18()"},
      {6,
       160508,
       S::kTwoList,
       O::kE,
       8,
       "KINTOUSHOUKYAKU_MEISAI",
       {"KINTOUSHOUKYAKU_MEISAI_ZOKUSEI", "ICHIJISHOUKYAKU_MEISAI_ZOKUSEI"},
       "_Bep1605ItemDataH18()",
       "_Get1605JVZokuseiH18()",
       "_Get1605HJZokuseiH18()"},
      {6,
       160508,
       S::kTwoList,
       O::kE,
       8,
       "ICHIJISHOUKYAKU_MEISAI",
       {"KINTOUSHOUKYAKU_MEISAI_ZOKUSEI", "ICHIJISHOUKYAKU_MEISAI_ZOKUSEI"},
       "_Bep1605ItemDataH18()",
       "_Get1605JVZokuseiH18()",
       "_Get1605HJZokuseiH18()"},
      {7,
       0,
       S::kLump,
       O::kG,
       10,
       "SHOUGAKU_MEISAI",
       {nullptr, nullptr},
       "_Bep1606ItemDataH18()",
       "_Get1606JVZokuseiH18()",
       nullptr},
      {8,
       0,
       S::kLump,
       O::kF,
       11,
       "IKKATU_MEISAI",
       {nullptr, nullptr},
       "_Bep1607ItemDataH18()",
       "_Get1607JVZokuseiH18()",
       nullptr},
      {8,
       0,
       S::kLump,
       O::kF,
       11,
       "IKKATU_TOUKI",
       {nullptr, nullptr},
       "_Bep1607ItemDataH18()",
       "_Get1607JVZokuseiH18()",
       nullptr},
      {9,
       160109,
       S::kA,
       O::kB,
       13,
       "TEIGAKU_MEISAI_19",
       {"TEIGAKU_MEISAI_19_ZOKUSEI", nullptr},
       "_Bep1601ItemDataH19()",
       "_Get1601JVZokuseiH19()",
       "_Get1601HJZokuseiH19()"},
      {10,
       160209,
       S::kA,
       O::kC,
       14,
       "TEIRITU_MEISAI_19",
       {"TEIRITU_MEISAI_19_ZOKUSEI", nullptr},
       "_Bep1602ItemDataH19()",
       "_Get1602JVZokuseiH19()",
       "_Get1602HJZokuseiH19()"},
      {11,
       160409,
       S::kA,
       O::kD,
       15,
       "LEASE_MEISAI",
       {"LEASE_MEISAI_ZOKUSEI", nullptr},
       "_Bep1604ItemDataH19()",
       "_Get1604JVZokuseiH19()",
       "_Get1604HJZokuseiH19()"},
      {12,
       160609,
       S::kTwoList,
       O::kE,
       16,
       "KINTOUSHOUKYAKU_MEISAI",
       {"KINTOUSHOUKYAKU_MEISAI_ZOKUSEI", "ICHIJISHOUKYAKU_MEISAI_ZOKUSEI"},
       "_Bep1606ItemDataH19()",
       "_Get1606JVZokuseiH19()",
       "_Get1606HJZokuseiH19()"},
      {12,
       160609,
       S::kTwoList,
       O::kE,
       16,
       "ICHIJISHOUKYAKU_MEISAI",
       {"KINTOUSHOUKYAKU_MEISAI_ZOKUSEI", "ICHIJISHOUKYAKU_MEISAI_ZOKUSEI"},
       "_Bep1606ItemDataH19()",
       "_Get1606JVZokuseiH19()",
       "_Get1606HJZokuseiH19()"},
      {13,
       0,
       S::kLump,
       O::kG,
       18,
       "SHOUGAKU_MEISAI",
       {nullptr, nullptr},
       "_Bep1607ItemDataH19()",
       "_Get1607JVZokuseiH19()",
       nullptr},
      {14,
       0,
       S::kLump,
       O::kF,
       19,
       "IKKATU_MEISAI",
       {nullptr, nullptr},
       "_Bep1608ItemDataH19()",
       "_Get1608JVZokuseiH19()",
       nullptr},
      {14,
       0,
       S::kLump,
       O::kF,
       19,
       "IKKATU_TOUKI",
       {nullptr, nullptr},
       "_Bep1608ItemDataH19()",
       "_Get1608JVZokuseiH19()",
       nullptr},
  };
  return table >= 0 && table < CJVTagExportTable::kTableCount ? &kTables[table] : nullptr;
}

std::string CJVTagExportData::GetItemData(int table, const std::string& tag, int line) const {
  return Traced("GetItemData()", [&]() -> std::string {
    const TableInfo* info = Info(table);
    return info != nullptr ? ItemData(*info, table, tag, line) : std::string();
  });
}

const LineData& CJVTagExportData::LineAt(const TableInfo& info, int line) const {
  const CJVOutPut::LineArray* lines = Lines(info.form);
  if (lines == nullptr || line < 0 || static_cast<std::size_t>(line) >= lines->size()) {
    throw std::invalid_argument("no page-data line " + std::to_string(line));
  }
  return *(*lines)[static_cast<std::size_t>(line)];
}

int CJVTagExportData::OutputCase(const TableInfo& info) const {
  const BepInfoBlock* block = m_pData->GetHoujinzei()->GetBlock(info.block);
  return block != nullptr ? block->OutputCase : 0;
}

int CJVTagExportData::SelectAttribute(const TableInfo& info, int table, int k) const {
  return Traced(info.selectorName, [&]() -> int {
    const LineData& line = LineAt(info, k);
    const bool last = static_cast<std::size_t>(k) + 1 == Lines(info.form)->size();
    switch (info.selector) {
      case Selector::kLump:
        return line.LineKubun == LineData::kSpace ? 1 : 0;
      case Selector::kA:
      case Selector::kB: {
        const bool a = info.selector == Selector::kA;
        const int kind = line.LineKubun;
        if (kind == LineData::kSpace) return a ? 5 : 4;
        if (last && kind == LineData::kGoukei) return 3;
        const bool methodTotal = a && line.GoukeiFlag == 1;
        if (OutputCase(info) == 1) {
          if (kind == LineData::kGoukei) return methodTotal ? 4 : 1;
        } else {
          if (kind == LineData::kMeisai) return 0;
          if (kind == LineData::kGoukei) return methodTotal ? 4 : 2;
        }
        Throw("DATA ERROR ");
      }
      case Selector::kTwoList: {
        const bool first = table == info.firstTable;
        const int kind = first ? line.LineKubun : line.Line2Kubun;
        const bool filler = line.Line2SpaceFlag == 1 && first;
        if (kind == LineData::kSpace) return 3;
        if (last && kind == LineData::kGoukei) return filler ? 3 : 2;
        if (OutputCase(info) == 1) {
          if (kind == LineData::kGoukei) return 1;
          Throw("DATA ERROR ");
        }
        if (kind == LineData::kMeisai) return 0;
        if (kind == LineData::kGoukei) return filler ? 3 : 2;
        return 3;
      }
    }
    return 0;
  });
}

std::string CJVTagExportData::Zokusei(const TableInfo& info, int table, int line) const {
  return Traced(info.zokuseiName, [&]() -> std::string {
    const int index = SelectAttribute(info, table, line);
    auto text = [index](const auto& texts) -> std::string {
      return index >= 0 && static_cast<std::size_t>(index) < std::size(texts) ? texts[index] : "";
    };
    switch (info.selector) {
      case Selector::kA:
        return text(kZokuseiA);
      case Selector::kB:
        return text(kZokuseiB);
      default:
        return text(kZokuseiTwoList);
    }
  });
}

std::string CJVTagExportData::ItemData(const TableInfo& info, int table, const std::string& tag,
                                       int k) const {
  return Traced(info.getterName, [&]() -> std::string {
    const LineData& line = LineAt(info, k);
    for (const char* zokusei : info.zokusei) {
      if (zokusei != nullptr && tag == zokusei) return Zokusei(info, table, k);
    }
    if (std::optional<std::string> before = Before(info, tag, line)) return *before;
    const TagTableRow* row = m_pTable->Lookup(table, tag);
    if (row == nullptr) return "";
    const std::string& code = row->ItemCode[SelectAttribute(info, table, k)];
    if (code.empty()) return "";
    const std::optional<PRItem> item = line.FindItem(std::stoi(code));
    if (!item) return "";
    std::string value = PutData(line, *item);
    After(info, tag, line, value);
    return value;
  });
}

// The rules that answer before the table is looked at; none when none applies.
std::optional<std::string> CJVTagExportData::Before(const TableInfo& info, const std::string& tag,
                                                    const LineData& line) const {
  const bool detail = line.LineKubun == LineData::kMeisai;
  switch (info.overrides) {
    case Overrides::kC:
      if (tag == "TEIRITU_MEISAI_19_0450") {
        if (line.pSisanData == nullptr) return "";
        return line.pSisanData->KeikasotiKubun == 1 && line.pSisanData->Keikasoti == 1 ? "1" : "0";
      }
      break;
    case Overrides::kE: {
      const WarekiYMD* date =
          detail && line.pSisanData ? &line.pSisanData->SyutokuNengappi : nullptr;
      if (tag == "KINTOUSHOUKYAKU_MEISAI_0210") {
        return date && date->YY != 0 ? EraName(date->Gengou) : "";
      }
      if (tag == "KINTOUSHOUKYAKU_MEISAI_0220")
        return date && date->YY != 0 ? Number(date->YY) : "";
      if (tag == "KINTOUSHOUKYAKU_MEISAI_0230")
        return date && date->MM != 0 ? Number(date->MM) : "";
      break;
    }
    case Overrides::kF: {
      static constexpr const char* kTags[] = {"IKKATU_MEISAI_0110", "IKKATU_MEISAI_0120",
                                              "IKKATU_MEISAI_0130", "IKKATU_MEISAI_0140",
                                              "IKKATU_MEISAI_0150", "IKKATU_MEISAI_0160"};
      for (int i = 0; i < 6; ++i) {
        if (tag != kTags[i]) continue;
        if (!detail || line.pIkkatuGoukei == nullptr) return "";
        const WarekiYMD& date = i < 3 ? line.pIkkatuGoukei->NendoFrom : line.pIkkatuGoukei->NendoTo;
        const int part = i % 3 == 0 ? date.YY : i % 3 == 1 ? date.MM : date.DD;
        return part != 0 ? Number(part) : "";
      }
      break;
    }
    case Overrides::kG: {
      const WarekiYMD* date =
          detail && line.pShougakuSisan ? &line.pShougakuSisan->SyutokuNengappi : nullptr;
      if (tag == "SHOUGAKU_MEISAI_0410") return date ? EraName(date->Gengou) : "";
      if (tag == "SHOUGAKU_MEISAI_0420") return date ? Number(date->YY) : "";
      if (tag == "SHOUGAKU_MEISAI_0430") return date ? Number(date->MM) : "";
      break;
    }
    default:
      break;
  }
  return std::nullopt;
}

// The rules that replace the value; false when none applies.
bool CJVTagExportData::After(const TableInfo& info, const std::string& tag, const LineData& line,
                             std::string& value) const {
  const std::string element = info.element;
  if (tag.size() != element.size() + 5 || tag.compare(0, element.size(), element) != 0 ||
      tag[element.size()] != '_') {
    return false;
  }
  const std::string suffix = tag.substr(element.size() + 1);
  auto set = [&value](std::string text) {
    value = std::move(text);
    return true;
  };
  if (info.overrides == Overrides::kA) {
    if (suffix == "0410") return set(_GetSyutokuYMDPart(line, 0));
    if (suffix == "0420") return set(_GetSyutokuYMDPart(line, 1));
    if (suffix == "0430") return set(_GetSyutokuYMDPart(line, 2));
    if (suffix == "0440") return set(_GetTextPart(value, 1));
    if (suffix == "0450") return set(_GetTextPart(value, 0));
    return false;
  }
  if (info.overrides != Overrides::kB && info.overrides != Overrides::kC &&
      info.overrides != Overrides::kD) {
    return false;
  }
  static constexpr const char* kDateParts[] = {"0410", "0420", "0430", "0440"};
  for (int part = 0; part < 4; ++part) {
    if (suffix == kDateParts[part]) return set(_GetSyutokuYMDPart(line, part));
  }
  static constexpr const char* kSecondDate[] = {"0510", "0520", "0530"};
  for (int part = 0; part < 3; ++part) {
    if (suffix == kSecondDate[part]) return set(_GetSyutokuYMDPart(line, part));
  }
  if (info.overrides == Overrides::kD) return false;
  if (info.overrides == Overrides::kC) {
    if (suffix == "2510") return set(Without(value, "()"));
    if (suffix == "2610") return set(Without(value, "(),"));
  }
  if (suffix == "0540") {
    return set(line.pSisanData != nullptr ? Number(line.pSisanData->ShoukyakuTukisuu) : "");
  }
  if (suffix == "0550") return set(Number(GetShougakuValue()));
  return false;
}

std::string CJVTagExportData::PutData(const LineData& line, const PRItem& item) const {
  return Traced("PutData()", [&]() -> std::string {
    switch (item.DataType) {
      case PRItem::kText:
        return static_cast<const char*>(item.pValue);
      case PRItem::kDouble:
        return StrFormat("%.0f", *static_cast<const double*>(item.pValue));
      case PRItem::kInt:
        return StrFormat("%d", *static_cast<const int32_t*>(item.pValue));
      case PRItem::kTextMap: {
        const std::string* text = line.FindText(item.ItemCode);
        return text != nullptr ? *text : "";
      }
      default:
        return "";
    }
  });
}

std::string CJVTagExportData::_GetSyutokuYMDPart(const LineData& line, int part) {
  if (line.LineKubun != LineData::kMeisai || line.pSisanData == nullptr) return "";
  const WarekiYMD& date = line.pSisanData->SyutokuNengappi;
  switch (part) {
    case 0:
      return date.YY != 0 ? EraName(date.Gengou) : "";
    case 1:
      return date.YY != 0 ? Number(date.YY) : "";
    case 2:
      return date.MM != 0 ? Number(date.MM) : "";
    case 3:
      return date.DD != 0 ? Number(date.DD) : "";
    default:
      return "";
  }
}

std::string CJVTagExportData::_GetTextPart(const std::string& text, int which) {
  if (text.size() != 7) return "";
  std::string part = text.substr(which == 1 ? 1 : 4, 2);
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!part.empty() && blank(part.back())) part.pop_back();
  while (!part.empty() && blank(part.front())) part.erase(part.begin());
  return part;
}

int CJVTagExportData::GetShougakuValue() const {
  return Traced("GetShougakuValue()", [&]() -> int {
    const KanyosakiData& client = *m_pData->GetKanyosaki()->GetData();
    if (m_pData->GetHoujinzei()->GetJyouken()->CalcKessannKubun == 1 ||
        client.CyukanCalcKubun != 1) {
      return m_pData->GetYMDCalc()->GetNendo().ToukiTukisuu;
    }
    const WarekiYMD to = client.CyuukannYMD;
    const bool established = client.JigyonendoFrom.YMD <= client.SeturituYMD.YMD &&
                             client.SeturituYMD.YMD <= client.CyuukannYMD.YMD;
    const WarekiYMD from = established ? client.SeturituYMD : client.JigyonendoFrom;
    return m_pData->GetYMDCalc()->CalcYMDTukisuu(&from, &to);
  });
}

double CJVTagExportData::GetShougakuGoukei() const {
  return m_Forms.GetOutPutBase()->GetShougakuGoukeiData().Syutokukakaku;
}
