/*
 * Writes the Shift_JIS tag export file. Check clears the line-count words of the selection, fills
 * those of the data's edition, and returns 1 when a chosen form of that edition has lines.
 * MakeTagData runs that check, builds the REPORT tree through WriteBlocks into an AtomicFile, and
 * commits the file only when nothing failed. WriteBlocks walks kBlocks in order, sending the three
 * lump-sum tables to WriteLumpSum and the others to WriteDetails, with an optional remark group.
 * m_pDocument points at the open document only while MakeTagData runs; Stopped reads it, so each
 * writer quits once a text could not be converted or the document failed.
 */
#include "export/JVTagExport.h"

#include <utility>

#include "data/JVData.h"
#include "data/assets/SisanData.h"
#include "export/OutputGuard.h"
#include "platform/files/AtomicFile.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "platform/text/ShownPath.h"
#include "platform/xml/TagDocument.h"
#include "schedules/BeppyouOrder.h"
#include "schedules/pages/LineData.h"
#include "schedules/pages/PrintForms.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

// Written to the file before the TagDocument is made on it, so it comes ahead of every tag.
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n";
constexpr char kWriteFailed[] = "ファイルの書き込みに失敗しました。";
// A file that could not be written: what failed, the file, and the system's reason, one a
// line, so that the user sees which file and why.
std::string WriteFailedText(const std::string& path, const AtomicFile& file) {
  // When the AtomicFile reports an input of the run behind the path, the refusal text replaces the
  // plain write failure.
  if (!file.Input().empty()) return RefusedExportFileText(path, file.Input());
  return std::string(kWriteFailed) + "\n" + ShownPath(path) + "\n" + file.ErrorText();
}

constexpr char kNothingToExport[] =
    "エクスポートするデータが存在しません。\nエクスポートを実行することができませんでした。";

// One output block: the report tag, the selection's flag and line-count words, the detail tables,
// the remark tag names (null when the form has none), and whether the months pair is held back.
struct Block {
  const char* report;
  int flag;
  int count;
  int table;        // the first detail table
  int secondTable;  // the second list's table, -1 for none
  const char* remark[3];
  bool monthsRule;
};

// Blocks 10, 13 and 15 are the lump-sum forms (second table: the current-year element).
const Block kBlocks[] = {
    {"HJK160100", 0, 4, 0, -1, {"TEIGAKU_OTHER", "TEIGAKU_BIKOU_UP", "TEIGAKU_BIKOU_DW"}, false},
    {"HJK160100", 9, 14, 6, -1, {"TEIGAKU_OTHER", "TEIGAKU_BIKOU_UP", "TEIGAKU_BIKOU_DW"}, false},
    {"HJK160119",
     20,
     26,
     13,
     -1,
     {"TEIGAKU_OTHER_19", "TEIGAKU_19_BIKOU_UP", "TEIGAKU_19_BIKOU_DW"},
     true},
    {"HJK160200", 1, 5, 1, -1, {"TEIRITU_OTHER", "TEIRITU_BIKOU_UP", "TEIRITU_BIKOU_DW"}, false},
    {"HJK160200", 10, 15, 7, -1, {"TEIRITU_OTHER", "TEIRITU_BIKOU_UP", "TEIRITU_BIKOU_DW"}, false},
    {"HJK160219",
     21,
     27,
     14,
     -1,
     {"TEIRITU_OTHER_19", "TEIRITU_19_BIKOU_UP", "TEIRITU_19_BIKOU_DW"},
     true},
    {"HJK160419", 22, 28, 15, -1, {"LEASE_OTHER", "LEASE_BIKOU_UP", "LEASE_BIKOU_DW"}, false},
    {"HJK160500", 2, 6, 2, 3, {nullptr, nullptr, nullptr}, false},
    {"HJK160500", 11, 16, 8, 9, {nullptr, nullptr, nullptr}, false},
    {"HJK160600", 3, 7, 4, 5, {nullptr, nullptr, nullptr}, false},
    {"HJK160618", 12, 17, 10, -1, {nullptr, nullptr, nullptr}, false},
    {"HJK160619", 23, 29, 16, 17, {nullptr, nullptr, nullptr}, false},
    {"HJK160718", 13, 18, 11, 12, {nullptr, nullptr, nullptr}, false},
    {"HJK160719", 24, 30, 18, -1, {nullptr, nullptr, nullptr}, false},
    {"HJK160819", 25, 31, 19, 20, {nullptr, nullptr, nullptr}, false},
};

// These are the detail tables of the lump-sum blocks; WriteLumpSum reads the current-year element
// from the table after each one (first + 1).
bool IsLumpSum(int table) { return table == 4 || table == 11 || table == 19; }

// False when end is longer than text, so the compare never starts before the string.
bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// A new source withdraws both the built page data and any reuse grant, because either one was made
// from the old source.
void CJVTagExport::SetDataSource(CJVData* data) {
  m_pData = data;
  m_CheckBuilt = m_ReuseBuild = false;
  m_Data.SetDataSource(data);
}

// -1 without a data source; ExportFormGroupOfYear puts -1 with the forms before H18.
int CJVTagExport::GetHeiseiNendo(int calcKessannKubun) const {
  return m_pData != nullptr ? DataEditionYear(*m_pData, calcKessannKubun) : -1;
}

// With build, all page data is rebuilt first; without it, the counts come from what the last build
// left.
int CJVTagExport::Check(bool build) {
  return Traced("CheckTagData()", [&]() -> int {
    ExportSelection& w = *m_Data.GetExportSelection();
    // The line-count words of all three editions are cleared, so only the data's own edition ends
    // with counts; the current-year words 8, 19 and 32 are left untouched here.
    for (int word : {4, 5, 6, 7, 14, 15, 16, 17, 18, 26, 27, 28, 29, 30, 31}) w[word] = 0;
    const int year = GetHeiseiNendo(m_pData->GetHoujinzei()->GetJyouken()->CalcKessannKubun);
    const ExportFormGroup group = ExportFormGroupOfYear(year);
    bool chosen = false;
    // For example, a year of 18 gives indexes 4-8, whose flags are words 9-13.
    for (int form = group.First; form < group.End; ++form) {
      chosen = chosen || w[kExportForms[form].Flag] != 0;
    }
    // With no chosen form, nothing is built and the reuse grant is withdrawn, so MakeTagData
    // cannot count from an earlier check's page data.
    if (!chosen) {
      m_CheckBuilt = m_ReuseBuild = false;
      return 0;
    }
    // m_CheckBuilt is cleared before the build, so an exception from GetDataSize leaves it false
    // and ReuseCheckedBuild then grants nothing.
    if (build) {
      m_CheckBuilt = false;
      m_Data.GetDataSize();
      m_CheckBuilt = true;
    }
    // c(table) is 0 when every line of the table is blank; otherwise it is the table's full line
    // count.
    auto c = [&](int table) { return m_Data.GetDataSize(table); };
    // A form with two lists counts as having lines when either list has them. For example, flag
    // word 2 set, c(2) 0 and c(3) 3 gives 1.
    if (year < 18) {
      w[4] = c(0), w[5] = c(1), w[6] = c(2), w[7] = c(4), w[8] = m_Data.GetToukiData1606();
      w[18] = c(4);
      return (w[0] == 1 && c(0)) || (w[1] == 1 && c(1)) || (w[2] == 1 && (c(2) || c(3))) ||
                     (w[3] == 1 && (c(4) || c(5)))
                 ? 1
                 : 0;
    }
    // The current-year count is read once and stored in both word 8 and word 19.
    if (year == 18) {
      const int current = m_Data.GetToukiData1607H18();
      w[7] = c(11), w[8] = current, w[14] = c(6), w[15] = c(7), w[16] = c(8), w[17] = c(10);
      w[18] = c(11), w[19] = current;
      return (w[9] == 1 && c(6)) || (w[10] == 1 && c(7)) || (w[11] == 1 && (c(8) || c(9))) ||
                     (w[13] == 1 && (c(11) || c(12))) || (w[12] == 1 && c(10))
                 ? 1
                 : 0;
    }
    // From 19 on: 16(6) has lines when table 16 or its second list 17 does, and the lump-sum 16(8)
    // has lines when table 19 or its current-year table 20 does.
    w[26] = c(13), w[27] = c(14), w[28] = c(15), w[29] = c(16), w[30] = c(18), w[31] = c(19);
    w[32] = m_Data.GetToukiData1608H19();
    return (w[20] == 1 && c(13)) || (w[21] == 1 && c(14)) || (w[22] == 1 && c(15)) ||
                   (w[23] == 1 && (c(16) || c(17))) || (w[25] == 1 && (c(19) || c(20))) ||
                   (w[24] == 1 && c(18))
               ? 1
               : 0;
  });
}

// True once the document holds text that Shift_JIS cannot take, or has failed; it is only
// meaningful while MakeTagData has set m_pDocument.
bool CJVTagExport::Stopped() const {
  return !m_pDocument->GetUnconvertibleText().empty() || m_pDocument->Failed();
}

// Returns 1 only after the commit; every 0 sets ErrorDescription first.
int CJVTagExport::MakeTagData(std::string path) {
  return Traced("MakeTagData()", [&]() -> int {
    // The reuse grant is taken and cleared at once, so it serves this one call however the call
    // ends.
    const bool reuse = std::exchange(m_ReuseBuild, false);
    // These are reset so that a failed run never reports the sync error or left-behind file of an
    // earlier file.
    m_FolderSyncError = 0;
    m_LeftBehind = {};
    // The check rebuilds unless reuse was granted; any result but 1 means nothing to export, and
    // no file is opened.
    if (Check(!reuse) != 1) {
      ErrorDescription = kNothingToExport;
      return 0;
    }
    const TagHeaderRecord header = m_Data.GetBaseData();
    const int year = GetHeiseiNendo(m_pData->GetHoujinzei()->GetJyouken()->CalcKessannKubun);
    AtomicFile file(path);
    // An error at opening means nothing was written and the target is untouched.
    if (file.Error() != 0) {
      ErrorDescription = WriteFailedText(path, file);
      return 0;
    }
    file.Write(kDeclaration);
    TagDocument document(file);
    // Reset clears m_pDocument on every way out, exceptions included, so Stopped and
    // NoteUnconvertible never reach the stack document after it is gone.
    m_pDocument = &document;
    // Cleared so that only this run's first failure is named.
    m_FailedAt.clear();
    struct Reset {
      TagDocument*& document;
      ~Reset() { document = nullptr; }
    } reset{m_pDocument};
    TagHandle report = document.GetRootTag().AddTag("REPORT");
    TagHandle system = report.AddTag("SYSTEM");
    // From year 19 the prefix is fixed; earlier editions take the header's.
    system.AddTag("GYOUMUPREFIX", year >= 19 ? "KQ25" : header.GyoumuPrefix, 1);
    system.AddTag("VERSION", header.Version, 1);
    system.AddTag("FUNCTIONID", header.FunctionId, 1);
    system.AddTag("CONNECTEDPROGRAMVER", header.ConnectedProgramVer, 1);
    system.AddTag("PROGRAMNAME", header.ProgramName, 1);
    system.AddTag("PROGRAMVER", header.ProgramVer, 1);
    TagHandle basic = report.AddTag("BASIC");
    basic.AddTag("KOMONSAKINAME", header.KomonsakiName, 1);
    basic.AddTag("JIGYOUNENDOFROM", header.JigyouNendoFrom, 1);
    basic.AddTag("JIGYOUNENDOTO", header.JigyouNendoTo, 1);
    TagHandle data = report.AddTag("DATA");
    WriteBlocks(data);
    // The save result is kept but judged only after the converter and text checks, so those
    // reasons win over the plain write failure.
    const bool saved = document.Save() == 1;
    if (const int error = Cp932ConverterError(); error != 0) {
      // No text converts: the text is not at fault, the converter could not be opened.
      ErrorDescription =
          std::string(kWriteFailed) + "\n" + ShownPath(path) +
          "\nthe conversion to Shift_JIS cannot be opened: " + GetSystemErrorText(error);
      return 0;
    }
    // The error names the element where unconvertible text was first met, or falls back to the
    // text itself.
    if (!document.GetUnconvertibleText().empty()) {
      ErrorDescription = std::string(kWriteFailed) + "\n" +
                         (m_FailedAt.empty() ? document.GetUnconvertibleText() : m_FailedAt);
      return 0;
    }
    // Commit is skipped when the save failed; either failure is reported through WriteFailedText.
    if (!saved || !file.Commit()) {
      ErrorDescription = WriteFailedText(path, file);
      return 0;
    }
    // Only a committed file reports these; the file is in place either way.
    m_FolderSyncError = file.FolderSyncError();
    m_LeftBehind = file.LeftBehind();
    return 1;
  });
}

// Check zeroed the count words of other editions, so only blocks of the data's own edition pass
// the flag-and-count test; the reports follow kBlocks order.
void CJVTagExport::WriteBlocks(TagHandle& data) {
  const ExportSelection& w = *m_Data.GetExportSelection();
  // Remarks are written only when the settings' kind is 1.
  const bool remarks = m_pData->GetHoujinzei()->GetJyouken()->PRShougakuBikouKubun == 1;
  for (const Block& block : kBlocks) {
    // Tested before each block, so no new report starts after a failure.
    if (Stopped()) return;
    // Lump-sum blocks pick their range and current-year getters by table: 4, 11 or 19.
    if (IsLumpSum(block.table)) {
      int start, end, current, index;
      if (block.table == 4) {
        start = m_Data.GetStartIndex1606(), end = m_Data.GetEndIndex1606();
        current = m_Data.GetToukiData1606(), index = m_Data.GetToukiIndex1606();
      } else if (block.table == 11) {
        start = m_Data.GetStartIndex1607H18(), end = m_Data.GetEndIndex1607H18();
        current = m_Data.GetToukiData1607H18(), index = m_Data.GetToukiIndex1607H18();
      } else {
        start = m_Data.GetStartIndex1608H19(), end = m_Data.GetEndIndex1608H19();
        current = m_Data.GetToukiData1608H19(), index = m_Data.GetToukiIndex1608H19();
      }
      if (w[block.flag] != 1 || w[block.count] == 0) continue;
      TagHandle report = data.AddTag(block.report);
      WriteLumpSum(report, block.table, start, end, current, index);
      continue;
    }
    if (w[block.flag] != 1 || w[block.count] == 0) continue;
    // The value that the months pair is compared with and written as; it is empty outside the
    // months rule.
    m_Months = block.monthsRule ? StrFormat("%d", m_Data.GetShougakuValue()) : "";
    TagHandle report = data.AddTag(block.report);
    // Set for both of the block's tables, then cleared so the next block starts without it.
    m_MonthsRule = block.monthsRule;
    WriteDetails(report, block.table, DetailElement(block.table));
    if (block.secondTable >= 0)
      WriteDetails(report, block.secondTable, DetailElement(block.secondTable));
    m_MonthsRule = false;
    // Only blocks with remark names get one, and only when the total is nonzero.
    if (block.remark[0] != nullptr && remarks && m_Data.GetShougakuGoukei() != 0.0) {
      WriteRemark(report, block.remark);
    }
  }
}

// A row's tag is the detail element's name, "_" and a suffix without "_".
std::string CJVTagExport::DetailElement(int table) const {
  const std::string& tag = m_Table.GetAt(table, 0)->Tag;
  // For example, a first tag "A_0100" gives "A"; a tag without "_" makes rfind return npos, and
  // substr keeps the whole tag.
  return tag.substr(0, tag.rfind('_'));
}

void CJVTagExport::WriteDetails(TagHandle& report, int table, const std::string& element) {
  const int lines = m_Data.GetDataSize(table);
  const std::vector<CJVTagExportData::PlanRow> plan = m_Data.MakePlan(table);
  // Under the months rule the "_0540" text is held until "_0550", where both are written.
  std::vector<char> held(plan.size(), 0);
  std::vector<std::string> heldTags(plan.size());
  // The loop runs only under the months rule. A 1 marks a _0540 tag and a 2 marks a _0550 tag,
  // whose partner name is rebuilt by replacing the last four characters: "A_0550" gives "A_0540".
  for (std::size_t i = 0; m_MonthsRule && i < plan.size(); ++i) {
    const std::string tag(plan[i].Tag);
    if (EndsWith(tag, "_0540")) held[i] = 1;
    if (EndsWith(tag, "_0550")) held[i] = 2, heldTags[i] = tag.substr(0, tag.size() - 4) + "0540";
  }
  std::string value, heldValue;
  // Stopped is tested before each line, so writing ends at the first unconvertible text.
  for (int k = 0; k < lines && !Stopped(); ++k) {
    TagHandle detail = report.AddTag(element);
    detail.SetAttr("line", StrFormat("%d", k + 1));
    const int attribute = m_Data.LineAttribute(table, k);
    // Cleared for each line, so a held value never carries into the next line.
    heldValue.clear();
    for (std::size_t i = 0; i < plan.size(); ++i) {
      const std::string_view tag = plan[i].Tag;
      // A line its output case cannot hold: GetItemData refuses it with its trace.
      if (attribute < 0) {
        value = m_Data.GetItemData(table, std::string(tag), k);
      } else {
        m_Data.PlanItemData(table, plan[i], k, attribute, value);
      }
      // The _0540 value is kept back by the swap and written later with the _0550 tag.
      if (held[i] == 1) {
        heldValue.swap(value);
        continue;
      }
      // Both tags are written empty when the held value is empty, "0" or the months; for example,
      // held "12" with m_Months "12" gives two empty tags. Otherwise the held value and the months
      // are written.
      if (held[i] == 2) {
        const bool same = heldValue.empty() || heldValue == "0" || heldValue == m_Months;
        detail.AddTag(heldTags[i], same ? "" : heldValue, 1);
        // Called after each AddTag, so m_FailedAt names the element written just as the failure
        // appeared.
        NoteUnconvertible(table, k, heldTags[i]);
        detail.AddTag(tag, same ? "" : m_Months, 1);
        NoteUnconvertible(table, k, tag);
        continue;
      }
      detail.AddTag(tag, value, 1);
      NoteUnconvertible(table, k, tag);
    }
  }
}

// Only the first failure is recorded; later ones leave m_FailedAt as it is.
void CJVTagExport::NoteUnconvertible(int table, int line, std::string_view tag) {
  if (m_FailedAt.empty() && !m_pDocument->GetUnconvertibleText().empty()) {
    m_FailedAt = m_Data.LineSource(table, line, m_pDocument->GetUnconvertibleText()) + " " +
                 std::string(tag);
  }
}

void CJVTagExport::WriteLumpSum(TagHandle& report, int first, int start, int end, int current,
                                int toukiIndex) {
  const int rows = m_Table.GetCount(first);
  int number = 0;
  for (int i = start; i <= end && !Stopped(); ++i) {
    TagHandle detail = report.AddTag("IKKATU_MEISAI");
    detail.SetAttr("line", StrFormat("%d", ++number));
    for (int r = 0; r < rows; ++r) {
      const std::string& tag = m_Table.GetAt(first, r)->Tag;
      detail.AddTag(tag, m_Data.GetItemData(first, tag, i), 1);
      NoteUnconvertible(first, i, tag);
    }
  }
  // The current-year element is always added; its items are empty when current is below 1.
  TagHandle touki = report.AddTag("IKKATU_TOUKI");
  const int second = first + 1;
  for (int r = 0; r < m_Table.GetCount(second); ++r) {
    const std::string& tag = m_Table.GetAt(second, r)->Tag;
    touki.AddTag(tag, current >= 1 ? m_Data.GetItemData(second, tag, toukiIndex) : "", 1);
    NoteUnconvertible(second, toukiIndex, tag);
  }
}

// The group carries Page "1", the fixed upper text, and a lower text built from the total.
void CJVTagExport::WriteRemark(TagHandle& report, const char* const names[3]) {
  TagHandle group = report.AddTag(names[0]);
  group.SetAttr("Page", "1");
  group.AddTag(names[1], kShougakuRemarkUp, 1);
  group.AddTag(names[2], ShougakuRemarkDown(m_Data.GetShougakuGoukei()), 1);
}
