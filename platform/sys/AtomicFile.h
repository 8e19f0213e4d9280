#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sys/ByteSink.h"

// Replaces a file safely: the new content goes into a temporary file in the target's folder
// and takes the target's place in one rename when Commit succeeds. Until then, and on every
// failure, an existing target keeps its bytes, and no temporary file is left behind.
//
// The temporary file has no name (O_TMPFILE), so even a killed process leaves nothing. Where
// the file system refuses that, it is a named file, made exclusively, whose name starts with
// "." and the target's name; it is removed on every path the program runs, and by a program
// that ends on a signal it catches (RemovePendingTemporaries). The unnamed file gets such a
// name too, just before it takes the target's place.
//
// A target that is a symbolic link: the file the link points to is replaced, and the link
// stays. Refused before anything is written: a target that exists and may not be written
// (EACCES), a folder (EISDIR), any other file that is not a regular one (a FIFO, a device,
// a socket: EINVAL, see TargetKindError), a target whose folder is missing (ENOENT).
class AtomicFile : public ByteSink {
 public:
  enum class Temporary { kUnnamed, kNamed };
  // Syncs the folder after the rename; tests put a failing one in its place.
  using FolderSync = int (*)(int folder);

  // Never throws; a failure shows in Error(). kNamed skips the unnamed file (for tests).
  explicit AtomicFile(const std::filesystem::path& target,
                      Temporary temporary = Temporary::kUnnamed);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // Content that was not committed vanishes.
  ~AtomicFile() override;

  // Buffered; false once anything failed.
  bool Write(std::string_view bytes) override;
  // Flushes and fsyncs the file, gives it the target's mode (a new target: 0666 less the
  // umask), renames it over the target and fsyncs the folder. Once only. True once the rename
  // is done: the file is written even when the folder could not be synced (FolderSyncError).
  bool Commit();
  // The errno of the first failure, 0 while there is none.
  int Error() const { return error_; }
  // The errno of the folder's sync after the rename, 0 when it was synced (or not yet tried):
  // the new file may then not survive a power cut.
  int FolderSyncError() const { return folderSyncError_; }

  // Installs the folder sync of every later Commit (nullptr: fsync); answers the one before.
  static FolderSync SetFolderSync(FolderSync sync);

  // For a program ending on a signal it caught, after BeginEnding (EndingHold.h): removes the
  // named temporary file of every AtomicFile of the process that has one. Safe in a signal
  // handler.
  static void RemovePendingTemporaries();
  // How many files the process has put in their targets' places so far. Safe in a signal
  // handler: an ending there, after BeginEnding, tells from it whether a write it cut short
  // had already replaced its target.
  static unsigned PlacedCount();

 private:
  bool Fail(int error);
  bool OpenTemporary(Temporary temporary);
  bool OpenNamed();
  bool Flush();
  bool WriteAll(const char* data, size_t size);
  // Links the unnamed file in under a new name beside the target.
  bool LinkUnnamed();
  void RemoveTemporary();
  // Records temporaryName_ where a signal handler finds it; forgets it again.
  void NotePending();
  void ForgetPending();

  int error_ = 0;
  int folderSyncError_ = 0;
  int folder_ = -1;            // the folder the file goes into
  int file_ = -1;              // the temporary file
  std::string name_;           // the target's name in that folder
  std::string temporaryName_;  // the temporary file's name there, "" while it has none
  int pendingSlot_ = -1;       // where NotePending recorded that name
  mode_t mode_ = 0;            // the mode the file gets
  std::string buffer_;
  bool committed_ = false;
};

// Whether a file of this mode may be replaced by a new regular file: 0 for a regular file,
// EISDIR for a folder, EINVAL for anything else (a FIFO, a device, a socket), whose readers
// or writers expect that file and no other.
int TargetKindError(mode_t mode);
