/*
 * Runs the program's dialogs modally through the window host and decides what each key does.
 * Enter-as-Tab and Up/Down moves are settled by the dialog or page holding the focus. Bar keys,
 * commands and right clicks of a page are passed up to the dialog that holds it. EndDialog only
 * records the result; callers learn of it through IsEnded and the kClose outcome.
 */
#include "platform/ui/KdDialog.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowHost.h"

CKdDialog::CKdDialog(DialogTemplate dialogTemplate) : CDialog(std::move(dialogTemplate)) {}

int CKdDialog::DoModal() {
  // Cleared so that a dialog run again does not start out already ended from its last run.
  ended_ = false;
  return WindowHost().RunDialog(*this);
}

void CKdDialog::EndDialog(int result) {
  ended_ = true;
  result_ = result;
}

void CKdDialog::OnCommand(int id) {
  // A page's commands reach its dialog first, then the page handles them itself.
  if (parent_ != nullptr) parent_->OnCommand(id);
  NotifyClickedEvent(id);
}

void CKdDialog::OnControlEvent(int id, ControlEvent event) {
  // The edit-limit event is raised here; the base handler then turns clicks into OnCommand.
  if (event == ControlEvent::kMaxText) NotifyMaxTextEvent(id);
  CDialog::OnControlEvent(id, event);
}

void CKdDialog::RightClick(bool doubleClick) {
  if (parent_ != nullptr) {
    // A nested page passes the click up until it reaches a dialog with no parent.
    parent_->RightClick(doubleClick);
  } else if (doubleClick) {
    OnRButtonDblClk();
  } else {
    OnRButtonDown();
  }
}

void CKdDialog::DisableEnterTabEmulate(int id, int disable) {
  if (disable != 0) {
    enterExceptions_.insert(id);
  } else {
    enterExceptions_.erase(id);
  }
}

KeyOutcome CKdDialog::PressKey(int key, int focusId, bool focusIsLineEdit) {
  // The moves belong to the dialog (or page) that holds the focused control.
  if (key == VK_RETURN && enterTab_ && enterExceptions_.count(focusId) == 0) {
    return KeyOutcome::kMoveNext;
  }
  if (key == VK_UP || key == VK_DOWN) {
    // Up and Down go to the control when full move mode is off or the focus is not a one-line
    // edit.
    if (fullMoveDisabled_ || !focusIsLineEdit) return KeyOutcome::kPass;
    return key == VK_UP ? KeyOutcome::kMovePrev : KeyOutcome::kMoveNext;
  }
  return BarKey(key);
}

KeyOutcome CKdDialog::BarKey(int key) {
  // A page's keys are its dialog's keys.
  if (parent_ != nullptr) return parent_->BarKey(key);
  if (key == VK_TAB) {
    NotifyTabEvent();
    return KeyOutcome::kPass;
  }
  const FuncKey* entry = bar_.Find(key);
  // A key held unusable is used up before Enter and Esc are handled, so an unusable Enter neither
  // confirms nor closes.
  if (entry != nullptr && entry->attribute == 0) return KeyOutcome::kNone;
  if (key == VK_RETURN) return Confirm();
  if (key == VK_ESCAPE) return Cancel();
  if (key < VK_F1 || key > VK_F12) return KeyOutcome::kPass;
  if (entry == nullptr) return KeyOutcome::kNone;
  // A help pre-event answering 0 stops F1's function event.
  if (key == VK_F1 && NotifyHelpPreEvent() == 0) return KeyOutcome::kNone;
  NotifyFunctionEvent(key);
  // The function handler may call EndDialog; then the window closes the dialog.
  return ended_ ? KeyOutcome::kClose : KeyOutcome::kNone;
}

KeyOutcome CKdDialog::Confirm() {
  // Only an answer of exactly 1 ends the dialog; any other value keeps it open.
  if (NotifyOkEvent() == 1) EndDialog(IDOK);
  return ended_ ? KeyOutcome::kClose : KeyOutcome::kNone;
}

KeyOutcome CKdDialog::Cancel() {
  if (NotifyCancelEvent() == 1) EndDialog(IDCANCEL);
  return ended_ ? KeyOutcome::kClose : KeyOutcome::kNone;
}

void CKdDialog::AddChildDialog(CKdDialog* child, int frameId) {
  // Setting the parent is what routes the child's keys, commands and right clicks to this dialog.
  child->parent_ = this;
  children_.push_back({child, frameId});
}
