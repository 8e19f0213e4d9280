#pragma once
#include <string>
#include <vector>

// A text of the layout, handled by its CP932 bytes: positions, lengths and cuts count CP932
// bytes and never split a double-byte character. The text itself is UTF-8.
//
// Byte classes of GetCharType: 1 the first and 2 the second byte of a double-byte character;
// 4 a single-byte letter or digit or a half-width katakana; 8 any other single byte, and
// every position at or after the end.
class CJString {
 public:
  CJString() = default;
  CJString(const std::string& text) { Assign(text); }  // NOLINT: a text converts freely
  CJString& operator=(const std::string& text) {
    Assign(text);
    return *this;
  }
  const std::string& GetString() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT

  int GetLength() const { return static_cast<int>(bytes_.size()); }
  int GetCharType(int position) const;
  // The text from a byte position on; empty at or after the end or on a second byte.
  std::string Mid(int start) const;
  // At most count bytes from start; a double-byte character that would be split at the end
  // becomes a blank. count receives the bytes of the text taken (see the .cpp).
  std::string Mid(int start, int& count) const;
  // The text without leading and trailing blanks, leading the blanks removed in front; a text
  // of blanks only stays whole with leading 0.
  std::string TrimBlank(int& leading) const;
  // Pads the text to width bytes: 1 blanks before, 2 after, 4 both (centred), 8 as it is;
  // any other mode gives "". A double-byte character across the width is cut away.
  std::string Align(int mode, int width) const;

 private:
  struct Byte {
    int kind;       // 1, 2, 4 or 8
    size_t offset;  // of its character in the UTF-8 text
  };
  void Assign(const std::string& text);
  // The UTF-8 text of the bytes [from, to), both at character boundaries.
  std::string Bytes(int from, int to) const;

  std::string text_;
  std::vector<Byte> bytes_;
};
