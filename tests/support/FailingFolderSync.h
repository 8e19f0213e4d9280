#pragma once
#include <cerrno>

#include "platform/files/AtomicFile.h"

// While it lives, the folder's sync after each rename of AtomicFile fails with EIO.
class FailingFolderSync {
 public:
  FailingFolderSync() : before_(AtomicFile::SetFolderSync(&Fail)) {}
  ~FailingFolderSync() { AtomicFile::SetFolderSync(before_); }
  FailingFolderSync(const FailingFolderSync&) = delete;
  FailingFolderSync& operator=(const FailingFolderSync&) = delete;

 private:
  static int Fail(int) {
    errno = EIO;
    return -1;
  }
  AtomicFile::FolderSync before_;
};
