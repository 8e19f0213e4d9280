#pragma once
#include <string>

#include "platform/ui/Dialog.h"

// A control object bound to one control of a dialog (as a subclassed control is): it reads
// and writes the control's state and handles its events.
class CKdControl {
 public:
  virtual ~CKdControl() = default;

  // Binds the object to the control of the id on the dialog.
  void SubclassDlgItem(int id, CDialog& dialog);
  int GetDlgCtrlID() const { return id_; }
  bool IsBound() const { return dialog_ != nullptr; }

  std::string GetWindowText() const;
  void SetWindowText(const std::string& text);
  void EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  void ShowWindow(bool visible);

  // An event the window raised on the control.
  void OnEvent(ControlEvent event);

 protected:
  virtual void OnSetFocus() {}
  virtual void OnKillFocus() {}
  virtual void OnReflectSelChange() {}
  virtual void OnClicked() {}

  ControlModel& Model() const { return dialog_->Model(); }
  CDialog* Dialog() const { return dialog_; }

 private:
  CDialog* dialog_ = nullptr;
  int id_ = 0;
};
