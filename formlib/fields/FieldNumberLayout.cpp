// The number field: the value becomes its digit text with the sign placed by NMARK, or the
// overflow text when it does not fit the field's columns, and is then laid out as text.
#include <algorithm>
#include <optional>
#include <string_view>

#include "formlib/fields/CPCFieldKinds.h"
#include "formlib/fields/FieldText.h"
#include "formlib/text/CJString.h"
#include "platform/number/BCD.h"
#include "platform/number/Decimal.h"
#include "platform/number/NumberText.h"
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

bool Digits(std::string_view text, size_t least, size_t most) {
  return text.size() >= least && text.size() <= most &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number text of a value: a plain number as it stands, or one grouped by "," in threes
// ("1,234", "-12,345.5") without its commas; none for any other text.
std::optional<std::string> NumberOf(const std::string& value) {
  if (Decimal::Parse(value)) return value;
  const size_t first = value.find(',');
  if (first == std::string::npos) return std::nullopt;
  const size_t start = value.find_first_not_of(" +-");
  const size_t point = std::min(value.find('.'), value.find_last_not_of(' ') + 1);
  if (start == std::string::npos || start > first || point < first ||
      value.find(',', point) != std::string::npos) {
    return std::nullopt;
  }
  // The lead group of one to three digits, then groups of three, each after its comma.
  if (!Digits(std::string_view(value).substr(start, first - start), 1, 3)) return std::nullopt;
  for (size_t comma = first; comma < point; comma += 4) {
    if (value[comma] != ',' || comma + 4 > point ||
        !Digits(std::string_view(value).substr(comma + 1, 3), 3, 3)) {
      return std::nullopt;
    }
  }
  std::string plain = value;
  std::erase(plain, ',');
  if (!Decimal::Parse(plain)) return std::nullopt;
  return plain;
}

}  // namespace

int CPCNumberField::_makestring(PrnElements& elements, int index) {
  overflow_ = 0;
  signHalf_ = 0;
  signAt_ = std::string::npos;
  const PCNumberValues& num = number_.current;
  const PCFieldValues& v = Current();
  const bool cram = v.arrangement.GetCram() != 0;
  const int columns = v.columns;
  std::string& value = ValueAt(index);
  plusText_ = num.plus;
  minusText_ = num.minus;

  // A text that is no number prints as the ERROR text, never as a figure it does not hold;
  // an empty ERROR text prints nothing at all.
  const std::optional<std::string> number = NumberOf(value);
  if (!number) {
    value = num.error;
    return value.empty() ? 1 : CPCFieldChar::_makestring(elements, index);
  }

  // The digits, without the sign (blanks may stand before it in the number as read).
  const bool negative = ScanNumberText(*number)->negative;
  const int n = FieldTextLength(value) - (negative ? 1 : 0);
  int flags = VN_DIGITS | VN_DIGITS_CUT | (num.syousu != 0 ? VN_DIGITS_DECIMALS : 0);
  if (num.maezero == 1) flags |= VN_DIGITS_ZEROS;
  if (num.camma == 1) flags |= VN_GROUP;
  const int digits = cram ? 16 : std::max(n, columns) - (num.syousu != 0 ? 1 : 0);
  std::string text = BCD(*number).GetString(flags, -1, digits, num.syousu, 0);
  text = WithoutTrailingZeros(text, num.syousuBlank);

  // The sign follows the figure printed: one that prints as zero (-0.4 without decimals) has
  // none. "~" and "|" stand for a two-byte sign printed at half width.
  const bool minus = negative && text.find_first_of("123456789") != std::string::npos;
  std::string sign;
  if (minus) {
    const bool half = FieldTextLength(num.minus) == 2 && v.minusHalf == 1;
    sign = half ? "~" : num.minus;
    signHalf_ = half ? 1 : 0;
  } else {
    const bool half = FieldTextLength(num.plus) == 2 && v.plusHalf == 1;
    sign = half ? "|" : num.plus;
    signHalf_ = half ? 1 : 0;
  }
  const int s = FieldTextLength(sign);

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

  // The byte of the value where the sign goes, so the layout finds its placeholder there.
  size_t signAt = std::string::npos;
  if (num.nmark != 0 && overflow_ == 0) {
    auto withSign = [&](const std::string& body) {
      signAt = num.position == 0 ? 0 : body.size();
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
        const std::string fill =
            FieldFill(format.GetFill(), columns - affixes - FieldTextLength(u));
        signAt += fill.size();
        text = fill + u;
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
  if (overflow_ == 0 && signHalf_ != 0) signAt_ = signAt;
  value = text;
  return CPCFieldChar::_makestring(elements, index);
}
