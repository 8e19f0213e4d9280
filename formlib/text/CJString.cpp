/*
 * Indexes a UTF-8 text by its CP932 bytes. Assign records, for each CP932 byte, its class and the
 * UTF-8 offset of its character, and Bytes maps a byte range back to UTF-8 through these offsets.
 * Mid and Align use the classes so that a cut never falls inside a double-byte character.
 */
#include "formlib/text/CJString.h"

#include <algorithm>

#include "platform/text/Cp932.h"
#include "platform/text/Utf8.h"

namespace {

bool IsHalfWidthKatakana(char32_t c) { return c >= 0xFF61 && c <= 0xFF9F; }

bool IsAsciiAlnum(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

void CJString::Assign(const std::string& text) {
  text_ = text;
  bytes_.clear();
  // Each character adds one entry per CP932 byte, and both bytes of a double-byte character carry
  // the same offset. Invalid UTF-8 is measured as U+FFFD. A character whose width is neither 1 nor
  // 2 adds no entry and takes no byte position.
  for (size_t pos = 0; pos < text.size();) {
    Utf8Char c = Utf8DecodeAt(text, pos);
    int width = Cp932CharWidth(c.valid ? c.code : 0xFFFD);
    if (width == 2) {
      bytes_.push_back({1, pos});
      bytes_.push_back({2, pos});
    } else if (width == 1) {
      bytes_.push_back({IsAsciiAlnum(c.code) || IsHalfWidthKatakana(c.code) ? 4 : 8, pos});
    }
    pos += c.length;
  }
}

std::string CJString::Bytes(int from, int to) const {
  // from must not be a second byte, since that would start the cut in the middle of a character. A
  // range at or past the end reaches the end of the text.
  if (from >= to) return "";
  size_t begin = bytes_[from].offset;
  size_t end = to < GetLength() ? bytes_[to].offset : text_.size();
  return text_.substr(begin, end - begin);
}

int CJString::GetCharType(int position) const {
  if (position < 0 || position >= GetLength()) return 8;
  return bytes_[position].kind;
}

std::string CJString::Mid(int start) const {
  start = std::max(start, 0);
  // A start on a second byte yields nothing rather than half a character.
  if (start >= GetLength() || GetCharType(start) == 2) return "";
  return Bytes(start, GetLength());
}

std::string CJString::Mid(int start, int& count) const {
  start = std::max(start, 0);
  // A start equal to the length passes this check, and count then becomes 0 with an empty result.
  if (count <= 0 || start > GetLength()) return "";
  if (GetCharType(start) == 2) {
    count = 0;
    return "";
  }
  // For "aあ" (bytes 4, 1, 2), Mid(0, count = 2) finds a first byte at position 1. It returns "a "
  // and sets count to 1.
  if (start + count <= GetLength() && GetCharType(start + count - 1) == 1) {
    // The last byte would split a character: take one byte less and keep the width.
    --count;
    return Bytes(start, start + count) + " ";
  }
  count = std::min(count, GetLength() - start);
  return Bytes(start, start + count);
}

std::string CJString::TrimBlank(int& leading) const {
  // Only ASCII blanks are trimmed. Each one is a single byte in both encodings, so leading is also
  // the CP932 byte count.
  size_t first = text_.find_first_not_of(' ');
  if (first == std::string::npos) {
    leading = 0;
    return text_;
  }
  size_t last = text_.find_last_not_of(' ');
  leading = static_cast<int>(first);
  return text_.substr(first, last - first + 1);
}

std::string CJString::Align(int mode, int width) const {
  const int length = GetLength();
  // pad is zero when the text is already at least width bytes long. The text is then left uncut by
  // padding, and only the check below can shorten it.
  const int pad = std::max(width - length, 0);
  std::string result;
  switch (mode) {
    case 1:
      result = std::string(pad, ' ') + text_;
      break;
    case 2:
      result = text_ + std::string(pad, ' ');
      break;
    case 4:
      // For an odd pad the extra blank goes after the text: a pad of 3 gives 1 blank before and 2
      // after.
      result = std::string(pad / 2, ' ') + text_ + std::string(pad - pad / 2, ' ');
      break;
    case 8:
      result = text_;
      break;
    default:
      return "";
  }
  CJString aligned(result);
  // In mode 8 the text is not padded, so the check stays within its length.
  const int check = mode == 8 ? std::min(length, width) : width;
  // A first byte at check - 1 with its second at check means the width falls inside a character.
  // The result is then taken through Mid with count check - 2.
  if (aligned.GetCharType(check - 1) == 1 && aligned.GetCharType(check) == 2) {
    int count = check - 2;
    return aligned.Mid(0, count);
  }
  return result;
}
