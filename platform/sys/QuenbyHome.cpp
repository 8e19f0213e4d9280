#include "platform/sys/QuenbyHome.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

std::filesystem::path UserHome() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  // No HOME in the environment (a service, a bare exec): ask the password database.
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return "/tmp";
}

}  // namespace

std::filesystem::path QuenbyHome() {
  const char* home = std::getenv("QUENBY_HOME");
  if (home != nullptr && *home != '\0') return home;
  return UserHome() / ".local" / "share" / "quenby";
}

bool CreatePrivateFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  std::filesystem::path parent = folder.parent_path();
  if (!parent.empty() && parent != folder && !CreatePrivateFolder(parent)) return false;
  if (mkdir(folder.c_str(), 0700) == 0) return true;
  // Another process may have made it in between.
  return errno == EEXIST && std::filesystem::is_directory(folder, ec);
}
