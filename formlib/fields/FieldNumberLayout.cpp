// The number field: the value becomes its digit text with the sign placed by NMARK, or the
// overflow text when it does not fit the field's columns, and is then laid out as text.
#include <algorithm>

#include "formlib/fields/CPCFieldKinds.h"
#include "formlib/fields/FieldText.h"
#include "formlib/text/CJString.h"
#include "platform/number/BCD.h"
#include "platform/number/VellNumber.h"

namespace {

// A digit 0 that is not the last before a point or a comma: a leading zero that may go.
bool LeadingZeroAt(const std::string& text, size_t at) {
  if (at >= text.size() || text[at] != '0') return false;
  return at + 1 >= text.size() || (text[at + 1] != '.' && text[at + 1] != ',');
}

size_t LeadingZeros(const std::string& text) {
  size_t z = 0;
  while (LeadingZeroAt(text, z)) ++z;
  return z;
}

// Trailing decimal zeros become blanks (1) or go (2), and so does the point they leave last.
std::string WithoutTrailingZeros(std::string text, int mode) {
  if (mode == 0 || text.find('.') == std::string::npos) return text;
  for (size_t at = text.size(); at-- > 0;) {
    const char c = text[at];
    if (c != '0' && c != '.') break;
    if (mode == 2) {
      text.erase(at, 1);
    } else {
      text[at] = ' ';
    }
    if (c == '.') break;
  }
  return text;
}

}  // namespace

int CPCNumberField::_makestring(PrnElements& elements, int index) {
  overflow_ = 0;
  signHalf_ = 0;
  const PCNumberValues& num = number_.current;
  const PCFieldValues& v = Current();
  const bool cram = v.arrangement.GetCram() != 0;
  const int columns = v.columns;
  std::string& value = ValueAt(index);
  plusText_ = num.plus;
  minusText_ = num.minus;

  // The sign: "~" and "|" stand for a two-byte sign printed at half width.
  const bool negative = value.starts_with("-");
  int n = FieldTextLength(value);
  std::string sign;
  if (negative) {
    const bool half = FieldTextLength(num.minus) == 2 && v.minusHalf == 1;
    sign = half ? "~" : num.minus;
    signHalf_ = half ? 1 : 0;
    --n;
  } else {
    const bool half = FieldTextLength(num.plus) == 2 && v.plusHalf == 1;
    sign = half ? "|" : num.plus;
    signHalf_ = half ? 1 : 0;
  }
  const int s = FieldTextLength(sign);

  // The digits, without the sign.
  int flags = VN_DIGITS | VN_DIGITS_CUT | (num.syousu != 0 ? VN_DIGITS_DECIMALS : 0);
  if (num.maezero == 1) flags |= VN_DIGITS_ZEROS;
  if (num.camma == 1) flags |= VN_GROUP;
  const int digits = cram ? 16 : std::max(n, columns) - (num.syousu != 0 ? 1 : 0);
  std::string text = BCD(value).GetString(flags, -1, digits, num.syousu, 0);
  text = WithoutTrailingZeros(text, num.syousuBlank);

  auto overflow = [&] {
    overflow_ = 1;
    text = num.overflow;
  };
  auto lastColumns = [&] { text = text.substr(text.size() - static_cast<size_t>(columns)); };
  const int length = FieldTextLength(text);
  if (length > columns) {
    const int z = static_cast<int>(LeadingZeros(text));
    if (num.maezero == 1) {
      if (cram) {
        if (length > columns + z) {
          text.erase(0, static_cast<size_t>(z));
        } else {
          lastColumns();
        }
      } else if (length - z - s > columns) {
        overflow();
      } else {
        lastColumns();
      }
    } else if (!cram) {
      overflow();
    }
  }

  if (num.nmark != 0 && overflow_ == 0) {
    auto withSign = [&](const std::string& body) {
      return num.position == 0 ? sign + body : body + sign;
    };
    if (num.maezero != 1) {
      const CPCFormat& format = v.format;
      const int affixes = FieldTextLength(format.GetTop()) + FieldTextLength(format.GetBottom());
      const int cells = FieldTextLength(text);
      if (!cram && (cells + s > columns || cells + affixes + s > columns)) {
        overflow();
      } else if (num.nmark == 1) {
        text = withSign(CJString(text).Align(1, columns - affixes - s));
      } else if (num.nmark == 2) {
        text = withSign(text);
      } else if (num.nmark == 3) {
        const std::string u = withSign(text);
        text = FieldFill(format.GetFill(), columns - affixes - FieldTextLength(u)) + u;
      }
    } else {
      bool room = true;
      for (int i = 0; i < s; ++i) room = room && LeadingZeroAt(text, static_cast<size_t>(i));
      if (room) {
        text = withSign(text.substr(static_cast<size_t>(s)));
      } else if (cram) {
        text = withSign(text);
      } else {
        overflow();
      }
    }
  } else if (overflow_ == 0 && text.starts_with(",")) {
    text.erase(0, 1);
  }
  value = text;
  return CPCFieldChar::_makestring(elements, index);
}
