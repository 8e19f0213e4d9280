/*
 * Sets up the program's signal handling at its start. SIGPIPE and SIGXFSZ are ignored, and their
 * starting actions are saved for RestoreWriteSignals. Each ending signal goes to a handler that
 * removes the pending temporary files and the noted scratch folders, then raises the signal again
 * with its default action. The folder slots are shared between ordinary code and the handler.
 * Ordinary code fills and clears them with ending signals blocked, and the handler only reads
 * slots whose ready flag is set.
 */
#include "platform/sys/ProgramSignals.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/files/AtomicFile.h"
#include "platform/sys/EndingHold.h"

namespace {

// Filled by IgnoreWriteSignals with the actions found at start, for RestoreWriteSignals to put
// back.
struct sigaction g_startPipe {
}, g_startSize{};

void IgnoreUnlessIgnored(int signal, struct sigaction* start) {
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  sigemptyset(&ignored.sa_mask);
  InstallEndingAction(signal, ignored, start);
}

// The noted folders: a slot holds a path while its flag is set.
constexpr int kFolders = 4;
constexpr size_t kFolderBytes = 4096;
// used claims a slot before its path is copied, and ready is set only after the copy, so the
// handler never reads a half-written path.
struct FolderSlot {
  std::atomic<bool> used{false};
  std::atomic<bool> ready{false};
  char path[kFolderBytes];
};
FolderSlot g_folders[kFolders];

// Removes the files directly in the folder and the folder, with system calls only.
void RemoveFolder(const char* path) {
  const int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    alignas(8) char entries[4096];
    long got = 0;
    // Reads directory records in batches; each record's d_reclen gives the offset of the next
    // within the bytes got.
    while ((got = syscall(SYS_getdents64, folder, entries, sizeof entries)) > 0) {
      for (long at = 0; at < got;) {
        const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
        at += entry->d_reclen;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        unlinkat(folder, entry->d_name, 0);
      }
    }
    close(folder);
  }
  rmdir(path);
}

void OnEndingSignal(int signal, siginfo_t* info, void*) {
  if (EndedByOwnFault(signal, info)) return;
  // errno is saved because the removals overwrite it, and the interrupted code may be reading it.
  const int saved = errno;
  BeginEnding();
  AtomicFile::RemovePendingTemporaries();
  RemoveTemporaryFolders();
  errno = saved;
  RaiseByDefault(signal);
}

}  // namespace

void IgnoreWriteSignals() {
  IgnoreUnlessIgnored(SIGPIPE, &g_startPipe);
  IgnoreUnlessIgnored(SIGXFSZ, &g_startSize);
}

void RestoreWriteSignals() {
  sigaction(SIGPIPE, &g_startPipe, nullptr);
  sigaction(SIGXFSZ, &g_startSize, nullptr);
}

void RemoveTemporariesOnEndingSignals() {
  const struct sigaction action = EndingAction(OnEndingSignal);
  for (int signal : EndingSignals()) InstallEndingAction(signal, action);
}

void NoteTemporaryFolder(const char* folder) {
  if (std::strlen(folder) >= kFolderBytes) return;
  const BlockedEndingSignals blocked;
  for (FolderSlot& slot : g_folders) {
    if (slot.used.exchange(true)) continue;
    std::strcpy(slot.path, folder);
    slot.ready = true;
    return;
  }
}

void ForgetTemporaryFolder(const char* folder) {
  const BlockedEndingSignals blocked;
  for (FolderSlot& slot : g_folders) {
    if (slot.ready && std::strcmp(slot.path, folder) == 0) {
      slot.ready = false;
      slot.used = false;
      return;
    }
  }
}

void RemoveTemporaryFolders() {
  for (FolderSlot& slot : g_folders) {
    if (slot.ready) RemoveFolder(slot.path);
  }
}
