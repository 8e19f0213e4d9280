/*
 * Checks in one pass that a text is a number. Blanks are trimmed at both ends and one sign is
 * taken; after that only digits and a single point may follow, with at least one digit. It counts
 * decimals and gathers the digits into one integer, kept only when at most 19 are significant.
 */
#include "platform/number/NumberText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Significant digits that always fit in 64 bits.
constexpr int kMaxDigits = 19;

}  // namespace

std::optional<NumberText> ScanNumberText(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  NumberText number;
  if (begin < end && (text[begin] == '-' || text[begin] == '+')) {
    number.negative = text[begin] == '-';
    ++begin;
  }
  bool point = false;
  bool digit = false;
  uint64_t value = 0;
  int significant = 0;
  for (size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
      if (point) ++number.decimals;
      // Leading zeros add nothing: "0.05" gives value 5 with decimals 2.
      if (value == 0 && c == '0') continue;
      if (++significant <= kMaxDigits) value = value * 10 + static_cast<uint64_t>(c - '0');
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  number.body = text.substr(begin, end - begin);
  if (significant <= kMaxDigits) number.digits = value;
  return number;
}
