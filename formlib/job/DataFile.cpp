#include "formlib/job/DataFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <string_view>
#include <vector>

#include "formlib/values/CPCTextArena.h"
#include "formlib/values/CPCValControl.h"
#include "formlib/values/CPCValIndex.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/WriteFailures.h"
#include "platform/text/Cp932.h"

namespace {

char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t FoldedHash(std::string_view key) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : key) hash = (hash ^ static_cast<unsigned char>(Folded(c))) * 1099511628211ull;
  return static_cast<std::size_t>(hash);
}

bool FoldedEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Folded(a[i]) != Folded(b[i])) return false;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether an INI reader reads the name back as it stands: not empty, not a comment (";") or
// a section ("[") by its first character, no blank at either end for the reader to trim, and
// no line break or "=" that would end the key.
bool ReadsBack(std::string_view name) {
  if (name.empty() || name.front() == ';' || name.front() == '[') return false;
  if (IsBlank(name.front()) || IsBlank(name.back())) return false;
  return name.find_first_of("\r\n=") == std::string_view::npos;
}

// One section's lines, keys merged as an INI file merges them (ASCII letters in either case
// name one key). The texts lie in an arena, so a line costs a few words and no allocation.
class Section {
 public:
  bool Put(std::string_view key, std::string_view value) {
    if (!ReadsBack(key)) return false;
    if (value.find_first_of("\r\n") != std::string_view::npos) return false;
    const std::uint32_t found = index_.FindOrInsert(
        FoldedHash(key), [&](std::uint32_t at) { return FoldedEqual(lines_[at].key, key); },
        static_cast<std::uint32_t>(lines_.size()),
        [&](std::uint32_t at) { return FoldedHash(lines_[at].key); });
    if (found == CPCValIndex::kNone) {
      lines_.push_back({texts_.Keep(key), texts_.Keep(value)});
    } else {
      lines_[found].value = texts_.Keep(value);
    }
    return true;
  }
  void AppendTo(std::string& bytes, const char* name) const {
    if (lines_.empty()) return;
    bytes += "[";
    bytes += name;
    bytes += "]\r\n";
    for (const auto& [key, value] : lines_) {
      bytes += Utf8ToCp932(std::string(key));
      bytes += "=\"";
      bytes += Utf8ToCp932(std::string(value));
      bytes += "\"\r\n";
    }
  }

 private:
  struct Line {
    std::string_view key;
    std::string_view value;
  };
  std::vector<Line> lines_;
  CPCValIndex index_;
  CPCTextArena texts_;
};

}  // namespace

bool ComposeDataFile(const CPCValControl& store, std::string& bytes) {
  Section fix, block, junc;
  bool ok = true;
  std::string key;
  store.ForEachFileMemberData([&](std::string_view name, std::string_view value, int occurrence) {
    key.assign(name).append("[").append(std::to_string(occurrence)).append("]");
    ok = ok && ReadsBack(name) && fix.Put(key, value);
  });
  store.ForEachBlockMemberData(
      [&](std::string_view name, std::string_view member, std::string_view value, int occurrence) {
        key.assign(name).append("[").append(std::to_string(occurrence)).append("].").append(member);
        ok = ok && block.Put(key, value);
      });
  store.ForEachJuncMemberData(
      [&](std::string_view name, std::string_view value) { ok = ok && junc.Put(name, value); });
  if (!ok) return false;
  bytes.clear();
  fix.AppendTo(bytes, "FixMember");
  block.AppendTo(bytes, "BlockMember");
  junc.AppendTo(bytes, "JuncMember");
  return true;
}

int WriteDataFile(const std::string& path, const CPCValControl& store) {
  std::string bytes;
  if (path.empty() || !ComposeDataFile(store, bytes)) return 5;
  // A read-only file stays, for root too.
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) == 0) {
    NoteWriteFailure(path, EACCES);
    return 5;
  }
  AtomicFile file(path);
  if (!file.Write(bytes) || !file.Commit()) {
    NoteWriteFailure(path, file.ErrorText());
    return 5;
  }
  return 1;
}
