// The NEST window's levels and records: the record tree filled by the job's calls and the
// groups of lines that each record prints on the line grid.
#include "formlib/forms/CPCCustForm.h"
#include "formlib/forms/CPCNest.h"
#include "formlib/job/CPCCust.h"
#include "formlib/values/CPCValControl.h"
#include "platform/print/CPrnPage.h"

namespace {

// Restores the nest's current level and the tree's current record when it goes out of scope.
template <class Restore>
struct OnExit {
  // The callable that the destructor runs, so the restore happens on every return path of the
  // enclosing function, early failures included.
  Restore restore;
  ~OnExit() { restore(); }
};
// Lets an OnExit be built straight from a lambda without naming the lambda's type.
template <class Restore>
OnExit(Restore) -> OnExit<Restore>;

}  // namespace

// Linear search by level number; when two levels share a number, the first added wins, and nullptr
// means no such level.
const CPCLevel* CPCNest::LevelOf(int n) const {
  for (const auto& level : levels_) {
    if (level->GetNumber() == n) return level.get();
  }
  return nullptr;
}

int CPCNest::FindLevel(int n) {
  // A miss clears the current level, so after an 11 the record calls answer 13 until a level is
  // selected again.
  currentLevel_ = const_cast<CPCLevel*>(LevelOf(n));
  currentLevelNumber_ = currentLevel_ != nullptr ? n : 0;
  return currentLevel_ != nullptr ? 1 : 11;
}

int CPCNest::StartLevel(int n) {
  const int found = FindLevel(n);
  // The record tree learns the level number only when the level exists.
  if (found == 1) records_.SetCurrentLevelNumber(n);
  return found;
}

void CPCNest::LoadRecord(const CPCRecordData& record) const {
  CPCCustForm* form = GetCustForm();
  CPCValControl* store =
      form != nullptr && form->GetPCust() != nullptr ? form->GetPCust()->GetValControl() : nullptr;
  if (store == nullptr) return;
  // Cleared first so that members of the previously loaded record cannot satisfy this record's
  // conditions.
  store->ClearBlockMembers();
  for (const auto& value : record.GetValues()) {
    VisitStored(*value, [&](const auto& v) { store->PutBlockMember(value->GetName(), v); });
  }
}

// Elements are made relative to the block: the page offset is the form's offset plus the block
// start of set 1 plus the form's adjustment, and each element is then shifted to the grid row at
// linesUsed_, column 0.
int CPCNest::PrintGroup(PrnElements& elements) {
  CPCCustForm* form = GetCustForm();
  if (form == nullptr) return 13;
  // Records held back past a page break that ended the pages (BreakPage 0) print on a page of
  // their own form, as a record started then would.
  if (form->GetPrnPage() == nullptr) {
    const int opened = form->NewPaper();
    if (opened != 1) return opened;
  }
  CPrnPage* page = form->GetPrnPage();
  if (page == nullptr) return 13;
  const CPrnPos odd = form->GetOffSet();
  const CPrnSize& start = GetBlockStart(1);
  const CPrnPos& adjust = form->GetAdjustPos();
  page->SetPageOffset(CPrnPos(odd.GetX() + start.GetX() + adjust.GetX(),
                              odd.GetY() + start.GetY() + adjust.GetY()));
  const PCGrid* grid = GetGrid(1);
  const CPrnPos row =
      grid != nullptr ? grid->pos.GetGyouKeta(ClampToLong32(linesUsed_), 0) : CPrnPos();
  const CPrnSize shift(row.GetX(), row.GetY());
  int result = 1;
  for (auto& element : elements) {
    element->Shift(shift);
    result = page->AddElement(*element);
    if (result != PRN_OK) break;
  }
  // Cleared even after a failed AddElement, so the elements after the failing one are dropped, not
  // kept for a later group.
  elements.clear();
  return result;
}

int CPCNest::BreakPage() {
  CPCCustForm* form = GetCustForm();
  int status = form->NextPage(1);
  if (status == 1) status = form->NewPaper();
  if (status != 1) return status;
  // The job's page count goes up and the line count restarts at the top of the new page.
  form->AddExpendPage();
  linesUsed_ = 0;
  return 1;
}

int CPCNest::PrintBefore() {
  // E.g. 40 lines per page, 38 used, 3 before lines: 41 > 40, so the page breaks and the group
  // prints at row 0, leaving 3 used.
  if (linesUsed_ + currentLevel_->beforeLines > linesPerPage_) {
    const int broken = BreakPage();
    if (broken != 1) return broken;
  }
  const CPCRecordData& record = *records_.GetCurrent();
  LoadRecord(record);
  currentLevel_->FillBeforeFields(record.GetValues());
  PrnElements elements;
  const int made = currentLevel_->MakeBeforeElements(elements);
  const int printed = PrintGroup(elements);
  linesUsed_ += currentLevel_->beforeLines;
  // The lines are counted even when making or printing failed; a maker's refusal is reported
  // before a print failure.
  return made != PRN_OK ? made : printed;
}

// The after lines are not counted here: the caller prints the rules at the same row first, since
// the rules sit on the last row of the after lines, and then adds afterLines.
int CPCNest::PrintAfter() {
  if (linesUsed_ + currentLevel_->afterLines > linesPerPage_) {
    const int broken = BreakPage();
    if (broken != 1) return broken;
  }
  const CPCRecordData& record = *records_.GetCurrent();
  LoadRecord(record);
  currentLevel_->FillAfterFields(record.GetValues());
  PrnElements elements;
  const int made = currentLevel_->MakeAfterElements(elements);
  const int printed = PrintGroup(elements);
  return made != PRN_OK ? made : printed;
}

int CPCNest::PrintRules() {
  PrnElements elements;
  currentLevel_->CopyRuleElements(elements);
  return PrintGroup(elements);
}

// Prints held records depth first: each child's before lines, its own subtree, then its after
// lines. The level is looked up from the first child only, for all siblings.
int CPCNest::PrintTree(CPCRecordData* record) {
  const auto& children = record->GetChildren();
  if (children.empty()) return 1;
  if (FindLevel(children.front()->GetLevelNumber()) != 1) return 11;
  for (size_t i = 0; i < children.size(); ++i) {
    CPCRecordData* child = children[i].get();
    records_.SetCurrent(child);
    int status = PrintBefore();
    if (status != 1) return status;
    CPCLevel* level = currentLevel_;
    const int number = currentLevelNumber_;
    status = PrintTree(child);
    // The recursive call selects the children's level, so this level is put back before the
    // child's after lines print.
    currentLevel_ = level;
    currentLevelNumber_ = number;
    if (status != 1) return status;
    // The recursion moved the tree's current record to a grandchild.
    records_.SetCurrent(child);
    status = PrintAfter();
    if (status != 1) return status;
    // The last sibling's after lines are not counted yet, so the rules below print on that same
    // group of rows.
    if (i + 1 < children.size()) linesUsed_ += currentLevel_->afterLines;
  }
  PrintRules();
  linesUsed_ += currentLevel_->afterLines;
  // Printed records are removed, so a later count of held lines does not include them.
  record->DeleteChildren();
  return 1;
}

// Walks down the first children to the first record at a NEXTPAGE level, or to a leaf, then sums
// before and after lines over it and all its descendants, e.g. a level with 1+2 lines and two
// children of 1+0 lines give 5; -1 is returned for an unknown level number.
long long CPCNest::CountHeldLines() const {
  const CPCRecordData* first = records_.GetRoot();
  while (first->GetLevelNumber() < nextPage_ && first->GetChildCount() > 0) {
    first = first->GetChildren().front().get();
  }
  long long count = 0;
  std::vector<const CPCRecordData*> pending{first};
  while (!pending.empty()) {
    const CPCRecordData* record = pending.back();
    pending.pop_back();
    const CPCLevel* level = LevelOf(record->GetLevelNumber());
    if (level == nullptr) return -1;
    count += static_cast<long long>(level->beforeLines) + level->afterLines;
    for (const auto& child : record->GetChildren()) pending.push_back(child.get());
  }
  return count;
}

int CPCNest::PrintHeld() {
  const long long count = CountHeldLines();
  // An unknown level leaves no current level, so later record calls answer 13.
  if (count == -1) {
    currentLevel_ = nullptr;
    currentLevelNumber_ = 0;
    return 11;
  }
  if (count == 0) return 1;
  OnExit restore{
      [this, level = currentLevel_, number = currentLevelNumber_, record = records_.GetCurrent()] {
        currentLevel_ = level;
        currentLevelNumber_ = number;
        records_.SetCurrent(record);
      }};
  // A group taller than a page would never fit: it prints where it stands.
  if (linesPerPage_ - linesUsed_ < count && count <= linesPerPage_) {
    const int broken = BreakPage();
    if (broken != 1) return broken;
  }
  // The current record's children are the held records.
  return PrintTree(records_.GetCurrent());
}

int CPCNest::CloseCurrent() {
  if (records_.GetCurrent()->GetChildCount() > 0) {
    const int held = PrintHeld();
    if (held != 1) return held;
  }
  int status = PrintAfter();
  if (status == 1) status = PrintRules();
  // Counted even on failure, so the next group still starts below these lines.
  linesUsed_ += currentLevel_->afterLines;
  records_.DropCurrent();
  return status;
}

// For a level below NEXTPAGE, a new record first closes the previous one: its held children, then
// its after lines, without rules, which print only when the level ends. Held levels just add the
// record.
int CPCNest::StartRecord() {
  if (currentLevel_ == nullptr) return 13;
  if (currentLevelNumber_ < nextPage_) {
    if (records_.GetCurrent()->GetChildCount() > 0) {
      const int held = PrintHeld();
      if (held != 1) return held;
    }
    if (records_.HasCurrentSibling()) {
      const int after = PrintAfter();
      records_.DropCurrent();
      linesUsed_ += currentLevel_->afterLines;
      if (after != 1) return after;
    }
  }
  records_.NewRecord();
  return 1;
}

int CPCNest::EndRecord() {
  if (currentLevel_ == nullptr) return 13;
  // The before lines print here, after the record's values were put between StartRecord and
  // EndRecord, so the fields and conditions see them.
  return currentLevelNumber_ < nextPage_ ? PrintBefore() : 1;
}

int CPCNest::EndLevel() {
  CPCRecordData* record = records_.GetCurrent();
  CPCRecordData* parent = record->GetParent();
  if (currentLevel_ == nullptr) return 13;
  // The tree's current record has no parent only when the level received no record at the top.
  if (parent == nullptr) {
    // A top level that received no record is empty data, not a failure: the level ends, and
    // the form's NODATA decides whether its page prints.
    currentLevel_ = nullptr;
    currentLevelNumber_ = 0;
    records_.SetCurrentLevelNumber(record->GetLevelNumber());
    return 1;
  }
  const bool top = parent == records_.GetRoot();
  CPCLevel* parentLevel = nullptr;
  if (!top) {
    parentLevel = const_cast<CPCLevel*>(LevelOf(parent->GetLevelNumber()));
    if (parentLevel == nullptr) return 11;
  }
  // The current record still belongs to the parent level.
  if (record->GetLevelNumber() != currentLevelNumber_) {
    // The level had no record: its parent's level becomes current again.
    currentLevel_ = const_cast<CPCLevel*>(LevelOf(record->GetLevelNumber()));
    currentLevelNumber_ = currentLevel_ != nullptr ? record->GetLevelNumber() : 0;
    records_.SetCurrentLevelNumber(record->GetLevelNumber());
    return currentLevel_ != nullptr ? 1 : 11;
  }
  int status = 1;
  if (currentLevelNumber_ < nextPage_) {
    status = CloseCurrent();
    // After a top-level record closes, the page breaks when the level's nextLine no longer fits
    // below the printed lines.
    if (status == 1 && top && linesUsed_ + currentLevel_->nextLine > linesPerPage_) {
      status = BreakPage();
    }
  } else {
    records_.GoUp();
    // Held-back records of a level opened at the top have no lower record to follow: they
    // print as their level ends.
    if (top) {
      // Prints the whole held tree under the root, then makes the root current, since PrintTree
      // moved the current record.
      status = PrintTree(parent);
      records_.SetCurrent(parent);
    }
  }
  currentLevel_ = parentLevel;
  // Ending a top level leaves no current level (parentLevel stays nullptr).
  currentLevelNumber_ = top ? 0 : parent->GetLevelNumber();
  records_.SetCurrentLevelNumber(parent->GetLevelNumber());
  return status;
}
