/*
 * Finds the temporary folder from the environment and makes files there: a named one through
 * mkstemp, whose descriptor is closed at once so that only the path is answered, or an unnamed one
 * through O_TMPFILE.
 */
#include "platform/files/TempFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

std::filesystem::path TempFolder() {
  const char* folder = std::getenv("TMPDIR");
  if (folder != nullptr && *folder != '\0') return folder;
  return "/tmp";
}

std::filesystem::path CreateTempFile(const std::string& prefix) {
  std::string name = prefix;
  // A '/' would make mkstemp look in a subfolder.
  std::replace(name.begin(), name.end(), '/', '_');
  std::string pattern = (TempFolder() / (name + "XXXXXX")).string();
  int fd = mkstemp(pattern.data());
  if (fd < 0) return {};
  close(fd);
  return pattern;
}

int OpenUnnamedFile(int folder, const char* name, int access, bool* unsupported) {
  const int file = openat(folder, name, O_TMPFILE | access | O_CLOEXEC, 0600);
  // File systems without unnamed files answer one of these.
  *unsupported = file < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL);
  return file;
}
