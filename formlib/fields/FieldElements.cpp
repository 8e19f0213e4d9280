// A field's values turned into elements, one place at a time, each with the attribute set
// its condition chooses.
#include "formlib/fields/CPCFieldChar.h"
#include "formlib/text/CJString.h"
#include "platform/print/CPrnStringElement.h"

int CPCFieldChar::MakeElem(PrnElements& elements) {
  int result = 0;
  for (size_t i = 0; i < values_.size(); ++i) {
    // An empty value is skipped outright: no set is chosen for it and the previous result stands.
    if (values_[i].empty()) continue;
    // The sign state is cleared before each value, so one value's sign position cannot carry over
    // into the next.
    signHalf_ = 0;
    signAt_ = std::string::npos;
    _setcomparetable(branch_.IsTrue() == 1 ? 1 : 2);
    // result is overwritten on each pass, so the answer is that of the last non-empty value, or 0
    // when all the values are empty.
    result = _makestring(elements, static_cast<int>(i));
  }
  return result;
}

int CPCFieldChar::MakeElemFileMember(PrnElements& elements) {
  int result = 0;
  for (size_t i = 0; i < values_.size(); ++i) {
    if (values_[i].empty()) continue;
    signHalf_ = 0;
    signAt_ = std::string::npos;
    // The condition is tested per member, with the field id and the 1-based index.
    _setcomparetable(branch_.IsTrueFileMember(id_, static_cast<int>(i) + 1) == 1 ? 1 : 2);
    // The array count is read only after the set is selected, because it belongs to the chosen
    // set.
    if (static_cast<int>(i) >= Current().array) continue;
    result = _makestring(elements, static_cast<int>(i));
  }
  return result;
}

void CPCFieldChar::_fugouHalfOut(PrnElements& elements, const CPrnStringElement& element,
                                 int ordinal) const {
  const std::string& text = element.GetString();
  if (text.empty()) return;
  // Found by character: in UTF-8 neither mark is ever a part of another character.
  size_t mark = text.find_first_of("|~");
  // ordinal counts the marks to skip, so ordinal 1 takes the second | or ~.
  for (int skipped = 0; skipped < ordinal && mark != std::string::npos; ++skipped) {
    mark = text.find_first_of("|~", mark + 1);
  }
  // With too few marks, the element goes out as an unchanged copy.
  if (mark == std::string::npos) {
    elements.push_back(element.Clone());
    return;
  }
  const std::string before = text.substr(0, mark);
  const std::string after = text.substr(mark + 1);
  const int x = element.GetPos().GetX(), y = element.GetPos().GetY();
  const int pitch = element.GetPitch().GetLength();
  const int cells = CJString(before).GetLength();
  if (!before.empty()) {
    auto part = std::make_unique<CPrnStringElement>(element);
    part->PutString(before);
    elements.push_back(std::move(part));
  }
  // The sign gets half the pitch and 50% width at x + cells × pitch. With x 1000, pitch 300 and
  // two cells before it, the sign sits at 1600 and the rest starts at 1900.
  auto sign = std::make_unique<CPrnStringElement>(element);
  sign->PutString(text[mark] == '|' ? plusText_ : minusText_);
  sign->PutPitch(CPrnLength(pitch / 2));
  sign->PutWSize(50);
  sign->PutPos(CPrnPos(x + cells * pitch, y, PRN_POS_HIMETRIC));
  elements.push_back(std::move(sign));
  if (!after.empty()) {
    auto rest = std::make_unique<CPrnStringElement>(element);
    rest->PutString(after);
    rest->PutPos(CPrnPos(x + (cells + 1) * pitch, y, PRN_POS_HIMETRIC));
    elements.push_back(std::move(rest));
  }
}
