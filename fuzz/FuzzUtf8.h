#pragma once
#include <string>

#include "platform/text/Utf8.h"

// Whether the bytes are strict UTF-8 throughout.
inline bool IsStrictUtf8(const std::string& text) {
  for (size_t pos = 0; pos < text.size();) {
    const Utf8Char c = Utf8DecodeAt(text, pos);
    if (!c.valid) return false;
    pos += static_cast<size_t>(c.length);
  }
  return true;
}
