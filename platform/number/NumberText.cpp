#include "platform/number/NumberText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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
  for (size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  number.body = text.substr(begin, end - begin);
  return number;
}
