/*
 * Builds a proof page from the FIX window of a named form, without a print job. First the job's
 * value store puts its text file members into the window's fields. Next each fixed figure and each
 * field makes its print elements, which are shifted by the window's set 1 start and added to the
 * page. Along the way it records the names of bitmaps that could not be used.
 */
#include "formlib/proof/FieldsProof.h"

#include "formlib/fields/CPCFixedField.h"
#include "formlib/forms/CPCCustForm.h"
#include "formlib/forms/CPCCustWindow.h"
#include "formlib/job/CPCCust.h"
#include "formlib/values/CPCFieldVal.h"
#include "formlib/values/CPCValControl.h"
#include "platform/print/CPrnImageElement.h"
#include "platform/print/CPrnPage.h"

namespace {

// Each text file member of the store into the fields that carry its ID.
void LoadTextMembers(CPCValControl& store, const CPCBaseWindow& window) {
  // GetFileMember is called for each position before the current value is read, and that value is
  // what goes into the fields.
  for (int position = 0; position < store.GetFileMemberCount(); ++position) {
    std::string name;
    int type = 0, index = 0;
    store.GetFileMember(position, name, type, index);
    const CPCFieldVal* value = store.GetCurrentValue();
    // Only members of type 0 are loaded, and a member with no current value is skipped.
    if (type != 0 || value == nullptr) continue;
    for (const auto& field : window.GetFields()) {
      // Every field whose ID matches receives the bytes at the member's index, so one member can
      // fill several fields.
      if (field->CheckID(name) == 1) field->PutFileMemberData(value->Bytes(), index);
    }
  }
}

// The bitmaps among the elements whose file cannot be used: the page draws nothing there.
void NoteUnusable(const PrnElements& elements, std::vector<std::string>* leftOut) {
  // Without a list, nothing is probed.
  if (leftOut == nullptr) return;
  for (const auto& element : elements) {
    const auto* image = dynamic_cast<const CPrnBMPImageElement*>(element.get());
    if (image == nullptr) continue;
    // A fresh element tests the file name: when PutDataName rejects it, the name is recorded. The
    // page's own element is left as it is.
    CPrnBMPImageElement probe;
    if (probe.PutDataName(image->GetDataName()) != PRN_OK) leftOut->push_back(image->GetDataName());
  }
}

void AddShifted(CPrnPage& page, const PrnElements& elements, const CPrnSize& shift) {
  for (const auto& element : elements) {
    // The element is moved in place before the page takes it, so the elements passed in end up
    // shifted.
    element->Shift(shift);
    page.AddElement(*element);
  }
}

}  // namespace

std::unique_ptr<CPrnPage> BuildFieldsPage(CPCCust& job, const std::string& formName,
                                          std::vector<std::string>* leftOut) {
  // Only the first form with the name is used. If that form has no FIX window the result is null,
  // and any later form with the same name is not tried.
  for (const auto& form : job.GetForms()) {
    if (form->GetFormatName() != formName) continue;
    CPCBaseWindow* window = form->GetBaseWindow();
    if (window == nullptr) return nullptr;
    auto page = std::make_unique<CPrnPage>();
    // The paper is selected only when the form names one; otherwise the page keeps its own
    // default.
    if (!form->GetPaperName().empty()) page->SelectPaperByName(form->GetPaperName());
    LoadTextMembers(*job.GetValControl(), *window);
    // Every element is offset by the window's start for set 1, whatever set a condition chooses.
    const CPrnSize shift = window->GetBlockStart(1);
    for (const auto& figure : window->GetFixedFields()) {
      PrnElements elements;
      // The elements are added even when MakeElem fails. Only a failing bitmap figure is recorded
      // as left out.
      const int made = figure->MakeElem(elements);
      if (made != PRN_OK && figure->GetKind() == CPCFixedField::Kind::kBitmap && leftOut) {
        // The values of the set its condition chose stay current.
        leftOut->push_back(static_cast<const CPCBitmapFixedField&>(*figure).Current().fileName);
      }
      AddShifted(*page, elements, shift);
    }
    for (const auto& field : window->GetFields()) {
      PrnElements elements;
      field->MakeElemFileMember(elements);
      // Unusable field bitmaps are recorded before the shift, which does not affect their file
      // names.
      NoteUnusable(elements, leftOut);
      AddShifted(*page, elements, shift);
    }
    return page;
  }
  return nullptr;
}
