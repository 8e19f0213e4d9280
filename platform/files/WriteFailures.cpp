#include "platform/files/WriteFailures.h"

#include <cerrno>

#include "platform/files/KeptList.h"
#include "platform/sys/SystemInfo.h"

namespace {

KeptList<WriteFailure, kMaxWriteFailures>& Kept() {
  static KeptList<WriteFailure, kMaxWriteFailures> failures;
  return failures;
}

}  // namespace

void NoteWriteFailure(const std::filesystem::path& path, int error) {
  // A failure without an errno of its own still failed on the way to the disk.
  NoteWriteFailure(path, GetSystemErrorText(error != 0 ? error : EIO));
}

void NoteWriteFailure(const std::filesystem::path& path, const std::string& reason) {
  Kept().Note({path, reason.empty() ? GetSystemErrorText(EIO) : reason});
}

std::vector<WriteFailure> TakeWriteFailures() { return Kept().Take(); }
