#pragma once
#include <memory>
#include <string>
#include <vector>

#include "formlib/values/CPCFieldVal.h"

// One record of a NEST window: the values the caller put for it and the records put below
// it. A record owns its values and its children, so deleting it deletes its subtree.
class CPCRecordData {
 public:
  explicit CPCRecordData(int level = 0, CPCRecordData* parent = nullptr)
      : parent_(parent), levelNumber_(level) {}
  CPCRecordData(const CPCRecordData&) = delete;
  CPCRecordData& operator=(const CPCRecordData&) = delete;

  CPCRecordData* GetParent() const { return parent_; }
  void SetParent(CPCRecordData* parent) { parent_ = parent; }
  int GetLevelNumber() const { return levelNumber_; }
  CPCRecordData* AddChild(std::unique_ptr<CPCRecordData> child);
  void DeleteChildren() { children_.clear(); }
  const std::vector<std::unique_ptr<CPCRecordData>>& GetChildren() const { return children_; }
  int GetChildCount() const { return static_cast<int>(children_.size()); }
  // Removes and deletes the last child.
  void DropLastChild() { children_.pop_back(); }

  // The position of the value with that exact name; -1 when there is none.
  int FindValue(const std::string& name) const;
  const std::vector<std::unique_ptr<CPCFieldVal>>& GetValues() const { return values_; }
  // A value put again under its name replaces the earlier one in its place.
  template <class T>
  void PutData(const std::string& name, T value) {
    auto made = std::make_unique<CPCFieldVal>(name, value, 0);
    const int at = FindValue(name);
    if (at >= 0) {
      values_[static_cast<size_t>(at)] = std::move(made);
    } else {
      values_.push_back(std::move(made));
    }
  }

 private:
  CPCRecordData* parent_ = nullptr;
  int levelNumber_ = 0;
  std::vector<std::unique_ptr<CPCFieldVal>> values_;
  std::vector<std::unique_ptr<CPCRecordData>> children_;
};

// The record tree of one NEST window: a root that is never printed, the record that receives
// the values, and the level number that the next new record gets.
class CPCDataControl {
 public:
  CPCDataControl() : root_(std::make_unique<CPCRecordData>()), current_(root_.get()) {}

  CPCRecordData* GetRoot() const { return root_.get(); }
  CPCRecordData* GetCurrent() const { return current_; }
  void SetCurrent(CPCRecordData* record) { current_ = record; }
  int GetCurrentLevelNumber() const { return levelNumber_; }
  void SetCurrentLevelNumber(int n) { levelNumber_ = n; }

  // A record of the current level number: the sibling of a current record of that level,
  // else a child of the current record. It becomes the current record.
  void NewRecord();
  // The parent becomes the current record and its level the current level number.
  void GoUp();
  // Deletes the current record (the last child of its parent); the parent becomes current.
  void DropCurrent();
  bool HasCurrentSibling() const {
    return current_ != root_.get() && current_->GetLevelNumber() == levelNumber_;
  }
  template <class T>
  void PutData(const std::string& name, T value) {
    current_->PutData(name, value);
  }

 private:
  std::unique_ptr<CPCRecordData> root_;
  CPCRecordData* current_;
  int levelNumber_ = 0;
};
