// How a written file takes its target's place, and gives it back.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <new>
#include <utility>

#include "platform/files/AtomicFile.h"
#include "platform/files/UniqueName.h"
#include "platform/sys/SystemInfo.h"

namespace {

std::atomic<AtomicFile::RenameCall> g_renameCall{nullptr};
std::atomic<AtomicFile::LinkCall> g_linkCall{nullptr};
std::atomic<AtomicFile::RemoveCall> g_removeCall{nullptr};
std::atomic<unsigned> g_placed{0};

// Answers of renameat2 that say the file system has no such rename, not that this one failed.
bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

}  // namespace

AtomicFile::RenameCall AtomicFile::SetRenameCall(RenameCall rename) {
  return g_renameCall.exchange(rename);
}

AtomicFile::LinkCall AtomicFile::SetLinkCall(LinkCall link) { return g_linkCall.exchange(link); }

AtomicFile::RemoveCall AtomicFile::SetRemoveCall(RemoveCall remove) {
  return g_removeCall.exchange(remove);
}

unsigned AtomicFile::PlacedCount() { return g_placed.load(); }

int AtomicFile::CallRename(const std::string& from, const std::string& to, unsigned flags) const {
  if (const RenameCall call = g_renameCall.load())
    return call(folder_, from.c_str(), to.c_str(), flags);
  return renameat2(folder_, from.c_str(), folder_, to.c_str(), flags);
}

int AtomicFile::CallLink(const std::string& from, const std::string& to) const {
  if (const LinkCall call = g_linkCall.load()) return call(folder_, from.c_str(), to.c_str());
  return linkat(folder_, from.c_str(), folder_, to.c_str(), 0);
}

int AtomicFile::CallRemove(const std::string& name) const {
  if (const RemoveCall call = g_removeCall.load()) return call(folder_, name.c_str());
  return unlinkat(folder_, name.c_str(), 0);
}

bool AtomicFile::Swap() {
  // A target that comes or goes meanwhile is met by the other way on the next round. Once the
  // file holds the target's place, a handler of an ending signal finds the earlier file by
  // its noted name and puts it back, or takes the new file away where there was none.
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (CallRename(temporaryName_, name_, RENAME_EXCHANGE) == 0) {
      swapped_ = Swapped::kExchanged;
      NotePending(temporaryName_, name_);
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
      NotePending(name_);
      return true;
    }
    if (Unsupported(errno)) return SwapWithoutExchange();
    if (errno != EEXIST) return Fail(errno);
  }
  return Fail(EEXIST);
}

bool AtomicFile::SwapWithoutExchange() {
  // The earlier target is kept until the file is settled: by a second name where the file
  // system links one, else moved to that name (FAT, most FUSE file systems link none).
  bool earlier = faccessat(folder_, name_.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
  bool link = true;
  while (earlier && aside_.empty()) {
    if (KeepAside(link)) break;
    const int error = errno;
    if (error == ENOENT) {
      earlier = false;  // gone meanwhile
    } else if (link) {
      link = false;  // no hard links here
    } else {
      return Fail(error);
    }
  }
  if (CallRename(temporaryName_, name_, 0) != 0) {
    const int error = errno;
    if (aside_.empty()) return Fail(error);
    // The earlier file back in its place: put back over nothing, or a second name dropped.
    if ((link ? unlinkat(folder_, aside_.c_str(), 0) : CallRename(aside_, name_, 0)) != 0) {
      return Refuse(error, "it could not take its place (" + GetSystemErrorText(error) +
                               "), and the earlier file could not be put back from " + aside_ +
                               ": " + GetSystemErrorText(errno));
    }
    ForgetAside();
    aside_.clear();
    return Fail(error);
  }
  swapped_ = aside_.empty() ? Swapped::kNone : link ? Swapped::kAside : Swapped::kMoved;
  // Where there was none, an ending takes the new file away; else the earlier file's note
  // puts it back over the new one.
  if (aside_.empty()) NotePending(name_);
  return true;
}

bool AtomicFile::KeepAside(bool link) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    aside_ = UniqueName(name_, NameMax());
    // Noted first: once the earlier file has that name, a handler puts it back from there.
    NoteAside();
    if (link) {
      if (CallLink(name_, aside_) == 0) return true;
    } else if (faccessat(folder_, aside_.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) != 0 &&
               errno == ENOENT) {
      // A plain rename would take the place of a file of that name: one was looked for first.
      if (CallRename(name_, aside_, 0) == 0) return true;
    } else {
      errno = EEXIST;
    }
    const int error = errno;
    ForgetAside();
    aside_.clear();
    errno = error;
    if (error != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

void AtomicFile::Settle() {
  // The earlier file goes now: under the temporary name after an exchange, or its second name.
  // One that cannot be removed stays there, a hidden full copy: the file is placed all the
  // same, and the earlier one is named once nothing of the placing is left to undo.
  std::string earlier;
  if (swapped_ == Swapped::kExchanged) earlier = std::move(temporaryName_);
  if (swapped_ == Swapped::kAside || swapped_ == Swapped::kMoved) earlier = std::move(aside_);
  int removeError = 0;
  if (!earlier.empty() && CallRemove(earlier) != 0 && errno != ENOENT) {
    removeError = errno != 0 ? errno : EIO;
  }
  ForgetAside();
  aside_.clear();
  swapped_ = Swapped::kNot;
  ForgetPending();
  temporaryName_.clear();
  committed_ = true;
  // An input rewritten by its own writer (the registry) is no output of the run.
  if (rule_ == InputRule::kRefuseInputs) g_placed.fetch_add(1);
  close(file_);
  file_ = -1;
  if (removeError != 0) NoteLeft(earlier, removeError);
}

void AtomicFile::NoteLeft(const std::string& name, int error) {
  try {
    leftBehind_ = {target_, folderPath_ / name, error};
    NoteLeftBehind(leftBehind_);
  } catch (const std::bad_alloc&) {
    // Memory that ran out costs only the warning: the file is in its place.
  }
}

bool AtomicFile::PutBack() {
  const Swapped swapped = std::exchange(swapped_, Swapped::kNot);
  bool back = true;
  switch (swapped) {
    case Swapped::kExchanged:
      // The file goes back under its temporary name, to be removed with this object; where
      // the exchange back fails, the earlier file is at least put back over it.
      if (CallRename(temporaryName_, name_, RENAME_EXCHANGE) == 0) {
        NotePending(temporaryName_);
      } else {
        back = CallRename(temporaryName_, name_, 0) == 0;
      }
      if (!back) {
        // The earlier file stays under the temporary name rather than be removed with it.
        const int error = errno;
        ForgetPending();
        temporaryName_.clear();
        errno = error;
      }
      break;
    case Swapped::kAside:
    case Swapped::kMoved:
      back = CallRename(aside_, name_, 0) == 0;
      if (back) {
        ForgetAside();
        aside_.clear();
      }
      break;
    case Swapped::kNone:
      back = unlinkat(folder_, name_.c_str(), 0) == 0 || errno == ENOENT;
      if (back) ForgetPending();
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
