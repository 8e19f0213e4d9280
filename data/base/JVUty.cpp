/*
 * Text helpers: an integer formatted through snprintf into a plain, zero-filled or blank-filled
 * field, and a text cut by its CP932 byte count and converted back to UTF-8.
 */
#include "data/base/JVUty.h"

#include <cstdio>

#include "platform/text/Cp932.h"

std::string CJVUty::IntToCString(int value, int width, int zeroPad, int zeroAsNumber) const {
  return Traced("IntToCString()", [&]() -> std::string {
    // Zero suppression comes before the width, so (0, 5, 1, 0) gives "" rather than "00000".
    if (zeroAsNumber == 0 && value == 0) return "";
    char text[64];
    if (width == 0) {
      std::snprintf(text, sizeof text, "%d", value);
    } else if (zeroPad == 1) {
      std::snprintf(text, sizeof text, "%0*d", width, value);
    } else {
      std::snprintf(text, sizeof text, "%*d", width, value);
    }
    return text;
  });
}

std::string CJVUty::CutString(const std::string& text, int length, int takeLeft) const {
  const std::string bytes = Utf8ToCp932(text);
  auto whole = [&] { return takeLeft ? text : std::string(); };
  if (length < 0) length = 0;
  if (length >= static_cast<int>(bytes.size())) return whole();
  int cut = length;
  switch (Cp932ByteType(bytes, length)) {
    case 2:  // second byte of a double-byte character
      cut = length - 1;
      break;
    // A byte type of -1 is answered as a length past the end: the whole text, or empty for the
    // right part.
    case -1:
      return whole();
    default:
      break;
  }
  return takeLeft ? Cp932ToUtf8(bytes.substr(0, cut)) : Cp932ToUtf8(bytes.substr(cut));
}
