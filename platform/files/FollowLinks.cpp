#include "platform/files/FollowLinks.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

// Links followed before a name counts as a loop, as the system counts.
constexpr int kMaxLinks = 40;

}  // namespace

std::filesystem::path FollowSymbolicLinks(std::filesystem::path path, int* error) {
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) {
      if (error != nullptr) *error = ec.value();
      return path;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  if (error != nullptr) *error = ELOOP;
  return path;
}
