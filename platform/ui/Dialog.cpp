/*
 * Keeps a dialog's template and control model in step, and sends each window event first to the
 * control object bound to its id, then to the dialog's own handler.
 */
#include "platform/ui/Dialog.h"

#include "platform/ui/KdControl.h"

CDialog::CDialog(DialogTemplate dialogTemplate) : template_(std::move(dialogTemplate)) {
  model_.Seed(template_);
}

void CDialog::CreateControl(const ControlTemplate& control) {
  // The template keeps the new control while the model is seeded from a one-control template, so
  // only the new control goes through seeding.
  template_.controls.push_back(control);
  DialogTemplate one;
  one.controls.push_back(control);
  model_.Seed(one);
}

void CDialog::RaiseControlEvent(int id, ControlEvent event) {
  // The bound control sees the event before the dialog's handlers do.
  if (CKdControl* control = AttachedControl(id)) control->OnEvent(event);
  OnControlEvent(id, event);
}

void CDialog::AttachControl(int id, CKdControl* control) { controls_[id] = control; }

CKdControl* CDialog::AttachedControl(int id) const {
  auto found = controls_.find(id);
  return found != controls_.end() ? found->second : nullptr;
}

void CDialog::ShowWindow(bool visible) {
  windowVisible_ = visible;
  // The handler is optional, so an empty one is skipped.
  if (windowChanged) windowChanged();
}
