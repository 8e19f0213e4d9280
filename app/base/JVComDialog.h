#pragma once
#include <map>
#include <string>

#include "data/base/ComObject.h"
#include "platform/ui/KdDialog.h"

// One key of a dialog's function-key table.
struct FuncBtnInfo {
  int Key = 0;        // virtual-key code
  int Attribute = 0;  // 1 usable, 0 not
  std::string Label;
};

// One numbered message of a dialog.
struct DisplayMessageInfo {
  std::string Code;  // "001"
  std::string Text;
  unsigned Style = 0;  // message-box style
};

// The base of the program's own dialogs (not the wizard): the tables of its function keys
// and numbered messages, the readers of the user's move modes, and four set-up hooks that
// each dialog calls from its own OnInitDialog in its own order.
class CJVComDialog : public CKdDialog, public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVComDialog)

  explicit CJVComDialog(DialogTemplate dialogTemplate);

  int OnInitDialog() override;

  // 1 when the user's setting "FullMoveMode" of "WinInf" is 0 (full move mode off), else 0;
  // 1 when the setting cannot be read.
  int GetSystemDisableFullMoveMode();
  // The user's setting "EnterMoveMode" of "WinInf" (a missing one is 0); 0 when unreadable.
  int GetSystemEnterTabEmulateMode();

  // The bar's answer; the key goes into the table when the bar took it.
  int SetFuncBtn(int key, const std::string& label, int flag);
  // The bar's answer; a key the bar took but the table lacks is the program's fault.
  int ChangeAttribute(int key, int attribute);
  // A code registered twice is the program's fault.
  void AddMessage(const std::string& code, const std::string& text, unsigned style);
  // Shows the message of the code with the program title; an unknown code shows
  // "プログラムのエラーが発生しました。" instead. Answers the box's answer.
  int DisplayMessage(const std::string& code);

  const std::map<int, FuncBtnInfo>& FuncBtnTable() const { return funcBtns_; }
  const std::map<std::string, DisplayMessageInfo>& MessageTable() const { return messages_; }

 protected:
  virtual void SetFunction() {}
  virtual void SetEditStyle() {}
  virtual void SetDisplayMessage() {}
  virtual void SetInitData() {}

 private:
  std::map<int, FuncBtnInfo> funcBtns_;
  std::map<std::string, DisplayMessageInfo> messages_;
};
