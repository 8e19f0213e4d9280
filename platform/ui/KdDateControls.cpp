/*
 * Fills an era drop-down from flag bits, maps its selected entry back to an era code, and empties
 * the linked date edits when the empty era is chosen; SetDateEdit ties an era list to its three
 * edits.
 */
#include "platform/ui/KdDateControls.h"

#include "platform/date/Era.h"

void CKdEraCombo::SetEraFlags(int flags) {
  // The index into this table is the era code, so eras_ keeps the codes in list order: flags 25 (1
  // + 8 + 16) give codes 0, 3, 4.
  static const int kBits[] = {kEraFlagEmpty, kEraFlagMeiji, kEraFlagTaisho, kEraFlagShowa,
                              kEraFlagHeisei};
  eras_.clear();
  std::vector<std::string> names;
  for (int code = 0; code < 5; ++code) {
    if ((flags & kBits[code]) == 0) continue;
    eras_.push_back(code);
    names.push_back(EraByCode(code).name);
  }
  Model().SetItems(GetDlgCtrlID(), names);
  // The first entry is selected; flags that match no bit leave nothing selected (-1).
  Model().SetSelection(GetDlgCtrlID(), names.empty() ? -1 : 0);
}

void CKdEraCombo::SetEraMode(int era) {
  int index = -1;
  for (size_t i = 0; i < eras_.size(); ++i) {
    // When nothing matches, the index stays -1 and nothing is selected.
    if (eras_[i] == era) index = static_cast<int>(i);
  }
  Model().SetSelection(GetDlgCtrlID(), index);
}

int CKdEraCombo::GetEraMode() const {
  const int index = Model().Selection(GetDlgCtrlID());
  // A selection outside the list reads as 0, the same as the empty entry.
  if (index < 0 || index >= static_cast<int>(eras_.size())) return 0;
  return eras_[index];
}

void CKdEraCombo::LinkEdits(CKdLimitEdit* year, CKdLimitEdit* month, CKdLimitEdit* day) {
  edits_ = {year, month, day};
}

void CKdEraCombo::OnSelchange() {
  const int era = GetEraMode();
  // Only the empty era clears the edits; any other era leaves their text as it is.
  if (era == 0) {
    for (CKdLimitEdit* edit : edits_) {
      // Edits linked as nullptr are skipped.
      if (edit != nullptr) edit->SetWindowText("");
    }
  }
  // The handler is optional and hears every era, 0 included.
  if (eraChanged) eraChanged(era);
}

void CKdDateControl::SetDateEdit(CKdEraCombo& era, CKdLimitEdit& year, CKdLimitEdit& month,
                                 CKdLimitEdit& day, int eraFlags) {
  era.SetEraFlags(eraFlags);
  era.LinkEdits(&year, &month, &day);
  for (CKdLimitEdit* edit : {&year, &month, &day}) {
    edit->InitEdit(kEditDigits, 0);
    edit->LimitText(2);
  }
}
