#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The program keeps text as UTF-8 but measures, cuts and orders it the way the files and
// screens of the Japanese platform do: in CP932 (the Microsoft variant of Shift_JIS, which
// has ㎡, ～ U+FF5E, ①, 髙 and the full-width comma that plain Shift_JIS lacks).
//
// Width of one character in CP932 bytes:
//   1  ASCII, half-width katakana U+FF61..U+FF9F, and U+00A5 / U+203E, which the converter
//      writes as the single bytes 0x5C / 0x7E;
//   0  the tag characters U+E0000..U+E007F, which the converter drops;
//   2  every other character, including those CP932 cannot hold: they are written as the
//      full-width question mark "？" (0x81 0x48), so measuring and converting always agree.
// A byte that is not valid UTF-8 counts as one such unconvertible character.
// All functions are quick for pure ASCII text (no conversion is made).

// UTF-8 to CP932 bytes. Characters CP932 cannot hold and invalid UTF-8 bytes become "？";
// *ok (when given) tells whether everything converted.
std::string Utf8ToCp932(const std::string& utf8, bool* ok = nullptr);
// Appends the CP932 bytes of the UTF-8 text to out and replaces nothing: false at the first
// character CP932 cannot hold or the first byte that is not UTF-8, with out then holding an
// unspecified part of the text. For writers that must not change a text silently.
bool AppendCp932(std::string& out, std::string_view utf8);
// Why the conversion to CP932 of this thread cannot be made, as the errno of opening its
// converter (too many open files): every conversion then fails; 0 when it can be made.
int Cp932ConverterError();
// CP932 bytes to UTF-8. Bytes that are not CP932 become U+FFFD, one per byte.
std::string Cp932ToUtf8(const std::string& cp932, bool* ok = nullptr);

// Width of a character in CP932 bytes (see above): 0, 1 or 2.
inline int Cp932CharWidth(char32_t c) {
  if (c < 0x80) return 1;
  if (c >= 0xFF61 && c <= 0xFF9F) return 1;  // half-width katakana
  if (c == 0xA5 || c == 0x203E) return 1;    // yen sign and overline map onto 0x5C and 0x7E
  if (c >= 0xE0000 && c <= 0xE007F) return 0;
  return 2;
}
// Half width: a character of one CP932 byte.
inline bool IsHalfWidth(char32_t c) { return Cp932CharWidth(c) == 1; }
// Full width: a character of two CP932 bytes.
inline bool IsFullWidth(char32_t c) { return Cp932CharWidth(c) == 2; }

// Bytes of the text in CP932: Cp932Length("平成") is 4. Equals Utf8ToCp932(utf8).size().
int Cp932Length(const std::string& utf8);
// Characters of the text in CP932 (half- and full-width alike count one).
int Cp932CharCount(const std::string& utf8);
// The longest prefix of at most `bytes` CP932 bytes that splits no character: a cut that
// would fall inside a double-byte character moves left. A count of 0 or less gives "".
std::string Cp932Cut(const std::string& utf8, int bytes);
// The UTF-8 bytes of that same prefix: Cp932Cut(s, n) == s.substr(0, Cp932CutSize(s, n)), for
// cutting a text in place.
size_t Cp932CutSize(const std::string& utf8, int bytes);
// What follows that same cut: Cp932Cut(s, n) + Cp932Rest(s, n) == s.
std::string Cp932Rest(const std::string& utf8, int bytes);
// Orders two texts by their CP932 bytes, unsigned, the shorter text first when one is a
// prefix of the other: -1, 0 or 1.
int Cp932Compare(const std::string& a, const std::string& b);

// The kind of the byte at the index of a CP932 byte string, judged from the start of the
// string: 0 single byte, 1 lead byte, 2 trail byte, -1 illegal. Illegal are: an index outside
// the string, a NUL byte at or before the index, a byte after a lead byte that cannot be a
// trail byte, and the bytes 0x80, 0xA0 and 0xFD..0xFF that CP932 does not use.
int Cp932ByteType(const std::string& cp932Bytes, int index);

// Lead and trail byte ranges of CP932.
inline bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
inline bool IsCp932TrailByte(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}
