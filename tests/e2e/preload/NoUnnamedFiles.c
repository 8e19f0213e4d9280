// Preloaded into a program, it plays a file system without unnamed files (NFS, SMB, FAT):
// opening with O_TMPFILE fails with EOPNOTSUPP; every other open goes on as before.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/types.h>

typedef int (*OpenAt)(int, const char*, int, ...);

int openat(int folder, const char* path, int flags, ...) {
  if ((flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  va_list more;
  va_start(more, flags);
  const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(more, mode_t) : 0;
  va_end(more);
  const OpenAt next = (OpenAt)dlsym(RTLD_NEXT, "openat");
  return next(folder, path, flags, mode);
}

// The same function on a system of 64-bit file offsets.
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));
