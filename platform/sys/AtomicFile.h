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
// "." and the target's name; it is removed on every path the program runs.
//
// A target that is a symbolic link: the file the link points to is replaced, and the link
// stays. Refused before anything is written: a target that exists and may not be written
// (EACCES), a folder (EISDIR), a target whose folder is missing (ENOENT).
class AtomicFile : public ByteSink {
 public:
  enum class Temporary { kUnnamed, kNamed };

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
  // umask), renames it over the target and fsyncs the folder. Once only.
  bool Commit();
  // The errno of the first failure, 0 while there is none.
  int Error() const { return error_; }

 private:
  bool Fail(int error);
  bool OpenTemporary(Temporary temporary);
  bool OpenNamed();
  bool Flush();
  bool WriteAll(const char* data, size_t size);
  // Links the unnamed file in under a new name beside the target.
  bool LinkUnnamed();
  void RemoveTemporary();

  int error_ = 0;
  int folder_ = -1;            // the folder the file goes into
  int file_ = -1;              // the temporary file
  std::string name_;           // the target's name in that folder
  std::string temporaryName_;  // the temporary file's name there, "" while it has none
  mode_t mode_ = 0;            // the mode the file gets
  std::string buffer_;
  bool committed_ = false;
};
