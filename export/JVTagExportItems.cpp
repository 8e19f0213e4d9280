/*
 * Answers the tag lookups of the export. Info maps each tag table to its form, its selector
 * family, its rule family and its trace names. GetItemData resolves a tag on a page-data line in
 * three steps: it finds the line (LineAt), then the tag's rule (RuleOf), then answers from the
 * rule, from the ZOKUSEI text of the line's column attribute, or from the item whose code the
 * table row holds for that attribute. Attribute classifies a line by its kind, its place and the
 * form's output case, and SelectAttribute turns an impossible attribute into "DATA ERROR ".
 * AppendData formats an item's value, and the date, text-part and month helpers serve the tag
 * rules.
 */
#include <charconv>
#include <stdexcept>

#include "data/JVData.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"
#include "export/JVTagExportInfo.h"
#include "schedules/pages/LineData.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

// ZOKUSEI texts, indexed by the column attribute that Attribute gives. For selector A: 0 detail, 1
// total of output case 1, 2 total, 3 last-line total, 4 method total, 5 blank. Selector B has no
// method total, so its blank is 4. The two-list forms use 0 to 3.
constexpr const char* kZokuseiA[] = {"1", "2", "3", "4", "5", "1"};
constexpr const char* kZokuseiB[] = {"1", "2", "3", "4", "1"};
constexpr const char* kZokuseiTwoList[] = {"1", "1", "2", "1"};

}  // namespace

// Gengou 1 gives 明治 and 4 gives 平成; 0, 5 or a negative number gives the empty text.
std::string TagEraName(int gengou) {
  static constexpr const char* kNames[] = {"明治", "大正", "昭和", "平成"};
  return gengou >= 1 && gengou <= 4 ? kNames[gengou - 1] : "";
}

// Sixteen bytes hold the digits and sign of any int (at most 11 bytes), so to_chars cannot run out
// of room here; -42 gives "-42".
std::string TagNumber(int value) {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Entries are in table-number order. A two-list form or a lump form with two tables appears twice,
// once per detail element, and firstTable tells the first list from the second. Lump forms have
// block 0, no ZOKUSEI tags and no selector trace name.
const CJVTagExportData::TableInfo* CJVTagExportData::Info(int table) {
  using S = TagSelector;
  using O = TagOverrides;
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
  // A number outside the range gives null. GetItemData turns that into the empty text; MakePlan
  // and LineAttribute turn it into std::invalid_argument.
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
  // A form with no page data since the last rebuild counts as having no lines, so any line number
  // throws.
  if (lines == nullptr || line < 0 || static_cast<std::size_t>(line) >= lines->size()) {
    throw std::invalid_argument("no page-data line " + std::to_string(line));
  }
  return *(*lines)[static_cast<std::size_t>(line)];
}

int CJVTagExportData::OutputCase(const TableInfo& info) const {
  // A null block, as for block 0 of the lump forms, gives case 0, which Attribute treats like
  // every case except 1.
  const BepInfoBlock* block = m_pData->GetHoujinzei()->GetBlock(info.block);
  return block != nullptr ? block->OutputCase : 0;
}

// The column attribute of a line; -1 for a line its output case cannot hold.
int CJVTagExportData::Attribute(const TableInfo& info, int table, int k) const {
  const LineData& line = LineAt(info, k);
  // LineAt has already thrown for a missing form, so Lines is not null here; last is true only for
  // the final line.
  const bool last = static_cast<std::size_t>(k) + 1 == Lines(info.form)->size();
  switch (info.selector) {
    case TagSelector::kLump:
      // Lump forms give 1 for a blank line and 0 for every other line.
      return line.LineKubun == LineData::kSpace ? 1 : 0;
    case TagSelector::kA:
    case TagSelector::kB: {
      const bool a = info.selector == TagSelector::kA;
      const int kind = line.LineKubun;
      // The checks run in order: a blank line first, then a total on the last line (the grand
      // total), and only then the output case. For example, on selector A a total with GoukeiFlag
      // 1 that is not last gives 4, whose ZOKUSEI text is "5".
      if (kind == LineData::kSpace) return a ? 5 : 4;
      if (last && kind == LineData::kGoukei) return 3;
      const bool methodTotal = a && line.GoukeiFlag == 1;
      // Output case 1 keeps only totals. A detail line in case 1, or a line of another kind in
      // either case, gives -1.
      if (OutputCase(info) == 1) {
        if (kind == LineData::kGoukei) return methodTotal ? 4 : 1;
      } else {
        if (kind == LineData::kMeisai) return 0;
        if (kind == LineData::kGoukei) return methodTotal ? 4 : 2;
      }
      return -1;
    }
    case TagSelector::kTwoList: {
      // The second list reads its own line kind. On the first list, Line2SpaceFlag 1 turns a total
      // into attribute 3, the blank one.
      const bool first = table == info.firstTable;
      const int kind = first ? line.LineKubun : line.Line2Kubun;
      const bool filler = line.Line2SpaceFlag == 1 && first;
      if (kind == LineData::kSpace) return 3;
      if (last && kind == LineData::kGoukei) return filler ? 3 : 2;
      // Case 1 keeps only totals. In other cases details give 0, totals give 2 (3 when flagged),
      // and any other kind gives 3 rather than -1.
      if (OutputCase(info) == 1) return kind == LineData::kGoukei ? 1 : -1;
      if (kind == LineData::kMeisai) return 0;
      if (kind == LineData::kGoukei) return filler ? 3 : 2;
      return 3;
    }
  }
  return 0;
}

int CJVTagExportData::SelectAttribute(const TableInfo& info, int table, int k) const {
  return Traced(info.selectorName, [&]() -> int {
    const int attribute = Attribute(info, table, k);
    // The trailing space is part of the message text.
    if (attribute < 0) Throw("DATA ERROR ");
    return attribute;
  });
}

std::string CJVTagExportData::ZokuseiText(const TableInfo& info, int attribute) {
  // An attribute outside the family's list gives the empty text rather than an error.
  auto text = [attribute](const auto& texts) -> std::string {
    return attribute >= 0 && static_cast<std::size_t>(attribute) < std::size(texts)
               ? texts[attribute]
               : "";
  };
  switch (info.selector) {
    case TagSelector::kA:
      return text(kZokuseiA);
    case TagSelector::kB:
      return text(kZokuseiB);
    // Lump forms also land here, but they have no ZOKUSEI tags, so RuleOf never sends them this
    // way.
    default:
      return text(kZokuseiTwoList);
  }
}

std::string CJVTagExportData::Zokusei(const TableInfo& info, int table, int line) const {
  return Traced(info.zokuseiName, [&]() -> std::string {
    return ZokuseiText(info, SelectAttribute(info, table, line));
  });
}

std::string CJVTagExportData::ItemData(const TableInfo& info, int table, const std::string& tag,
                                       int k) const {
  return Traced(info.getterName, [&]() -> std::string {
    // The line is fetched before the rule, so a bad line number throws even for a ZOKUSEI tag or a
    // rule of its own.
    const LineData& line = LineAt(info, k);
    const TagRule rule = RuleOf(info, tag);
    if (rule.kind == TagRule::kZokusei) return Zokusei(info, table, k);
    std::string text;
    // Rules of their own answer without the table row, so they work even for a tag the table
    // lacks.
    if (rule.kind != TagRule::kItem) {
      RuleText(rule, line, text);
      return text;
    }
    // A tag the table lacks, or an empty code for this line's attribute, gives the empty text. An
    // attribute of -1 throws "DATA ERROR " before the code is read, and std::stoi throws on a code
    // that is not a number.
    const TagTableRow* row = m_pTable->Lookup(table, tag);
    if (row == nullptr) return "";
    const std::string& code = row->ItemCode[SelectAttribute(info, table, k)];
    if (code.empty()) return "";
    ItemText(rule, line, std::stoi(code), text);
    return text;
  });
}

std::string CJVTagExportData::PutData(const LineData& line, const PRItem& item) const {
  return Traced("PutData()", [&]() -> std::string {
    std::string text;
    AppendData(line, item, text);
    return text;
  });
}

// "%.0f" and "%d" as the C library writes them, without a heap allocation of their own.
void CJVTagExportData::AppendData(const LineData& line, const PRItem& item, std::string& text) {
  // Four hundred bytes hold the longest fixed-notation double (about 310 digits for the largest
  // double) and any int32_t, so to_chars succeeds. A double of 1234.6 gives "1235".
  char number[400];
  switch (item.DataType) {
    case PRItem::kText:
      text += static_cast<const char*>(item.pValue);
      return;
    case PRItem::kDouble: {
      const double value = *static_cast<const double*>(item.pValue);
      text.append(
          number,
          std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, 0).ptr);
      return;
    }
    case PRItem::kInt:
      text.append(number, std::to_chars(number, number + sizeof number,
                                        *static_cast<const int32_t*>(item.pValue))
                              .ptr);
      return;
    case PRItem::kTextMap:
      // Type 5 reads the line's own text map by the item code. A missing entry appends nothing,
      // and so does any other type.
      if (const std::string* found = line.FindText(item.ItemCode)) text += *found;
      return;
    default:
      return;
  }
}

std::string CJVTagExportData::_GetSyutokuYMDPart(const LineData& line, int part) {
  // Only detail lines with asset data have a date; totals, blanks and other lines give the empty
  // text.
  if (line.LineKubun != LineData::kMeisai || line.pSisanData == nullptr) return "";
  const WarekiYMD& date = line.pSisanData->SyutokuNengappi;
  switch (part) {
    case 0:
      // The era is given only when the year is set, so an unset date gives nothing for all four
      // parts. A zero month or day blanks only that part.
      return date.YY != 0 ? TagEraName(date.Gengou) : "";
    case 1:
      return date.YY != 0 ? TagNumber(date.YY) : "";
    case 2:
      return date.MM != 0 ? TagNumber(date.MM) : "";
    case 3:
      return date.DD != 0 ? TagNumber(date.DD) : "";
    default:
      return "";
  }
}

std::string CJVTagExportData::_GetTextPart(const std::string& text, int which) {
  // Any length but seven gives the empty text. which 1 takes bytes 1 and 2, and any other value
  // takes bytes 4 and 5 (counting from 0); both ends are then trimmed of blanks. For example, "a
  // 9b 7c" gives "9" for 1 and "7" for 0.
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
    // Settlement kind 1, or any interim kind other than 1, uses the fiscal year's month count.
    // Only an interim calculation counts months up to the interim date.
    if (m_pData->GetHoujinzei()->GetJyouken()->CalcKessannKubun == 1 ||
        client.CyukanCalcKubun != 1) {
      return m_pData->GetYMDCalc()->GetNendo().ToukiTukisuu;
    }
    const WarekiYMD to = client.CyuukannYMD;
    // The count starts at the establishment date when that date falls between the fiscal year's
    // start and the interim date, so a company set up mid-year counts from its founding; otherwise
    // it starts at the year's start. The YMD values are compared as numbers.
    const bool established = client.JigyonendoFrom.YMD <= client.SeturituYMD.YMD &&
                             client.SeturituYMD.YMD <= client.CyuukannYMD.YMD;
    const WarekiYMD from = established ? client.SeturituYMD : client.JigyonendoFrom;
    return m_pData->GetYMDCalc()->CalcYMDTukisuu(&from, &to);
  });
}

double CJVTagExportData::GetShougakuGoukei() const {
  return m_Forms.GetOutPutBase()->GetShougakuGoukeiData().Syutokukakaku;
}
