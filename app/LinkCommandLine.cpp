/*
 * Joins the program's arguments into one text and splits a link line into caller window, message,
 * function id and path, reading the three numbers with atoi-like parsing that clamps instead of
 * overflowing.
 */
#include "app/LinkCommandLine.h"

#include <limits>

#include "data/base/DLDivString.h"

std::string CommandLineText(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

int32_t ReadLinkNumber(const std::string& text) {
  std::string::size_type at = text.find_first_not_of(" \t\n\v\f\r");
  if (at == std::string::npos) return 0;
  bool negative = false;
  if (text[at] == '+' || text[at] == '-') {
    negative = text[at] == '-';
    ++at;
  }
  // Collected as a negative number, so that the lowest value needs no special case.
  constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
  int64_t value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // Digits are subtracted, so the value only falls: "-2147483648" ends at exactly kLowest.
    value = value * 10 - (text[at] - '0');
    // Pinned one below kLowest, so further digits cannot overflow int64 and the result still
    // clamps.
    if (value < kLowest) value = kLowest - 1;  // stays out of range, never overflows
  }
  if (negative)
    return value < kLowest ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(value);
  // A positive value beyond the top, such as "2147483648", becomes INT32_MAX.
  return -value > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                      : static_cast<int32_t>(-value);
}

int ReadLinkCommandLine(const std::string& text, LinkCommandLine& fields) {
  CDLDivString splitter;
  if (splitter.Divide(text, ",") == 0 || splitter.GetCount() != 4) return 0;
  fields.CallerWindow = ReadLinkNumber(splitter.GetAt(0));
  fields.CallerMessage = ReadLinkNumber(splitter.GetAt(1));
  fields.FunctionId = ReadLinkNumber(splitter.GetAt(2));
  fields.LinkPath = splitter.GetAt(3);
  return 1;
}
