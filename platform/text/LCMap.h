#pragma once
#include <string>

// Mapping of text between its full-width and half-width forms, as the Japanese platform's
// string functions do it.
constexpr unsigned LCMAP_HALFWIDTH = 0x00400000;

// With LCMAP_HALFWIDTH: full-width ASCII, the ideographic space and full-width katakana (with
// their marks and punctuation) become their CP932 half-width forms; a voiced katakana becomes
// two half-width characters. Other flags leave the text unchanged. UTF-8 in and out.
std::string VellBpLCMapString(unsigned flags, const std::string& text);
// The half-width form of one character (two characters for a voiced katakana), or the
// character itself when it has none.
std::u32string HalfWidthOf(char32_t c);
