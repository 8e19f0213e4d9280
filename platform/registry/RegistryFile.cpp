/*
 * Turns the text of one registry root into keys and values and back, and answers and edits key
 * questions on that model. Parse reads line by line into keys_, filing each line it cannot read
 * under top_ or kept_ by where it stood. Serialize writes the keys in map order with those lines
 * back in place. Lookups and edits normalize the path first, and names compare without ASCII case,
 * so the subkeys of a key sort in one run just after "key\" and are found with lower_bound.
 */
#include "platform/registry/RegistryFile.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

namespace {

// Folds only ASCII capitals; bytes of 0x80 and above, such as parts of UTF-8 letters, are left
// alone.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

const char kHex[] = "0123456789ABCDEF";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendHexByte(std::string& out, unsigned char c) {
  out += kHex[c >> 4];
  out += kHex[c & 0x0F];
}

// Writes the escapes Unquote reads back; any other control byte becomes \xHH, while bytes of 0x80
// and above are copied as they are.
std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (IsControl(u)) {
          out += "\\x";
          AppendHexByte(out, u);
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

// Reads a quoted text at the start of the input and moves past it; nullopt when malformed.
std::optional<std::string> Unquote(std::string_view& in) {
  // The input moves only when the closing quote is found, so on nullopt the caller's view is
  // unchanged.
  if (in.empty() || in.front() != '"') return std::nullopt;
  std::string out;
  size_t i = 1;
  while (i < in.size()) {
    char c = in[i];
    if (c == '"') {
      in.remove_prefix(i + 1);
      return out;
    }
    if (c != '\\') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 >= in.size()) return std::nullopt;
    char e = in[i + 1];
    i += 2;
    switch (e) {
      case '\\':
        out += '\\';
        break;
      case '"':
        out += '"';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        // Both digits must be there: \x1B gives 1 * 16 + 11 = 27, one byte.
        if (i + 1 >= in.size()) return std::nullopt;
        int high = HexDigit(in[i]);
        int low = HexDigit(in[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

// '%' must be escaped too, else a name holding "%41" would read back as 'A'. ']' needs no escape,
// since the reader takes only the line's last byte as the bracket.
std::string EscapeSection(std::string_view path) {
  std::string out;
  for (char c : path) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '%' || IsControl(u)) {
      out += '%';
      AppendHexByte(out, u);
    } else {
      out += c;
    }
  }
  return out;
}

// A '%' without two hex digits after it is taken as it stands, so a hand-written "100%" reads.
std::string UnescapeSection(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // "Key%09Name" gives a TAB from the digits 0 and 9. In "100%" the '%' is the last byte, so i +
    // 2 < size fails and it is copied.
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
        HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Blanks include CR, so lines of a CRLF file lose their trailing \r; an all-blank line gives an
// empty view.
std::string_view TrimBlanks(std::string_view s) {
  const char* kBlank = " \t\r";
  size_t first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  size_t last = s.find_last_not_of(kBlank);
  return s.substr(first, last - first + 1);
}

void SkipBlanks(std::string_view& s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
}

bool Consume(std::string_view& s, std::string_view prefix) {
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// `"name"=text:"value"` or `"name"=dword:123`; nullopt when the line is anything else.
std::optional<std::pair<std::string, RegistryValue>> ParseValueLine(std::string_view line) {
  // Unquote has moved line past the name; each step below eats from the front of what is left.
  std::optional<std::string> name = Unquote(line);
  if (!name) return std::nullopt;
  SkipBlanks(line);
  if (!Consume(line, "=")) return std::nullopt;
  SkipBlanks(line);
  RegistryValue value;
  if (Consume(line, "text:")) {
    std::optional<std::string> text = Unquote(line);
    if (!text) return std::nullopt;
    value = RegistryValue::Text(std::move(*text));
  } else if (Consume(line, "dword:")) {
    int32_t number = 0;
    // from_chars takes a leading '-' but not '+', and reports numbers outside int32_t as an error,
    // so such lines stay unread.
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (ec != std::errc() || end == line.data()) return std::nullopt;
    line.remove_prefix(end - line.data());
    value = RegistryValue::Number(number);
  } else {
    return std::nullopt;
  }
  if (!TrimBlanks(line).empty()) return std::nullopt;
  return std::make_pair(std::move(*name), std::move(value));
}

}  // namespace

// Keys share long prefixes ("SOFTWARE\Velquor\Ostra\..."): skip equal bytes without folding.
bool RegistryNameLess::operator()(std::string_view a, std::string_view b) const {
  // The first byte that still differs after folding decides, as an unsigned value. If one name is
  // a prefix of the other, the shorter comes first, so "A" sorts before "a\B".
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a.data());
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b.data());
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (x[i] == y[i]) continue;
    unsigned char p = static_cast<unsigned char>(Lower(static_cast<char>(x[i])));
    unsigned char q = static_cast<unsigned char>(Lower(static_cast<char>(y[i])));
    if (p != q) return p < q;
  }
  return a.size() < b.size();
}

bool RegistryNameEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::string RegistryFile::NormalizePath(std::string_view path) {
  std::string out;
  size_t start = 0;
  // start <= size lets the last piece after the final '\' be read; start then passes the size and
  // the loop ends.
  while (start <= path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) {
      if (!out.empty()) out += '\\';
      out.append(path.substr(start, end - start));
    }
    start = end + 1;
  }
  return out;
}

RegistryFile RegistryFile::Parse(std::string_view text, std::vector<UnreadLine>* unread) {
  RegistryFile file;
  Values* section = nullptr;               // the section being read; nullptr where none can be
  const std::string* key = nullptr;        // its name as keys_ spells it
  const std::string* lastValue = nullptr;  // its value read last, as it spells the name
  std::vector<std::string>* unreadable = &file.top_;  // where lines go while section is nullptr
  // Stays set from an unreadable header until the next readable one.
  bool belowBrokenSection = false;
  size_t number = 0;
  while (!text.empty()) {
    ++number;
    size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    // A final line without '\n' is taken whole; a trailing '\n' ends the loop without an extra
    // empty line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    std::string_view line = TrimBlanks(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    bool header = line.front() == '[';
    // "[]" names the root key, since its inner text normalizes to empty.
    if (header && line.size() >= 2 && line.back() == ']') {
      // try_emplace reopens a key met before in any ASCII case, so repeated sections merge and
      // keep the first spelling.
      auto it =
          file.keys_.try_emplace(NormalizePath(UnescapeSection(line.substr(1, line.size() - 2))))
              .first;
      key = &it->first;
      section = &it->second;
      lastValue = nullptr;
      belowBrokenSection = false;
      continue;
    }
    if (section != nullptr && !header) {
      if (auto parsed = ParseValueLine(line)) {
        // A repeated value name replaces the earlier value; lastValue takes the spelling the map
        // already holds.
        auto it = section->insert_or_assign(std::move(parsed->first), std::move(parsed->second));
        lastValue = &it.first->first;
        continue;
      }
      KeptLines& kept = file.kept_[*key];
      (lastValue != nullptr ? kept.after[*lastValue] : kept.first).emplace_back(raw);
    } else {
      // An unreadable header met while a section is open sends it and the lines below into that
      // section's broken list. While none is open, lines keep going wherever unreadable already
      // points.
      if (header && section != nullptr) unreadable = &file.kept_[*key].broken;
      section = nullptr;
      unreadable->emplace_back(raw);
    }
    if (unread != nullptr && !belowBrokenSection) unread->push_back({number, std::string(line)});
    // At this point header means an unreadable one, since readable headers continued above.
    belowBrokenSection = belowBrokenSection || header;
  }
  return file;
}

namespace {

void AppendLines(std::string& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    out += line;
    out += '\n';
  }
}

}  // namespace

std::string RegistryFile::Serialize() const {
  std::string out = "; Quenby registry. Written by the program; edit only while it is closed.\n";
  AppendLines(out, top_);
  for (const auto& [key, values] : keys_) {
    // Every key gets a section even with no values, so an empty key survives being written and
    // read back.
    out += "\n[" + EscapeSection(key) + "]\n";
    auto found = kept_.find(key);
    const KeptLines* kept = found == kept_.end() ? nullptr : &found->second;
    if (kept != nullptr) AppendLines(out, kept->first);
    for (const auto& [name, value] : values) {
      out += Quote(name);
      if (value.type == RegistryValue::Type::kNumber) {
        out += "=dword:" + std::to_string(value.number) + "\n";
      } else {
        out += "=text:" + Quote(value.text) + "\n";
      }
      if (kept == nullptr) continue;
      auto lines = kept->after.find(name);
      if (lines != kept->after.end()) AppendLines(out, lines->second);
    }
    if (kept != nullptr) AppendLines(out, kept->broken);
  }
  return out;
}

const RegistryValue* RegistryFile::FindValue(std::string_view key, std::string_view name) const& {
  // The key path is normalized here and the value name is used as given; both compare without
  // ASCII case.
  auto found = keys_.find(NormalizePath(key));
  if (found == keys_.end()) return nullptr;
  auto value = found->second.find(name);
  return value == found->second.end() ? nullptr : &value->second;
}

bool RegistryFile::SetValue(std::string_view key, std::string_view name,
                            const RegistryValue& value) {
  Values& values = keys_[NormalizePath(key)];
  auto found = values.find(name);
  if (found == values.end()) {
    values.emplace(std::string(name), value);
    return true;
  }
  // An equal value (same type, text and number) reports no change.
  if (found->second == value) return false;
  found->second = value;
  return true;
}

bool RegistryFile::IsSubkey(const std::string& candidate, const std::string& key) const {
  // For the root, every other key is a subkey. Otherwise "A" has "a\B" as a subkey, but not "AB"
  // or "A".
  if (key.empty()) return !candidate.empty();
  return candidate.size() > key.size() && candidate[key.size()] == '\\' &&
         RegistryNameEqual(std::string_view(candidate).substr(0, key.size()), key);
}

// Subkeys sort together: every name that starts with "key\" comes at or after "key\" and
// before any name that does not.
bool RegistryFile::HasSubkeysOf(const std::string& normalized) const {
  if (normalized.empty()) return keys_.size() > keys_.count(normalized);
  auto it = keys_.lower_bound(normalized + '\\');
  return it != keys_.end() && IsSubkey(it->first, normalized);
}

bool RegistryFile::HasSubkeys(std::string_view key) const {
  return HasSubkeysOf(NormalizePath(key));
}

bool RegistryFile::KeyExists(std::string_view key) const {
  std::string normalized = NormalizePath(key);
  // With only "A\B" stored, "A" still exists through its subkey.
  return keys_.count(normalized) != 0 || HasSubkeysOf(normalized);
}

std::vector<std::string>& RegistryFile::BrokenLinesBefore(const std::string& removed) {
  // Called after the removal: the key just before where the removed name would sit is the section
  // now written above those lines.
  auto it = keys_.lower_bound(removed);
  if (it == keys_.begin()) return top_;
  return kept_[std::prev(it)->first].broken;
}

bool RegistryFile::DeleteKey(std::string_view key) {
  std::string normalized = NormalizePath(key);
  // Broken lines of removed sections are set aside and placed only after all removals, so they
  // never land in a section that is itself about to go.
  std::vector<std::pair<std::string, std::vector<std::string>>> moving;
  auto remove = [&](Keys::iterator it) {
    auto kept = kept_.find(it->first);
    if (kept != kept_.end()) {
      if (!kept->second.broken.empty()) {
        moving.emplace_back(it->first, std::move(kept->second.broken));
      }
      kept_.erase(kept);
    }
    return keys_.erase(it);
  };
  bool removed = false;
  auto it = keys_.find(normalized);
  if (it != keys_.end()) {
    remove(it);
    removed = true;
  }
  // The root's subkeys are all the others.
  it = normalized.empty() ? keys_.begin() : keys_.lower_bound(normalized + '\\');
  while (it != keys_.end() && IsSubkey(it->first, normalized)) {
    it = remove(it);
    removed = true;
  }
  size_t slash = normalized.rfind('\\');
  // The parent is stored explicitly, so it keeps existing after its last subkey goes: deleting
  // "A\B" when only "A\B" was stored leaves an empty "A".
  if (removed && slash != std::string::npos) keys_.try_emplace(normalized.substr(0, slash));
  for (auto& [name, lines] : moving) {
    std::vector<std::string>& target = BrokenLinesBefore(name);
    target.insert(target.end(), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
  }
  return removed;
}
