// The job object's construction, the definition read and the colour settings.
#include "formlib/job/CPCCust.h"

#include <algorithm>

#include "formlib/definition/CPCCustFile.h"
#include "formlib/job/ApiText.h"
#include "formlib/job/JobGuard.h"
#include "formlib/text/CPCStringScale.h"

namespace {

// Jobs holding the measuring object; the last one to go uninitialises it.
int scaleHolders = 0;

// Merges a colour into a list ordered by name (bytes, case-sensitive): an entry of the same
// name is replaced when `replace` is set and kept otherwise.
void MergeColour(std::vector<VELL_PRN_COLOR_PALETTE_TYPE>& list,
                 const VELL_PRN_COLOR_PALETTE_TYPE& colour, bool replace) {
  // Finds the first entry not less than the name, which keeps the list sorted: "B" goes before "C"
  // in ["A", "C"].
  auto at = std::lower_bound(
      list.begin(), list.end(), colour.name,
      [](const auto& entry, const std::string& name) { return entry.name < name; });
  if (at != list.end() && at->name == colour.name) {
    if (replace) at->color = colour.color;
    return;
  }
  list.insert(at, colour);
}

}  // namespace

// Only the value store exists from the start; the reader and the print document come later.
CPCCust::CPCCust() : store_(std::make_unique<CPCValControl>()) {}

CPCCust::~CPCCust() {
  // The forms hold pages of the print document: they go first.
  forms_.clear();
  doc_.reset();
  // The measuring object is shared by all jobs; holdsScale_ makes each job count once, even when
  // _read runs twice.
  if (holdsScale_ && --scaleHolders == 0) CPCStringScale::GetInstance()->Uninitialize();
}

int CPCCust::_read() {
  reader_ = std::make_unique<CPCCustFile>(path_, this, samplePrint_);
  // Each section is read only after the previous one succeeded; the first failure is returned as
  // it stands.
  int status = reader_->_open();
  if (status == 1) status = reader_->_readMacroInf();
  if (status == 1) status = reader_->_readUserInf();
  if (status == 1) status = reader_->_readFileInf(colorModeSet_);
  if (status != 1) return status;
  std::string printer, port;
  if (doc_) doc_->GetPrinterInfo(printer, port);
  // Without a print document, the printer and port stay empty strings.
  const int measuring = CPCStringScale::GetInstance()->Initialize(printer, port);
  if (!holdsScale_) {
    holdsScale_ = true;
    ++scaleHolders;
  }
  // A data file needs no fonts; a print cannot lay out a field without them.
  if (measuring != 1 && printType_ != 3) return PRN_ERR_FONT;
  // The forms are read in list order, which is ascending format id.
  for (const auto& form : forms_) {
    status = reader_->_readForm(form.get());
    if (status != 1) return status;
  }
  return 1;
}

int CPCCust::GetCustFileLine() const { return reader_ ? reader_->GetLine() : 0; }

// Duplicate ids are refused; inserting before the first larger id keeps the ids ascending, so 2
// goes between 1 and 3.
bool CPCCust::InsertForm(std::unique_ptr<CPCCustForm> form) {
  const int id = form->GetFormatId();
  for (const auto& f : forms_) {
    if (f->GetFormatId() == id) return false;
  }
  auto at = std::find_if(forms_.begin(), forms_.end(),
                         [id](const auto& f) { return f->GetFormatId() > id; });
  forms_.insert(at, std::move(form));
  return true;
}

void CPCCust::GetUseInf(std::vector<std::string>* lines) {
  Guard([&] {
    // Without a reader, a temporary one reads only the macro and user sections and is then
    // discarded; Guard records a failure as the job result.
    if (!reader_) {
      auto reader = std::make_unique<CPCCustFile>(path_, this, samplePrint_);
      int status = reader->_open();
      if (status == 1) status = reader->_readMacroInf();
      if (status == 1) status = reader->_readUserInf();
      if (status != 1) return status;
    }
    if (lines != nullptr) *lines = userInf_;
    return 1;
  });
}

void CPCCust::EnableColorMode(int on) {
  // During a started job the setting goes straight to the print document; before that it is
  // stored, and colorModeSet_ is passed on to the file-section read.
  if (started_ && doc_) {
    doc_->EnableColorMode(on);
  } else {
    colorMode_ = on;
  }
  colorModeSet_ = true;
}

int CPCCust::IsEnableColorMode() const {
  return started_ && doc_ ? doc_->IsEnableColorMode() : colorMode_;
}

int CPCCust::PutColorPalette(const std::vector<VELL_PRN_COLOR_PALETTE_TYPE>& colours,
                             int emptyFirst) {
  return Guard([&] {
    if (emptyFirst != 0) palette_.clear();
    // Names pass through ApiText; a later entry of the same name replaces an earlier one.
    for (const auto& c : colours) MergeColour(palette_, {ApiText(c.name.c_str()), c.color}, true);
    return 1;
  });
}

int CPCCust::PutColorPalette(const char* name, COLORREF colour, int overwrite, int add) {
  return Guard([&] {
    // Nothing changes unless add is 1; an existing name is replaced only when overwrite is 1.
    if (add == 1) MergeColour(palette_, {ApiText(name), colour}, overwrite == 1);
    return 1;
  });
}

int CPCCust::GetColorPalette(std::vector<VELL_PRN_COLOR_PALETTE_TYPE>& target,
                             int emptyFirst) const {
  // This const method catches exceptions itself, turning them into 100, instead of going through
  // Guard.
  try {
    if (emptyFirst != 0) target.clear();
    for (const auto& entry : palette_) MergeColour(target, entry, true);
    return 1;
  } catch (...) {
    return 100;
  }
}

int CPCCust::GetColorPalette(const char* name, COLORREF& colour) const {
  // An unknown name answers 1 with colour 0; the name is compared as given, without ApiText.
  colour = 0;
  const std::string wanted = name != nullptr ? name : "";
  for (const auto& entry : palette_) {
    if (entry.name == wanted) {
      colour = entry.color;
      break;
    }
  }
  return 1;
}
