#pragma once
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/codes/CodeRecord.h"
#include "data/era/WarekiYMD.h"
#include "platform/text/Utf8.h"

// Builds one JSON object on one line, {"table":"...","Field":value,...}, appended to a
// buffer the caller owns, so that a dump of many records allocates nothing per line. Dates
// are their yyyymmdd integers; doubles their shortest exact form (null when not finite);
// a link the linked record's code (null for none). Fields that hold secrets (the individual
// number, the PDF password, under any prefix) are never written.
class JsonLine {
 public:
  JsonLine(std::string& out, std::string_view table) : out_(out) {
    out_.append("{\"table\":", 9);
    char* p = Grow(TextBytes(table));
    Shrink(Text(p, table));
  }
  JsonLine(const JsonLine&) = delete;
  JsonLine& operator=(const JsonLine&) = delete;

  static bool Secret(std::string_view name) {
    return name.ends_with("KojinBangou") || name.ends_with("PdfPassword");
  }

  void Add(std::string_view name, std::string_view value) {
    if (Secret(name)) return;
    char* p = Grow(KeyBytes(name) + TextBytes(value));
    Shrink(Text(Key(p, name), value));
  }
  void Add(std::string_view name, const std::string& value) { Add(name, std::string_view(value)); }
  void Add(std::string_view name, const char* value) {
    Add(name, std::string_view(value != nullptr ? value : ""));
  }
  void Add(std::string_view name, double value) {
    if (Secret(name)) return;
    char* p = Key(Grow(KeyBytes(name) + kNumberBytes), name);
    if (!std::isfinite(value)) {
      Shrink(Copy(p, "null"));
    } else {
      // Amounts read as amounts: 180000000, not 1.8e+08 (still the shortest exact text).
      const double size = std::fabs(value);
      const bool plain = value == 0 || (size >= 1e-6 && size < 1e15);
      Shrink(plain ? std::to_chars(p, p + kNumberBytes, value, std::chars_format::fixed).ptr
                   : std::to_chars(p, p + kNumberBytes, value).ptr);
    }
  }
  template <class T>
  requires std::is_integral_v<T> &&
      (!std::is_same_v<T, bool>)void Add(std::string_view name, T value) {
    if (Secret(name)) return;
    char* p = Key(Grow(KeyBytes(name) + kNumberBytes), name);
    Shrink(std::to_chars(p, p + kNumberBytes, value).ptr);
  }
  // A template, so that no pointer or number turns into a bool on the way.
  template <std::same_as<bool> B>
  void Add(std::string_view name, B value) {
    if (Secret(name)) return;
    char* p = Key(Grow(KeyBytes(name) + 5), name);
    Shrink(Copy(p, value ? "true" : "false"));
  }
  void Add(std::string_view name, const WarekiYMD& value) { Add(name, value.YMD); }
  template <class Record>
  requires std::derived_from<Record, CodeRecord>
  void Add(std::string_view name, const Record* link) {
    if (link == nullptr) {
      AddRaw(name, "null");
    } else {
      Add(name, link->Code);
    }
  }
  // Lists of texts: an array of arrays.
  template <size_t N>
  void Add(std::string_view name, const std::array<std::deque<std::string>, N>& lists) {
    if (Secret(name)) return;
    Shrink(Key(Grow(KeyBytes(name)), name));
    out_ += '[';
    for (size_t i = 0; i < N; ++i) {
      out_.append(i == 0 ? "[" : ",[");
      bool first = true;
      for (const std::string& value : lists[i]) {
        if (!first) out_ += ',';
        first = false;
        Shrink(Text(Grow(TextBytes(value)), value));
      }
      out_ += ']';
    }
    out_ += ']';
  }

  void AddNull(std::string_view name) { AddRaw(name, "null"); }

  // Closes the object and ends the line.
  void End() { out_.append("}\n", 2); }

 private:
  static constexpr size_t kNumberBytes = 32;  // the longest double or integer and more

  void AddRaw(std::string_view name, std::string_view text) {
    if (Secret(name)) return;
    char* p = Key(Grow(KeyBytes(name) + text.size()), name);
    Shrink(Copy(p, text));
  }
  // Room for n more bytes at the end; Shrink then cuts the text where writing stopped. Each
  // field grows the line once, instead of once per piece.
  char* Grow(size_t n) {
    const size_t at = out_.size();
    out_.resize(at + n);
    return out_.data() + at;
  }
  void Shrink(const char* end) { out_.resize(static_cast<size_t>(end - out_.data())); }
  static char* Copy(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
  }
  // The key: ,"name": (names are identifiers and need no escapes).
  static size_t KeyBytes(std::string_view name) { return name.size() + 4; }
  static char* Key(char* p, std::string_view name) {
    *p++ = ',';
    *p++ = '"';
    p = Copy(p, name);
    *p++ = '"';
    *p++ = ':';
    return p;
  }
  static bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }
  // Stored texts may hold bytes that are not UTF-8; each maximal invalid subpart is written
  // as one U+FFFD, so that every line stays valid JSON.
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  // The bytes of the JSON string of a text: quotes, six for a control character, three for
  // each invalid subpart.
  static size_t TextBytes(std::string_view value) {
    size_t bytes = 2;
    for (size_t i = 0; i < value.size();) {
      const auto c = static_cast<unsigned char>(value[i]);
      if (c < 0x80) {
        bytes += NeedsEscape(c) ? 6 : 1;
        ++i;
        continue;
      }
      const int length = Utf8SequenceAt(value, i);
      bytes += length > 0 ? static_cast<size_t>(length) : kReplacement.size();
      i += static_cast<size_t>(length > 0 ? length : -length);
    }
    return bytes;
  }
  // A JSON string: quotes, backslashes and control characters escaped, valid UTF-8 as it is.
  static char* Text(char* p, std::string_view value) {
    *p++ = '"';
    for (size_t i = 0; i < value.size();) {
      const auto c = static_cast<unsigned char>(value[i]);
      if (c >= 0x80) {
        const int length = Utf8SequenceAt(value, i);
        if (length > 0) {
          p = Copy(p, value.substr(i, static_cast<size_t>(length)));
          i += static_cast<size_t>(length);
        } else {
          p = Copy(p, kReplacement);
          i += static_cast<size_t>(-length);
        }
        continue;
      }
      ++i;
      if (!NeedsEscape(c)) {
        *p++ = static_cast<char>(c);
        continue;
      }
      *p++ = '\\';
      switch (c) {
        case '"':
          *p++ = '"';
          break;
        case '\\':
          *p++ = '\\';
          break;
        case '\n':
          *p++ = 'n';
          break;
        case '\r':
          *p++ = 'r';
          break;
        case '\t':
          *p++ = 't';
          break;
        default: {
          static constexpr char kHex[] = "0123456789abcdef";
          p = Copy(p, "u00");
          *p++ = kHex[c >> 4];
          *p++ = kHex[c & 0xF];
        }
      }
    }
    *p++ = '"';
    return p;
  }

  std::string& out_;
};
