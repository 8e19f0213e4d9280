#pragma once
#include <cstddef>
#include <string>

// One step of strict UTF-8 decoding (no overlong forms, no surrogates, nothing past U+10FFFF).
struct Utf8Char {
  char32_t code = 0;  // U+FFFD when the bytes are not valid UTF-8
  int length = 0;     // bytes consumed: 1 for an invalid byte, 0 at the end of the text
  bool valid = false;
};

// Decodes the character that starts at pos. An invalid sequence consumes one byte, so a walk
// over any byte string always advances.
Utf8Char Utf8DecodeAt(const std::string& text, size_t pos);

// Appends the UTF-8 form of a code point (U+FFFD for surrogates and values past U+10FFFF).
void Utf8Append(std::string& out, char32_t code);

// True when every byte is below 0x80.
bool IsAscii(const std::string& text);
