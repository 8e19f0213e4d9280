/*
 * Adds to the dialog base registry-read move modes and two tables, keyed by function key and
 * message code, kept in step with the base's answers; failures are traced with the method's name.
 */
#include "app/base/JVComDialog.h"

#include "data/base/AppMessageBox.h"
#include "data/base/JVRegist.h"

namespace {

constexpr char kWinInf[] = "WinInf";

int ReadWinInf(const char* name) {
  CJVRegist regist("MORVA", "Vi13", 1);
  // Starts at 0, so the result is 0 unless GetValue writes the setting.
  int value = 0;
  regist.GetValue(kWinInf, &value, name);
  return value;
}

}  // namespace

CJVComDialog::CJVComDialog(DialogTemplate dialogTemplate) : CKdDialog(std::move(dialogTemplate)) {}

int CJVComDialog::OnInitDialog() {
  CKdDialog::OnInitDialog();
  return 1;
}

int CJVComDialog::GetSystemDisableFullMoveMode() {
  try {
    // A stored 0 means full move is off, so 1 is returned; an unreadable setting also gives 1.
    return ReadWinInf("FullMoveMode") == 0 ? 1 : 0;
  } catch (CJVException& e) {
    AddExceptionTrace(e, "GetSystemDisableFullMoveMode()");
    return 1;
  }
}

int CJVComDialog::GetSystemEnterTabEmulateMode() {
  try {
    return ReadWinInf("EnterMoveMode");
  } catch (CJVException& e) {
    AddExceptionTrace(e, "GetSystemEnterTabEmulateMode()");
    return 0;
  }
}

int CJVComDialog::SetFuncBtn(int key, const std::string& label, int flag) {
  int result = 0;
  try {
    result = CKdDialog::SetFuncBtn(key, label, flag);
    if (result == 1) funcBtns_[key] = FuncBtnInfo{key, 1, label};
  } catch (CJVException& e) {
    AddExceptionTrace(e, "SetFuncBtn()");
    e.ShowMessage();
  }
  return result;
}

int CJVComDialog::ChangeAttribute(int key, int attribute) {
  return Traced("ChangeAttribute()", [&] {
    const int result = CKdDialog::ChangeAttribute(key, attribute);
    if (result == 0) return 0;
    auto found = funcBtns_.find(key);
    // The base accepted the change, so a key missing from the table throws through Traced instead
    // of answering.
    if (found == funcBtns_.end()) Throw("ファンクションキーが未登録です。");
    found->second.Attribute = attribute;
    return result;
  });
}

void CJVComDialog::AddMessage(const std::string& code, const std::string& text, unsigned style) {
  Traced("AddMessage()", [&] {
    // A duplicate code throws before any write, so the first registration stays.
    if (messages_.count(code) != 0) Throw("処理メッセージが重複しています。");
    messages_[code] = DisplayMessageInfo{code, text, style};
  });
}

int CJVComDialog::DisplayMessage(const std::string& code) {
  return Traced("DisplayMessage()", [&] {
    auto found = messages_.find(code);
    if (found == messages_.end()) {
      return ProgramMessageBox("プログラムのエラーが発生しました。", MB_OK);
    }
    return ProgramMessageBox(found->second.Text, found->second.Style);
  });
}
