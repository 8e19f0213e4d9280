/*
 * Converts UTF-8 names and texts into CP932 bytes for the tagged document. AppendTagText scans the
 * text with a 256-entry class table. Runs of plain ASCII bytes are copied as they are, and markup
 * and control bytes become their replacements. Each run of bytes at or above 0x80 is converted as
 * one piece by AppendCp932.
 */
#include "platform/xml/TagText.h"

#include <array>

#include "platform/text/Cp932.h"

namespace {

// What each byte of a text becomes: 0 itself, 1 the start of a character beyond ASCII,
// else the index + 2 of its replacement.
constexpr std::string_view kReplacements[] = {"&amp;", "&lt;",  "&gt;",  "&quot;",
                                              "&#9;",  "&#10;", "&#13;", " "};

constexpr std::array<unsigned char, 256> MakeTextClasses() {
  std::array<unsigned char, 256> classes{};
  // Every control byte first maps to the blank; TAB, LF and CR are then given their own references
  // below. Byte 0x01, for example, becomes " ".
  for (int b = 0; b < 0x20; ++b) classes[b] = 2 + 7;
  classes['&'] = 2 + 0;
  classes['<'] = 2 + 1;
  classes['>'] = 2 + 2;
  classes['"'] = 2 + 3;
  classes['\t'] = 2 + 4;
  classes['\n'] = 2 + 5;
  classes['\r'] = 2 + 6;
  for (int b = 0x80; b < 0x100; ++b) classes[b] = 1;
  return classes;
}
constexpr std::array<unsigned char, 256> kTextClasses = MakeTextClasses();

// Appends the run of bytes beyond ASCII that starts at pos and answers where it ends.
bool AppendWide(std::string& out, std::string_view utf8, size_t& pos) {
  // The whole run of non-ASCII bytes goes into one call so that no multibyte UTF-8 sequence is
  // split. pos moves past the run even when the conversion fails.
  size_t end = pos;
  while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) ++end;
  const bool ok = AppendCp932(out, utf8.substr(pos, end - pos));
  pos = end;
  return ok;
}

bool IsNameStart(unsigned char b) {
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' || b == ':' || b >= 0x80;
}

bool IsNameChar(unsigned char b) {
  return IsNameStart(b) || (b >= '0' && b <= '9') || b == '-' || b == '.';
}

}  // namespace

bool AppendTagText(std::string& out, std::string_view utf8) {
  size_t pos = 0;
  while (pos < utf8.size()) {
    size_t run = pos;
    while (run < utf8.size() && kTextClasses[static_cast<unsigned char>(utf8[run])] == 0) ++run;
    out.append(utf8.data() + pos, run - pos);
    pos = run;
    if (pos == utf8.size()) break;
    const unsigned char kind = kTextClasses[static_cast<unsigned char>(utf8[pos])];
    if (kind == 1) {
      if (!AppendWide(out, utf8, pos)) return false;
    } else {
      out.append(kReplacements[kind - 2]);
      ++pos;
    }
  }
  return true;
}

bool AppendTagName(std::string& out, std::string_view utf8) {
  for (unsigned char b : utf8) {
    // A name with any byte beyond ASCII is converted as a whole; a pure ASCII name is copied
    // unchanged.
    if (b >= 0x80) return AppendCp932(out, utf8);
  }
  out.append(utf8);
  return true;
}

bool IsTagName(std::string_view name) {
  // The first byte must also pass IsNameStart, so "" and "1a" are refused. Bytes at or above 0x80
  // pass both tests, so this check judges a non-ASCII name only by its ASCII bytes.
  if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0]))) return false;
  for (unsigned char b : name) {
    if (!IsNameChar(b)) return false;
  }
  return true;
}
