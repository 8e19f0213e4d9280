#include "schedules/builders/SortKeys.h"

#include "platform/text/Format.h"

std::string TwoDigits(int value) {
  if (value < 0 || value > 99) return StrFormat("%02d", value);
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string EightDigits(long value) {
  if (value < 0 || value > 99999999) return StrFormat("%08ld", value);
  std::string text(8, '0');
  for (int i = 7; i >= 0 && value > 0; --i, value /= 10)
    text[i] = static_cast<char>('0' + value % 10);
  return text;
}
