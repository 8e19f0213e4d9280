/*
 * Shows a data set's status, its text and, when it is taken out or read-only, a checkout line. It
 * then asks whether to open it. SetStatusData must be called before DoModal, because OnInitDialog
 * reads the stored item. Without a checkout line, the window shrinks and both buttons move up by
 * kShrinkPixels.
 */
#include "app/select/DJV0030.h"

#include "app/templates/SelectDialogTemplates.h"
#include "platform/ui/MessageBox.h"

namespace {

// Control ids in template 139.
constexpr int kQuestion = 1044;
constexpr int kStatus = 1045;
constexpr int kText = 1004;
constexpr int kCheckoutLabel = 1022;
constexpr int kCheckout = 1046;

}  // namespace

// Only statuses 0 to 3 have text; any other value gives an empty string.
std::string DataStatusText(long status) {
  switch (status) {
    case 0:
      return "未設定";
    case 1:
      return "作成完了";
    case 2:
      return "作成完了(電子変換済)";
    case 3:
      return "作成完了(印刷済)";
    default:
      return "";
  }
}

CDJV0030::CDJV0030() : CJVComDialog(SelectDialogTemplate(139)) {
  text_.SubclassDlgItem(kText, *this);
}

int CDJV0030::OnInitDialog() {
  return Traced("OnInitDialog()", [&] {
    CJVComDialog::OnInitDialog();
    DisableFullMoveMode(GetSystemDisableFullMoveMode());
    SetFunction();
    SetEditStyle();
    SetInitData();
    return 1;
  });
}

void CDJV0030::SetFunction() {
  Traced("SetFunction()", [&] {
    // Escape is the only function key, and the bar itself is hidden.
    SetFuncBtn(VK_ESCAPE, "ｷｬﾝｾﾙ", 0);
    GetFuncBar().ShowWindow(false);
  });
}

void CDJV0030::SetEditStyle() {
  // The text is shown whole, however long the data manager kept it: it cannot be typed into.
  text_.SetReadOnly(true);
}

void CDJV0030::SetInitData() {
  Traced("SetInitData()", [&] {
    SetDlgItemText(kQuestion,
                   "選択されたデータは以下の状態にあります。\nデータを開きます。よろしいですか？");
    SetDlgItemText(kStatus, DataStatusText(item_.CompletionStatus));
    text_.SetWindowText(item_.Text);
    // Only the value 1 counts as set.
    const bool takenOut = item_.TakenOut == 1;
    const bool readOnly = item_.ReadOnly == 1;
    if (takenOut || readOnly) {
      Model().Show(kCheckoutLabel, true);
      // When both flags are set, the line shows both states together.
      SetDlgItemText(kCheckout, takenOut && readOnly ? "持ち出し中、読み取り専用"
                                : takenOut           ? "持ち出し中"
                                                     : "読み取り専用");
      return;
    }
    Model().Show(kCheckoutLabel, false);
    Model().Show(kCheckout, false);
    // The window loses 15 pixels in height and both buttons move up by the same 15, so their
    // distance from the bottom stays the same.
    SetWindowHeightChange(-kShrinkPixels);
    for (int id : {kOk, kCancel}) {
      Model().Update(id, ControlAspect::kStyle,
                     [](ControlState& state) { state.moveY = -kShrinkPixels; });
    }
  });
}

int CDJV0030::NotifyClickedEvent(int id) {
  // OK closes the dialog only when NotifyOkEvent answers 1, which it always does here. Every id
  // returns 1.
  if (id == kOk && NotifyOkEvent() == 1) EndDialog(IDOK);
  if (id == kCancel) EndDialog(IDCANCEL);
  return 1;
}
