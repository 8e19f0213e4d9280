/*
 * Grows and trims a NEST window's record tree: AddChild links a child to its parent, and
 * CPCDataControl moves its current record down with NewRecord, up with GoUp and back with
 * DropCurrent.
 */
#include "formlib/values/CPCRecordData.h"

CPCRecordData* CPCRecordData::AddChild(std::unique_ptr<CPCRecordData> child) {
  child->SetParent(this);
  children_.push_back(std::move(child));
  return children_.back().get();
}

int CPCRecordData::FindValue(const std::string& name) const {
  for (size_t i = 0; i < values_.size(); ++i) {
    if (values_[i]->GetName() == name) return static_cast<int>(i);
  }
  return -1;
}

void CPCDataControl::NewRecord() {
  const bool sibling = HasCurrentSibling();
  // A current record already at the level number gets a sibling under its parent; the root is
  // never a sibling, so a first record goes below it.
  CPCRecordData* parent = sibling ? current_->GetParent() : current_;
  current_ = parent->AddChild(std::make_unique<CPCRecordData>(levelNumber_));
}

void CPCDataControl::GoUp() {
  if (current_->GetParent() == nullptr) return;
  current_ = current_->GetParent();
  levelNumber_ = current_->GetLevelNumber();
}

void CPCDataControl::DropCurrent() {
  CPCRecordData* parent = current_->GetParent();
  if (parent == nullptr) return;
  parent->DropLastChild();
  current_ = parent;
}
