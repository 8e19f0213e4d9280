/*
 * Moves the export conditions between an ExportConditions record and the conditions page's control
 * model, field by field. Reading takes every check, enable state, edit text and list caption, and
 * derives ShownYear from what is visible. Writing sets the same fields back in the same order and
 * then shows one of two control sets, depending on ShownYear. Lists travel by caption rather than
 * index, so a stored caption that is no longer among a list's items clears that selection.
 * PreviousTabStop checks the template's controls, in order, against the model's live state.
 */
#include "app/wizard/ConditionControls.h"

#include <algorithm>

#include "app/wizard/PageJouken.h"
#include "export/ExportConditions.h"
#include "platform/ui/ControlModel.h"

namespace {

using P = CPageJouken;

// The caption a list shows; empty when nothing is selected.
std::string Caption(const ControlModel& model, int id) {
  // A selection of -1, or one past the end, gives the empty string; e.g. a selection of 2 in a
  // two-item list returns "".
  const int at = model.Selection(id);
  const std::vector<std::string>& items = model.Items(id);
  return at >= 0 && at < static_cast<int>(items.size()) ? items[at] : std::string();
}

void SelectCaption(ControlModel& model, int id, const std::string& caption) {
  const std::vector<std::string>& items = model.Items(id);
  const auto found = std::find(items.begin(), items.end(), caption);
  // -1 clears the selection, both for an empty caption and for a caption not among the items. When
  // captions repeat, the first match wins.
  model.SetSelection(
      id, caption.empty() || found == items.end() ? -1 : static_cast<int>(found - items.begin()));
}

// Static texts, group boxes, icons and pictures fall to the default case, so they are never tab
// stops.
bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::kButton:
    case ControlKind::kDefButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
    case ControlKind::kEdit:
    case ControlKind::kMultiEdit:
    case ControlKind::kDropList:
    case ControlKind::kEraCombo:
    case ControlKind::kReportList:
      return true;
    default:
      return false;
  }
}

}  // namespace

ExportConditions ConditionsFromControls(const ControlModel& model) {
  ExportConditions page;
  // Kind is 1 when IDC_KAKUTEI is checked and 2 otherwise, even when neither radio is checked.
  page.Kind = model.IsChecked(P::IDC_KAKUTEI) ? 1 : 2;
  page.CyukanEnabled = model.IsEnabled(P::IDC_CYUKAN);
  page.Year = model.Text(P::IDC_YEAR);
  page.Month = model.Text(P::IDC_MONTH);
  page.Day = model.Text(P::IDC_DAY);
  // A list with no selection (-1) is stored as 0, the first item.
  page.InterimMethodIndex = std::max(0, model.Selection(P::IDC_INTERIM_METHOD));
  page.InterimMethodEnabled = model.IsEnabled(P::IDC_INTERIM_METHOD);
  page.Box1013 = model.IsChecked(P::IDC_1601);
  page.Box1014 = model.IsChecked(P::IDC_1602);
  page.Box1015 = model.IsChecked(P::IDC_1605);
  page.Box1019 = model.IsChecked(P::IDC_1604);
  page.Box1016 = model.IsChecked(P::IDC_1606);
  page.Box1017 = model.IsChecked(P::IDC_1607H18);
  page.Box1020 = model.IsChecked(P::IDC_1607H19);
  page.Box1022 = model.IsChecked(P::IDC_1608);
  page.Box1017Enabled = model.IsEnabled(P::IDC_1607H18);
  page.List1143 = Caption(model, P::IDC_CASE_1601);
  page.List1144 = Caption(model, P::IDC_CASE_1602);
  page.List1145 = Caption(model, P::IDC_CASE_1605);
  page.List1151 = Caption(model, P::IDC_CASE_1604);
  page.List1152 = Caption(model, P::IDC_CASE_1606);
  page.Box1416 = model.IsChecked(P::IDC_SUBTOTALS);
  page.Box1417 = model.IsChecked(P::IDC_REMARKS);
  page.Box1417Enabled = model.IsEnabled(P::IDC_REMARKS);
  // 19 when IDC_1604 is visible; otherwise 18 when IDC_1607H18 is enabled, else 17.
  // ConditionsToControls only tests for 19 or more, so 17 and 18 show the same controls.
  page.ShownYear = model.IsVisible(P::IDC_1604) ? 19 : page.Box1017Enabled ? 18 : 17;
  return page;
}

void ConditionsToControls(const ExportConditions& page, ControlModel& model) {
  model.SetCheck(P::IDC_KAKUTEI, page.Kind == 1);
  model.SetCheck(P::IDC_CYUKAN, page.Kind != 1);
  model.Enable(P::IDC_CYUKAN, page.CyukanEnabled);
  // IDC_ERA is not part of the record and is always reset to its first item.
  model.SetSelection(P::IDC_ERA, 0);
  model.SetText(P::IDC_YEAR, page.Year);
  model.SetText(P::IDC_MONTH, page.Month);
  model.SetText(P::IDC_DAY, page.Day);
  // The stored index is set as it is, without a check against the list's item count.
  model.SetSelection(P::IDC_INTERIM_METHOD, page.InterimMethodIndex);
  model.Enable(P::IDC_INTERIM_METHOD, page.InterimMethodEnabled);
  model.SetCheck(P::IDC_1601, page.Box1013);
  model.SetCheck(P::IDC_1602, page.Box1014);
  model.SetCheck(P::IDC_1605, page.Box1015);
  model.SetCheck(P::IDC_1604, page.Box1019);
  model.SetCheck(P::IDC_1606, page.Box1016);
  model.SetCheck(P::IDC_1607H18, page.Box1017);
  model.SetCheck(P::IDC_1607H19, page.Box1020);
  model.SetCheck(P::IDC_1608, page.Box1022);
  model.Enable(P::IDC_1607H18, page.Box1017Enabled);
  SelectCaption(model, P::IDC_CASE_1601, page.List1143);
  SelectCaption(model, P::IDC_CASE_1602, page.List1144);
  SelectCaption(model, P::IDC_CASE_1605, page.List1145);
  SelectCaption(model, P::IDC_CASE_1604, page.List1151);
  SelectCaption(model, P::IDC_CASE_1606, page.List1152);
  model.SetCheck(P::IDC_SUBTOTALS, page.Box1416);
  model.SetCheck(P::IDC_REMARKS, page.Box1417);
  model.Enable(P::IDC_REMARKS, page.Box1417Enabled);
  // Visibility is set last, after the checks and selections, and the two sets are opposites; e.g.
  // with ShownYear 19, IDC_1605, IDC_CASE_1605 and IDC_1607H18 hide and the five controls of the
  // second set show.
  const bool h19 = page.ShownYear >= 19;
  for (int id : {P::IDC_1605, P::IDC_CASE_1605, P::IDC_1607H18}) model.Show(id, !h19);
  for (int id : {P::IDC_1604, P::IDC_CASE_1604, P::IDC_CASE_1606, P::IDC_1607H19, P::IDC_1608}) {
    model.Show(id, h19);
  }
}

int PreviousTabStop(const DialogTemplate& dialog, const ControlModel& model) {
  std::vector<int> stops;
  // A stop must not be IDC_STATIC, must be a focusable kind, must exist in the model, and must be
  // visible and enabled right now; stops are kept in template order.
  for (const ControlTemplate& control : dialog.controls) {
    if (control.id != IDC_STATIC && TakesFocus(control.kind) && model.Has(control.id) &&
        model.IsVisible(control.id) && model.IsEnabled(control.id)) {
      stops.push_back(control.id);
    }
  }
  // No control qualifies, so there is nowhere to move the focus.
  if (stops.empty()) return 0;
  const auto at = std::find(stops.begin(), stops.end(), model.Focus());
  // When the focus is on no stop, or on the first one, the result wraps to the last stop; e.g.
  // with stops {1000, 1001, 1012}, focus 1000 gives 1012 and focus 1012 gives 1001. An id that
  // appears twice is matched at its first place.
  if (at == stops.end() || at == stops.begin()) return stops.back();
  return *(at - 1);
}
