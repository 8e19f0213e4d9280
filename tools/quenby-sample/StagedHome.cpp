#include "tools/quenby-sample/StagedHome.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "platform/files/FollowLinks.h"
#include "platform/sys/QuenbyHome.h"
#include "platform/sys/SystemInfo.h"

namespace fs = std::filesystem;

namespace {

// A new hidden folder "<folder>/<prefix>XXXXXX", owner only. A prefix too long for a name of
// the folder is cut (never inside a UTF-8 character), so that a home of the longest name a
// folder takes can be built beside itself.
fs::path MakeHiddenFolder(const fs::path& folder, std::string prefix) {
  const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
  const size_t fits = (longest > 0 ? static_cast<size_t>(longest) : NAME_MAX) - 6;
  if (prefix.size() > fits) {
    size_t cut = fits;
    while (cut > 1 && (static_cast<unsigned char>(prefix[cut]) & 0xC0) == 0x80) --cut;
    prefix.resize(cut);
  }
  std::string pattern = (folder / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error(SystemFailure("cannot create a folder in", folder, errno));
  }
  return pattern;
}

// Removes the folder and all it holds with one descriptor open at a time: each folder's names
// are read and its descriptor closed before its subfolders are entered. A build that failed
// for lack of descriptors has only a few to remove with (fs::remove_all holds one per level).
void RemoveTree(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(path, ec))) {
    std::vector<fs::path> inside;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
      inside.push_back(it->path());
    }
    for (const fs::path& entry : inside) RemoveTree(entry);
  }
  fs::remove(path, ec);
}

}  // namespace

std::string SystemFailure(const std::string& what, const fs::path& path, int error) {
  return what + " " + path.string() + ": " + GetSystemErrorText(error);
}

StagedHome::StagedHome(const fs::path& home) {
  const fs::path target = FollowSymbolicLinks(home);
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) {
      throw std::runtime_error(SystemFailure("cannot create the home", home, ENOTDIR));
    }
    target_ = target / "server";
    staging_ = MakeHiddenFolder(target, ".server.");
    for (const char* folder : {"export", "program", "registry"}) {
      std::error_code ec;
      if (!fs::exists(target / folder, ec) && !ec) newInHome_.push_back(target / folder);
    }
    homeFolder_ = target;
    serverFolder_ = staging_;
    return;
  }
  if (errno != ENOENT)
    throw std::runtime_error(SystemFailure("cannot create the home", home, errno));
  fs::path parent = target.parent_path();
  if (parent.empty()) parent = ".";
  // The first missing parent goes again with a build that is not committed.
  for (fs::path above = parent; !above.empty() && stat(above.c_str(), &st) != 0 && errno == ENOENT;
       above = above.parent_path()) {
    madeParent_ = above;
    if (above == above.parent_path()) break;
  }
  if (!madeParent_.empty() && !CreatePrivateFolder(parent)) {
    const int error = errno;
    RemoveTree(madeParent_);
    throw std::runtime_error(SystemFailure("cannot create the folder", parent, error));
  }
  target_ = target;
  try {
    staging_ = MakeHiddenFolder(parent, "." + target.filename().string() + ".");
  } catch (...) {
    if (!madeParent_.empty()) RemoveTree(madeParent_);
    throw;
  }
  homeFolder_ = staging_;
  serverFolder_ = staging_ / "server";
}

StagedHome::~StagedHome() {
  if (committed_) return;
  RemoveTree(staging_);
  if (!madeParent_.empty()) RemoveTree(madeParent_);
  for (const fs::path& folder : newInHome_) RemoveTree(folder);
}

void StagedHome::Commit() {
  if (rename(staging_.c_str(), target_.c_str()) != 0) {
    throw std::runtime_error(SystemFailure("cannot put the new home in place at", target_, errno));
  }
  committed_ = true;
}
