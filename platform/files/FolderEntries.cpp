#include "platform/files/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wctype.h>

#include <vector>

#include "platform/text/Utf8.h"

namespace {

// The case of every character, not only of ASCII letters: such folders fold "Ä" and "ａ" too.
// Without that locale, ASCII letters only.
locale_t CaseLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

// One character of UTF-8 text from `at` on, moving `at` past it; a byte that starts no
// character is answered as itself, above the range of characters, so that it is kept.
char32_t NextCharacter(const std::string& text, size_t& at) {
  const Utf8Char c = Utf8DecodeAt(text, at);
  const unsigned char byte = static_cast<unsigned char>(text[at]);
  at += static_cast<size_t>(c.length);
  return c.valid ? c.code : 0x110000 + byte;
}

void AppendCharacter(std::string& text, char32_t c) {
  if (c >= 0x110000) {
    text += static_cast<char>(c - 0x110000);
  } else {
    Utf8Append(text, c);
  }
}

char32_t Upper(char32_t c) {
  if (c >= 0x110000) return c;
  if (const locale_t locale = CaseLocale()) {
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
  }
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

char32_t Lower(char32_t c) {
  if (c >= 0x110000) return c;
  if (const locale_t locale = CaseLocale()) {
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale));
  }
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// The name with every letter in its other case: a spelling that opens the same file only
// where the folder ignores case. The name itself when no letter of it has a case.
std::string OtherCase(const std::string& name) {
  std::string other;
  other.reserve(name.size());
  for (size_t at = 0; at < name.size();) {
    const char32_t c = NextCharacter(name, at);
    const char32_t upper = Upper(c);
    AppendCharacter(other, upper != c ? upper : Lower(c));
  }
  return other;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The entry the folder took `name` for, read from its list: one equal to it ignoring case,
// else one that is the same file (a folder that ignores case and keeps one number a file).
std::string EntryFromList(int folder, const std::string& name, const struct stat& opened) {
  // A handle of its own: the caller may be reading the folder through another one.
  const int handle = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return name;
  DIR* entries = fdopendir(handle);
  if (entries == nullptr) {
    close(handle);
    return name;
  }
  std::vector<std::string> alike;
  std::string same;
  while (const dirent* entry = readdir(entries)) {
    const std::string entryName = entry->d_name;
    if (entryName == name) {
      alike.assign(1, name);
      same = name;
      break;
    }
    if (SameIgnoringCase(entryName, name)) alike.emplace_back(entryName);
    struct stat st {};
    if (same.empty() && entry->d_ino == opened.st_ino &&
        fstatat(handle, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(st, opened)) {
      same = entryName;
    }
  }
  closedir(entries);
  if (alike.size() == 1) return alike.front();
  return same.empty() ? name : same;
}

}  // namespace

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (Upper(NextCharacter(a, i)) != Upper(NextCharacter(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

std::string EntryOpenedBy(int folder, const std::string& name) {
  if (name.empty() || name == "." || name == "..") return name;
  struct stat opened {};
  if (fstatat(folder, name.c_str(), &opened, AT_SYMLINK_NOFOLLOW) != 0) return name;
  // Where the other spelling opens nothing the folder tells spellings apart, and the name is
  // its own entry: the folder is listed only where it may ignore case.
  const std::string other = OtherCase(name);
  struct stat st {};
  if (other == name || fstatat(folder, other.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return name;
  return EntryFromList(folder, name, opened);
}

std::filesystem::path EntryPath(const std::filesystem::path& path) {
  std::filesystem::path spelt = path.root_path();
  // Each folder on the way is held by a handle, so that each name is looked up once.
  int folder = open(spelt.empty() ? "." : spelt.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  for (const std::filesystem::path& part : path.relative_path()) {
    const std::string name = part.string();
    if (folder < 0 || name.empty() || name == "." || name == "..") {
      spelt /= part;
    } else {
      spelt /= EntryOpenedBy(folder, name);
    }
    if (folder < 0) continue;
    const int next = openat(folder, spelt.filename().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    close(folder);
    folder = next;
  }
  if (folder >= 0) close(folder);
  return spelt;
}
