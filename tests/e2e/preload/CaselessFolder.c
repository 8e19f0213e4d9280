// Preloaded into a program, it plays a folder whose file system ignores the case of names and
// gives each spelling of a name an identity of its own, as exFAT through FUSE does. For
// the folder that QUENBY_CASELESS_FOLDER names (an absolute path without links) and all below
// it:
// - a name that no entry has exactly, but exactly one entry has ignoring ASCII case, stands for
//   that entry, whichever call meets it: an absolute path, one relative to the working folder,
//   or one relative to a folder's descriptor;
// - the inode number that a path's status gives is the entry's own only when every name of the
//   path below the folder is spelt as its entry is; any other spelling gets a number of its
//   own, the same each time, whose top bit no real number has. A descriptor opened by such a
//   spelling keeps it: its status, its name under /proc/self/fd and the paths relative to it
//   (not a copy made by dup, nor one that another process opened). The entries a folder lists
//   keep their names and numbers;
// - a rename over a name that opens an entry in other case replaces that entry, which then has
//   the new spelling; a rename with flags fails with EINVAL (after the system's own checks:
//   ENOENT for a missing name, EEXIST where nothing may be replaced); a hard link fails with
//   EPERM, an unnamed file (O_TMPFILE) with EOPNOTSUPP, and a rename or link between the folder
//   and elsewhere with EXDEV, as that is another file system.
// The library's own look-ups are system calls, so that nothing here meets itself or another
// wrapper of the same functions.
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

// Links followed before a path counts as a loop, as the system counts.
enum { kMaxLinks = 40 };

// The wrapped function that comes after this library.
#define NEXT(type, name)                                     \
  ({                                                         \
    static __typeof__(type) next_;                           \
    if (next_ == NULL) next_ = (type)dlsym(RTLD_NEXT, name); \
    next_;                                                   \
  })

// The folder, without a closing slash; NULL when none is named.
static const char* Folder(size_t* length) {
  const char* folder = getenv("QUENBY_CASELESS_FOLDER");
  if (folder == NULL || folder[0] != '/') return NULL;
  size_t n = strlen(folder);
  while (n > 1 && folder[n - 1] == '/') --n;
  *length = n;
  return folder;
}

// Whether the absolute path (without a closing slash) is the folder or below it.
static int InFolder(const char* path) {
  size_t n;
  const char* folder = Folder(&n);
  if (folder == NULL) return 0;
  if (n == 1) return 1;
  return strncmp(path, folder, n) == 0 && (path[n] == '\0' || path[n] == '/');
}

static int RawLstat(const char* path, struct stat* st) {
  return (int)syscall(SYS_newfstatat, AT_FDCWD, path, st, AT_SYMLINK_NOFOLLOW);
}

static ssize_t RawReadlink(const char* path, char* buffer, size_t size) {
  return syscall(SYS_readlinkat, AT_FDCWD, path, buffer, size);
}

static int SameIgnoringCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'A' && x <= 'Z') x = (char)(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = (char)(y - 'A' + 'a');
    if (x != y) return 0;
    if (x == '\0') return 1;
  }
}

struct Entry64 {
  uint64_t ino;
  int64_t off;
  unsigned short reclen;
  unsigned char type;
  char name[];
};

// The one entry of the folder whose name is `name` ignoring case, into `found`; 0 when none or
// several are.
static int EntryIgnoringCase(const char* folder, const char* name, char* found, size_t size) {
  const int handle = (int)syscall(SYS_openat, AT_FDCWD, folder[0] ? folder : "/",
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return 0;
  int matches = 0;
  char buffer[16384];
  for (;;) {
    const long got = syscall(SYS_getdents64, handle, buffer, sizeof buffer);
    if (got <= 0) break;
    for (long at = 0; at < got;) {
      const struct Entry64* entry = (const struct Entry64*)(buffer + at);
      at += entry->reclen;
      if (SameIgnoringCase(entry->name, name) && strlen(entry->name) < size) {
        if (++matches == 1) strcpy(found, entry->name);
      }
    }
  }
  syscall(SYS_close, handle);
  return matches == 1;
}

// The descriptors opened by another spelling than their entries', each with that spelling and
// the file it was opened on, so that a number the process has closed and given to another file
// since stands for that file only.
enum { kSpeltDescriptors = 64 };
static struct {
  int used, fd;
  dev_t device;
  ino_t inode;
  char spelt[PATH_MAX];
} g_spelt[kSpeltDescriptors];
static int g_nextSpelt;
static pthread_mutex_t g_speltLock = PTHREAD_MUTEX_INITIALIZER;

static int RawFstat(int fd, struct stat* st) { return (int)syscall(SYS_fstat, fd, st); }

// Notes the descriptor as opened by `spelt`, or by its entries' names when that is NULL.
static void NoteDescriptor(int fd, const char* spelt) {
  struct stat st;
  if (fd < 0 || RawFstat(fd, &st) != 0) return;
  pthread_mutex_lock(&g_speltLock);
  int slot = -1;
  for (int i = 0; i < kSpeltDescriptors; ++i) {
    if (g_spelt[i].used && g_spelt[i].fd == fd) {
      g_spelt[i].used = 0;
      slot = i;
    }
  }
  if (spelt != NULL && strlen(spelt) < PATH_MAX) {
    if (slot < 0) slot = g_nextSpelt++ % kSpeltDescriptors;
    g_spelt[slot].used = 1;
    g_spelt[slot].fd = fd;
    g_spelt[slot].device = st.st_dev;
    g_spelt[slot].inode = st.st_ino;
    strcpy(g_spelt[slot].spelt, spelt);
  }
  pthread_mutex_unlock(&g_speltLock);
}

// The spelling the descriptor was opened by, into `spelt`; 0 when it was its entries' own.
static int DescriptorSpelling(int fd, char* spelt) {
  struct stat st;
  if (g_nextSpelt == 0 || fd < 0 || RawFstat(fd, &st) != 0) return 0;
  int found = 0;
  pthread_mutex_lock(&g_speltLock);
  for (int i = 0; i < kSpeltDescriptors && !found; ++i) {
    if (g_spelt[i].used && g_spelt[i].fd == fd && g_spelt[i].device == st.st_dev &&
        g_spelt[i].inode == st.st_ino) {
      strcpy(spelt, g_spelt[i].spelt);
      found = 1;
    }
  }
  pthread_mutex_unlock(&g_speltLock);
  return found;
}

// A path as the process spelt it and as the entries it stands for are named.
struct Resolved {
  char real[PATH_MAX];
  char spelt[PATH_MAX];
  int substituted;  // some name on the way stood for an entry in other case
  int changed;      // some name of the path below the folder is spelt otherwise than its entry
  int inside;       // the path is the folder or below it
};

static int Append(char* path, const char* name, size_t length) {
  const size_t used = strlen(path);
  if (used + 1 + length >= PATH_MAX) return 0;
  path[used] = '/';
  memcpy(path + used + 1, name, length);
  path[used + 1 + length] = '\0';
  return 1;
}

static void DropLast(char* path) {
  char* slash = strrchr(path, '/');
  if (slash != NULL) *slash = '\0';
}

// Walks the path as the system does, name by name from the descriptor's folder, following
// links (the last one only when `followLast`), and puts for each name below the folder that
// no entry has the one entry it stands for. 0 when the path is none to look into (empty, under
// /proc, too long, a loop): the call then takes it as it is, and `out` is empty.
static int Walk(int at, const char* path, int followLast, struct Resolved* out) {
  size_t folderLength;
  if (path == NULL || path[0] == '\0' || Folder(&folderLength) == NULL) return 0;
  out->real[0] = '\0';
  if (path[0] != '/') {
    if (at == AT_FDCWD) {
      if (syscall(SYS_getcwd, out->real, sizeof out->real) < 0) return 0;
    } else {
      char link[64];
      snprintf(link, sizeof link, "/proc/self/fd/%d", at);
      const ssize_t n = RawReadlink(link, out->real, sizeof out->real - 1);
      if (n <= 0) return 0;
      out->real[n] = '\0';
    }
    if (out->real[0] != '/') return 0;
    if (strcmp(out->real, "/") == 0) out->real[0] = '\0';
  }
  if (at == AT_FDCWD || path[0] == '/' || !DescriptorSpelling(at, out->spelt) ||
      strlen(out->spelt) != strlen(out->real)) {
    strcpy(out->spelt, out->real);
  }
  char rest[PATH_MAX], next[PATH_MAX];
  if (strlen(path) >= sizeof rest) return 0;
  strcpy(rest, path);
  const char* cursor = rest;
  int links = 0, stopped = 0;
  out->substituted = 0;
  while (*cursor != '\0') {
    while (*cursor == '/') ++cursor;
    if (*cursor == '\0') break;
    const char* end = strchrnul(cursor, '/');
    const size_t length = (size_t)(end - cursor);
    const char* after = end;
    while (*after == '/') ++after;
    const int last = *after == '\0';
    if (stopped) {
      // Past a name that is missing or no folder: the system's call answers for the rest.
      if (!Append(out->real, cursor, length) || !Append(out->spelt, cursor, length)) return 0;
      cursor = end;
      continue;
    }
    if (length == 1 && cursor[0] == '.') {
      cursor = end;
      continue;
    }
    if (length == 2 && cursor[0] == '.' && cursor[1] == '.') {
      DropLast(out->real);
      DropLast(out->spelt);
      cursor = end;
      continue;
    }
    const int caseless = InFolder(out->real[0] ? out->real : "/");
    if (strncmp(out->real, "/proc", 5) == 0 && (out->real[5] == '\0' || out->real[5] == '/')) {
      return 0;
    }
    if (!Append(out->real, cursor, length) || !Append(out->spelt, cursor, length)) return 0;
    struct stat st;
    int found = RawLstat(out->real, &st) == 0;
    if (!found && errno == ENOENT && caseless) {
      char entry[NAME_MAX + 1];
      char name[NAME_MAX + 1];
      if (length <= NAME_MAX) {
        memcpy(name, cursor, length);
        name[length] = '\0';
        DropLast(out->real);
        const int one = EntryIgnoringCase(out->real, name, entry, sizeof entry);
        out->substituted |= one;
        if (!Append(out->real, one ? entry : name, strlen(one ? entry : name))) return 0;
        found = one && RawLstat(out->real, &st) == 0;
      }
    }
    cursor = end;
    if (!found) {
      stopped = 1;
    } else if (S_ISLNK(st.st_mode) && (!last || followLast)) {
      if (++links > kMaxLinks) return 0;
      const ssize_t n = RawReadlink(out->real, next, sizeof next - 1);
      if (n <= 0) return 0;
      next[n] = '\0';
      if (strlen(next) + 1 + strlen(cursor) >= sizeof next) return 0;
      strcat(next, "/");
      strcat(next, cursor);
      strcpy(rest, next);
      cursor = rest;
      DropLast(out->real);
      DropLast(out->spelt);
      if (rest[0] == '/') out->real[0] = out->spelt[0] = '\0';
    } else if (!S_ISDIR(st.st_mode) && !last) {
      stopped = 1;
    }
  }
  if (out->real[0] == '\0') strcpy(out->real, "/");
  if (out->spelt[0] == '\0') strcpy(out->spelt, "/");
  out->inside = InFolder(out->real);
  out->changed = strcmp(out->real, out->spelt) != 0;
  // A closing slash asks for a folder: kept.
  const size_t length = strlen(path);
  if (out->substituted && path[length - 1] == '/' &&
      (!Append(out->real, "", 0) || !Append(out->spelt, "", 0))) {
    return 0;
  }
  return 1;
}

static void Resolve(int at, const char* path, int followLast, struct Resolved* out) {
  if (!Walk(at, path, followLast, out)) {
    out->real[0] = out->spelt[0] = '\0';
    out->substituted = out->changed = out->inside = 0;
  }
}

// The path the system is given: the entries' names where some name stood for another.
#define PATH_FOR(resolved, path) ((resolved).substituted ? (resolved).real : (path))

// Resolves the path, errno kept.
#define RESOLVE(at, path, followLast, resolved) \
  do {                                          \
    const int saved_ = errno;                   \
    Resolve(at, path, followLast, resolved);    \
    errno = saved_;                             \
  } while (0)

// A number of its own for each other spelling: the real one mixed with a hash of the spelling,
// with the top bit set, which no real number of the file systems here has.
static uint64_t SpeltInode(uint64_t real, const char* spelt) {
  uint64_t hash = 1469598103934665603ULL;
  for (const unsigned char* c = (const unsigned char*)spelt; *c; ++c) {
    hash = (hash ^ *c) * 1099511628211ULL;
  }
  return (real * 0x9E3779B97F4A7C15ULL ^ hash) | (1ULL << 63);
}

static int Fail(int error) {
  errno = error;
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Opening: the descriptor keeps the spelling it was opened by.

static int Opened(int fd, const struct Resolved* r) {
  if (fd >= 0 && (r->changed || g_nextSpelt > 0)) {
    const int saved = errno;
    NoteDescriptor(fd, r->changed ? r->spelt : NULL);
    errno = saved;
  }
  return fd;
}

static int FollowsOnOpen(int flags) {
  return (flags & O_NOFOLLOW) == 0 && (flags & (O_CREAT | O_EXCL)) != (O_CREAT | O_EXCL);
}

static mode_t ModeOf(int flags, va_list more) {
  return (flags & (O_CREAT | __O_TMPFILE)) != 0 ? va_arg(more, mode_t) : 0;
}

// Every open goes through openat: open is openat on the working folder.
static int OpenAt(int at, const char* path, int flags, mode_t mode) {
  struct Resolved r;
  RESOLVE(at, path, FollowsOnOpen(flags), &r);
  if (r.inside && (flags & O_TMPFILE) == O_TMPFILE) return Fail(EOPNOTSUPP);
  return Opened(
      NEXT(int (*)(int, const char*, int, ...), "openat")(at, PATH_FOR(r, path), flags, mode), &r);
}

int open(const char* path, int flags, ...) {
  va_list more;
  va_start(more, flags);
  const mode_t mode = ModeOf(flags, more);
  va_end(more);
  return OpenAt(AT_FDCWD, path, flags, mode);
}

int openat(int at, const char* path, int flags, ...) {
  va_list more;
  va_start(more, flags);
  const mode_t mode = ModeOf(flags, more);
  va_end(more);
  return OpenAt(at, path, flags, mode);
}

// The checked forms that fortified callers use (no mode).
int __open_2(const char* path, int flags) { return OpenAt(AT_FDCWD, path, flags, 0); }

int __openat_2(int at, const char* path, int flags) { return OpenAt(at, path, flags, 0); }

// The same functions on a system of 64-bit file offsets.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int at, const char* path, int flags, ...) __attribute__((alias("openat")));
int __open64_2(const char* path, int flags) __attribute__((alias("__open_2")));
int __openat64_2(int at, const char* path, int flags) __attribute__((alias("__openat_2")));

#define FOPEN(name)                                                                          \
  FILE* name(const char* path, const char* mode) {                                           \
    struct Resolved r;                                                                       \
    RESOLVE(AT_FDCWD, path, mode == NULL || strchr(mode, 'x') == NULL, &r);                  \
    FILE* file = NEXT(FILE * (*)(const char*, const char*), #name)(PATH_FOR(r, path), mode); \
    if (file != NULL) Opened(fileno(file), &r);                                              \
    return file;                                                                             \
  }

FOPEN(fopen)
FOPEN(fopen64)

DIR* opendir(const char* path) {
  struct Resolved r;
  RESOLVE(AT_FDCWD, path, 1, &r);
  DIR* folder = NEXT(DIR * (*)(const char*), "opendir")(PATH_FOR(r, path));
  if (folder != NULL) Opened(dirfd(folder), &r);
  return folder;
}

// ---------------------------------------------------------------------------------------------
// Status: the call on the entry, the number of the spelling.

// The status of a descriptor: the number of the spelling it was opened by.
static uint64_t OfDescriptor(int fd, uint64_t inode) {
  char spelt[PATH_MAX];
  if (g_nextSpelt == 0) return inode;
  const int saved = errno;
  if (DescriptorSpelling(fd, spelt)) inode = SpeltInode(inode, spelt);
  errno = saved;
  return inode;
}

static uint64_t OfPath(const struct Resolved* r, uint64_t inode) {
  return r->changed ? SpeltInode(inode, r->spelt) : inode;
}

#define STAT(name, type, follow)                                                               \
  int name(const char* path, struct type* st) {                                                \
    struct Resolved r;                                                                         \
    RESOLVE(AT_FDCWD, path, follow, &r);                                                       \
    const int result = NEXT(int (*)(const char*, struct type*), #name)(PATH_FOR(r, path), st); \
    if (result == 0) st->st_ino = OfPath(&r, st->st_ino);                                      \
    return result;                                                                             \
  }

STAT(stat, stat, 1)
STAT(stat64, stat64, 1)
STAT(lstat, stat, 0)
STAT(lstat64, stat64, 0)

#define FSTAT(name, type)                                               \
  int name(int fd, struct type* st) {                                   \
    const int result = NEXT(int (*)(int, struct type*), #name)(fd, st); \
    if (result == 0) st->st_ino = OfDescriptor(fd, st->st_ino);         \
    return result;                                                      \
  }

FSTAT(fstat, stat)
FSTAT(fstat64, stat64)

// An empty path with AT_EMPTY_PATH asks about the descriptor itself.
static int AboutDescriptor(const char* path, int flags) {
  return path != NULL && path[0] == '\0' && (flags & AT_EMPTY_PATH) != 0;
}

#define STAT_AT(name, type)                                                                     \
  int name(int at, const char* path, struct type* st, int flags) {                              \
    struct Resolved r;                                                                          \
    RESOLVE(at, path, (flags & AT_SYMLINK_NOFOLLOW) == 0, &r);                                  \
    const int result = NEXT(int (*)(int, const char*, struct type*, int), #name)(               \
        at, PATH_FOR(r, path), st, flags);                                                      \
    if (result == 0) {                                                                          \
      st->st_ino =                                                                              \
          AboutDescriptor(path, flags) ? OfDescriptor(at, st->st_ino) : OfPath(&r, st->st_ino); \
    }                                                                                           \
    return result;                                                                              \
  }

STAT_AT(fstatat, stat)
STAT_AT(fstatat64, stat64)

int statx(int at, const char* path, int flags, unsigned mask, struct statx* st) {
  struct Resolved r;
  RESOLVE(at, path, (flags & AT_SYMLINK_NOFOLLOW) == 0, &r);
  const int result = NEXT(int (*)(int, const char*, int, unsigned, struct statx*), "statx")(
      at, PATH_FOR(r, path), flags, mask, st);
  if (result == 0 && (st->stx_mask & STATX_INO) != 0) {
    st->stx_ino =
        AboutDescriptor(path, flags) ? OfDescriptor(at, st->stx_ino) : OfPath(&r, st->stx_ino);
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// Calls on a name, made on the entry's: the result's type, the call, the folder the path is
// relative to, whether a link at its end is followed, the parameters, their types and the
// arguments passed on.

#define ON_NAME(result, name, at, follow, params, types, args) \
  result name params {                                         \
    struct Resolved r;                                         \
    RESOLVE(at, path, follow, &r);                             \
    return NEXT(result(*) types, #name) args;                  \
  }

ON_NAME(int, access, AT_FDCWD, 1, (const char* path, int how), (const char*, int),
        (PATH_FOR(r, path), how))
ON_NAME(int, faccessat, at, (flags & AT_SYMLINK_NOFOLLOW) == 0,
        (int at, const char* path, int how, int flags), (int, const char*, int, int),
        (at, PATH_FOR(r, path), how, flags))
ON_NAME(int, unlink, AT_FDCWD, 0, (const char* path), (const char*), (PATH_FOR(r, path)))
ON_NAME(int, unlinkat, at, 0, (int at, const char* path, int flags), (int, const char*, int),
        (at, PATH_FOR(r, path), flags))
ON_NAME(int, rmdir, AT_FDCWD, 0, (const char* path), (const char*), (PATH_FOR(r, path)))
// A file or an empty folder (what std::filesystem::remove calls).
ON_NAME(int, remove, AT_FDCWD, 0, (const char* path), (const char*), (PATH_FOR(r, path)))
ON_NAME(int, mkdir, AT_FDCWD, 0, (const char* path, mode_t mode), (const char*, mode_t),
        (PATH_FOR(r, path), mode))
ON_NAME(int, mkdirat, at, 0, (int at, const char* path, mode_t mode), (int, const char*, mode_t),
        (at, PATH_FOR(r, path), mode))
ON_NAME(int, chdir, AT_FDCWD, 1, (const char* path), (const char*), (PATH_FOR(r, path)))
ON_NAME(int, chmod, AT_FDCWD, 1, (const char* path, mode_t mode), (const char*, mode_t),
        (PATH_FOR(r, path), mode))

// The name of a descriptor under /proc/self/fd is the spelling it was opened by.
static ssize_t DescriptorName(int at, const char* path, char* buffer, size_t size) {
  int fd;
  char rest;
  if (g_nextSpelt == 0 || (at != AT_FDCWD && path[0] != '/') ||
      sscanf(path, "/proc/self/fd/%d%c", &fd, &rest) != 1) {
    return -1;
  }
  char spelt[PATH_MAX];
  const int saved = errno;
  const int found = DescriptorSpelling(fd, spelt);
  errno = saved;
  if (!found) return -1;
  const size_t length = strlen(spelt) < size ? strlen(spelt) : size;
  memcpy(buffer, spelt, length);
  return (ssize_t)length;
}

ssize_t readlink(const char* path, char* buffer, size_t size) {
  const ssize_t named = DescriptorName(AT_FDCWD, path, buffer, size);
  if (named >= 0) return named;
  struct Resolved r;
  RESOLVE(AT_FDCWD, path, 0, &r);
  return NEXT(ssize_t(*)(const char*, char*, size_t), "readlink")(PATH_FOR(r, path), buffer, size);
}

ssize_t readlinkat(int at, const char* path, char* buffer, size_t size) {
  const ssize_t named = DescriptorName(at, path, buffer, size);
  if (named >= 0) return named;
  struct Resolved r;
  RESOLVE(at, path, 0, &r);
  return NEXT(ssize_t(*)(int, const char*, char*, size_t), "readlinkat")(at, PATH_FOR(r, path),
                                                                         buffer, size);
}

// ---------------------------------------------------------------------------------------------
// The canonical name keeps the spelling it was asked in, as the system gives it for such a
// folder.

static char* Canonical(const char* path, char* into) {
  struct Resolved r;
  RESOLVE(AT_FDCWD, path, 1, &r);
  typedef char* (*RealPath)(const char*, char*);
  if (!r.substituted) return NEXT(RealPath, "realpath")(path, into);
  // The entries' path is checked by the system: every name there, no loop.
  char* checked = NEXT(RealPath, "realpath")(r.real, NULL);
  if (checked == NULL) return NULL;
  free(checked);
  size_t length = strlen(r.spelt);
  while (length > 1 && r.spelt[length - 1] == '/') r.spelt[--length] = '\0';
  if (into == NULL) return strdup(r.spelt);
  return strcpy(into, r.spelt);
}

char* realpath(const char* path, char* into) { return Canonical(path, into); }

char* __realpath_chk(const char* path, char* into, size_t size) {
  (void)size;
  return Canonical(path, into);
}

char* canonicalize_file_name(const char* path) { return Canonical(path, NULL); }

// ---------------------------------------------------------------------------------------------
// Renames and links

typedef int (*RenameAt2)(int, const char*, int, const char*, unsigned);

static int Rename(int fromAt, const char* from, int toAt, const char* to, unsigned flags) {
  struct Resolved a, b;
  RESOLVE(fromAt, from, 0, &a);
  RESOLVE(toAt, to, 0, &b);
  const RenameAt2 next = NEXT(RenameAt2, "renameat2");
  if (!a.inside && !b.inside) return next(fromAt, from, toAt, to, flags);
  if (a.inside != b.inside) return Fail(EXDEV);
  if (flags != 0) {
    // The system's own checks come first; the file system then takes no flag.
    struct stat st;
    const int saved = errno;
    if (RawLstat(a.real, &st) != 0) return -1;
    const int exists = RawLstat(b.real, &st) == 0;
    errno = saved;
    if ((flags & RENAME_EXCHANGE) != 0 && !exists) return Fail(ENOENT);
    if ((flags & RENAME_NOREPLACE) != 0 && exists) return Fail(EEXIST);
    return Fail(EINVAL);
  }
  if (next(AT_FDCWD, a.real, AT_FDCWD, b.real, 0) != 0) return -1;
  // The entry replaced takes the name as it was spelt.
  const char* entry = strrchr(b.real, '/') + 1;
  const char* spelt = strrchr(b.spelt, '/') + 1;
  if (b.substituted && *entry != '\0' && strcmp(entry, spelt) != 0) {
    char renamed[PATH_MAX];
    const size_t folder = (size_t)(entry - b.real);
    if (folder + strlen(spelt) >= sizeof renamed) return Fail(ENAMETOOLONG);
    memcpy(renamed, b.real, folder);
    strcpy(renamed + folder, spelt);
    return next(AT_FDCWD, b.real, AT_FDCWD, renamed, 0);
  }
  return 0;
}

int rename(const char* from, const char* to) { return Rename(AT_FDCWD, from, AT_FDCWD, to, 0); }

int renameat(int fromAt, const char* from, int toAt, const char* to) {
  return Rename(fromAt, from, toAt, to, 0);
}

int renameat2(int fromAt, const char* from, int toAt, const char* to, unsigned flags) {
  return Rename(fromAt, from, toAt, to, flags);
}

// No hard links in the folder: EPERM within it, EXDEV from or to elsewhere.
static int Link(int fromAt, const char* from, int toAt, const char* to, int flags) {
  struct Resolved a, b;
  RESOLVE(fromAt, from, (flags & AT_SYMLINK_FOLLOW) != 0, &a);
  RESOLVE(toAt, to, 0, &b);
  if (b.inside) return Fail(a.real[0] == '/' && !a.inside ? EXDEV : EPERM);
  if (a.inside) return Fail(EXDEV);
  return NEXT(int (*)(int, const char*, int, const char*, int), "linkat")(fromAt, from, toAt, to,
                                                                          flags);
}

int link(const char* from, const char* to) { return Link(AT_FDCWD, from, AT_FDCWD, to, 0); }

int linkat(int fromAt, const char* from, int toAt, const char* to, int flags) {
  return Link(fromAt, from, toAt, to, flags);
}
