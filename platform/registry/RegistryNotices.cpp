/*
 * Prints unread registry lines to stderr once per file and line text in the process. A mutex
 * guards the set of what was told, and each call quotes at most five new lines and counts the
 * rest. Each quoted text is cut to at most 100 bytes, with control bytes escaped.
 */
#include "platform/registry/RegistryNotices.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr size_t kNamedLines = 5;
constexpr size_t kShownBytes = 100;

// Control bytes as \xHH so that the message stays one line and the terminal stays sane; a
// long line is cut at a character boundary.
std::string Printable(const std::string& text) {
  size_t size = text.size();
  if (size > kShownBytes) {
    size = kShownBytes;
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
  }
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof(escaped), "\\x%02X", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (size < text.size()) out += "...";
  return out;
}

}  // namespace

void ReportUnreadRegistryLines(const std::filesystem::path& file,
                               const std::vector<RegistryFile::UnreadLine>& lines) {
  static std::mutex mutex;
  static auto* told = new std::set<std::pair<std::string, std::string>>;
  std::lock_guard<std::mutex> lock(mutex);
  size_t named = 0;
  size_t more = 0;
  for (const RegistryFile::UnreadLine& line : lines) {
    // The line number is not in the key, so the same text on another line of that file is not told
    // again.
    if (!told->emplace(file.string(), line.text).second) continue;
    if (named == kNamedLines) {
      ++more;
      continue;
    }
    ++named;
    std::fprintf(stderr, "Registry file %s, line %zu: not understood; kept as it stands: %s\n",
                 file.c_str(), line.number, Printable(line.text).c_str());
  }
  if (more > 0) {
    std::fprintf(stderr, "Registry file %s: %zu more lines not understood; kept as they stand\n",
                 file.c_str(), more);
  }
}
