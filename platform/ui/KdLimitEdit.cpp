/*
 * Each setter stores one style setting for this edit in the shared control model, keyed by its
 * dialog id, through an Update of the kStyle aspect that writes one field of its ControlState. The
 * unused second arguments are ignored.
 */
#include "platform/ui/KdLimitEdit.h"

void CKdLimitEdit::InitEdit(int kind, int) {
  Model().Update(GetDlgCtrlID(), ControlAspect::kStyle,
                 [&](ControlState& state) { state.editKind = kind; });
}

void CKdLimitEdit::SetEditMode(int mode, int) {
  Model().Update(GetDlgCtrlID(), ControlAspect::kStyle,
                 [&](ControlState& state) { state.imeMode = mode; });
}

void CKdLimitEdit::LimitText(int bytes) {
  Model().Update(GetDlgCtrlID(), ControlAspect::kStyle,
                 [&](ControlState& state) { state.limitBytes = bytes; });
}

void CKdLimitEdit::SetReadOnly(bool readOnly) {
  Model().Update(GetDlgCtrlID(), ControlAspect::kStyle,
                 [&](ControlState& state) { state.readOnly = readOnly; });
}

// Only whether both margins are zero is kept: (0, 0) sets zeroMargins, and (0, 4) clears it.
void CKdLimitEdit::SetMargins(int left, int right) {
  Model().Update(GetDlgCtrlID(), ControlAspect::kStyle,
                 [&](ControlState& state) { state.zeroMargins = left == 0 && right == 0; });
}
