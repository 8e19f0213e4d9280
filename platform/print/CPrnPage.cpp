/*
 * Holds a page's paper name and size in 0.1 mm and falls back to the property paper whenever a
 * choice fails. Elements are cloned onto the page and shifted by the offset in force when each one
 * is added.
 */
#include "platform/print/CPrnPage.h"

#include "platform/print/PrnPaper.h"

CPrnPage::CPrnPage() { SelectProperty(); }

CPrnPage::CPrnPage(CPrnDoc* doc) : doc_(doc) { SelectProperty(); }

void CPrnPage::SelectProperty() {
  paperName_ = "PROPERTY";
  GetPropertyPaper(&width_, &length_);
}

int CPrnPage::SelectPaperByName(const std::string& name) {
  // "FREE" is honoured only after SelectPaperBySize has stored a size. Otherwise the name falls
  // through to LookupPaper.
  if (name == "FREE" && freeWidth_ > 0 && freeLength_ > 0) {
    paperName_ = name;
    width_ = freeWidth_;
    length_ = freeLength_;
  } else if (LookupPaper(name, &width_, &length_)) {
    paperName_ = name;
  } else {
    SelectProperty();
  }
  return PRN_OK;
}

int CPrnPage::SelectPaperBySize(int length, int width) {
  // A size that is not positive selects the property paper and leaves any earlier free size
  // untouched.
  if (length <= 0 || width <= 0) {
    SelectProperty();
    return PRN_OK;
  }
  freeWidth_ = width;
  freeLength_ = length;
  paperName_ = "FREE";
  width_ = width;
  length_ = length;
  return PRN_OK;
}

int CPrnPage::SetPageOffset(const CPrnPos& offset) {
  // The offset is stored in 0.01 mm, so a grid position is resolved here to its cell corner.
  offset_ = CPrnSize(offset.GetX(), offset.GetY());
  return PRN_OK;
}

int CPrnPage::AddElement(const CPrnPrintElement& element) {
  std::unique_ptr<CPrnPrintElement> copy = element.Clone();
  // A zero offset skips Shift, so the copy keeps its own units and grid place.
  if (offset_.GetX() != 0 || offset_.GetY() != 0) copy->Shift(offset_);
  elements_.push_back(std::move(copy));
  return PRN_OK;
}

int CPrnPage::PutScaleXY(int sx, int sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  return PRN_OK;
}

int CPrnPage::PutPaperServer(int server) {
  paperServer_ = server;
  return PRN_OK;
}
