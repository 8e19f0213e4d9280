/*
 * Turns a C string from the job API into UTF-8, keeping valid sequences byte for byte.
 */
#include "formlib/job/ApiText.h"

#include "platform/text/Utf8.h"

std::string ApiText(const char* text) {
  if (text == nullptr) return {};
  const std::string given(text);
  if (IsAscii(given)) return given;
  std::string out;
  out.reserve(given.size());
  size_t at = 0;
  while (at < given.size()) {
    const Utf8Char c = Utf8DecodeAt(given, at);
    if (c.valid) {
      out.append(given, at, static_cast<size_t>(c.length));
    } else {
      out += "？";
    }
    // An invalid byte advances one byte, so each bad byte gets its own "？".
    at += static_cast<size_t>(c.length > 0 ? c.length : 1);
  }
  return out;
}
