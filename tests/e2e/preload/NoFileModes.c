// Preloaded into a program, it plays a file system that keeps no modes (FAT through FUSE):
// every chmod fails with the errno that QUENBY_MODE_ERROR names as a number (ENOSYS when it
// names none), as such a file system answers. Every other call goes on as before.
#define _GNU_SOURCE
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>

static int Refused(void) {
  const char* named = getenv("QUENBY_MODE_ERROR");
  errno = named != NULL && atoi(named) > 0 ? atoi(named) : ENOSYS;
  return -1;
}

int chmod(const char* path, mode_t mode) {
  (void)path;
  (void)mode;
  return Refused();
}

int fchmod(int file, mode_t mode) {
  (void)file;
  (void)mode;
  return Refused();
}

int fchmodat(int folder, const char* path, mode_t mode, int flags) {
  (void)folder;
  (void)path;
  (void)mode;
  (void)flags;
  return Refused();
}
