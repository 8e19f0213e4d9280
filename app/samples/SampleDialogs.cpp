/*
 * Builds the sample dialogs from templates written in code. The helper functions place each
 * control by id, kind, position and size, and each constructor passes its template to the base
 * class and binds the numbered controls to its members. SampleComDialog's OnInitDialog applies the
 * system settings, then the edit styles, the canned data, the function keys and the message.
 * SampleListDialog fills its own list of made-up databases. SampleTabDialog owns two child pages
 * in its frame and shows the one matching the tab's selection, and each wizard page sets the
 * sheet's buttons when it becomes active.
 */
#include "app/samples/SampleDialogs.h"

#include <cstdio>

#include "app/select/DJV0100.h"
#include "app/templates/WizardPageTemplates.h"
#include "data/base/AppMessageBox.h"

namespace {

using K = ControlKind;

// Every sample uses the same font face at size 9. Id, caption and size are passed through
// unchanged.
DialogTemplate Dialog(int id, const char* caption, int cx, int cy,
                      std::vector<ControlTemplate> controls) {
  return MakeDialogTemplate(id, caption, cx, cy, "ＭＳ ゴシック", 9, std::move(controls));
}

// A label, an era list and the year, month and day edits with their units, on one line.
void DateRow(std::vector<ControlTemplate>& controls, int y, const char* label, int era, int year,
             int month, int day) {
  // The labels are 8 high and sit 2 below the row's y, beside the 12-high edits. The unit labels
  // follow each edit at x 144, 174 and 204.
  controls.push_back({IDC_STATIC, K::kStatic, 10, y + 2, 70, 8, label});
  controls.push_back({era, K::kEraCombo, 82, y, 40, 60});
  controls.push_back({year, K::kEdit, 126, y, 16, 12});
  controls.push_back({IDC_STATIC, K::kStatic, 144, y + 2, 10, 8, "年"});
  controls.push_back({month, K::kEdit, 156, y, 16, 12});
  controls.push_back({IDC_STATIC, K::kStatic, 174, y + 2, 10, 8, "月"});
  controls.push_back({day, K::kEdit, 186, y, 16, 12});
  controls.push_back({IDC_STATIC, K::kStatic, 204, y + 2, 10, 8, "日"});
}

DialogTemplate ComTemplate() {
  std::vector<ControlTemplate> controls;
  // These ids must match the ones the constructor binds with SubclassDlgItem. The first row uses
  // 1339 and 1071–1073, the second 1143 and 1075–1077.
  DateRow(controls, 10, "開始日（平成）", 1339, 1071, 1072, 1073);
  DateRow(controls, 30, "関与開始日", 1143, 1075, 1076, 1077);
  controls.push_back({IDC_STATIC, K::kStatic, 10, 52, 70, 8, "顧問先名"});
  controls.push_back({1066, K::kEdit, 82, 50, 150, 12});
  controls.push_back({IDC_STATIC, K::kStatic, 82, 66, 150, 8, "（全角26文字まで）"});
  // The height of 82 leaves room below the hint line at y 66.
  return Dialog(9001, "日付と入力の見本", 250, 82, std::move(controls));
}

DialogTemplate TabTemplate() {
  // OnInitDialog hides frame 1009 and places both pages inside it. Tab 1008 receives its two items
  // there.
  return Dialog(9003, "検索（フィルタ）", 300, 190,
                {{1008, K::kTab, 9, 8, 282, 170}, {1009, K::kFrame, 15, 28, 270, 146}});
}

DialogTemplate ClientPageTemplate() {
  // A page with an empty caption. SampleTabDialog::OnInitDialog checks radio 1161 and disables
  // edit 1065.
  DialogTemplate page = Dialog(9004, "", 270, 146,
                               {{IDC_STATIC, K::kGroupBox, 6, 6, 258, 50, "顧問先"},
                                {1161, K::kRadio, 14, 18, 60, 10, "すべて"},
                                {1162, K::kRadio, 14, 30, 80, 10, "下記から始まる"},
                                {1163, K::kRadio, 14, 42, 80, 10, "下記を含む"},
                                {1065, K::kEdit, 100, 30, 120, 12}});
  return page;
}

DialogTemplate DatabasePageTemplate() {
  // The read-only edit 1040 shows the database name. The browse button with id 1041 is created
  // next to it in OnInitDialog.
  std::vector<ControlTemplate> controls = {
      {IDC_STATIC, K::kGroupBox, 6, 6, 258, 50, "事業者データベース"},
      {IDC_STATIC, K::kStatic, 14, 20, 40, 8, "名称"},
      {1040, K::kEdit, 56, 18, 150, 12, "", kCtlReadOnly},
      {1030, K::kCheckBox, 14, 38, 200, 10, "登録事業者のみ"}};
  return Dialog(9005, "", 270, 146, std::move(controls));
}

}  // namespace

// The template is built before the base is constructed. Each member is then bound to the control
// with the same id in that template.
SampleComDialog::SampleComDialog() : CJVComDialog(ComTemplate()) {
  heiseiEra.SubclassDlgItem(1339, *this);
  heiseiYear.SubclassDlgItem(1071, *this);
  heiseiMonth.SubclassDlgItem(1072, *this);
  heiseiDay.SubclassDlgItem(1073, *this);
  showaEra.SubclassDlgItem(1143, *this);
  showaYear.SubclassDlgItem(1075, *this);
  showaMonth.SubclassDlgItem(1076, *this);
  showaDay.SubclassDlgItem(1077, *this);
  name.SubclassDlgItem(1066, *this);
}

int SampleComDialog::OnInitDialog() {
  CJVComDialog::OnInitDialog();
  // Full-move and Enter-as-Tab follow the system settings before the edits are styled.
  DisableFullMoveMode(GetSystemDisableFullMoveMode());
  SetEnterTabEmulate(GetSystemEnterTabEmulateMode());
  SetEditStyle();
  SetInitData();
  SetFunction();
  SetDisplayMessage();
  return 1;
}

void SampleComDialog::SetFunction() { CDJV0100::SetFunctionKeys(*this); }

void SampleComDialog::SetEditStyle() {
  // The first row offers only the Heisei era. The second offers the empty entry, Showa and Heisei.
  heiseiDate_.SetDateEdit(heiseiEra, heiseiYear, heiseiMonth, heiseiDay, kEraFlagHeisei);
  showaDate_.SetDateEdit(showaEra, showaYear, showaMonth, showaDay,
                         kEraFlagEmpty | kEraFlagShowa | kEraFlagHeisei);
  for (CKdLimitEdit* edit :
       {static_cast<CKdLimitEdit*>(&heiseiYear), static_cast<CKdLimitEdit*>(&heiseiMonth),
        static_cast<CKdLimitEdit*>(&heiseiDay), static_cast<CKdLimitEdit*>(&showaYear),
        static_cast<CKdLimitEdit*>(&showaMonth), static_cast<CKdLimitEdit*>(&showaDay)}) {
    // All six date number edits get mode 2; the name edit gets mode 1.
    edit->SetEditMode(2, 0);
  }
  // LimitText caps the name at 52. InitEdit is given 45 as it stands.
  name.LimitText(52);
  name.InitEdit(kEditAnyText, 45);
  name.SetEditMode(1, 0);
}

void SampleComDialog::SetDisplayMessage() {
  // Message "001" is registered under its code for the dialog's DisplayMessage.
  AddMessage("001", "日付を正しく入力してください。", MB_ICONINFORMATION);
}

void SampleComDialog::SetInitData() {
  // The era modes are passed as plain numbers. The rows then read 25/4/1 and 63/12/31.
  heiseiEra.SetEraMode(4);
  heiseiYear.SetNumber(25);
  heiseiMonth.SetNumber(4);
  heiseiDay.SetNumber(1);
  showaEra.SetEraMode(3);
  showaYear.SetNumber(63);
  showaMonth.SetNumber(12);
  showaDay.SetNumber(31);
  name.SetWindowText("株式会社ベルモ商事");
}

// With zero rows the list stays empty. Each row gets the key "KIB" plus its 1-based number.
SampleListDialog::SampleListDialog(int rows) {
  databases_.reserve(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    char name[64];
    // %04d pads the number, so row 0 would be "…0001". Row 0 still takes the default database name
    // instead.
    std::snprintf(name, sizeof(name), "事業者データベース%04d", i + 1);
    CTraxCMDKibDBInfo info;
    info.KibKey = "KIB" + std::to_string(i + 1);
    info.KibName = i == 0 ? kDefaultKibDatabase : name;
    // Month i%12+1 stays in 1..12 and day i%28+1 in 1..28, which exist in every month. For
    // example, i=30 gives 7/3 at 9:30.
    info.SaveDate.SetDateTime(2012, i % 12 + 1, i % 28 + 1, 9, i % 60, 0);
    databases_.push_back(std::move(info));
  }
  // The address of the member vector is passed, so the list data lives exactly as long as this
  // dialog.
  SetListData(&databases_);
}

SampleTabDialog::SampleTabDialog() : CJVComDialog(TabTemplate()) {
  // The dialog owns both pages; they are destroyed with it.
  pages_[0] = std::make_unique<CJVComDialog>(ClientPageTemplate());
  pages_[1] = std::make_unique<CJVComDialog>(DatabasePageTemplate());
}

SampleTabDialog::~SampleTabDialog() = default;

int SampleTabDialog::OnInitDialog() {
  CJVComDialog::OnInitDialog();
  // The frame only marks where the pages go, so it is hidden.
  Model().Show(1009, false);
  for (auto& page : pages_) {
    AddChildDialog(page.get(), 1009);
    // Each page is initialised after it is attached to the frame. Its own function bar is hidden
    // so only the outer dialog's bar shows.
    page->OnInitDialog();
    page->GetFuncBar().ShowWindow(false);
  }
  pages_[0]->CheckDlgButton(1161, 1);
  pages_[0]->Model().Enable(1065, false);
  pages_[1]->SetDlgItemText(1040, "DATABASE(既定)");
  // The button goes on the database page with id 1041, tied to edit 1040. The values 3 and 50 are
  // passed as they stand.
  browse_.Create("参照", "ＭＳ ゴシック", 12, *pages_[1], 1041, 1040, 3, 50);
  Model().SetItems(1008, {"検索", "高度な検索"});
  // The tab items must exist before a selection is set on them.
  ShowTabPage(0);
  SetFunction();
  return 1;
}

void SampleTabDialog::SetFunction() { CDJV0100::SetFunctionKeys(*this); }

void SampleTabDialog::ShowTabPage(int index) {
  // Index 0 or 1 shows exactly one page. Any other index hides both but still sets the tab's
  // selection.
  pages_[0]->ShowWindow(index == 0);
  pages_[1]->ShowWindow(index == 1);
  Model().SetSelection(1008, index);
}

void SampleTabDialog::OnControlEvent(int id, ControlEvent event) {
  // A tab change shows the chosen page first, then the base class handles the event as usual.
  if (id == 1008 && event == ControlEvent::kSelChange) ShowTabPage(Model().Selection(1008));
  CJVComDialog::OnControlEvent(id, event);
}

// The page template gets one static heading line at 70,7, 194 wide.
SampleWizardPage::SampleWizardPage(int templateId, const std::string& heading, unsigned buttons)
    : CPropertyPage(
          WizardPage(templateId, {{IDC_STATIC, ControlKind::kStatic, 70, 7, 194, 8, heading}})),
      buttons_(buttons) {}

int SampleWizardPage::OnSetActive() {
  // The buttons are set before the base handler runs, and the base handler's result is returned.
  GetSheet()->SetWizardButtons(buttons_);
  return CPropertyPage::OnSetActive();
}

// The first page shows only Next; the last shows Back and Finish.
SampleWizard::SampleWizard()
    : CPropertySheet(kApplicationTitle),
      first(9101, "見本の最初のページです。[次へ]をクリックしてください。", PSWIZB_NEXT),
      last(9102, "見本の最後のページです。[完了]をクリックしてください。",
           PSWIZB_BACK | PSWIZB_FINISH) {
  SetIcon(128);
  AddPage(&first);
  AddPage(&last);
}
