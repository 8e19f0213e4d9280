#include "formlib/DataFile.h"

#include <sys/stat.h>

#include <unordered_map>
#include <vector>

#include "formlib/CPCValControl.h"
#include "platform/sys/AtomicFile.h"
#include "platform/text/Cp932.h"

namespace {

// One section's lines, keys merged as an INI file merges them.
class Section {
 public:
  bool Put(const std::string& key, std::string_view value) {
    // A CR, LF or equals sign in a key, or a line break in a value, would break the line format,
    // so such a put is refused.
    if (key.find_first_of("\r\n=") != std::string::npos) return false;
    if (value.find_first_of("\r\n") != std::string_view::npos) return false;
    std::string folded = key;
    for (char& c : folded) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    const auto [at, added] = index_.try_emplace(folded, entries_.size());
    if (added) {
      entries_.emplace_back(key, value);
    } else {
      // A key met again replaces the value but keeps its first position and spelling.
      entries_[at->second].second = value;
    }
    return true;
  }
  void AppendTo(std::string& bytes, const char* name) const {
    // A section with no entries is left out, header included.
    if (entries_.empty()) return;
    bytes += "[";
    bytes += name;
    bytes += "]\r\n";
    for (const auto& [key, value] : entries_) {
      bytes += Utf8ToCp932(key);
      bytes += "=\"";
      bytes += Utf8ToCp932(value);
      bytes += "\"\r\n";
    }
  }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace

bool ComposeDataFile(const CPCValControl& store, std::string& bytes) {
  Section fix, block, junc;
  bool ok = true;
  std::string key;
  store.ForEachFileMemberData([&](std::string_view name, std::string_view value, int occurrence) {
    key.assign(name).append("[").append(std::to_string(occurrence)).append("]");
    ok = ok && fix.Put(key, value);
  });
  store.ForEachBlockMemberData(
      [&](std::string_view name, std::string_view member, std::string_view value, int occurrence) {
        key.assign(name).append("[").append(std::to_string(occurrence)).append("].").append(member);
        ok = ok && block.Put(key, value);
      });
  store.ForEachJuncMemberData([&](std::string_view name, std::string_view value) {
    ok = ok && junc.Put(std::string(name), value);
  });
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
  // A file with no write bit set for anyone is left as it is; stat failing, as it does for a
  // missing file, lets the write go ahead.
  if (stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) == 0) return 5;
  AtomicFile file(path);
  if (!file.Write(bytes) || !file.Commit()) return 5;
  return 1;
}
