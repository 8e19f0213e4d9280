/*
 * Finds the effective user's name with the reentrant getpwuid_r, falling back to the numeric id.
 */
#include "platform/datamanager/OsUser.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

std::string OsUserName() {
  uid_t uid = geteuid();
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when it sets no limit, and 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr) {
    return found->pw_name;
  }
  return std::to_string(uid);
}
