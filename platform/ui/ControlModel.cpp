/*
 * Keeps each control's state in a map by id, and tells the observer of each setter's change
 * through Update and Notify. Seed fills the map from a template without telling the observer.
 * Readers never add entries; Update creates an entry on its first use of an id.
 */
#include "platform/ui/ControlModel.h"

void ControlModel::Seed(const DialogTemplate& dialog) {
  for (const ControlTemplate& control : dialog.controls) {
    if (control.id == IDC_STATIC) continue;
    ControlState& state = states_[control.id];
    // Drop-down lists and era combos keep their current text; the template's text is not taken for
    // them.
    if (control.kind != ControlKind::kDropList && control.kind != ControlKind::kEraCombo) {
      state.text = control.text;
    }
    state.visible = (control.style & kCtlHidden) == 0;
    state.enabled = (control.style & kCtlDisabled) == 0;
    state.readOnly = (control.style & kCtlReadOnly) != 0;
  }
}

const ControlState& ControlModel::State(int id) const {
  // An unknown id reads as a default state instead of creating an entry.
  static const ControlState kNone;
  auto found = states_.find(id);
  return found != states_.end() ? found->second : kNone;
}

std::vector<int> ControlModel::Ids() const {
  std::vector<int> ids;
  for (const auto& [id, state] : states_) ids.push_back(id);
  return ids;
}

void ControlModel::SetText(int id, const std::string& text) {
  Update(id, ControlAspect::kText, [&](ControlState& state) { state.text = text; });
}

void ControlModel::SetCheck(int id, bool checked) {
  Update(id, ControlAspect::kCheck, [&](ControlState& state) { state.checked = checked; });
}

void ControlModel::Enable(int id, bool enabled) {
  Update(id, ControlAspect::kEnabled, [&](ControlState& state) { state.enabled = enabled; });
}

void ControlModel::Show(int id, bool visible) {
  Update(id, ControlAspect::kVisible, [&](ControlState& state) { state.visible = visible; });
}

void ControlModel::SetSelection(int id, int selection) {
  Update(id, ControlAspect::kSelection, [&](ControlState& state) { state.selection = selection; });
}

void ControlModel::SetItems(int id, std::vector<std::string> items) {
  Update(id, ControlAspect::kItems, [&](ControlState& state) {
    state.items = std::move(items);
    // A selection past the end of the new list is cleared: selection 3 with two items becomes -1.
    if (state.selection >= static_cast<int>(state.items.size())) state.selection = -1;
  });
}

void ControlModel::SetFocus(int id) {
  // Setting the same focus again tells the observer nothing.
  if (focus_ == id) return;
  focus_ = id;
  if (observer_ != nullptr) observer_->FocusChanged(id);
}
