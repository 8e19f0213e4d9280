#pragma once
#include <string>

#include "platform/print/CPrnPrintElement.h"
#include "platform/print/PrnBitmap.h"

// A picture scaled into the rectangle at its position with its size.
class CPrnImageElement : public CPrnPrintElement {
 public:
  int PutPos(const CPrnPos& pos) {
    pos_ = pos;
    return PRN_OK;
  }
  int PutSize(const CPrnSize& size) {
    size_ = size;
    return PRN_OK;
  }
  const CPrnPos& GetPos() const { return pos_; }
  const CPrnSize& GetSize() const { return size_; }
  void Shift(const CPrnSize& by) override { pos_ = pos_.Shifted(by); }
  void Draw(const PrnCanvas& canvas) const override;

 protected:
  CPrnPos pos_;
  CPrnSize size_;
  PrnImage image_;
};

// A BMP or PNG file named inside the bitmap folder.
class CPrnBMPImageElement : public PrnCloneable<CPrnBMPImageElement, CPrnImageElement> {
 public:
  // Reads the file; PRN_ERR_BITMAP when the name is refused, the file missing or unreadable,
  // or neither BMP nor PNG.
  int PutDataName(const std::string& name);
  const std::string& GetDataName() const { return name_; }

 private:
  std::string name_;
};
