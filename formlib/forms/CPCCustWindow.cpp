// The printout of the FIX window and of the SPREAD blocks.
#include "formlib/forms/CPCCustWindow.h"

#include "formlib/forms/CPCCustForm.h"
#include "formlib/values/CPCValControl.h"
#include "platform/print/CPrnPage.h"

namespace {

// The page offset of a window: the form's offset for the page's parity plus its position
// adjustment.
void SetPageOffset(const CPCCustForm* form, CPrnPage* page) {
  // With no form the page keeps the offset it already had. Despite its name, `odd` holds whichever
  // offset GetOffSet chose for the page's parity, so even pages get the even offset plus the same
  // adjustment.
  if (form == nullptr) return;
  const CPrnPos odd = form->GetOffSet();
  const CPrnPos& adjust = form->GetAdjustPos();
  page->SetPageOffset(CPrnPos(odd.GetX() + adjust.GetX(), odd.GetY() + adjust.GetY()));
}

// Shifts each element and adds a copy of it to the page. Keeps the first refusal in `first`.
void PlaceElements(PrnElements& elements, const CPrnSize& shift, CPrnPage* page, int& first) {
  // Each element is shifted before the page takes it, so the shift lands in the page's copy. The
  // vector is cleared afterwards, refused elements included, so the next maker starts from an
  // empty list.
  for (auto& element : elements) {
    element->Shift(shift);
    const int added = page->AddElement(*element);
    if (added != PRN_OK && first == PRN_OK) first = added;
  }
  elements.clear();
}

// What an element maker answered: 0 means that the field had nothing to lay out.
void KeepRefusal(int made, int& first) {
  // Only the first answer that is neither PRN_OK nor 0 is kept; later refusals do not replace it.
  if (made != PRN_OK && made != 0 && first == PRN_OK) first = made;
}

}  // namespace

// Only a result of 1 selects set 1; 0 or any other answer selects set 2. The override switches the
// repetition values, start and grid together.
void CPCSpread::ApplyCondition() {
  conditionResult_ = GetModeBranch().IsTrue();
  SelectSet(conditionResult_ == 1 ? 1 : 2);
}

template <class T>
int CPCBaseWindow::PutFileMemberOf(const std::string& id, T value, int index) {
  // Only the first field whose ID matches takes the value; later fields with the same ID keep
  // theirs.
  for (const auto& field : fields_) {
    if (field->CheckID(id) == 1) {
      field->PutFileMemberData(value, index);
      return 1;
    }
  }
  return 10;
}

int CPCBaseWindow::PutFileMember(const std::string& id, const std::string& value, int index) {
  return PutFileMemberOf(id, value, index);
}
int CPCBaseWindow::PutFileMember(const std::string& id, short value, int index) {
  return PutFileMemberOf(id, value, index);
}
int CPCBaseWindow::PutFileMember(const std::string& id, int value, int index) {
  return PutFileMemberOf(id, value, index);
}
int CPCBaseWindow::PutFileMember(const std::string& id, long value, int index) {
  return PutFileMemberOf(id, value, index);
}
int CPCBaseWindow::PutFileMember(const std::string& id, float value, int index) {
  return PutFileMemberOf(id, value, index);
}
int CPCBaseWindow::PutFileMember(const std::string& id, double value, int index) {
  return PutFileMemberOf(id, value, index);
}

// Members for which the store has no current value are skipped. The result of PutFileMember is
// ignored, so a member that no field shows is dropped without notice.
void CPCBaseWindow::LoadFileMembers() {
  if (store_ == nullptr) return;
  std::string name;
  int type = 0, index = 0;
  const int count = store_->GetFileMemberCount();
  for (int i = 0; i < count; ++i) {
    store_->GetFileMember(i, name, type, index);
    const CPCFieldVal* value = store_->GetCurrentValue();
    if (value == nullptr) continue;
    VisitStored(*value, [&](const auto& v) { PutFileMember(name, v, index); });
  }
}

// The shift comes from set 1's block start whatever set is current. Figures are added before
// fields, and placing goes on after a refusal, so one bad element does not drop the rest.
int CPCBaseWindow::PrintOut(CPrnPage* page) {
  const CPrnSize shift = GetBlockStart(1);
  SetPageOffset(GetCustForm(), page);
  LoadFileMembers();
  int first = PRN_OK;
  PrnElements elements;
  for (const auto& figure : figures_) {
    KeepRefusal(figure->MakeElem(elements), first);
    PlaceElements(elements, shift, page, first);
  }
  for (const auto& field : fields_) {
    KeepRefusal(field->MakeElemFileMember(elements), first);
    PlaceElements(elements, shift, page, first);
  }
  return first;
}

template <class T>
int CPCSpread::PutDataOf(const std::string& member, T value) {
  // A member that no field matches is accepted silently; the answer is 1 either way.
  for (const auto& field : fields_) {
    if (field->CheckID(member) == 1) {
      field->PutRecordMemberData(value);
      break;
    }
  }
  return 1;
}

int CPCSpread::PutData(const std::string& member, const std::string& value) {
  return PutDataOf(member, value);
}
int CPCSpread::PutData(const std::string& member, short value) { return PutDataOf(member, value); }
int CPCSpread::PutData(const std::string& member, int value) { return PutDataOf(member, value); }
int CPCSpread::PutData(const std::string& member, long value) { return PutDataOf(member, value); }
int CPCSpread::PutData(const std::string& member, float value) { return PutDataOf(member, value); }
int CPCSpread::PutData(const std::string& member, double value) { return PutDataOf(member, value); }

// Example with down 3 (order 1) and n 5: column = columnStep * 1, row = rowStep * 2. With across 3
// (order 0): column = columnStep * 2, row = rowStep * 1. A down or across of 0 or less counts as
// 1. The cell is looked up on set 1's grid, not the current one, and no grid gives a zero offset.
void CPCSpread::GetRepeatOffset(int n, CPrnSize& out) const {
  const PCSpreadValues& v = values_.current;
  // Counted in 64 bits: a step times a repetition may pass the 32-bit range.
  long long column = 0, row = 0;
  if (v.order == 1) {
    const long long down = v.down > 0 ? v.down : 1;
    column = static_cast<long long>(v.columnStep) * (n / down);
    row = static_cast<long long>(v.rowStep) * (n % down);
  } else {
    const long long across = v.across > 0 ? v.across : 1;
    column = static_cast<long long>(v.columnStep) * (n % across);
    row = static_cast<long long>(v.rowStep) * (n / across);
  }
  const PCGrid* grid = GetGrid(1);
  if (grid == nullptr) {
    out = CPrnSize();
    return;
  }
  const CPrnPos cell =
      grid->pos.GetGyouKeta(ClampToLong32(row), ClampToLong32(column), PRN_POS_HIMETRIC);
  out = CPrnSize(cell.GetX(), cell.GetY());
}

void CPCSpread::ClearData() {
  for (const auto& field : fields_) field->DeleteMemberData();
}

// Only the current set's count is reset.
int CPCSpread::Init() {
  values_.current.repeatCount = 0;
  ClearData();
  return 1;
}

// The room is across times down, multiplied in 64 bits; for example, 2 across and 3 down allow 6
// repetitions, and the seventh start prints the page. The answer 20 leaves the form's block
// closed, so the caller repeats StartBlock on the fresh page.
int CPCSpread::StartBlock() {
  const PCSpreadValues& v = values_.current;
  if (v.repeatCount < static_cast<long long>(v.across) * v.down) {
    ClearData();
    return 1;
  }
  CPCCustForm* form = GetCustForm();
  const int printed = form->NextPage(1);
  form->AddExpendPage();
  Init();
  return printed != 1 ? printed : 20;
}

// The offset uses the count before it is raised, so repetition 0 sits at the block start. The
// count rises even when an element was refused.
int CPCSpread::EndBlock(CPrnPage* page) {
  CPrnSize repeat;
  GetRepeatOffset(values_.current.repeatCount, repeat);
  const CPrnSize shift = GetBlockStart(1) + repeat;
  SetPageOffset(GetCustForm(), page);
  int first = PRN_OK;
  PrnElements elements;
  for (const auto& field : fields_) {
    KeepRefusal(field->MakeElem(elements), first);
    PlaceElements(elements, shift, page, first);
  }
  ++values_.current.repeatCount;
  return first;
}
