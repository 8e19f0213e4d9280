// The layouts of the code, bitmap and flag fields.
#include <algorithm>

#include "formlib/fields/CPCFieldKinds.h"
#include "platform/print/CPrnImageElement.h"

int CPCCodeField::_makestring(PrnElements& elements, int index) {
  // The SAME test compares the stored codes, before they become their texts.
  const std::string& same = Current().format.GetSame();
  // An empty SAME or PRN_OFF gives 0 without calling SameAsBefore.
  sameFlag_ = same.empty() || same == "PRN_OFF" ? 0 : SameAsBefore(index);
  const PCCodeValues& c = code_.current;
  // With no codes, the value is laid out unchanged. Otherwise the value is replaced in place, so
  // an unmatched value becomes elseText even when elseText is empty.
  if (!c.codes.empty()) {
    std::string& value = ValueAt(index);
    const auto match = std::find(c.codes.begin(), c.codes.end(), value);
    // AddCode pushes to codes and texts together, which keeps the match position a valid index
    // into texts.
    value =
        match != c.codes.end() ? c.texts[static_cast<size_t>(match - c.codes.begin())] : c.elseText;
  }
  return CPCFieldChar::_makestring(elements, index);
}

int CPCBitmapField::_makestring(PrnElements& elements, int index) {
  const std::string& name = bitmap_.current;
  // Without a bitmap name nothing is added, yet 1 is answered just as on success.
  if (name.empty()) return 1;
  int x = 0, y = 0;
  PlacePos(x, y, index + 1, true);
  auto image = std::make_unique<CPrnBMPImageElement>();
  image->PutPos(CPrnPos(x, y, PRN_POS_HIMETRIC));
  image->PutSize(CPrnSize(Current().width, Current().height, PRN_POS_HIMETRIC));
  image->PutDataName(name);
  elements.push_back(std::move(image));
  return 1;
}

namespace {

constexpr int kEllipse = 10, kSingle = 11, kTick = 12, kCross = 13;

void AddLine(PrnElements& elements, const CPrnPen& pen, int x1, int y1, int x2, int y2) {
  auto line = std::make_unique<CPrnLineElement>();
  line->PutStartEnd(CPrnRect(x1, y1, x2, y2));
  line->PutPen(pen);
  elements.push_back(std::move(line));
}

}  // namespace

int CPCFlgField::_makestring(PrnElements& elements, int index) {
  const PCFlagMark& m = mark_.current;
  // The condition is tested again per member here. It picks the mark and rectangle, not the
  // attribute set.
  const bool holds = m.condition.IsTrueFileMember(GetID(), index + 1) == 1;
  const int kind = holds ? m.trueMark : m.falseMark;
  // The chosen rectangle is stored in the current values even when the kind is 0 and nothing is
  // drawn.
  PCFieldValues& v = CurrentValues();
  v.y = holds ? m.trueY : m.falseY;
  v.x = holds ? m.trueX : m.falseX;
  v.height = holds ? m.trueHeight : m.falseHeight;
  v.width = holds ? m.trueWidth : m.falseWidth;
  if (kind == 0) return 1;
  int x = 0, y = 0;
  PlacePos(x, y, index + 1, true);
  const int w = v.width, h = v.height;
  CPrnPen pen;
  pen.PutWidth(PRN_THICK);
  // Only the double mark gets a double pen; every other kind is drawn solid.
  pen.PutStyle(kind == PRN_DOUBLE ? PRN_DOUBLE : PRN_SOLID, nullptr, PRN_POS_HIMETRIC);
  switch (kind) {
    case PRN_CIRCLE:
    case kEllipse: {
      auto circle = std::make_unique<CPrnCircleElement>();
      circle->PutPos(CPrnPos(x + w / 2, y + h / 2, PRN_POS_HIMETRIC));
      // Both shapes are centred in the rectangle. A circle uses h/2 for both radii, while an
      // ellipse uses w/2 by h/2.
      circle->PutSize(CPrnSize(kind == PRN_CIRCLE ? h / 2 : w / 2, h / 2, PRN_POS_HIMETRIC));
      circle->PutPenArray(kind, &pen);
      circle->PutCircleType(PRN_CIRCLE);
      elements.push_back(std::move(circle));
      break;
    }
    case kSingle:
    case PRN_DOUBLE:
      AddLine(elements, pen, x, y + h / 2, x + w, y + h / 2);
      break;
    case kTick:
      // The tick runs from a quarter down the left edge to the bottom at a third of the width,
      // then up to the top right corner.
      AddLine(elements, pen, x, y + h / 4, x + w / 3, y + h);
      AddLine(elements, pen, x + w / 3, y + h, x + w, y);
      break;
    case kCross:
      AddLine(elements, pen, x, y, x + w, y + h);
      AddLine(elements, pen, x, y + h, x + w, y);
      break;
    // Any other kind draws nothing but still answers 1.
    default:
      break;
  }
  return 1;
}
