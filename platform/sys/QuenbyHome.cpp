#include "platform/sys/QuenbyHome.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/files/MadeFolders.h"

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

bool CreatePrivateFolder(const std::filesystem::path& folder) { return MakeFolders(folder, 0700); }
