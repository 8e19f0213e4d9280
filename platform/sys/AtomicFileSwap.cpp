// How a written file takes its target's place, and gives it back.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/sys/AtomicFile.h"
#include "platform/sys/SystemInfo.h"
#include "platform/sys/UniqueName.h"

namespace {

std::atomic<AtomicFile::RenameCall> g_renameCall{nullptr};
std::atomic<unsigned> g_placed{0};

// Answers of renameat2 that say the file system has no such rename, not that this one failed.
bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

}  // namespace

AtomicFile::RenameCall AtomicFile::SetRenameCall(RenameCall rename) {
  return g_renameCall.exchange(rename);
}

unsigned AtomicFile::PlacedCount() { return g_placed.load(); }

int AtomicFile::CallRename(const std::string& from, const std::string& to, unsigned flags) const {
  if (const RenameCall call = g_renameCall.load())
    return call(folder_, from.c_str(), to.c_str(), flags);
  return renameat2(folder_, from.c_str(), folder_, to.c_str(), flags);
}

bool AtomicFile::Swap() {
  // A target that comes or goes meanwhile is met by the other way on the next round.
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (CallRename(temporaryName_, name_, RENAME_EXCHANGE) == 0) {
      swapped_ = Swapped::kExchanged;
      // Unlike a rename, an exchange takes a folder's place too: one that came since the
      // last check gets its name back.
      struct stat earlier {};
      if (fstatat(folder_, temporaryName_.c_str(), &earlier, AT_SYMLINK_NOFOLLOW) != 0 ||
          !S_ISDIR(earlier.st_mode)) {
        return true;
      }
      PutBack();
      return Fail(EISDIR);
    }
    if (Unsupported(errno)) return SwapWithoutExchange();
    if (errno != ENOENT) return Fail(errno);
    // No target (or no temporary file, which this rename finds too).
    if (CallRename(temporaryName_, name_, RENAME_NOREPLACE) == 0) {
      swapped_ = Swapped::kNone;
      return true;
    }
    if (Unsupported(errno)) return SwapWithoutExchange();
    if (errno != EEXIST) return Fail(errno);
  }
  return Fail(EEXIST);
}

bool AtomicFile::SwapWithoutExchange() {
  // A second name for the earlier target keeps it until the file is settled; a file system
  // without hard links (vfat) cannot keep it.
  bool earlier = faccessat(folder_, name_.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
  for (int attempt = 0; earlier && aside_.empty() && attempt < 100; ++attempt) {
    std::string name = UniqueName(name_, NameMax());
    if (linkat(folder_, name_.c_str(), folder_, name.c_str(), 0) == 0) {
      aside_ = std::move(name);
    } else if (errno != EEXIST) {
      // Gone meanwhile, or no hard links here.
      earlier = errno != ENOENT;
      break;
    }
  }
  if (CallRename(temporaryName_, name_, 0) != 0) {
    const int error = errno;
    if (!aside_.empty()) unlinkat(folder_, aside_.c_str(), 0);
    aside_.clear();
    return Fail(error);
  }
  swapped_ = !aside_.empty() ? Swapped::kAside : earlier ? Swapped::kGone : Swapped::kNone;
  return true;
}

void AtomicFile::Settle() {
  // The earlier file goes now: under the temporary name after an exchange, or its second name.
  if (swapped_ == Swapped::kExchanged) unlinkat(folder_, temporaryName_.c_str(), 0);
  if (swapped_ == Swapped::kAside) unlinkat(folder_, aside_.c_str(), 0);
  aside_.clear();
  swapped_ = Swapped::kNot;
  ForgetPending();
  temporaryName_.clear();
  committed_ = true;
  // An input rewritten by its own writer (the registry) is no output of the run.
  if (rule_ == InputRule::kRefuseInputs) g_placed.fetch_add(1);
  close(file_);
  file_ = -1;
}

bool AtomicFile::PutBack() {
  const Swapped swapped = std::exchange(swapped_, Swapped::kNot);
  bool back = true;
  switch (swapped) {
    case Swapped::kExchanged:
      // The file goes back under its temporary name, to be removed with this object; where
      // the exchange back fails, the earlier file is at least put back over it.
      back = CallRename(temporaryName_, name_, RENAME_EXCHANGE) == 0 ||
             CallRename(temporaryName_, name_, 0) == 0;
      if (!back) {
        // The earlier file stays under the temporary name rather than be removed with it.
        const int error = errno;
        ForgetPending();
        temporaryName_.clear();
        errno = error;
      }
      break;
    case Swapped::kAside:
      back = CallRename(aside_, name_, 0) == 0;
      if (back) aside_.clear();
      break;
    case Swapped::kNone:
      back = unlinkat(folder_, name_.c_str(), 0) == 0 || errno == ENOENT;
      break;
    case Swapped::kGone:
      errno = ENOTSUP;
      back = false;
      break;
    case Swapped::kNot:
      break;
  }
  if (back) return true;
  const int error = errno;
  return Refuse(error,
                "another output of this run could not be written, and the earlier file could not "
                "be put back in this one's place: " +
                    GetSystemErrorText(error));
}
