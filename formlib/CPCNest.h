#pragma once
#include <memory>
#include <string>
#include <vector>

#include "formlib/CPCCustWindow.h"
#include "formlib/CPCFieldAttributes.h"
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

 private:
  CPCNest* nest_ = nullptr;
  std::vector<std::unique_ptr<CPCStringFixedField>> beforeTexts_;
  std::vector<std::unique_ptr<CPCStringFixedField>> afterTexts_;
  std::vector<std::unique_ptr<CPCFieldChar>> beforeFields_;
  std::vector<std::unique_ptr<CPCFieldChar>> afterFields_;
  std::vector<PCRuleElement> rules_;
};

// The NEST window: the levels of a NEST block.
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

 private:
  int linesUsed_ = 0;
  int linesPerPage_ = 0;
  std::string name_;
  int level_ = 0;
  int nextPage_ = 0;
  std::vector<std::unique_ptr<CPCLevel>> levels_;
};
