/*
 * Gives a ScratchFile an unnamed file in the temporary folder, or else a named one that is
 * unlinked under an EndingHold, and wraps it in a fully buffered stdio stream. Only the first
 * failure's errno is kept, so every later write or copy answers false at once. Reading back
 * flushes the stream and then uses pread, which leaves the stream's own position where it was.
 */
#include "platform/files/ScratchFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/files/TempFile.h"
#include "platform/files/WriteFailures.h"
#include "platform/sys/EndingHold.h"
#include "platform/sys/SystemInfo.h"

namespace {

constexpr size_t kBufferBytes = size_t(1) << 16;

// A named file made exclusively and unlinked at once, for file systems without unnamed ones.
int OpenNamedAndUnlink(const std::string& prefix) {
  // Made and unlinked as one step: an ending signal between them would leave the name behind.
  const EndingHold hold;
  if (hold.Refused()) {
    errno = EINTR;
    return -1;
  }
  const std::filesystem::path made = CreateTempFile(prefix);
  if (made.empty()) return -1;
  const int file = open(made.c_str(), O_RDWR | O_CLOEXEC);
  // errno is saved across the unlink so that the caller sees why the open failed, not how the
  // unlink went.
  const int opened = errno;
  unlink(made.c_str());
  errno = opened;
  return file;
}

}  // namespace

ScratchFile::ScratchFile(const std::string& prefix) {
  bool unsupported = false;
  int file = OpenUnnamedFile(AT_FDCWD, TempFolder().c_str(), O_RDWR, &unsupported);
  if (unsupported) file = OpenNamedAndUnlink(prefix);
  if (file >= 0) file_ = fdopen(file, "w+b");
  // Also reached when fdopen fails on an open descriptor, which no stream owns then and so is
  // closed here.
  if (file_ == nullptr) {
    Fail(errno);
    if (file >= 0) close(file);
    return;
  }
  setvbuf(file_, nullptr, _IOFBF, kBufferBytes);
}

ScratchFile::~ScratchFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool ScratchFile::Fail(int error) {
  // Only the first failure is kept, and a failure without an errno becomes EIO.
  if (error_ == 0) error_ = error != 0 ? error : EIO;
  return false;
}

bool ScratchFile::Write(std::string_view bytes) {
  if (error_ != 0) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return Fail(errno);
  return true;
}

bool ScratchFile::CopyTo(ByteSink& sink) { return CopyTo(sink, 0, SIZE_MAX); }

bool ScratchFile::CopyTo(ByteSink& sink, off_t from, size_t size) {
  if (error_ != 0) return false;
  if (std::fflush(file_) != 0) return Fail(errno);
  std::string chunk(kBufferBytes, '\0');
  // Example: from 0 with SIZE_MAX, it reads 65,536-byte chunks until pread answers 0 at the end of
  // the file.
  for (off_t at = from; size > 0;) {
    const ssize_t got = pread(fileno(file_), chunk.data(), std::min(chunk.size(), size), at);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Fail(errno);
    }
    if (got == 0) return true;
    if (!sink.Write(std::string_view(chunk.data(), static_cast<size_t>(got)))) return false;
    at += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

void NoteScratchFileFailure(int error, const char* holding) {
  NoteWriteFailure(TempFolder(), GetSystemErrorText(error != 0 ? error : EIO) +
                                     " (the scratch file of " + holding +
                                     ", in the temporary folder $TMPDIR)");
}
