/*
 * Once SubclassDlgItem binds the object to a dialog and an id, its reads and writes go to that
 * dialog's control model under the id; while unbound, writes do nothing and reads give empty text
 * or false.
 */
#include "platform/ui/KdControl.h"

void CKdControl::SubclassDlgItem(int id, CDialog& dialog) {
  id_ = id;
  dialog_ = &dialog;
  // Registering with the dialog is what lets RaiseControlEvent hand this object its events.
  dialog.AttachControl(id, this);
}

std::string CKdControl::GetWindowText() const { return dialog_ ? Model().Text(id_) : ""; }

void CKdControl::SetWindowText(const std::string& text) {
  if (dialog_) Model().SetText(id_, text);
}

void CKdControl::EnableWindow(bool enable) {
  if (dialog_) Model().Enable(id_, enable);
}

bool CKdControl::IsWindowEnabled() const { return dialog_ && Model().IsEnabled(id_); }

void CKdControl::ShowWindow(bool visible) {
  if (dialog_) Model().Show(id_, visible);
}

void CKdControl::OnEvent(ControlEvent event) {
  switch (event) {
    case ControlEvent::kSetFocus:
      OnSetFocus();
      break;
    case ControlEvent::kKillFocus:
      OnKillFocus();
      break;
    case ControlEvent::kSelChange:
      OnReflectSelChange();
      break;
    case ControlEvent::kClicked:
      OnClicked();
      break;
    // A double click has no handler here; the dialog's OnControlEvent still receives it.
    case ControlEvent::kDblClk:
      break;
  }
}
