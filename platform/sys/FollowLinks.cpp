#include "platform/sys/FollowLinks.h"

namespace {

// Links followed before a name counts as a loop, as the system counts.
constexpr int kMaxLinks = 40;

}  // namespace

std::filesystem::path FollowSymbolicLinks(std::filesystem::path path) {
  std::error_code ec;
  for (int hops = 0; hops < kMaxLinks && std::filesystem::is_symlink(path, ec); ++hops) {
    const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}
