/*
 * Builds std::string values from printf formats, and pads UTF-8 text with blanks to a width
 * counted in CP932 bytes.
 */
#include "platform/text/Format.h"

#include <cstdio>

#include "platform/text/Cp932.h"

std::string StrFormatV(const char* fmt, va_list args) {
  char small[256];
  va_list copy;
  // vsnprintf consumes a va_list, so the sizing try uses a copy and the original stays usable for
  // the second pass.
  va_copy(copy, args);
  const int n = std::vsnprintf(small, sizeof(small), fmt, copy);
  va_end(copy);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof(small)) return std::string(small, static_cast<size_t>(n));
  // One extra byte for the NUL that vsnprintf always writes; the resize drops it again.
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), fmt, args);
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string StrFormat(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string out = StrFormatV(fmt, args);
  va_end(args);
  return out;
}

std::string PadLeftCp932(const std::string& utf8, int width) {
  const int length = Cp932Length(utf8);
  if (length >= width) return utf8;
  // Each blank is one CP932 byte: "平成" (4 bytes) in width 6 gets two blanks.
  return std::string(static_cast<size_t>(width - length), ' ') + utf8;
}

std::string PadRightCp932(const std::string& utf8, int width) {
  const int length = Cp932Length(utf8);
  if (length >= width) return utf8;
  return utf8 + std::string(static_cast<size_t>(width - length), ' ');
}
