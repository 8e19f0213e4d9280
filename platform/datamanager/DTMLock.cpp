#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/datamanager/DTMObjects.h"
#include "platform/datastore/LastError.h"
#include "platform/files/OpenFailures.h"
#include "platform/sys/QuenbyHome.h"

DTMLock::~DTMLock() {
  if (fd_ >= 0) close(fd_);
}

DTMLock* TakeDataLock(const std::filesystem::path& serverFolder, long dataKey) {
  std::filesystem::path folder = serverFolder / "locks";
  if (!CreatePrivateFolder(folder)) {
    NoteOpenFailure(folder, errno);
    SetLastErrorCode(kErrLockFile);
    return nullptr;
  }
  std::filesystem::path file = folder / (std::to_string(dataKey) + ".lock");
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    NoteOpenFailure(file, errno);
    SetLastErrorCode(kErrLockFile);
    return nullptr;
  }
  // An open file description lock belongs to this descriptor, not to the process: a second
  // open in the same process conflicts too, and the lock never outlives the descriptor.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  if (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    int error = errno;
    close(fd);
    SetLastErrorCode(error == EAGAIN || error == EACCES ? kErrInUse : kErrLockFile);
    return nullptr;
  }
  return new DTMLock(fd);
}
