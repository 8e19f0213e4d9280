// The measures a field's layout reads: its masked text, the places of an array, the
// alignment, the rule-line bits, the pitch of a font and the fitting of a proportional text.
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "formlib/fields/CPCFieldChar.h"
#include "formlib/text/CJString.h"
#include "formlib/text/CPCStringScale.h"
#include "platform/print/CPrnStringElement.h"
#include "platform/print/PrnFonts.h"
#include "platform/print/PrnUnits.h"
#include "platform/text/Cp932.h"
#include "platform/text/Utf8.h"
#include "platform/ui/MaskMode.h"

std::string CPCFieldChar::_getPrintData(int place) const {
  if (place < 0 || static_cast<size_t>(place) >= values_.size()) {
    throw std::out_of_range("no value at this place of the field");
  }
  const std::string& text = values_[static_cast<size_t>(place)];
  if (Current().format.GetMask() == 0 || GetPrintMaskMode() != 1) return text;
  // Masked by characters, so a "-" is never mistaken for a part of a double-byte one.
  std::string masked;
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = Utf8DecodeAt(text, at);
    masked += c.code == U'-' ? std::string("-") : std::string(Cp932CharWidth(c.code), '*');
    at += static_cast<size_t>(c.length);
  }
  return masked;
}

void CPCFieldChar::_getfieldpos(int& x, int& y, int place) const { PlacePos(x, y, place, false); }

void CPCFieldChar::PlacePos(int& x, int& y, int place, bool incrementsInHimetric) const {
  const PCFieldValues& v = Current();
  x = v.x;
  y = v.y;
  const int n = std::max(v.array, 1);  // a count below 1 holds one place
  if (n == 1) return;
  // In 64 bits: a place far down an array of wide increments lies off the page, and its
  // position is kept within the field's reach, never wrapped.
  const long long dx = incrementsInHimetric ? v.xInc : ToHimetric(v.xInc, v.xIncType);
  const long long dy = incrementsInHimetric ? v.yInc : ToHimetric(v.yInc, v.yIncType);
  const long long group = (place - 1) / n, member = (place - 1) % n;
  const bool across = v.priority != 1;
  x = WithinFieldReach(v.x + (across ? member : group) * dx);
  y = WithinFieldReach(v.y + (across ? group : member) * dy);
}

int CPCFieldChar::_getarrangemode() const {
  switch (Current().arrangement.GetArrangement()) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 4;
    case 3:
      return 8;
    default:
      return kind_ == PC_FIELD_NUMBER ? 1 : 2;
  }
}

int CPCFieldChar::_getstringline() const {
  const CPCRuleline& r = Current().ruleLine;
  int bits = (r.GetUnder() & 4) != 0 ? 4 : (r.GetUnder() & 8) != 0 ? 8 : 0;
  if ((r.GetOver() & 2) != 0) bits += 2;
  if ((r.GetStruck() & 32) != 0) bits += 32;
  return bits;
}

int CPCFieldChar::_getfieldline() const {
  const CPCRuleline& r = Current().ruleLine;
  int bits = (r.GetUnder() & 0x200000) != 0   ? 0x200000
             : (r.GetUnder() & 0x400000) != 0 ? 0x400000
                                              : 0;
  if ((r.GetOver() & 0x100000) != 0) bits += 0x100000;
  if ((r.GetStruck() & 0x800000) != 0) bits += 0x800000;
  return bits;
}

namespace {

// The average width of a face at a size, the size taken as the em height.
int AveragePitch(const std::string& face, int size) {
  static std::mutex lock;
  static std::map<std::pair<std::string, int>, int> known;
  std::lock_guard<std::mutex> guard(lock);
  const auto key = std::make_pair(face, size);
  if (auto it = known.find(key); it != known.end()) return it->second;
  PrnFont* font = PrnFont::ForFace(face);
  const int pitch =
      font != nullptr
          ? static_cast<int>(static_cast<long long>(size) * font->AverageCharWidth() / font->Upem())
          : size / 2;
  known.emplace(key, pitch);
  return pitch;
}

}  // namespace

int CPCFieldChar::_getFontPitch(int proportional, const std::string& face, int size, int charset,
                                const std::string& text) {
  if (proportional == 0) return AveragePitch(face, size);
  CPCStringScale* scale = CPCStringScale::GetInstance();
  scale->SetFont(face, size, charset);
  return scale->GetStringWidth(text.empty() ? std::string(" ") : text);
}

int CPCFieldChar::_getStringPos(const std::string& face, int size, int charset, int& cut,
                                CPrnStringElement& element, int& width, long x, int fieldWidth,
                                int mode, long* outX) {
  CPCStringScale* scale = CPCStringScale::GetInstance();
  scale->SetFont(face, size, charset);
  std::string fitted;
  width = scale->GetStringWidth(element.GetString(), fieldWidth, fitted);
  if (fitted != element.GetString()) cut = 1;
  element.PutString(fitted);
  constexpr long kMargin = 25;  // 0.25 mm inside the edge
  if (mode == 0 && cut == 0) {
    *outX = x + fieldWidth - width - kMargin;
  } else if (mode == 2 && cut == 0) {
    *outX = x + fieldWidth / 2 - width / 2 - kMargin;
  } else if (mode == 3) {
    *outX = x + fieldWidth - width;
  } else {
    *outX = x;
  }
  return 0;
}
