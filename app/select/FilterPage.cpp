/*
 * Helpers for the filter dialog's tab pages: radio groups addressed by their place, an era list
 * linked to its year, month and day edits, and the page base that hides its own bar.
 */
#include "app/select/FilterPage.h"

#include <algorithm>

// When several radios are checked, the first place wins; -1 when none is checked.
int RadioGroup::Checked(const CDialog& page) const {
  for (size_t i = 0; i < ids.size(); ++i) {
    if (page.IsDlgButtonChecked(ids[i]) != 0) return static_cast<int>(i);
  }
  return -1;
}

void RadioGroup::Check(CDialog& page, int place) const {
  for (size_t i = 0; i < ids.size(); ++i) {
    // A place outside the group, such as -1, unchecks every radio.
    page.CheckDlgButton(ids[i], static_cast<int>(i) == place ? 1 : 0);
  }
}

bool RadioGroup::Holds(int id) const { return PlaceOf(id) >= 0; }

int RadioGroup::PlaceOf(int id) const {
  auto found = std::find(ids.begin(), ids.end(), id);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

CFilterPage::CFilterPage(DialogTemplate dialogTemplate, IFilterPageHost& host)
    : CJVComDialog(std::move(dialogTemplate)), host_(host) {}

// The page's own bar is hidden before the edit styles are set, so its keys appear only on the
// filter dialog.
int CFilterPage::OnInitDialog() {
  return Traced("OnInitDialog()", [&] {
    CJVComDialog::OnInitDialog();
    GetFuncBar().ShowWindow(false);
    SetEditStyle();
    return 1;
  });
}

void CFilterPage::EnableAll(const std::vector<int>& ids, bool enabled) {
  // Each id is passed to Model() in turn; an empty list changes nothing.
  for (int id : ids) Model().Enable(id, enabled);
}

void PageDate::Subclass(CDialog& page, int eraId, int yearId, int monthId, int dayId) {
  era.SubclassDlgItem(eraId, page);
  year.SubclassDlgItem(yearId, page);
  month.SubclassDlgItem(monthId, page);
  day.SubclassDlgItem(dayId, page);
}

void PageDate::SetDateEdit(int eraFlags) {
  link_.SetDateEdit(era, year, month, day, eraFlags);
  // Only year, month and day are set to digits; the era list is left to the link.
  for (CKdLimitEdit* edit : std::initializer_list<CKdLimitEdit*>{&year, &month, &day}) {
    edit->InitEdit(kEditDigits, 45);
    edit->SetEditMode(2, 0);
  }
}
