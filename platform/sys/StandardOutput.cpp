#include "platform/sys/StandardOutput.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ext/stdio_sync_filebuf.h>
#include <iostream>
#include <string>

#include "platform/sys/StandardDescriptors.h"
#include "platform/sys/SystemInfo.h"

namespace {

int g_firstError = 0;
std::FILE* g_checked = nullptr;

ssize_t WriteOut(void*, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t wrote = write(STDOUT_FILENO, data + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (g_firstError == 0) g_firstError = wrote < 0 ? errno : EIO;
      return -1;
    }
    done += static_cast<size_t>(wrote);
  }
  return static_cast<ssize_t>(size);
}

// What standard output is, for the message: its path, when it has one.
std::string OutputName() {
  if (StartedClosed(STDOUT_FILENO)) return {};
  char link[PATH_MAX];
  const ssize_t got = readlink("/proc/self/fd/1", link, sizeof link - 1);
  if (got <= 0 || link[0] != '/') return {};
  return std::string(link, static_cast<size_t>(got));
}

}  // namespace

void CheckStandardOutput() {
  if (g_checked != nullptr) return;
  g_checked = fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, WriteOut, nullptr, nullptr});
  if (g_checked == nullptr) return;
  // A terminal sees each line as it is made, as before.
  if (isatty(STDOUT_FILENO)) setvbuf(g_checked, nullptr, _IOLBF, BUFSIZ);
  std::fflush(stdout);
  stdout = g_checked;
  // Kept to the very end: std::cout is flushed once more after every static object is gone.
  static auto* const buffer = new __gnu_cxx::stdio_sync_filebuf<char>(g_checked);
  std::cout.rdbuf(buffer);
}

bool StandardOutputWritten() {
  std::cout.flush();
  std::fflush(stdout);
  return std::ferror(stdout) == 0 && g_firstError == 0;
}

bool StandardStreamsWritten() {
  const bool out = StandardOutputWritten();
  std::cerr.flush();
  std::fflush(stderr);
  return out && std::ferror(stderr) == 0;
}

int FinishStandardOutput(const char* program, int status) {
  std::cout.flush();
  std::fflush(stdout);
  bool failed = std::ferror(stdout) != 0 || g_firstError != 0;
  int error = g_firstError;
  // A file system may report a write it could not make only when the file is closed; closing a
  // copy of the descriptor asks it, and standard output stays open for what comes after main.
  if (const int copy = dup(STDOUT_FILENO); copy >= 0 && close(copy) != 0 && errno != EINTR) {
    failed = true;
    if (error == 0) error = errno;
  }
  if (failed) {
    const std::string name = OutputName();
    std::fprintf(stderr, "%s: cannot write the standard output%s: %s\n", program,
                 name.empty() ? "" : (" (" + name + ")").c_str(),
                 GetSystemErrorText(error != 0 ? error : EIO).c_str());
  }
  std::fflush(stderr);
  if (std::ferror(stderr) != 0) failed = true;
  return failed && status == 0 ? 1 : status;
}
