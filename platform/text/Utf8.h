#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// One step of strict UTF-8 decoding (no overlong forms, no surrogates, nothing past U+10FFFF).
struct Utf8Char {
  char32_t code = 0;  // U+FFFD when the bytes are not valid UTF-8
  int length = 0;     // bytes consumed: 1 for an invalid byte, 0 at the end of the text
  bool valid = false;
};

// The length of the valid character that starts at pos (1 to 4); for bytes that are not one,
// minus the length of the maximal subpart there (-1 to -3): the longest start of a valid
// sequence, or the one byte that starts none, which a reader replaces by one U+FFFD. 0 at
// the end of the text.
int Utf8SequenceAt(std::string_view text, size_t pos);

// Decodes the character that starts at pos. An invalid sequence consumes one byte, so a walk
// over any byte string always advances.
Utf8Char Utf8DecodeAt(const std::string& text, size_t pos);

// Appends the UTF-8 form of a code point (U+FFFD for surrogates and values past U+10FFFF).
void Utf8Append(std::string& out, char32_t code);

// True when every byte is below 0x80.
bool IsAscii(const std::string& text);
