// Preloaded into a program, it plays a failing disk that cannot remove a hidden file: every
// unlink or unlinkat of a file whose name starts with "." (such as the earlier file a new
// one took the place of, kept under a hidden name) fails with EIO. Every other call goes on
// as before.
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static int Hidden(const char* path) {
  const char* slash = strrchr(path, '/');
  const char* name = slash != NULL ? slash + 1 : path;
  return name[0] == '.' && strcmp(name, ".") != 0 && strcmp(name, "..") != 0;
}

int unlinkat(int folder, const char* path, int flags) {
  if ((flags & AT_REMOVEDIR) == 0 && Hidden(path)) {
    errno = EIO;
    return -1;
  }
  return (int)syscall(SYS_unlinkat, folder, path, flags);
}

int unlink(const char* path) { return unlinkat(AT_FDCWD, path, 0); }
