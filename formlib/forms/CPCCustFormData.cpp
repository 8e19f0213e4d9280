// The routing of the job's blocks, levels, records and values through a form to its windows.
#include "formlib/forms/CPCCustForm.h"

int CPCCustForm::StartBlock(const std::string& name) {
  if (blockOpen_) return 13;
  openSpread_ = nullptr;
  for (const auto& spread : spreads_) {
    if (spread->GetBlockName() != name) continue;
    // A window that printed its full page or failed is no longer open: the job retries, and
    // a later name that no window has must not find it.
    const int started = spread->StartBlock();
    if (started != 1) return started;
    openSpread_ = spread.get();
    blockOpen_ = true;
    break;
  }
  if (openSpread_ == nullptr) return 13;
  if (page_) return 1;
  return NewPaper();
}

int CPCCustForm::EndBlock() {
  if (!blockOpen_) return 13;
  blockOpen_ = false;
  CPCSpread* spread = openSpread_;
  openSpread_ = nullptr;
  if (spread == nullptr || !page_) return 13;
  return spread->EndBlock(page_.get());
}

template <class T>
int CPCCustForm::PutDataOf(const std::string& member, T value) {
  switch (formatKind_) {
    case PC_FORM_NEST:
      if (!nest_) return 13;
      nest_->PutData(member, value);
      return 1;
    case PC_FORM_SPREAD:
      if (!blockOpen_ || openSpread_ == nullptr) return 13;
      openSpread_->PutData(member, value);
      return 1;
    default:
      return 13;
  }
}

int CPCCustForm::PutData(const std::string& member, const std::string& value) {
  return PutDataOf(member, value);
}
int CPCCustForm::PutData(const std::string& member, short value) {
  return PutDataOf(member, value);
}
int CPCCustForm::PutData(const std::string& member, int value) { return PutDataOf(member, value); }
int CPCCustForm::PutData(const std::string& member, long value) { return PutDataOf(member, value); }
int CPCCustForm::PutData(const std::string& member, float value) {
  return PutDataOf(member, value);
}
int CPCCustForm::PutData(const std::string& member, double value) {
  return PutDataOf(member, value);
}

int CPCCustForm::StartLevel(int level) { return nest_ ? nest_->StartLevel(level) : 13; }
int CPCCustForm::EndLevel() { return nest_ ? nest_->EndLevel() : 13; }
int CPCCustForm::StartRecord() {
  // A record without a level starts no page.
  if (!nest_ || !nest_->HasCurrentLevel()) return 13;
  if (!page_) {
    const int started = NewPaper();
    if (started != 1) return started;
  }
  return nest_->StartRecord();
}
int CPCCustForm::EndRecord() { return nest_ ? nest_->EndRecord() : 13; }
