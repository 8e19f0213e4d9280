/*
 * Stores the per-set rectangles of a flag field's marks and builds an empty field object from a
 * kind code. SetFlagRect reads the position and size in HIMETRIC and passes each value through
 * WithinFieldReach before writing it. MakeField answers null for an unknown kind.
 */
#include "formlib/fields/CPCFieldKinds.h"

void CPCFlgField::SetFlagRect(const CPrnPos& pos, const CPrnSize& size, int set, int state) {
  PCFlagMark& m = mark_.Of(set);
  const int x = WithinFieldReach(pos.GetX(PRN_POS_HIMETRIC));
  const int y = WithinFieldReach(pos.GetY(PRN_POS_HIMETRIC));
  const int w = WithinFieldReach(size.GetX(PRN_POS_HIMETRIC));
  const int h = WithinFieldReach(size.GetY(PRN_POS_HIMETRIC));
  // Only state 1 writes the true rectangle; 0, 2 or any other state overwrites the false one.
  if (state == 1) {
    m.trueX = x, m.trueY = y, m.trueWidth = w, m.trueHeight = h;
  } else {
    m.falseX = x, m.falseY = y, m.falseWidth = w, m.falseHeight = h;
  }
}

std::unique_ptr<CPCFieldChar> MakeField(int kind) {
  switch (kind) {
    case PC_FIELD_TEXT:
      return std::make_unique<CPCFieldChar>();
    case PC_FIELD_NUMBER:
      return std::make_unique<CPCNumberField>();
    case PC_FIELD_CODE:
      return std::make_unique<CPCCodeField>();
    case PC_FIELD_BITMAP:
      return std::make_unique<CPCBitmapField>();
    case PC_FIELD_FLAG:
      return std::make_unique<CPCFlgField>();
    default:
      return nullptr;
  }
}
