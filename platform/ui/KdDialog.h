#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/FuncBar.h"

// What the window does after a key went through the dialog.
enum class KeyOutcome {
  kNone,      // the key is used up (or unusable)
  kPass,      // not the dialog's key: the focused control has it
  kMoveNext,  // the focus goes to the next control
  kMovePrev,  // the focus goes to the previous control
  kClose,     // the dialog ends with EndDialog's result
};

// The program's dialog base: a function-key bar along the bottom, Enter and Esc through the
// bar, Enter moving like Tab, and full move mode (Up and Down in a one-line edit move to the
// previous and next control). Its events are virtual; each answers 1 when handled.
class CKdDialog : public CDialog {
 public:
  explicit CKdDialog(DialogTemplate dialogTemplate);

  // IDOK or IDCANCEL, through the window layer.
  int DoModal();
  // Ends the modal run with the result.
  void EndDialog(int result);
  bool IsEnded() const { return ended_; }
  int Result() const { return result_; }

  // Enter ("確定"): the dialog closes with IDOK only when this answers 1.
  virtual int NotifyOkEvent() { return 1; }
  // Esc ("ｷｬﾝｾﾙ") or closing the window: the dialog closes with IDCANCEL when this answers 1.
  virtual int NotifyCancelEvent() { return 1; }
  virtual int NotifyFunctionEvent(int /*key*/) { return 1; }
  virtual int NotifyClickedEvent(int /*id*/) { return 1; }
  virtual int NotifyHelpPreEvent() { return 1; }
  // Tab or Shift+Tab was pressed; the focus moves as usual whatever the answer.
  virtual int NotifyTabEvent() { return 1; }
  // The limited edit of the id refused (part of) what the user typed: its byte limit is reached.
  virtual int NotifyMaxTextEvent(int /*id*/) { return 1; }
  void OnCommand(int id) override;
  void OnControlEvent(int id, ControlEvent event) override;

  // A right click (or right double click) on the dialog's own surface. A page does not take
  // it: it goes to the dialog holding the page.
  void RightClick(bool doubleClick);
  virtual void OnRButtonDown() {}
  virtual void OnRButtonDblClk() {}

  // The function-key bar.
  void SetFuncStyle(int style) { FuncBar().SetFuncStyle(style); }
  int SetFuncBtn(int key, const std::string& label, int flag) {
    return FuncBar().SetFuncBtn(key, label, flag);
  }
  void SetFuncAutoArrange(int arrange) { FuncBar().SetFuncAutoArrange(arrange); }
  int ChangeAttribute(int key, int attribute) { return FuncBar().ChangeAttribute(key, attribute); }
  // The bar's state as the window draws it.
  CKdFuncBar& GetFuncBar() { return bar_; }
  // Puts another bar in place of the dialog's own (not owned); nullptr restores it.
  void UseFuncBar(IKdFuncBar* bar) { barOverride_ = bar; }

  // 1: Up and Down do not move between controls; 0: they do.
  void DisableFullMoveMode(int disable) { fullMoveDisabled_ = disable != 0; }
  bool IsFullMoveMode() const { return !fullMoveDisabled_; }
  // 1: Enter moves to the next control, as Tab does, except on excepted controls.
  void SetEnterTabEmulate(int emulate) { enterTab_ = emulate != 0; }
  bool IsEnterTabEmulate() const { return enterTab_; }
  // 1 excepts the control: Enter on it confirms; 0 takes the exception back.
  void DisableEnterTabEmulate(int id, int disable);

  // A key pressed anywhere in the dialog (a virtual-key code), with the focused control and
  // whether it is a one-line edit. Tab raises its event and moves on as usual (kPass).
  // Enter, Esc and F1 to F12 raise their events unless the bar
  // holds the key as unusable; a function key not on the bar does nothing; Enter and Esc not
  // on the bar confirm and cancel as on any dialog.
  KeyOutcome PressKey(int key, int focusId, bool focusIsLineEdit);

  // Child dialogs shown inside this one (the pages of a tab control), placed at the top-left
  // corner of the frame control of the id. Their keys, commands and right clicks reach this
  // dialog.
  void AddChildDialog(CKdDialog* child, int frameId);
  struct Child {
    CKdDialog* dialog;
    int frameId;
  };
  const std::vector<Child>& Children() const { return children_; }
  CKdDialog* ParentDialog() const { return parent_; }

 private:
  IKdFuncBar& FuncBar() { return barOverride_ != nullptr ? *barOverride_ : bar_; }
  KeyOutcome BarKey(int key);
  KeyOutcome Confirm();
  KeyOutcome Cancel();

  CKdFuncBar bar_;
  IKdFuncBar* barOverride_ = nullptr;
  bool fullMoveDisabled_ = false;
  bool enterTab_ = false;
  std::set<int> enterExceptions_;
  std::vector<Child> children_;
  CKdDialog* parent_ = nullptr;
  bool ended_ = false;
  int result_ = 0;
};
