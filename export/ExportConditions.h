#pragma once
#include <array>
#include <string>

#include "export/ExportSelection.h"

class CJVData;

// What the controls of the wizard's conditions page hold, without the window: the page's
// presenter and quenby-export both work on this record, so the rules live once.
struct ExportConditions {
  // Calculation kind: 1 確定 (final), 2 中間 (interim); 中間 may be disabled.
  int Kind = 1;
  bool CyukanEnabled = true;
  // The Heisei date as the year, month and day edits hold it.
  std::string Year;
  std::string Month;
  std::string Day;
  // Interim calculation method list: 0 "償却率を変更する" (method 1), 1 "年償却額を月数按分".
  int InterimMethodIndex = 0;
  bool InterimMethodEnabled = true;
  // Form boxes by control.
  bool Box1013 = false;  // 十六(一)
  bool Box1014 = false;  // 十六(二)
  bool Box1015 = false;  // 十六(五), editions before H19
  bool Box1019 = false;  // 十六(四), H19
  bool Box1016 = false;  // 十六(六)
  bool Box1017 = false;  // 十六(七) of H18
  bool Box1020 = false;  // 十六(七) of H19
  bool Box1022 = false;  // 十六(八) of H19
  bool Box1017Enabled = true;
  // The caption chosen in each output-case list; empty when nothing is selected.
  std::string List1143;  // 十六(一)
  std::string List1144;  // 十六(二)
  std::string List1145;  // 十六(五)
  std::string List1151;  // 十六(四)
  std::string List1152;  // 十六(六) of H19
  bool Box1416 = false;  // subtotals per asset kind
  bool Box1417 = false;  // remarks on small-amount assets (never shown)
  bool Box1417Enabled = true;
  // The edition year whose boxes are shown (below 19: 1015, 1145, 1017; else 1019, 1151,
  // 1152, 1020, 1022).
  int ShownYear = 19;
};

// The output-case captions: lists 1143, 1144 and 1151 hold all five, 1145 and 1152 all but
// "特別償却の明細".
inline constexpr std::array<const char*, 5> kOutputCaseCaptions = {
    "資産種類ごとの合計表", "全資産の明細", "特別償却の明細", "期中取得資産の明細",
    "期中除却資産の明細"};
inline constexpr std::array<const char*, 4> kOutputCaseCaptionsShort = {
    "資産種類ごとの合計表", "全資産の明細", "期中取得資産の明細", "期中除却資産の明細"};

// What the wizard sheet keeps of a stored page for the confirm page.
struct ConditionsSummary {
  std::array<int, 15> ChosenForms{};                // in the order of kExportForms
  std::array<std::string, 5> OutputCaseCaptions{};  // 16(1), 16(2), 16(5), 16(4), 16(6)
  std::string CalcDateText;                         // "平成20年03月31日"
  int PrintSubtotals = 0;
  int PrintSmallAssetRemarks = 0;
};

// A refusal of Next: its message, and the control the focus goes to (0 = back by one).
struct ConditionsRefusal {
  std::string Message;
  int FocusControl = 0;
};

// Fills the record from the client's settings and the driver's selection, as the page does
// each time it becomes active. A client without an interim date gets the final kind in its
// common settings.
void RestoreConditions(ExportConditions& page, CJVData& data, const ExportSelection& selection);
// The 確定 and 中間 clicks: the business year's last day or the interim date, and the boxes
// of that kind's edition.
void OnKakuteiClicked(ExportConditions& page, const CJVData& data);
void OnCyukanClicked(ExportConditions& page, const CJVData& data);
void ShowFormsForYear(ExportConditions& page, int year);
// A single digit 1-9 gets a leading zero; any other text stays.
std::string PadTwoDigits(const std::string& text);
// 1 when the Heisei date of the edits lies in the business year (from the establishment date
// when that lies within it), else 0.
int CheckCalcDate(const ExportConditions& page, const CJVData& data);
// The refusals of Next in order: no form box of the edition, a bad date, an edition before
// H19. Empty message when the page may move on.
ConditionsRefusal CheckConditions(const ExportConditions& page, const CJVData& data);
// Writes the page into the client's settings (common settings, interim method in memory,
// output cases), returns the new export selection and updates the sheet's summary. Only for
// pages that passed CheckConditions.
ExportSelection StoreConditions(const ExportConditions& page, CJVData& data,
                                ConditionsSummary& summary);
