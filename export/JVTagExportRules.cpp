/*
 * Finds, once per tag, what answers it. RuleOf checks the form's ZOKUSEI tags first, then
 * BeforeRule's tags that have a text of their own, then AfterRule's suffixes that rewrite a found
 * item's text. RuleText and ItemText produce the text on a line. MakePlan stores each table row's
 * rule and parsed item codes, so PlanItemData repeats GetItemData's answer without searching on
 * every line. A rule depends only on the table's family and the tag, never on the line, which is
 * what lets the plan hold it.
 */
#include <stdexcept>

#include "data/assets/IkkatuGoukeiData.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/assets/SisanData.h"
#include "export/JVTagExportInfo.h"
#include "schedules/pages/LineData.h"

// The texts start empty. The rules that give an element another text than its item's, found from
// the tag once, and the walk plan that keeps them with the row's item codes.

namespace {

using Rule = CJVTagExportData::TagRule;

// Removes every occurrence of each given character; for example, "(1,234)" with "()," becomes
// "1234".
void Erase(std::string& text, std::string_view characters) {
  std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
}

// The rules of a tag that answer before the table is looked at.
Rule BeforeRule(TagOverrides overrides, std::string_view tag) {
  auto rule = [](Rule::Kind kind, int part) {
    Rule found;
    found.kind = kind;
    found.part = static_cast<int8_t>(part);
    return found;
  };
  // Each family knows only its own tags. Any other tag, or families A, B and D, gives the default
  // item rule.
  switch (overrides) {
    case TagOverrides::kC:
      if (tag == "TEIRITU_MEISAI_19_0450") return rule(Rule::kKeika, 0);
      break;
    case TagOverrides::kE: {
      static constexpr std::string_view kTags[] = {"KINTOUSHOUKYAKU_MEISAI_0210",
                                                   "KINTOUSHOUKYAKU_MEISAI_0220",
                                                   "KINTOUSHOUKYAKU_MEISAI_0230"};
      for (int i = 0; i < 3; ++i) {
        // The position in the list is the part: era, year or month of the acquisition date.
        if (tag == kTags[i]) return rule(Rule::kSisanDate, i);
      }
      break;
    }
    case TagOverrides::kF: {
      static constexpr std::string_view kTags[] = {"IKKATU_MEISAI_0110", "IKKATU_MEISAI_0120",
                                                   "IKKATU_MEISAI_0130", "IKKATU_MEISAI_0140",
                                                   "IKKATU_MEISAI_0150", "IKKATU_MEISAI_0160"};
      for (int i = 0; i < 6; ++i) {
        // Parts 0 to 2 are the year, month and day of the lump-sum record's start; parts 3 to 5
        // are those of its end.
        if (tag == kTags[i]) return rule(Rule::kLumpYear, i);
      }
      break;
    }
    case TagOverrides::kG: {
      static constexpr std::string_view kTags[] = {"SHOUGAKU_MEISAI_0410", "SHOUGAKU_MEISAI_0420",
                                                   "SHOUGAKU_MEISAI_0430"};
      for (int i = 0; i < 3; ++i) {
        // The parts are the era, year and month of the small-amount asset's acquisition date.
        if (tag == kTags[i]) return rule(Rule::kSmallDate, i);
      }
      break;
    }
    default:
      break;
  }
  return {};
}

// The rules that replace the text of a found item, by the four digits after the element.
Rule AfterRule(TagOverrides overrides, std::string_view element, std::string_view tag) {
  Rule rule;
  // Only a tag made of the element, an underscore and four characters qualifies. For example,
  // "TEIGAKU_MEISAI_0410" is 14 + 5 bytes and gives the suffix "0410". A tag of another element
  // gets no after-rule.
  if (tag.size() != element.size() + 5 || !tag.starts_with(element) || tag[element.size()] != '_') {
    return rule;
  }
  const std::string_view suffix = tag.substr(element.size() + 1);
  auto set = [&rule](Rule::After after, int part) {
    rule.after = after;
    rule.afterPart = static_cast<int8_t>(part);
    return rule;
  };
  if (overrides == TagOverrides::kA) {
    if (suffix == "0410") return set(Rule::kSisanYMD, 0);
    if (suffix == "0420") return set(Rule::kSisanYMD, 1);
    if (suffix == "0430") return set(Rule::kSisanYMD, 2);
    // For family A the two text parts come in reverse order: 0440 takes bytes 1-2 and 0450 takes
    // bytes 4-5.
    if (suffix == "0440") return set(Rule::kTextPart, 1);
    if (suffix == "0450") return set(Rule::kTextPart, 0);
    return rule;
  }
  if (overrides != TagOverrides::kB && overrides != TagOverrides::kC &&
      overrides != TagOverrides::kD) {
    return rule;
  }
  // Families B, C and D share both date ranges; 0510 to 0530 read the same acquisition-date parts
  // as 0410 to 0430.
  static constexpr std::string_view kDateParts[] = {"0410", "0420", "0430", "0440"};
  for (int part = 0; part < 4; ++part) {
    if (suffix == kDateParts[part]) return set(Rule::kSisanYMD, part);
  }
  static constexpr std::string_view kSecondDate[] = {"0510", "0520", "0530"};
  for (int part = 0; part < 3; ++part) {
    if (suffix == kSecondDate[part]) return set(Rule::kSisanYMD, part);
  }
  if (overrides == TagOverrides::kD) return rule;
  if (overrides == TagOverrides::kC) {
    if (suffix == "2510") return set(Rule::kNoBrackets, 0);
    if (suffix == "2610") return set(Rule::kNoBracketsOrCommas, 0);
  }
  // Families B and C both reach here, since family D has already returned above.
  if (suffix == "0540") return set(Rule::kMonths, 0);
  if (suffix == "0550") return set(Rule::kPeriodMonths, 0);
  return rule;
}

}  // namespace

CJVTagExportData::TagRule CJVTagExportData::RuleOf(const TableInfo& info, std::string_view tag) {
  // ZOKUSEI tags take precedence over every other rule.
  for (const char* zokusei : info.zokusei) {
    if (zokusei != nullptr && tag == zokusei) {
      TagRule rule;
      rule.kind = TagRule::kZokusei;
      return rule;
    }
  }
  const TagRule before = BeforeRule(info.overrides, tag);
  return before.kind != TagRule::kItem ? before : AfterRule(info.overrides, info.element, tag);
}

void CJVTagExportData::RuleText(const TagRule& rule, const LineData& line,
                                std::string& text) const {
  const bool detail = line.LineKubun == LineData::kMeisai;
  switch (rule.kind) {
    case TagRule::kKeika:
      if (line.pSisanData != nullptr) {
        // Writes '1' only when both the kind and the flag are 1. A line without asset data, detail
        // or not, gives nothing.
        text.push_back(
            line.pSisanData->KeikasotiKubun == 1 && line.pSisanData->Keikasoti == 1 ? '1' : '0');
      }
      return;
    case TagRule::kSisanDate:
      text = _GetSyutokuYMDPart(line, rule.part);
      return;
    case TagRule::kLumpYear: {
      // Other lines, or a line without a lump-sum record, keep the empty text. For example, part 4
      // gives 4 % 3 = 1, the month of NendoTo. A zero field also stays empty.
      if (!detail || line.pIkkatuGoukei == nullptr) return;
      const WarekiYMD& date =
          rule.part < 3 ? line.pIkkatuGoukei->NendoFrom : line.pIkkatuGoukei->NendoTo;
      const int part = rule.part % 3 == 0 ? date.YY : rule.part % 3 == 1 ? date.MM : date.DD;
      if (part != 0) text = TagNumber(part);
      return;
    }
    case TagRule::kSmallDate: {
      if (!detail || line.pShougakuSisan == nullptr) return;
      const WarekiYMD& date = line.pShougakuSisan->SyutokuNengappi;
      // Unlike the other dates, a zero year or month is written as "0".
      text = rule.part == 0   ? TagEraName(date.Gengou)
             : rule.part == 1 ? TagNumber(date.YY)
                              : TagNumber(date.MM);
      return;
    }
    default:
      return;
  }
}

void CJVTagExportData::ItemText(const TagRule& rule, const LineData& line, int32_t code,
                                std::string& text) const {
  // An item the line lacks leaves the text as it was, so no after-rule applies. Otherwise the
  // item's text is appended and may then be replaced whole.
  const std::optional<PRItem> item = line.FindItem(code);
  if (!item) return;
  AppendData(line, *item, text);
  switch (rule.after) {
    case TagRule::kSisanYMD:
      text = _GetSyutokuYMDPart(line, rule.afterPart);
      return;
    case TagRule::kTextPart:
      text = _GetTextPart(text, rule.afterPart);
      return;
    case TagRule::kNoBrackets:
      Erase(text, "()");
      return;
    case TagRule::kNoBracketsOrCommas:
      Erase(text, "(),");
      return;
    case TagRule::kMonths:
      // Gives the asset's depreciation month count; a line without asset data gives the empty
      // text.
      text = line.pSisanData != nullptr ? TagNumber(line.pSisanData->ShoukyakuTukisuu) : "";
      return;
    case TagRule::kPeriodMonths:
      // Each call recomputes the months from the client data.
      text = TagNumber(GetShougakuValue());
      return;
    default:
      return;
  }
}

std::vector<CJVTagExportData::PlanRow> CJVTagExportData::MakePlan(int table) const {
  const TableInfo* info = Info(table);
  if (info == nullptr) throw std::invalid_argument("no tag table " + std::to_string(table));
  // There is one plan row per table row, in order. Tag views the row's text, so the plan stays
  // valid only while the tag table keeps its rows. Codes are parsed once here, and std::stoi
  // throws for a code that is not a number.
  std::vector<PlanRow> plan(static_cast<std::size_t>(m_pTable->GetCount(table)));
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const TagTableRow& row = *m_pTable->GetAt(table, static_cast<int>(i));
    plan[i].Tag = row.Tag;
    plan[i].Rule = RuleOf(*info, row.Tag);
    for (int a = 0; a < 6; ++a) {
      plan[i].Codes[a] = row.ItemCode[a].empty() ? PlanRow::kNoCode : std::stoi(row.ItemCode[a]);
    }
  }
  return plan;
}

int CJVTagExportData::LineAttribute(int table, int line) const {
  const TableInfo* info = Info(table);
  if (info == nullptr) throw std::invalid_argument("no tag table " + std::to_string(table));
  // Unlike SelectAttribute, this returns -1 instead of throwing, so a walk can skip such lines; a
  // bad line number still throws from LineAt.
  return Attribute(*info, table, line);
}

void CJVTagExportData::PlanItemData(int table, const PlanRow& row, int k, int attribute,
                                    std::string& text) const {
  // Expects a table that MakePlan accepted and an attribute from 0 to 5, as LineAttribute gives;
  // this method checks neither.
  const TableInfo& info = *Info(table);
  const LineData& line = LineAt(info, k);
  // Cleared because ItemText appends, which lets the caller reuse one buffer across rows.
  text.clear();
  switch (row.Rule.kind) {
    case TagRule::kZokusei:
      // The given attribute is used as it is, rather than being selected again for each row.
      text = ZokuseiText(info, attribute);
      return;
    case TagRule::kItem:
      // kNoCode gives the empty text, as an empty code does in GetItemData.
      if (row.Codes[attribute] != PlanRow::kNoCode) {
        ItemText(row.Rule, line, row.Codes[attribute], text);
      }
      return;
    default:
      RuleText(row.Rule, line, text);
  }
}
