/*
 * Holds the rules of the export conditions page, working on the ExportConditions record.
 * RestoreConditions fills the record from the client's settings and the driver's selection. The 確定
 * and 中間 handlers reset the date and the visible boxes. CheckConditions refuses Next, and
 * StoreConditions writes the page back and returns the new selection and summary, so
 * CheckConditions is expected to run before StoreConditions. The edition year from DataEditionYear
 * chooses which boxes and lists count, with three cases: below 18, 18, and 19 or later. Each
 * edition has its own words in the selection: 0–3, 9–13 and 20–25.
 */
#include "export/ExportConditions.h"

#include <cctype>
#include <climits>
#include <cstdio>

#include "data/JVData.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"
#include "schedules/BeppyouOrder.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

std::string TwoDigits(int value) {
  char text[16];
  // A value of 3 gives "03" and 12 gives "12". Wider values are kept whole, so 123 gives "123" and
  // -5 gives "-5". Sixteen bytes hold any int.
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Only year, month and day reach the page. The date's era is not shown.
void PutDate(ExportConditions& page, const WarekiYMD& date) {
  page.Year = TwoDigits(date.YY);
  page.Month = TwoDigits(date.MM);
  page.Day = TwoDigits(date.DD);
}

// The number a text starts with, as the page reads its edits: 0 when it starts with none.
int LeadingNumber(const std::string& text) {
  // Skips leading spaces, takes one optional sign, then reads digits up to the first non-digit. "
  // 12ab" gives 12, "abc" gives 0 and "-3" gives -3. The value is capped at INT_MAX while digits
  // are read, so a long run of nines gives INT_MAX, or -INT_MAX with a minus sign.
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > INT_MAX) value = INT_MAX;
  }
  return static_cast<int>(negative ? -value : value);
}

// The Heisei date the edits stand for, with its yyyymmdd (0 when there is no such date).
WarekiYMD EditDate(const ExportConditions& page, const CJVData& data) {
  WarekiYMD date;
  // The era code is fixed, so the edits are always read as years of that one era.
  date.Gengou = 4;
  date.YY = LeadingNumber(page.Year);
  date.MM = LeadingNumber(page.Month);
  date.DD = LeadingNumber(page.Day);
  // SetSeireki fills the date's YMD. CheckCalcDate treats a YMD of 0 as no valid date, for example
  // when the month edit holds 13.
  data.GetYMDCalc()->SetSeireki(&date, 0);
  return date;
}

const KanyosakiData& Client(const CJVData& data) { return *data.GetKanyosaki()->GetData(); }

// The caption a five-item list shows for an output case; empty for none.
std::string FullCaption(int outputCase) {
  // Case 3 gives "特別償却の明細". Case 0, or a value above 5, gives an empty caption.
  return outputCase >= 1 && outputCase <= 5 ? kOutputCaseCaptions[outputCase - 1] : "";
}

// A four-item list: cases 2 and 3 share "全資産の明細"; another case leaves the list as it is.
void SelectShortList(std::string& list, int outputCase) {
  // Slot 0 is unused. Case 3 has no entry in the short list, so it shows as "全資産の明細", like case 2.
  // Cases 4 and 5 move down by one, to indices 2 and 3.
  static constexpr int kIndexOfCase[] = {-1, 0, 1, 1, 2, 3};
  if (outputCase >= 1 && outputCase <= 5) list = kOutputCaseCaptionsShort[kIndexOfCase[outputCase]];
}

int OutputCaseOf(CJVHoujinzei& houjinzei, int code) {
  const BepInfoBlock* block = houjinzei.GetBlock(code);
  // A missing block counts as case 0, which FullCaption turns into an empty caption.
  return block != nullptr ? block->OutputCase : 0;
}

void SetOutputCase(CJVHoujinzei& houjinzei, int code, const std::string& caption) {
  if (BepInfoBlock* block = houjinzei.GetBlock(code)) {
    // The caption is mapped back to its case number. A code without a block is skipped.
    block->OutputCase = CJVHoujinzei::GetOutputCaseNo(caption);
  }
}

void RestoreBoxes(ExportConditions& page, const ExportSelection& selection, int year) {
  // Only the boxes of the edition being shown are read from the selection. Before 18, Box1017 is
  // cleared. For 18 and later, any box that the branch does not set keeps its earlier value.
  if (year < 18) {
    page.Box1013 = selection[0] != 0;
    page.Box1014 = selection[1] != 0;
    page.Box1015 = selection[2] != 0;
    page.Box1016 = selection[3] != 0;
    page.Box1017 = false;
  } else if (year == 18) {
    page.Box1013 = selection[9] != 0;
    page.Box1014 = selection[10] != 0;
    page.Box1015 = selection[11] != 0;
    page.Box1016 = selection[12] != 0;
    page.Box1017 = selection[13] != 0;
  } else {
    page.Box1013 = selection[20] != 0;
    page.Box1014 = selection[21] != 0;
    page.Box1019 = selection[22] != 0;
    page.Box1016 = selection[23] != 0;
    page.Box1020 = selection[24] != 0;
    page.Box1022 = selection[25] != 0;
  }
}

void RestoreLists(ExportConditions& page, CJVHoujinzei& houjinzei, int year) {
  // An offset of 0, 8 or 9 is added to the base codes to pick the edition's blocks. For example,
  // year 18 reads BK_1601 + 8.
  const int edition = year < 18 ? 0 : year == 18 ? 8 : 9;
  page.List1143 = FullCaption(OutputCaseOf(houjinzei, BK_1601 + edition));
  page.List1144 = FullCaption(OutputCaseOf(houjinzei, BK_1602 + edition));
  if (year >= 19) {
    page.List1151 = FullCaption(OutputCaseOf(houjinzei, BK_1604H19));
    // From 19, list 1151 shows all five captions and 1152 shows the short list. Earlier editions
    // use 1145 with the short list instead.
    SelectShortList(page.List1152, OutputCaseOf(houjinzei, BK_1606H19));
  } else {
    SelectShortList(page.List1145, OutputCaseOf(houjinzei, BK_1605 + edition));
  }
}

bool AnyBoxOfEdition(const ExportConditions& page, int year) {
  // Only the boxes of the edition count. For example, at year 19 a page with only Box1015 checked
  // is refused.
  if (year < 18) return page.Box1013 || page.Box1014 || page.Box1015 || page.Box1016;
  if (year == 18) {
    return page.Box1013 || page.Box1014 || page.Box1015 || page.Box1016 || page.Box1017;
  }
  return page.Box1013 || page.Box1014 || page.Box1019 || page.Box1016 || page.Box1020 ||
         page.Box1022;
}

}  // namespace

void RestoreConditions(ExportConditions& page, CJVData& data, const ExportSelection& selection) {
  CJVHoujinzei& houjinzei = *data.GetHoujinzei();
  HoujinzeiJyouken& jyouken = *houjinzei.GetJyouken();
  const KanyosakiData& client = Client(data);
  // A YMD of 0 means the client has no interim date. In that case the common settings themselves
  // are switched to the final kind, not just the page.
  page.CyukanEnabled = client.CyuukannYMD.YMD != 0;
  if (!page.CyukanEnabled) jyouken.CalcKessannKubun = 1;
  // The year is computed after a possible forced switch, so the edition follows the kind actually
  // used.
  const int year = DataEditionYear(data, jyouken.CalcKessannKubun);
  page.Kind = jyouken.CalcKessannKubun == 1 ? 1 : 2;
  // A stored date whose YY is 0 counts as no date, and the last day of the business year is shown
  // instead.
  PutDate(page, jyouken.KeisanSiteibi.YY == 0 ? client.JigyonendoTo : jyouken.KeisanSiteibi);
  // A CyukanCalcKubun of 2 gives index 1, and any other value gives 0. StoreConditions writes back
  // index + 1, so a stored 3 becomes 1 after a store.
  page.InterimMethodIndex = client.CyukanCalcKubun == 2 ? 1 : 0;
  page.InterimMethodEnabled = client.HojinKojinKubun != 2;
  RestoreBoxes(page, selection, year);
  RestoreLists(page, houjinzei, year);
  page.Box1416 = jyouken.OutputSisanSyurui != 0;
  page.Box1417 = jyouken.PRShougakuBikouKubun != 0;
  // This runs last because it clears Box1417 from year 19 and Box1017 before 18, overriding
  // whatever was restored above.
  ShowFormsForYear(page, year);
}

void OnKakuteiClicked(ExportConditions& page, const CJVData& data) {
  // Only the page changes here. The kind reaches the settings only through StoreConditions.
  page.Kind = 1;
  PutDate(page, Client(data).JigyonendoTo);
  ShowFormsForYear(page, DataEditionYear(data, 1));
}

void OnCyukanClicked(ExportConditions& page, const CJVData& data) {
  page.Kind = 2;
  PutDate(page, Client(data).CyuukannYMD);
  ShowFormsForYear(page, DataEditionYear(data, 2));
}

void ShowFormsForYear(ExportConditions& page, int year) {
  page.ShownYear = year;
  // From year 19, Box1417 is disabled and unchecked. Before year 18, Box1017 is disabled and
  // unchecked.
  page.Box1417Enabled = year < 19;
  if (year >= 19) page.Box1417 = false;
  page.Box1017Enabled = year >= 18;
  if (year < 18) page.Box1017 = false;
}

std::string PadTwoDigits(const std::string& text) {
  // "5" gives "05". "0", "12" and an empty text are returned unchanged.
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return "0" + text;
  return text;
}

int CheckCalcDate(const ExportConditions& page, const CJVData& data) {
  // A date with no valid YMD is refused before the business year is read.
  const int date = EditDate(page, data).YMD;
  if (date == 0) return 0;
  const KanyosakiData& client = Client(data);
  const int first = client.JigyonendoFrom.YMD;
  const int last = client.JigyonendoTo.YMD;
  const int seturitu = client.SeturituYMD.YMD;
  // The establishment date replaces the start of the year only when it falls inside the year. For
  // a year from 20070401 to 20080331, an establishment date of 20070801 accepts 20070801 to
  // 20080331. An establishment date of 20060101 leaves the range starting at 20070401.
  const int lower = seturitu >= first && seturitu <= last ? seturitu : first;
  return lower <= date && date <= last ? 1 : 0;
}

ConditionsRefusal CheckConditions(const ExportConditions& page, const CJVData& data) {
  // Any kind other than 1 is taken as interim.
  const int year = DataEditionYear(data, page.Kind == 1 ? 1 : 2);
  // The refusals are checked in order, and the first one found is returned. Missing form boxes
  // move the focus to box 1013, and a bad date moves it to edit 1065. An edition before H19 has
  // focus 0, which means the page goes back by one.
  if (!AnyBoxOfEdition(page, year)) return {"出力する帳票をチェックしてください。", 1013};
  if (CheckCalcDate(page, data) != 1) return {"計算年月日に正しい日付を指定してください。", 1065};
  if (year < 19) return {"平成19年4月1日以後終了事業年度分の帳票データを選択してください。", 0};
  return {};
}

ExportSelection StoreConditions(const ExportConditions& page, CJVData& data,
                                ConditionsSummary& summary) {
  CJVHoujinzei& houjinzei = *data.GetHoujinzei();
  HoujinzeiJyouken& jyouken = *houjinzei.GetJyouken();
  jyouken.CalcKessannKubun = page.Kind == 1 ? 1 : 2;
  // The full date is stored, including the YMD computed from the edits.
  jyouken.KeisanSiteibi = EditDate(page, data);

  data.GetKanyosaki()->GetData()->CyukanCalcKubun = page.InterimMethodIndex + 1;

  // One list's caption is stored into the blocks of every edition listed. List1145 goes only to
  // the pre-H19 blocks, and lists 1151 and 1152 go only to the H19 blocks.
  for (int code : {BK_1601, BK_1601H18, BK_1601H19}) SetOutputCase(houjinzei, code, page.List1143);
  for (int code : {BK_1602, BK_1602H18, BK_1602H19}) SetOutputCase(houjinzei, code, page.List1144);
  SetOutputCase(houjinzei, BK_1604H19, page.List1151);
  for (int code : {BK_1605, BK_1605H18}) SetOutputCase(houjinzei, code, page.List1145);
  SetOutputCase(houjinzei, BK_1606H19, page.List1152);

  jyouken.OutputSisanSyurui = page.Box1416 ? 1 : 0;
  jyouken.PRShougakuBikouKubun = page.Box1417 ? 1 : 0;
  // This runs after all the fields above are set, so it receives the page's final values.
  houjinzei.CalcJyouken(jyouken);

  ExportSelection selection;
  // Box1013 and Box1014 are copied into the words of all three editions. Words 22 to 25 exist only
  // in the H19 edition and take the H19 boxes.
  for (int word : {0, 9, 20}) selection[word] = page.Box1013;
  for (int word : {1, 10, 21}) selection[word] = page.Box1014;
  selection[22] = page.Box1019;
  selection[23] = page.Box1016;
  selection[24] = page.Box1020;
  selection[25] = page.Box1022;

  // The summary is reset first, so forms 2, 3, 6, 7 and 8 stay 0. The indices follow the order of
  // kExportForms.
  summary.ChosenForms = {};
  for (int form : {0, 4, 9}) summary.ChosenForms[form] = page.Box1013;
  for (int form : {1, 5, 10}) summary.ChosenForms[form] = page.Box1014;
  summary.ChosenForms[11] = page.Box1019;
  summary.ChosenForms[12] = page.Box1016;
  summary.ChosenForms[13] = page.Box1020;
  summary.ChosenForms[14] = page.Box1022;
  // Slot 2, the 16(5) caption, is not written here and keeps its earlier value.
  summary.OutputCaseCaptions[0] = page.List1143;
  summary.OutputCaseCaptions[1] = page.List1144;
  summary.OutputCaseCaptions[3] = page.List1151;
  summary.OutputCaseCaptions[4] = page.List1152;
  // The edits are used as typed. Year "20", month "03" and day "31" give "平成20年03月31日", but a
  // month of "3" that was never padded stays "3".
  summary.CalcDateText = "平成" + page.Year + "年" + page.Month + "月" + page.Day + "日";
  summary.PrintSubtotals = page.Box1416 ? 1 : 0;
  summary.PrintSmallAssetRemarks = page.Box1417 ? 1 : 0;
  return selection;
}
