/*
 * Builds the templates of the data-selection dialogs by dialog id: the filter dialog's tab and
 * frame, its client and business-database pages, the business-database list and the data-status
 * box. Each template is a list of control templates in dialog units, handed to MakeDialogTemplate
 * with an id, caption, size, font face and point size. The two page builders mix literal lists
 * with helpers that append repeated groups, so a control's place in the vector, and so in the
 * template, follows the order of the calls. SelectDialogTemplate is the only way in, and it throws
 * for an id it does not know.
 */
#include "app/templates/SelectDialogTemplates.h"

#include <stdexcept>

namespace {

using K = ControlKind;
// Every template here uses this face at 9 points, except the status box, which has its own face at
// 8.
constexpr char kGothic[] = "ＭＳ ゴシック";

// A static text with IDC_STATIC, so no code can reach it by id.
ControlTemplate Label(int x, int y, int cx, int cy, const char* text) {
  return {IDC_STATIC, K::kStatic, x, y, cx, cy, text};
}

// Year, month and day edits, 14 by 13 units each, each followed by its unit.
void DateEdits(std::vector<ControlTemplate>& controls, int y, const int (&ids)[3],
               const int (&xs)[3]) {
  // Indexed together with ids and xs: slot 0 is the year, 1 the month, 2 the day.
  const char* units[] = {"年", "月", "日"};
  for (int i = 0; i < 3; ++i) {
    controls.push_back({ids[i], K::kEdit, xs[i], y, 14, 13, "", kCtlBorder});
    // Each unit label sits 16 units right of its edit, 2 past the edit's 14-unit width, and 2
    // units lower to line up with the edit's text; e.g. xs {49, 77, 106} put the labels at 65, 93
    // and 122.
    controls.push_back(Label(xs[i] + 16, y + 2, 10, 8, units[i]));
  }
}

// Five radios of a text condition of the business database in one row, with its edit.
void TextCondition(std::vector<ControlTemplate>& controls, int groupId, const char* caption, int y,
                   const int (&radios)[5], int editId) {
  // Captions, x positions and widths are parallel arrays, so radios[i] is placed at xs[i] with
  // widths[i] and captions[i].
  const char* captions[] = {"すべて", "未入力", "下記から始まる", "下記を含む", "下記を含まない"};
  const int xs[] = {14, 64, 118, 196, 260};
  const int widths[] = {40, 40, 72, 56, 72};
  // The box is 51 units high so that it holds the radio row at y+14 and the 13-unit edit at y+30,
  // which ends at y+43.
  controls.push_back({groupId, K::kGroupBox, 2, y, 342, 51, caption});
  for (int i = 0; i < 5; ++i) {
    controls.push_back({radios[i], K::kRadio, xs[i], y + 14, widths[i], 10, captions[i]});
  }
  controls.push_back({editId, K::kEdit, 10, y + 30, 326, 13, "", kCtlBorder});
}

// The tab (1008) and the frame (1009) are its only controls; the pages that fill it are the
// separate templates 136 and 137.
DialogTemplate FilterDialog() {
  return MakeDialogTemplate(222, "検索（フィルタ）", 377, 425, kGothic, 9,
                            {{1008, K::kTab, 9, 8, 359, 384}, {1009, K::kFrame, 15, 28, 345, 364}});
}

DialogTemplate ClientPage() {
  // Edits 1066 and 1065 share the point 94,34, so they overlap; this template does not set which
  // of them shows.
  std::vector<ControlTemplate> c = {{IDC_STATIC, K::kGroupBox, 2, 4, 342, 51, "顧問先指定"},
                                    {1161, K::kRadio, 14, 18, 40, 10, "すべて"},
                                    {1162, K::kRadio, 71, 18, 72, 10, "下記から始まる"},
                                    {1163, K::kRadio, 160, 18, 56, 10, "下記を含む"},
                                    {1013, K::kRadio, 237, 18, 72, 10, "下記を含まない"},
                                    {1012, K::kDropList, 10, 34, 77, 51},
                                    {1066, K::kEdit, 94, 34, 132, 13, "", kCtlBorder},
                                    {1065, K::kEdit, 94, 34, 45, 13, "", kCtlBorder},
                                    {IDC_STATIC, K::kGroupBox, 2, 63, 342, 51, "事業年度末日指定"},
                                    {1164, K::kRadio, 14, 77, 40, 10, "すべて"},
                                    {1171, K::kRadio, 59, 77, 61, 10, "最新事業年度"},
                                    {1165, K::kRadio, 126, 77, 48, 10, "期間指定"},
                                    {1166, K::kRadio, 178, 77, 48, 10, "日付指定"},
                                    {1167, K::kRadio, 232, 77, 40, 10, "月指定"},
                                    {1339, K::kEraCombo, 10, 93, 34, 59}};
  // The from-date row: era combo 1339 at x 10, then its year, month and day edits at 49, 77 and
  // 106, all at y 93.
  DateEdits(c, 93, {1071, 1072, 1073}, {49, 77, 106});
  // The separator between the from-date and the to-date on the same row.
  c.push_back(Label(136, 95, 10, 8, "～"));
  c.push_back({1143, K::kEraCombo, 150, 93, 34, 59});
  // The to-date edits start at 189, past era combo 1143, which spans x 150 to 184.
  DateEdits(c, 93, {1075, 1076, 1077}, {189, 218, 247});
  std::vector<ControlTemplate> rest = {
      {IDC_STATIC, K::kGroupBox, 2, 122, 342, 36, "法人個人区分指定"},
      {1168, K::kRadio, 14, 138, 40, 10, "すべて"},
      {1169, K::kRadio, 74, 138, 32, 10, "法人"},
      {1170, K::kRadio, 128, 138, 32, 10, "個人"},
      {IDC_STATIC, K::kGroupBox, 2, 166, 342, 40, "データプロパティ ステータス指定"},
      Label(18, 184, 48, 8, "ステータス："),
      {1151, K::kDropList, 67, 182, 256, 30},
      {IDC_STATIC, K::kGroupBox, 2, 214, 342, 47, "データプロパティ コメント指定"},
      {1001, K::kRadio, 14, 226, 40, 10, "すべて"},
      {1028, K::kRadio, 64, 226, 40, 10, "未入力"},
      {1002, K::kRadio, 117, 226, 72, 10, "下記から始まる"},
      {1003, K::kRadio, 196, 226, 56, 10, "下記を含む"},
      {1029, K::kRadio, 260, 226, 72, 10, "下記を含まない"},
      {1004, K::kEdit, 10, 241, 294, 13, "", kCtlBorder},
      {IDC_STATIC, K::kGroupBox, 2, 269, 342, 34, "データプロパティ データの状態指定"},
      Label(10, 285, 48, 8, "持ち出し中："),
      {1145, K::kDropList, 59, 283, 42, 12},
      Label(111, 285, 56, 8, "読み取り専用："),
      {1152, K::kDropList, 169, 283, 42, 12}};
  // Appended after both date rows, so in template order these groups follow the date edits.
  c.insert(c.end(), rest.begin(), rest.end());
  // No caption: the page is shown inside the filter dialog's tab and frame, not as a window of its
  // own.
  return MakeDialogTemplate(136, "", 345, 360, kGothic, 9, std::move(c));
}

DialogTemplate DatabasePage() {
  std::vector<ControlTemplate> c = {
      Label(2, 0, 342, 10,
            "データ管理のベルモの事業者データベースの事業者情報を元に検索(ﾌｨﾙﾀ)を実施します。"),
      Label(16, 19, 90, 8, "事業者データベース名："),
      {1040, K::kEdit, 106, 17, 166, 13, "", kCtlBorder | kCtlReadOnly},
      {1030, K::kCheckBox, 23, 32, 297, 10,
       "事業者データベースに登録されている事業者のみを表示する"},
      {IDC_STATIC, K::kGroupBox, 2, 51, 342, 87, "関与情報指定"},
      Label(10, 66, 50, 10, "関与開始日："),
      {1161, K::kRadio, 72, 65, 40, 10, "すべて"},
      {1162, K::kRadio, 123, 65, 40, 10, "未入力"},
      {1163, K::kRadio, 174, 65, 54, 10, "指定日以前"},
      {1013, K::kRadio, 234, 65, 40, 10, "指定日"},
      {1014, K::kRadio, 286, 65, 56, 10, "指定日以後"},
      {1339, K::kEraCombo, 77, 81, 40, 30}};
  // The start-date edits begin at 123, past era combo 1339, which spans x 77 to 117.
  DateEdits(c, 81, {1071, 1072, 1073}, {123, 155, 187});
  std::vector<ControlTemplate> end = {Label(10, 100, 50, 10, "関与終了日："),
                                      {1168, K::kRadio, 72, 99, 40, 10, "すべて"},
                                      {1169, K::kRadio, 123, 99, 40, 10, "未入力"},
                                      {1170, K::kRadio, 174, 99, 54, 10, "指定日以前"},
                                      {1018, K::kRadio, 234, 99, 40, 10, "指定日"},
                                      {1019, K::kRadio, 286, 99, 56, 10, "指定日以後"},
                                      {1144, K::kEraCombo, 76, 115, 40, 30}};
  c.insert(c.end(), end.begin(), end.end());
  // The end-date edits use ids 1004, 1075 and 1076 and sit one unit left of the start-date edits
  // (122, 154, 186 against 123, 155, 187).
  DateEdits(c, 115, {1004, 1075, 1076}, {122, 154, 186});
  // Four text conditions stacked at y 139, 195, 251 and 306. Each call passes its five radio ids
  // in caption order, then the id of its edit.
  TextCondition(c, 1022, "予備1指定", 139, {1171, 1031, 1172, 1173, 1035}, 1026);
  TextCondition(c, 1023, "予備2指定", 195, {1174, 1032, 1175, 1176, 1036}, 1027);
  TextCondition(c, 1024, "予備3指定", 251, {1177, 1033, 1178, 1179, 1037}, 1028);
  TextCondition(c, 1025, "備考指定", 306, {1180, 1034, 1181, 1182, 1038}, 1029);
  return MakeDialogTemplate(137, "", 345, 360, kGothic, 9, std::move(c));
}

// A single bordered report list with nothing else, not even buttons.
DialogTemplate KibDBList() {
  return MakeDialogTemplate(140, "事業者データベース一覧", 275, 140, kGothic, 9,
                            {{1049, K::kReportList, 7, 7, 261, 99, "", kCtlBorder}});
}

// The status dialog is laid out for reading from the top: the icon, the question, then what
// the data manager reports, with the buttons at the bottom right.
DialogTemplate DataStatus() {
  // 1047 is the default push button, with 1048 to its right; both are 50 by 14. The comment edit
  // 1004 is read-only and scrolls sideways for long text.
  return MakeDialogTemplate(
      139, "データの状態の確認", 262, 112, "MS Shell Dlg", 8,
      {{1043, K::kIcon, 10, 10, 20, 20},
       {1044, K::kStatic, 40, 10, 214, 18},
       Label(40, 36, 50, 8, "ステータス："),
       {1045, K::kStatic, 92, 36, 160, 8},
       Label(40, 52, 50, 8, "コメント："),
       {1004, K::kEdit, 92, 50, 160, 14, "", kCtlBorder | kCtlReadOnly | kCtlAutoHScroll},
       {1022, K::kStatic, 40, 70, 50, 8, "データの状態："},
       {1046, K::kStatic, 92, 70, 160, 8},
       {1047, K::kDefButton, 148, 90, 50, 14, "OK"},
       {1048, K::kButton, 202, 90, 50, 14, "キャンセル"}});
}

}  // namespace

// Each known id maps to its builder. An unknown id throws std::invalid_argument naming that id,
// whereas WizardPageTemplate returns a bare page instead.
DialogTemplate SelectDialogTemplate(int id) {
  switch (id) {
    case 222:
      return FilterDialog();
    case 136:
      return ClientPage();
    case 137:
      return DatabasePage();
    case 140:
      return KibDBList();
    case 139:
      return DataStatus();
    default:
      throw std::invalid_argument("no dialog template " + std::to_string(id));
  }
}
