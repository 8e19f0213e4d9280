#pragma once
#include <memory>
#include <string>
#include <vector>

#include "formlib/AttributeSets.h"
#include "formlib/CPCFieldChar.h"
#include "formlib/CPCFixedField.h"
#include "formlib/CPCModeBranch.h"
#include "platform/print/CPrnLength.h"
#include "platform/print/CPrnPos.h"

class CPCCustForm;
class CPCValControl;

// The line and column grid of a window: row heights and column widths with their units, as
// the definition gave them, and the position that carries them for the layout.
struct PCGrid {
  std::vector<int> heights;
  int heightUnit = PRN_POS_HIMETRIC;
  std::vector<int> widths;
  int widthUnit = PRN_POS_HIMETRIC;
  CPrnPos pos;  // carries the grid; GetGyouKeta(row, column) gives a cell's corner
};

// What every window has: its condition, its form, its start offset and its grid, each in two
// sets and the current one.
class CPCCustWindow {
 public:
  enum class Kind { kFix, kSpread, kNest };
  explicit CPCCustWindow(Kind kind) : kind_(kind) {}
  virtual ~CPCCustWindow() = default;
  CPCCustWindow(const CPCCustWindow&) = delete;
  CPCCustWindow& operator=(const CPCCustWindow&) = delete;

  Kind GetKind() const { return kind_; }
  void SetCustForm(CPCCustForm* form) { form_ = form; }
  CPCCustForm* GetCustForm() const { return form_; }
  void SetBlockStart(const CPrnSize& start, int set) { start_.Of(set) = start; }
  const CPrnSize& GetBlockStart(int set) const { return start_.Of(set); }
  void SetGrid(std::shared_ptr<const PCGrid> grid, int set) { grid_.Of(set) = std::move(grid); }
  // The grid of the set; null when the definition gave none.
  const PCGrid* GetGrid(int set) const { return grid_.Of(set).get(); }
  void SetModeBranch(const CPCModeBranch& branch) { branch_ = branch; }
  const CPCModeBranch& GetModeBranch() const { return branch_; }
  virtual void SelectSet(int set) {
    start_.Select(set);
    grid_.Select(set);
  }
  const CPrnSize& GetCurrentStart() const { return start_.current; }
  const PCGrid* GetCurrentGrid() const { return grid_.current.get(); }

  virtual int Init() { return 1; }
  virtual int AddFixedField(std::unique_ptr<CPCFixedField>) { return 1; }
  virtual int AddField(std::unique_ptr<CPCFieldChar>) { return 1; }

 private:
  Kind kind_;
  CPCModeBranch branch_;
  CPCCustForm* form_ = nullptr;
  AttributeSets<CPrnSize> start_;
  AttributeSets<std::shared_ptr<const PCGrid>> grid_;
};

// The FIX window: the figures and file-member fields that every page of a form carries.
class CPCBaseWindow : public CPCCustWindow {
 public:
  CPCBaseWindow() : CPCCustWindow(Kind::kFix) {}
  void SetValControl(CPCValControl* store) { store_ = store; }
  CPCValControl* GetValControl() const { return store_; }
  int AddFixedField(std::unique_ptr<CPCFixedField> figure) override {
    figures_.push_back(std::move(figure));
    return 1;
  }
  int AddField(std::unique_ptr<CPCFieldChar> field) override {
    fields_.push_back(std::move(field));
    return 1;
  }
  const std::vector<std::unique_ptr<CPCFixedField>>& GetFixedFields() const { return figures_; }
  const std::vector<std::unique_ptr<CPCFieldChar>>& GetFields() const { return fields_; }

 private:
  CPCValControl* store_ = nullptr;
  std::vector<std::unique_ptr<CPCFixedField>> figures_;
  std::vector<std::unique_ptr<CPCFieldChar>> fields_;
};

// The repetition settings of a SPREAD block in one set.
struct PCSpreadValues {
  std::string blockName;
  int repeatCount = 0;
  int across = 1;
  int down = 1;
  int columnStep = 1;
  int rowStep = 1;
  int order = 1;  // 1 downwards first, 0 across first
};

// A SPREAD block: fields printed once per block of the caller, each time one repetition
// further along the grid.
class CPCSpread : public CPCCustWindow {
 public:
  CPCSpread() : CPCCustWindow(Kind::kSpread) {}
  int AddField(std::unique_ptr<CPCFieldChar> field) override {
    fields_.push_back(std::move(field));
    return 1;
  }
  const std::vector<std::unique_ptr<CPCFieldChar>>& GetFields() const { return fields_; }
  void SetBlockName(const std::string& name, int set) { values_.Of(set).blockName = name; }
  const std::string& GetBlockName() const { return values_.current.blockName; }
  PCSpreadValues& Values(int set) { return values_.Of(set); }
  const PCSpreadValues& Values(int set) const { return values_.Of(set); }
  const PCSpreadValues& Current() const { return values_.current; }
  int GetConditionResult() const { return conditionResult_; }
  // Evaluates the condition once and selects the set it names.
  void ApplyCondition();
  void SelectSet(int set) override {
    values_.Select(set);
    CPCCustWindow::SelectSet(set);
  }

 private:
  int conditionResult_ = -1;
  std::vector<std::unique_ptr<CPCFieldChar>> fields_;
  AttributeSets<PCSpreadValues> values_;
};
