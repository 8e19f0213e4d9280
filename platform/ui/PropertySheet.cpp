/*
 * Runs a wizard as a state machine driven by the window layer. DoModal resets the state and hands
 * the sheet to WindowHost().RunSheet, which calls Start and then the Press methods. Each press
 * asks the active page's hook, applies the buttons the page queued during it, moves or ends, and
 * reports the change. A page gets OnInitDialog once, on its first activation, and OnSetActive on
 * every activation.
 */
#include "platform/ui/PropertySheet.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowHost.h"

CPropertySheet::CPropertySheet(std::string caption, int startPage)
    : caption_(std::move(caption)), startPage_(startPage) {}

void CPropertySheet::AddPage(CPropertyPage* page) {
  page->sheet_ = this;
  pages_.push_back(page);
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  return active_ >= 0 && active_ < GetPageCount() ? pages_[active_] : nullptr;
}

int CPropertySheet::DoModal() {
  ended_ = false;
  active_ = -1;
  return WindowHost().RunSheet(*this);
}

void CPropertySheet::SetWizardButtons(unsigned flags) { pending_.push_back(flags); }

void CPropertySheet::ApplyPending() {
  if (pending_.empty()) return;
  // Only the last flags set during a handler count; earlier ones are dropped.
  buttons_ = pending_.back();
  pending_.clear();
}

void CPropertySheet::Start() {
  OnInitDialog();
  if (pages_.empty()) return;
  const int start = startPage_ >= 0 && startPage_ < GetPageCount() ? startPage_ : 0;
  Activate(start);
  Changed();
}

void CPropertySheet::Activate(int index) {
  CPropertyPage* page = pages_[index];
  active_ = index;
  if (!page->initialized_) {
    page->initialized_ = true;
    page->OnInitDialog();
  }
  page->OnSetActive();
  ApplyPending();
}

void CPropertySheet::PressNext() {
  CPropertyPage* page = GetActivePage();
  if (ended_ || page == nullptr || (buttons_ & PSWIZB_NEXT) == 0) return;
  const long answer = page->OnWizardNext();
  ApplyPending();
  // Next moves only if the page did not answer -1 and a later page exists; on the last page the
  // hook runs but the page stays.
  if (answer != -1 && active_ + 1 < GetPageCount()) Activate(active_ + 1);
  Changed();
}

void CPropertySheet::PressBack() {
  CPropertyPage* page = GetActivePage();
  if (ended_ || page == nullptr || (buttons_ & PSWIZB_BACK) == 0) return;
  const long answer = page->OnWizardBack();
  ApplyPending();
  if (answer != -1 && active_ > 0) Activate(active_ - 1);
  Changed();
}

void CPropertySheet::PressFinish() {
  CPropertyPage* page = GetActivePage();
  if (ended_ || page == nullptr || (buttons_ & PSWIZB_FINISH) == 0) return;
  const int answer = page->OnWizardFinish();
  ApplyPending();
  if (answer != 0) End(ID_WIZFINISH);
  Changed();
}

void CPropertySheet::PressCancel() {
  if (ended_) return;
  End(IDCANCEL);
  Changed();
}

void CPropertySheet::End(int result) {
  ended_ = true;
  result_ = result;
}
