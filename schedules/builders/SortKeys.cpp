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

void AppendClosedPart(std::string* key, std::string_view text) {
  for (const char c : text) {
    if (c == '\0') {
      key->append("\0\x01", 2);
    } else {
      *key += c;
    }
  }
  key->append("\0\0", 2);
}

void AppendKindPart(std::string* key, std::string_view code, std::string_view naibuCode) {
  AppendClosedPart(key, code);
  AppendClosedPart(key, naibuCode);
}
