/*
 * Keeps a report list's columns, rows, per-row data, selection and scroll target in the shared
 * control model, keyed by this control's dialog id. Writers go through Model().Update, with the
 * kRows aspect and kSelection for scrolling. Readers go through Model().State, and selection goes
 * through the model's own selection calls. rows and rowData grow and shrink together. A position
 * given to an insert is clamped, and an index out of range elsewhere is ignored or answered empty
 * or 0.
 */
#include "platform/ui/KdListCtrl.h"

#include <algorithm>

int CKdListCtrl::InsertColumn(int column, const std::string& heading, int align, int width) {
  int at = column;
  Model().Update(GetDlgCtrlID(), ControlAspect::kRows, [&](ControlState& state) {
    // A column past the end is appended and a negative one goes first: with 3 columns, 7 becomes 3
    // and -2 becomes 0.
    at = std::clamp(column, 0, static_cast<int>(state.columns.size()));
    state.columns.insert(state.columns.begin() + at, ListColumn{heading, width, align});
  });
  return at;
}

int CKdListCtrl::InsertItem(int index, const std::string& text) {
  int at = index;
  Model().Update(GetDlgCtrlID(), ControlAspect::kRows, [&](ControlState& state) {
    at = std::clamp(index, 0, static_cast<int>(state.rows.size()));
    // Each new row has one cell per column, and at least one, so its first cell can be written
    // even before any column exists.
    std::vector<std::string> cells(std::max<size_t>(state.columns.size(), 1));
    cells[0] = text;
    state.rows.insert(state.rows.begin() + at, std::move(cells));
    // rowData gets a zero entry at the same index so each row's data stays at that row's index.
    state.rowData.insert(state.rowData.begin() + at, 0);
    // A selected row at or after the insert point moves down one, so the same row stays selected;
    // a selection of -1 stays -1.
    if (state.selection >= at) ++state.selection;
  });
  return at;
}

void CKdListCtrl::SetItemText(int row, int column, const std::string& text) {
  Model().Update(GetDlgCtrlID(), ControlAspect::kRows, [&](ControlState& state) {
    if (row < 0 || row >= static_cast<int>(state.rows.size()) || column < 0) return;
    auto& cells = state.rows[row];
    // A row can be shorter than the column count, since InsertColumn does not widen existing rows,
    // so the row is grown up to the column written.
    if (column >= static_cast<int>(cells.size())) cells.resize(column + 1);
    cells[column] = text;
  });
}

std::string CKdListCtrl::GetItemText(int row, int column) const {
  const ControlState& state = Model().State(GetDlgCtrlID());
  if (row < 0 || row >= static_cast<int>(state.rows.size())) return "";
  const auto& cells = state.rows[row];
  return column >= 0 && column < static_cast<int>(cells.size()) ? cells[column] : "";
}

void CKdListCtrl::SetItemData(int row, std::intptr_t data) {
  Model().Update(GetDlgCtrlID(), ControlAspect::kRows, [&](ControlState& state) {
    if (row >= 0 && row < static_cast<int>(state.rowData.size())) state.rowData[row] = data;
  });
}

std::intptr_t CKdListCtrl::GetItemData(int row) const {
  const ControlState& state = Model().State(GetDlgCtrlID());
  return row >= 0 && row < static_cast<int>(state.rowData.size()) ? state.rowData[row] : 0;
}

int CKdListCtrl::GetItemCount() const {
  return static_cast<int>(Model().State(GetDlgCtrlID()).rows.size());
}

void CKdListCtrl::DeleteAllItems() {
  Model().Update(GetDlgCtrlID(), ControlAspect::kRows, [](ControlState& state) {
    state.rows.clear();
    state.rowData.clear();
    // With no rows left, selection and scroll target both go back to -1.
    state.selection = -1;
    state.scrollTo = -1;
  });
}

void CKdListCtrl::SetItemState(int row, unsigned state) {
  // Any state with LVIS_SELECTED selects the row. Without it, the selection is cleared only if
  // this row is the selected one, so clearing another row leaves the selection alone.
  if ((state & LVIS_SELECTED) != 0) {
    Model().SetSelection(GetDlgCtrlID(), row);
  } else if (GetSelectedRow() == row) {
    Model().SetSelection(GetDlgCtrlID(), -1);
  }
}

int CKdListCtrl::GetSelectedRow() const { return Model().Selection(GetDlgCtrlID()); }

void CKdListCtrl::EnsureVisible(int row) {
  Model().Update(GetDlgCtrlID(), ControlAspect::kSelection,
                 [&](ControlState& state) { state.scrollTo = row; });
}

void CKdListCtrl::SetRedraw(bool redraw) {
  Model().Update(GetDlgCtrlID(), ControlAspect::kRows,
                 [&](ControlState& state) { state.redraw = redraw; });
}
