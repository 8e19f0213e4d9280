#include "platform/files/ReplaceRefusal.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/AtomicFile.h"

namespace {

// Whether the process may act on files of every owner (CAP_FOWNER), as the sticky folder's
// rule asks.
bool OverridesFileOwners() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, data) != 0) return geteuid() == 0;
  return (data[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

}  // namespace

int ReplaceRefusal(int folder, const struct stat& target, std::string* reason) {
  if (const int kind = TargetKindError(target.st_mode); kind != 0) {
    // A folder is told by the system's own words.
    *reason = kind == EINVAL ? TargetKindText(target.st_mode) : std::string();
    return kind;
  }
  struct stat held {};
  if (fstat(folder, &held) != 0) {
    const int error = errno;
    reason->clear();
    return error;
  }
  // The system's rule for removing or renaming over a name in a sticky folder; it goes by the
  // file-system user, which these programs never set apart from the effective one.
  const uid_t user = geteuid();
  if ((held.st_mode & S_ISVTX) != 0 && target.st_uid != user && held.st_uid != user &&
      !OverridesFileOwners()) {
    *reason = "it belongs to another user, and its folder lets only a file's owner replace it";
    return EPERM;
  }
  return 0;
}

std::string TargetKindText(mode_t mode) {
  const char* kind = S_ISFIFO(mode)   ? "a FIFO"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                     : S_ISLNK(mode)  ? "a symbolic link"
                                      : "a special file";
  return std::string("it is ") + kind + ", not a regular file";
}
