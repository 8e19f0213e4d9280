/*
 * Builds the pieces of the builders' sort keys: fixed-width digit texts, and closed parts whose
 * CP932 bytes come first, followed by the text's own bytes unless it is all ASCII, each part
 * ending NUL NUL so that comparing whole keys byte by byte compares part by part.
 */
#include "schedules/builders/SortKeys.h"

#include "platform/text/Cp932.h"
#include "platform/text/Format.h"

namespace {

// The bytes of a text with each NUL written as NUL 0x02.
void AppendEscaped(std::string* key, std::string_view bytes) {
  for (const char c : bytes) {
    if (c == '\0') {
      // NUL 0x02 sorts above both part ends, NUL NUL and NUL 0x01, so a NUL inside a text can
      // never close its part early.
      key->append("\0\x02", 2);
    } else {
      *key += c;
    }
  }
}

bool AllAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string TwoDigits(int value) {
  if (value < 0 || value > 99) return StrFormat("%02d", value);
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string EightDigits(long value) {
  if (value < 0 || value > 99999999) return StrFormat("%08ld", value);
  std::string text(8, '0');
  // The loop stops once the value reaches 0 and leaves the zeros already written, so 1234 gives
  // "00001234".
  for (int i = 7; i >= 0 && value > 0; --i, value /= 10)
    text[i] = static_cast<char>('0' + value % 10);
  return text;
}

void AppendClosedPart(std::string* key, std::string_view text) {
  if (AllAscii(text)) {
    AppendEscaped(key, text);
    key->append("\0\0", 2);
    return;
  }
  AppendEscaped(key, Utf8ToCp932(std::string(text)));
  key->append("\0\x01", 2);
  AppendEscaped(key, text);
  key->append("\0\0", 2);
}

void AppendKindPart(std::string* key, std::string_view code, std::string_view naibuCode) {
  AppendClosedPart(key, code);
  AppendClosedPart(key, naibuCode);
}

void AppendAssetCodePart(std::string* key, std::string_view code, std::string_view bukatuCode) {
  AppendClosedPart(key, code);
  AppendClosedPart(key, bukatuCode);
}
