/*
 * Maps full-width text to its half-width CP932 forms. HalfWidthOf maps one code point: full-width
 * ASCII by a fixed offset, katakana through the table, and space, punctuation and sound marks by
 * the switch. VellBpLCMapString decodes the UTF-8, runs each valid character through HalfWidthOf
 * and encodes the result.
 */
#include "platform/text/LCMap.h"

#include <array>

#include "platform/text/Utf8.h"

namespace {

// Half-width forms of the katakana U+30A1..U+30F6 ("" for none): base and mark.
constexpr const char32_t* kKatakana[] = {
    U"ｧ",  U"ｱ",  U"ｨ",  U"ｲ",  U"ｩ",  U"ｳ",  U"ｪ",  U"ｴ",  U"ｫ",  U"ｵ",          // ァ..オ
    U"ｶ",  U"ｶﾞ", U"ｷ",  U"ｷﾞ", U"ｸ",  U"ｸﾞ", U"ｹ",  U"ｹﾞ", U"ｺ",  U"ｺﾞ",         // カ..ゴ
    U"ｻ",  U"ｻﾞ", U"ｼ",  U"ｼﾞ", U"ｽ",  U"ｽﾞ", U"ｾ",  U"ｾﾞ", U"ｿ",  U"ｿﾞ",         // サ..ゾ
    U"ﾀ",  U"ﾀﾞ", U"ﾁ",  U"ﾁﾞ", U"ｯ",  U"ﾂ",  U"ﾂﾞ", U"ﾃ",  U"ﾃﾞ", U"ﾄ",  U"ﾄﾞ",  // タ..ド
    U"ﾅ",  U"ﾆ",  U"ﾇ",  U"ﾈ",  U"ﾉ",                                             // ナ..ノ
    U"ﾊ",  U"ﾊﾞ", U"ﾊﾟ", U"ﾋ",  U"ﾋﾞ", U"ﾋﾟ", U"ﾌ",  U"ﾌﾞ", U"ﾌﾟ",                // ハ..プ
    U"ﾍ",  U"ﾍﾞ", U"ﾍﾟ", U"ﾎ",  U"ﾎﾞ", U"ﾎﾟ",                                     // ヘ..ポ
    U"ﾏ",  U"ﾐ",  U"ﾑ",  U"ﾒ",  U"ﾓ",  U"ｬ",  U"ﾔ",  U"ｭ",  U"ﾕ",  U"ｮ",  U"ﾖ",   // マ..ヨ
    U"ﾗ",  U"ﾘ",  U"ﾙ",  U"ﾚ",  U"ﾛ",  U"",   U"ﾜ",  U"",   U"",   U"ｦ",  U"ﾝ",   // ラ..ン
    U"ｳﾞ", U"",   U"",                                                            // ヴ ヵ ヶ
};
// The table is indexed by c - 0x30A1, so it must hold exactly one entry per code point of that
// range.
static_assert(std::size(kKatakana) == 0x30F6 - 0x30A1 + 1);

}  // namespace

std::u32string HalfWidthOf(char32_t c) {
  // Full-width ASCII lies at a fixed distance from ASCII: Ａ U+FF21 gives U+0041.
  if (c >= 0xFF01 && c <= 0xFF5E) return std::u32string(1, c - 0xFF01 + 0x21);
  if (c >= 0x30A1 && c <= 0x30F6) {
    // Index 0x0B is ガ U+30AC, which gives ｶﾞ. An empty entry (ヮ, ヰ, ヱ, ヵ, ヶ) keeps the full-width
    // character.
    std::u32string half = kKatakana[c - 0x30A1];
    return half.empty() ? std::u32string(1, c) : half;
  }
  switch (c) {
    case 0x3000:
      return U" ";
    case 0x3001:
      return U"､";
    case 0x3002:
      return U"｡";
    case 0x300C:
      return U"｢";
    case 0x300D:
      return U"｣";
    case 0x309B:
      return U"ﾞ";
    case 0x309C:
      return U"ﾟ";
    case 0x30FB:
      return U"･";
    case 0x30FC:
      return U"ｰ";
    case 0xFFE5:
      return U"\u00A5";
    default:
      return std::u32string(1, c);
  }
}

std::string VellBpLCMapString(unsigned flags, const std::string& text) {
  if ((flags & LCMAP_HALFWIDTH) == 0) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    Utf8Char c = Utf8DecodeAt(text, pos);
    // Bytes that are not UTF-8 are copied through one at a time, not replaced.
    if (!c.valid) {
      out.append(text, pos, c.length);
    } else {
      for (char32_t h : HalfWidthOf(c.code)) Utf8Append(out, h);
    }
    pos += c.length;
  }
  return out;
}
