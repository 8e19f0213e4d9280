#pragma once
#include <memory>
#include <string>
#include <vector>

#include "formlib/fields/AttributeSets.h"
#include "formlib/fields/CPCFieldChar.h"
#include "formlib/fields/CPCFixedField.h"
#include "formlib/values/CPCModeBranch.h"
#include "platform/print/CPrnLength.h"
#include "platform/print/CPrnPos.h"

class CPCCustForm;
class CPCValControl;
class CPrnPage;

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

  // Stores the value into the first field of the ID: 1, or 10 when no field has the ID.
  int PutFileMember(const std::string& id, const std::string& value, int index);
  int PutFileMember(const std::string& id, short value, int index);
  int PutFileMember(const std::string& id, int value, int index);
  int PutFileMember(const std::string& id, long value, int index);
  int PutFileMember(const std::string& id, float value, int index);
  int PutFileMember(const std::string& id, double value, int index);
  // Every file member of the value store into the fields, in the store's order.
  void LoadFileMembers();
  // Puts the figures and the file-member fields on the page: 1, or the first refusal of an
  // element or of the page.
  int PrintOut(CPrnPage* page);

 private:
  template <class T>
  int PutFileMemberOf(const std::string& id, T value, int index);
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

  // Opens a repetition: 1 when the page has room; else the form prints its page, the window
  // starts over and the answer is 20 (or the page's failure).
  int StartBlock();
  // Puts the repetition's fields on the page and counts it: 1, or the first refusal.
  int EndBlock(CPrnPage* page);
  // The offset of the n-th repetition on the page (from 0) on the grid of the true set.
  void GetRepeatOffset(int n, CPrnSize& out) const;
  int Init() override;
  void ClearData();
  int GetRepeatCount() const { return values_.current.repeatCount; }
  // Stores the value into the first field of the member name; 1 whether or not one matched.
  int PutData(const std::string& member, const std::string& value);
  int PutData(const std::string& member, short value);
  int PutData(const std::string& member, int value);
  int PutData(const std::string& member, long value);
  int PutData(const std::string& member, float value);
  int PutData(const std::string& member, double value);

 private:
  template <class T>
  int PutDataOf(const std::string& member, T value);
  int conditionResult_ = -1;
  std::vector<std::unique_ptr<CPCFieldChar>> fields_;
  AttributeSets<PCSpreadValues> values_;
};
