#pragma once
#include <memory>
#include <string>
#include <vector>

#include "formlib/fields/CPCFieldAttributes.h"
#include "formlib/fields/PrnElements.h"
#include "formlib/forms/CPCCustWindow.h"
#include "formlib/values/CPCRecordData.h"
#include "platform/print/CPrnPen.h"

class CPCNest;

// A rule line or band of a level, prepared when the level is read: a run of blanks from
// column START to END on the last row of the level's after lines, as wide as one column per
// blank and as high as one row.
struct PCRuleElement {
  enum class Kind { kUnder, kOver, kStruck, kBand };
  Kind kind = Kind::kUnder;
  int attribute = 0;  // the UNDER, OVER or STRUCK bits; 1 for the band
  int blanks = 0;
  CPrnPos position;  // 0.01 mm
  int pitch = 0;     // one column, 0.01 mm
  int point = 0;     // one row, 0.01 mm
  CPrnBrush brush;   // the band's
};

// The layout of one level of a NEST block.
class CPCLevel {
 public:
  explicit CPCLevel(int number = 0) : levelNumber(number) {}
  CPCLevel(const CPCLevel& other);

  void SetNest(CPCNest* nest) { nest_ = nest; }
  CPCNest* GetNest() const { return nest_; }
  int levelNumber = 0;
  int beforeLines = 0;
  int afterLines = 0;
  int underStart = 0, underEnd = 0;
  int overStart = 0, overEnd = 0;
  int struckStart = 0, struckEnd = 0;
  int netStart = 0, netEnd = 0;
  int nextLine = 0;
  CPCRuleline ruleLine;
  CPrnBrush bandBrush;
  COLORREF fontColor = 0;

  int GetNumber() const { return levelNumber; }
  void AddBeforeText(std::unique_ptr<CPCStringFixedField> t) {
    beforeTexts_.push_back(std::move(t));
  }
  void AddAfterText(std::unique_ptr<CPCStringFixedField> t) { afterTexts_.push_back(std::move(t)); }
  void AddBeforeField(std::unique_ptr<CPCFieldChar> f) { beforeFields_.push_back(std::move(f)); }
  void AddAfterField(std::unique_ptr<CPCFieldChar> f) { afterFields_.push_back(std::move(f)); }
  const std::vector<std::unique_ptr<CPCStringFixedField>>& GetBeforeTexts() const {
    return beforeTexts_;
  }
  const std::vector<std::unique_ptr<CPCStringFixedField>>& GetAfterTexts() const {
    return afterTexts_;
  }
  const std::vector<std::unique_ptr<CPCFieldChar>>& GetBeforeFields() const {
    return beforeFields_;
  }
  const std::vector<std::unique_ptr<CPCFieldChar>>& GetAfterFields() const { return afterFields_; }
  const std::vector<PCRuleElement>& GetRuleElements() const { return rules_; }

  // Prepares the rule elements and puts the texts on their grid cells (the grid of set 1 of
  // the NEST window). An element whose END lies below its START is not made.
  void PrepareLayout(const PCGrid* grid);

  // Gives a record's values to the fields of the before or the after lines whose ID is the
  // value's name; a field that the record has no value for prints nothing.
  void FillBeforeFields(const std::vector<std::unique_ptr<CPCFieldVal>>& values);
  void FillAfterFields(const std::vector<std::unique_ptr<CPCFieldVal>>& values);
  // The elements of the before or the after lines: the texts, then the fields. The first
  // refusal of an element maker is the answer (0 when a field had nothing to lay out is not).
  int MakeBeforeElements(PrnElements& elements);
  int MakeAfterElements(PrnElements& elements);
  // Elements of the rule lines and the band.
  void CopyRuleElements(PrnElements& elements) const;

 private:
  CPCNest* nest_ = nullptr;
  std::vector<std::unique_ptr<CPCStringFixedField>> beforeTexts_;
  std::vector<std::unique_ptr<CPCStringFixedField>> afterTexts_;
  std::vector<std::unique_ptr<CPCFieldChar>> beforeFields_;
  std::vector<std::unique_ptr<CPCFieldChar>> afterFields_;
  std::vector<PCRuleElement> rules_;
};

// The NEST window: the levels of a NEST block, the record tree the caller fills level by
// level, and the printing of each record as groups of lines on the window's line grid. Levels
// numbered NEXTPAGE or higher are held back and printed as one group when the next record
// of a lower level starts.
class CPCNest : public CPCCustWindow {
 public:
  CPCNest() : CPCCustWindow(Kind::kNest) {}
  void SetBlockName(const std::string& name) { name_ = name; }
  const std::string& GetBlockName() const { return name_; }
  void SetLevel(int v) { level_ = v; }
  int GetLevel() const { return level_; }
  void SetNextPage(int v) { nextPage_ = v; }
  int GetNextPage() const { return nextPage_; }
  void SetRep(int v) { linesPerPage_ = v; }
  int GetRep() const { return linesPerPage_; }
  void AddLevel(std::unique_ptr<CPCLevel> level) {
    level->SetNest(this);
    levels_.push_back(std::move(level));
  }
  const std::vector<std::unique_ptr<CPCLevel>>& GetLevels() const { return levels_; }
  int Init() override {
    linesUsed_ = 0;
    return 1;
  }
  bool HasCurrentLevel() const { return currentLevel_ != nullptr; }
  const CPCDataControl& GetRecords() const { return records_; }

  // Selects level n: 1, or 11 when no level carries that number.
  int StartLevel(int n);
  // Each answers 1 or the first failure; 13 when there is no current level and nothing
  // changes. EndLevel of a top level that received no record ends that level with 1.
  int StartRecord();
  int EndRecord();
  int EndLevel();
  template <class T>
  void PutData(const std::string& member, T value) {
    records_.PutData(member, value);
  }

 private:
  int FindLevel(int n);
  const CPCLevel* LevelOf(int n) const;
  int BreakPage();
  int PrintBefore();
  int PrintAfter();
  int PrintRules();
  int PrintTree(CPCRecordData* record);
  // The held-back records below the current record, after a check that the first of them
  // fits on the page; the current level and record stay as they were.
  int PrintHeld();
  // The current record's after lines and rules; it is then deleted and its parent current.
  int CloseCurrent();
  int PrintGroup(PrnElements& elements);
  long long CountHeldLines() const;
  // The record's values become the block members that conditions test.
  void LoadRecord(const CPCRecordData& record) const;

  // Counted in 64 bits, as every sum of the definition's line counts.
  long long linesUsed_ = 0;
  int currentLevelNumber_ = 0;
  int linesPerPage_ = 0;
  CPCLevel* currentLevel_ = nullptr;
  std::string name_;
  int level_ = 0;
  int nextPage_ = 0;
  CPCDataControl records_;
  std::vector<std::unique_ptr<CPCLevel>> levels_;
};
