#pragma once
#include <cerrno>

#include "platform/files/AtomicFile.h"

// While it lives, the removal of the earlier file after each rename of AtomicFile fails with
// EIO: the earlier file stays beside the new one under its hidden name.
class FailingRemoval {
 public:
  FailingRemoval() : before_(AtomicFile::SetRemoveCall(&Fail)) {}
  ~FailingRemoval() { AtomicFile::SetRemoveCall(before_); }
  FailingRemoval(const FailingRemoval&) = delete;
  FailingRemoval& operator=(const FailingRemoval&) = delete;

 private:
  static int Fail(int, const char*) {
    errno = EIO;
    return -1;
  }
  AtomicFile::RemoveCall before_;
};
