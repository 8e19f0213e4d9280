// Preloaded into a program, it records every regular file the process opens for reading
// outside the system's own folders (/usr, /etc, /proc, /sys, /dev), and standard input when
// it is a file, and asks the program's input list (QuenbyRunInputHolds,
// platform/files/RunInputs.h) whether it holds each of them, as the file is opened and again
// when the process ends (a file removed by then, such as a scratch file, counts as held when
// it was held as it was opened). The report goes to $QUENBY_READS_LOG: one line
// "read <path>" a file read, followed by "missing" when the list does not hold it, and a last
// line "checked <n>" (or "no input list" when the program has none to ask). A reader that
// forgets to name its files then shows.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <libgen.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

typedef int (*Holds)(dev_t, ino_t, dev_t, ino_t, const char*);

struct Read {
  dev_t device, folderDevice;
  ino_t inode, folderInode;
  int held;  // held by the list as it was opened
  char path[PATH_MAX];
};

enum { kMaxReads = 4096 };
static struct Read g_reads[kMaxReads];
static int g_count = 0;
static int g_overflow = 0;
static pthread_mutex_t g_mutex = PTHREAD_MUTEX_INITIALIZER;
static __thread int t_inside = 0;

// Whether the path is outside the system's own folders, whose files no user names as an
// output of a run, and is not the report itself.
static int Watched(const char* path, const char* log) {
  static const char* const kSystem[] = {"/usr/", "/etc/", "/proc/", "/sys/", "/dev/"};
  for (size_t i = 0; i < sizeof kSystem / sizeof kSystem[0]; ++i) {
    if (strncmp(path, kSystem[i], strlen(kSystem[i])) == 0) return 0;
  }
  return strcmp(path, log) != 0;
}

// Whether the program's list holds the file; 0 while the program has no list yet.
static int Held(const struct Read* read) {
  const Holds holds = (Holds)dlsym(RTLD_DEFAULT, "QuenbyRunInputHolds");
  if (holds == NULL) return 0;
  char copy[PATH_MAX];
  strcpy(copy, read->path);
  return holds(read->device, read->inode, read->folderDevice, read->folderInode, basename(copy));
}

static void Note(int fd) {
  if (fd < 0 || t_inside) return;
  const char* log = getenv("QUENBY_READS_LOG");
  if (log == NULL || *log == '\0') return;
  t_inside = 1;
  const int saved = errno;
  struct stat st;
  char link[64], path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length > 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    path[length] = '\0';
    if (Watched(path, log)) {
      char copy[PATH_MAX];
      strcpy(copy, path);
      struct stat folder;
      if (stat(dirname(copy), &folder) == 0) {
        pthread_mutex_lock(&g_mutex);
        struct Read* known = NULL;
        for (int i = 0; i < g_count && known == NULL; ++i) {
          if (g_reads[i].device == st.st_dev && g_reads[i].inode == st.st_ino &&
              strcmp(g_reads[i].path, path) == 0) {
            known = &g_reads[i];
          }
        }
        if (known == NULL && g_count < kMaxReads) {
          known = &g_reads[g_count++];
          known->device = st.st_dev;
          known->inode = st.st_ino;
          known->folderDevice = folder.st_dev;
          known->folderInode = folder.st_ino;
          known->held = 0;
          strcpy(known->path, path);
        } else if (known == NULL) {
          g_overflow = 1;
        }
        if (known != NULL && !known->held) known->held = Held(known);
        pthread_mutex_unlock(&g_mutex);
      }
    }
  }
  errno = saved;
  t_inside = 0;
}

static int Reads(int flags) {
  return (flags & O_ACCMODE) != O_WRONLY && (flags & O_PATH) == 0 && (flags & O_DIRECTORY) == 0;
}

static mode_t ModeOf(int flags, va_list more) {
  return (flags & (O_CREAT | __O_TMPFILE)) != 0 ? va_arg(more, mode_t) : 0;
}

#define NEXT(type, name) ((type)dlsym(RTLD_NEXT, name))

typedef int (*Open)(const char*, int, ...);
typedef int (*OpenAt)(int, const char*, int, ...);
typedef FILE* (*FOpen)(const char*, const char*);

// open, open64, openat and openat64: the call passed on, the file noted when it reads.
#define RECORDING_OPEN(name, type, ...)                              \
  int name(__VA_ARGS__, int flags, ...) {                            \
    va_list more;                                                    \
    va_start(more, flags);                                           \
    const mode_t mode = ModeOf(flags, more);                         \
    va_end(more);                                                    \
    const int fd = NEXT(type, #name)(ARGUMENTS_##type, flags, mode); \
    if (Reads(flags)) Note(fd);                                      \
    return fd;                                                       \
  }
#define ARGUMENTS_Open path
#define ARGUMENTS_OpenAt folder, path

RECORDING_OPEN(open, Open, const char* path)
RECORDING_OPEN(open64, Open, const char* path)
RECORDING_OPEN(openat, OpenAt, int folder, const char* path)
RECORDING_OPEN(openat64, OpenAt, int folder, const char* path)

static int ModeReads(const char* mode) {
  return mode != NULL && (strchr(mode, 'r') != NULL || strchr(mode, '+') != NULL);
}

FILE* fopen(const char* path, const char* mode) {
  FILE* file = NEXT(FOpen, "fopen")(path, mode);
  if (file != NULL && ModeReads(mode)) Note(fileno(file));
  return file;
}

FILE* fopen64(const char* path, const char* mode) {
  FILE* file = NEXT(FOpen, "fopen64")(path, mode);
  if (file != NULL && ModeReads(mode)) Note(fileno(file));
  return file;
}

// Standard input is read as it is, without an open: a file there is noted as the process
// starts.
__attribute__((constructor)) static void NoteStandardInput(void) { Note(STDIN_FILENO); }

__attribute__((destructor)) static void Report(void) {
  const char* log = getenv("QUENBY_READS_LOG");
  if (log == NULL || *log == '\0') return;
  t_inside = 1;
  FILE* out = NEXT(FOpen, "fopen")(log, "a");
  if (out == NULL) return;
  if (dlsym(RTLD_DEFAULT, "QuenbyRunInputHolds") == NULL) {
    fprintf(out, "no input list\n");
    fclose(out);
    return;
  }
  pthread_mutex_lock(&g_mutex);
  for (int i = 0; i < g_count; ++i) {
    const struct Read* read = &g_reads[i];
    fprintf(out, "read %s%s\n", read->path, read->held || Held(read) ? "" : " missing");
  }
  if (g_overflow) fprintf(out, "too many files read\n");
  fprintf(out, "checked %d\n", g_count);
  pthread_mutex_unlock(&g_mutex);
  fclose(out);
}
