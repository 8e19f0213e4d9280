/*
 * Strict UTF-8 decoding and encoding. Utf8SequenceAt checks one sequence against the ranges its
 * lead byte allows. Utf8DecodeAt turns that answer into a code point, or into one U+FFFD for one
 * byte. Utf8Append writes a code point back.
 */
#include "platform/text/Utf8.h"

int Utf8SequenceAt(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + pos;
  const size_t left = text.size() - pos;
  const unsigned char b0 = p[0];
  if (b0 < 0x80) return 1;
  int length = 0;
  // Only the second byte's range depends on the lead byte; the loop resets the range to 80..BF
  // after the first step.
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) lo = 0xA0;  // overlong
    if (b0 == 0xED) hi = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) lo = 0x90;  // overlong
    if (b0 == 0xF4) hi = 0x8F;  // past U+10FFFF
  } else {
    // Continuation bytes, C0, C1 and F5..FF start no sequence.
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    // -i is the length of the valid start: E3 81 at the end of the text gives -2, and E0 80 gives
    // -1.
    if (static_cast<size_t>(i) >= left || p[i] < lo || p[i] > hi) return -i;
    lo = 0x80;
    hi = 0xBF;
  }
  return length;
}

Utf8Char Utf8DecodeAt(const std::string& text, size_t pos) {
  Utf8Char c;
  const int length = Utf8SequenceAt(text, pos);
  if (length == 0) return c;
  if (length < 0) {
    c.code = 0xFFFD;
    c.length = 1;
    return c;
  }
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + pos;
  // For E3 81 82, the lead's 0x3 has 0x01 and then 0x02 shifted in by six bits each, giving
  // U+3042.
  char32_t code = p[0] & kLeadBits[length];
  for (int i = 1; i < length; ++i) code = (code << 6) | (p[i] & 0x3F);
  c.code = code;
  c.length = length;
  c.valid = true;
  return c;
}

void Utf8Append(std::string& out, char32_t code) {
  // Surrogates and values past U+10FFFF are replaced, so the output stays valid UTF-8.
  if (code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsAscii(const std::string& text) {
  for (unsigned char b : text) {
    if (b >= 0x80) return false;
  }
  return true;
}
