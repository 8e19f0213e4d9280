#include "platform/files/WriteFailures.h"

#include <cerrno>
#include <mutex>

#include "platform/sys/SystemInfo.h"

namespace {

struct Failures {
  std::mutex mutex;
  std::vector<WriteFailure> list;
};

Failures& Kept() {
  static Failures failures;
  return failures;
}

}  // namespace

void NoteWriteFailure(const std::filesystem::path& path, int error) {
  // A failure without an errno of its own still failed on the way to the disk.
  NoteWriteFailure(path, GetSystemErrorText(error != 0 ? error : EIO));
}

void NoteWriteFailure(const std::filesystem::path& path, const std::string& reason) {
  std::lock_guard<std::mutex> lock(Kept().mutex);
  if (Kept().list.size() >= kMaxWriteFailures) return;
  Kept().list.push_back({path, reason.empty() ? GetSystemErrorText(EIO) : reason});
}

std::vector<WriteFailure> TakeWriteFailures() {
  std::lock_guard<std::mutex> lock(Kept().mutex);
  std::vector<WriteFailure> taken;
  taken.swap(Kept().list);
  return taken;
}
