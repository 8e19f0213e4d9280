/*
 * Holds a print definition's job state: a read that runs a CPCCustFile reader over the definition,
 * a form list kept sorted by format id, the user lines and a named colour palette. A read keeps
 * its reader, which later serves the line counter and the user lines.
 */
#include "formlib/CPCCust.h"

#include <algorithm>

#include "formlib/CPCCustFile.h"
#include "formlib/CPCStringScale.h"

CPCCust::CPCCust() : store_(std::make_unique<CPCValControl>()) {}
CPCCust::~CPCCust() = default;

int CPCCust::_read() {
  // Each read replaces any earlier reader; the sample switch reaches the reader here, and whether
  // a caller chose a colour mode reaches it at the file section.
  reader_ = std::make_unique<CPCCustFile>(path_, this, samplePrint_);
  int status = reader_->_open();
  if (status == 1) status = reader_->_readMacroInf();
  if (status == 1) status = reader_->_readUserInf();
  if (status == 1) status = reader_->_readFileInf(colorModeSet_);
  if (status != 1) return status;
  CPCStringScale::GetInstance()->Initialize();
  for (const auto& form : forms_) {
    status = reader_->_readForm(form.get());
    if (status != 1) return status;
  }
  return 1;
}

int CPCCust::GetCustFileLine() const { return reader_ ? reader_->GetLine() : 0; }

bool CPCCust::InsertForm(std::unique_ptr<CPCCustForm> form) {
  // A duplicate id returns false, and the form, taken by value, is destroyed.
  const int id = form->GetFormatId();
  for (const auto& f : forms_) {
    if (f->GetFormatId() == id) return false;
  }
  // The form goes before the first larger id: with ids 1 and 3 listed, inserting 2 gives 1, 2, 3.
  auto at = std::find_if(forms_.begin(), forms_.end(),
                         [id](const auto& f) { return f->GetFormatId() > id; });
  forms_.insert(at, std::move(form));
  return true;
}

void CPCCust::GetUseInf(std::vector<std::string>* lines) {
  if (!reader_) {
    // This reader is dropped on return, so reader_ stays null and GetCustFileLine still gives 0.
    auto reader = std::make_unique<CPCCustFile>(path_, this, samplePrint_);
    int status = reader->_open();
    if (status == 1) status = reader->_readMacroInf();
    if (status == 1) status = reader->_readUserInf();
    if (status != 1) return;
  }
  *lines = userInf_;
}

void CPCCust::EnableColorMode(int on) {
  colorMode_ = on;
  colorModeSet_ = true;
}

int CPCCust::PutColorPalette(const std::vector<VELL_PRN_COLOR_PALETTE_TYPE>& colours,
                             int emptyFirst) {
  if (emptyFirst != 0) palette_.clear();
  // Each colour goes in with overwrite and add both set, so a name already listed takes the new
  // colour.
  for (const auto& c : colours) PutColorPalette(c.name, c.color, 1, 1);
  return 1;
}

int CPCCust::PutColorPalette(const std::string& name, COLORREF colour, int overwrite, int add) {
  if (add != 1) return 1;
  for (auto& entry : palette_) {
    if (entry.name == name) {
      if (overwrite == 1) entry.color = colour;
      return 1;
    }
  }
  palette_.push_back(VELL_PRN_COLOR_PALETTE_TYPE{name, colour});
  return 1;
}

int CPCCust::GetColorPalette(std::vector<VELL_PRN_COLOR_PALETTE_TYPE>& target,
                             int emptyFirst) const {
  if (emptyFirst != 0) target.clear();
  // Names already in target take the palette's colour and the rest are appended, so names only
  // target has are kept.
  for (const auto& entry : palette_) {
    auto same = std::find_if(target.begin(), target.end(),
                             [&](const auto& t) { return t.name == entry.name; });
    if (same != target.end()) {
      same->color = entry.color;
    } else {
      target.push_back(entry);
    }
  }
  return 1;
}

int CPCCust::GetColorPalette(const std::string& name, COLORREF& colour) const {
  colour = 0;
  for (const auto& entry : palette_) {
    if (entry.name == name) {
      colour = entry.color;
      break;
    }
  }
  return 1;
}
