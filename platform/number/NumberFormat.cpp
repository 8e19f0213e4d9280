/*
 * Turns decimal values into text under the GetString flags. RoundingOfFlag reads a rounding
 * direction from the flag, and Format rounds to the decimals in that direction (toward zero when
 * the flag names none). It then prints with ToString, pads zeros to the fixed decimals unless 8 is
 * set, and groups with 64. FormatDigits builds the sign-free text of a number field from the same
 * pieces.
 */
#include "platform/number/NumberFormat.h"

#include <algorithm>

#include "platform/number/VellNumber.h"

namespace {

// "1234567.89" -> "1,234,567.89", keeping a leading "-".
std::string GroupThousands(const std::string& text) {
  // A leading minus is copied and never counted as a digit, so "-123456" groups as "-123,456" with
  // no comma after the sign.
  const size_t begin = !text.empty() && text[0] == '-' ? 1 : 0;
  const size_t end = std::min(text.find('.'), text.size());
  std::string out = text.substr(0, begin);
  for (size_t i = begin; i < end; ++i) {
    // A comma precedes each digit that has a multiple of three digits still to follow: for
    // "1234567" end is 7, so commas go before indexes 1 and 4, giving "1,234,567".
    if (i > begin && (end - i) % 3 == 0) out.push_back(',');
    out.push_back(text[i]);
  }
  out.append(text, end, std::string::npos);
  return out;
}

// One body for both kinds of decimal: they round and print alike.
template <class Value>
std::string Format(const Value& value, int flag, int decimals) {
  const std::optional<DecimalRounding> rounding = RoundingOfFlag(flag);
  const bool plain = (flag & VN_PLAIN) != 0;
  std::string text;
  if (plain && !rounding) {
    // The number's own text: no rounding, no trailing zeros.
    text = value.ToString();
  } else {
    decimals = std::max(decimals, 0);
    const Value shown = value.Round(decimals, rounding.value_or(DecimalRounding::kTowardZero));
    text = shown.ToString();
    // Fixed decimals unless the plain modifier asks for the bare text.
    if (!plain && decimals > shown.Scale()) {
      if (shown.Scale() == 0) text.push_back('.');
      text.append(static_cast<size_t>(decimals - shown.Scale()), '0');
    }
  }
  if (flag & VN_GROUP) return GroupThousands(text);
  return text;
}

}  // namespace

std::optional<DecimalRounding> RoundingOfFlag(int flag) {
  if (flag & VN_TRUNCATE) return DecimalRounding::kTowardZero;
  if (flag & VN_ROUND_UP) return DecimalRounding::kAwayFromZero;
  if (flag & VN_HALF_UP) return DecimalRounding::kHalfAwayFromZero;
  // The low two bits count only when 256, 512 and 1024 are absent: 3 rounds half away, 1
  // truncates, and 2 or 0 name nothing.
  if ((flag & 3) == VN_FIXED_HALF_UP) return DecimalRounding::kHalfAwayFromZero;
  if ((flag & 3) == VN_FIXED_TRUNCATE) return DecimalRounding::kTowardZero;
  return std::nullopt;
}

std::string FormatDigits(const Decimal& value, int flag, int digits, int decimals) {
  decimals = std::max(decimals, 0);
  Decimal shown = value.IsNegative() ? -value : value;
  if (flag & VN_DIGITS_CUT) shown = shown.Round(decimals, DecimalRounding::kTowardZero);
  std::string text = shown.ToString();
  const int own = shown.Scale();
  if ((flag & VN_DIGITS_DECIMALS) && decimals > own) {
    if (own == 0) text.push_back('.');
    text.append(static_cast<size_t>(decimals - own), '0');
  }
  if (flag & VN_DIGITS_ZEROS) {
    const size_t point = text.find('.');
    // "12.50" wanted at 6 digits has fraction 2 and integer 2, so two zeros are prefixed to give
    // "0012.50"; a negative digits count never pads.
    const int fraction = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    const int integer = static_cast<int>(std::min(point, text.size()));
    const int wanted = digits - fraction;
    if (integer < wanted) text.insert(0, static_cast<size_t>(wanted - integer), '0');
  }
  if (flag & VN_GROUP) return GroupThousands(text);
  return text;
}

std::string FormatNumber(const Decimal& value, int flag, int decimals) {
  return Format(value, flag, decimals);
}

std::string FormatNumber(const SmallDecimal& value, int flag, int decimals) {
  return Format(value, flag, decimals);
}

std::string FormatNumber(const FastDecimal& value, int flag, int decimals) {
  const SmallDecimal* small = value.Small();
  if (small != nullptr) return Format(*small, flag, decimals);
  return Format(value.ToDecimal(), flag, decimals);
}
