#include "platform/files/MadeFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <vector>

namespace {

struct Noted {
  std::mutex mutex;
  std::vector<std::filesystem::path> made;  // in the order made: parents first
};

Noted& Folders() {
  static Noted noted;
  return noted;
}

bool IsFolder(const std::filesystem::path& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes the folder and its missing parents, each made one noted when asked.
bool Make(const std::filesystem::path& folder, mode_t mode, bool note) {
  if (folder.empty()) {
    errno = ENOENT;
    return false;
  }
  // The missing folders, the deepest first.
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path at = folder; !IsFolder(at); at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path() || at.parent_path().empty()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->c_str(), mode) == 0) {
      if (note) {
        const std::lock_guard<std::mutex> lock(Folders().mutex);
        Folders().made.push_back(*it);
      }
      continue;
    }
    // Another process may have made it in between.
    const int error = errno;
    if (error == EEXIST && IsFolder(*it)) continue;
    errno = error == EEXIST ? ENOTDIR : error;  // a file stands where the folder would
    return false;
  }
  return true;
}

}  // namespace

bool MakeNotedFolders(const std::filesystem::path& folder, mode_t mode) {
  return Make(folder, mode, true);
}

bool MakeFolders(const std::filesystem::path& folder, mode_t mode) {
  return Make(folder, mode, false);
}

void RemoveNotedFolders() {
  std::vector<std::filesystem::path> made;
  {
    const std::lock_guard<std::mutex> lock(Folders().mutex);
    made.swap(Folders().made);
  }
  for (auto it = made.rbegin(); it != made.rend(); ++it) rmdir(it->c_str());
}
