#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/files/FolderEntries.h"
#include "platform/files/FollowLinks.h"
#include "platform/files/HeldOutputs.h"
#include "platform/files/ReplaceRefusal.h"
#include "platform/files/RunInputs.h"
#include "platform/files/TempFile.h"
#include "platform/files/UniqueName.h"
#include "platform/sys/EndingHold.h"
#include "platform/sys/SystemInfo.h"

namespace {

constexpr size_t kBufferBytes = size_t(1) << 20;

// The process's umask, read without changing it where the system shows it.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
  }
  const mode_t mask = umask(022);
  umask(mask);
  return mask;
}

std::atomic<AtomicFile::FolderSync> g_folderSync{nullptr};
std::atomic<AtomicFile::StageHook> g_stageHook{nullptr};
std::atomic<AtomicFile::ModeCall> g_modeCall{nullptr};

}  // namespace

AtomicFile::AtomicFile(const std::filesystem::path& target, Temporary temporary, InputRule rule)
    : rule_(rule), target_(target) {
  if (const StageHook hook = g_stageHook.load()) hook(Stage::kOpening, target_);
  int error = 0;
  const std::filesystem::path file = FollowSymbolicLinks(target, &error);
  if (error != 0) {
    Fail(error);
    return;
  }
  name_ = file.filename().string();
  folderPath_ = file.parent_path();
  std::filesystem::path folder = folderPath_;
  if (folder.empty()) folder = ".";
  if (name_.empty()) {
    Fail(EISDIR);
    return;
  }
  // From here on the folder is reached by its handle only. It is opened, and the target named,
  // by the entries their names open: where a folder ignores case and numbers every spelling
  // apart, only those spellings are the files the run's inputs were named by.
  folder_ = open(EntryPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    Fail(errno);
    return;
  }
  name_ = EntryOpenedBy(folder_, name_);
  if (!CheckInput()) return;
  struct stat st {};
  if (fstatat(folder_, name_.c_str(), &st, 0) == 0) {
    if (const int kind = TargetKindError(st.st_mode); kind != 0) {
      // A folder is told by the system's own words.
      Refuse(kind, kind == EINVAL ? TargetKindText(st.st_mode) : std::string());
      return;
    }
    if (faccessat(folder_, name_.c_str(), W_OK, 0) != 0) {
      Fail(errno);
      return;
    }
    if (!CheckReplaceable()) return;
    mode_ = st.st_mode & 07777;
    replaces_ = true;
  } else if (errno != ENOENT) {
    Fail(errno);
    return;
  } else {
    mode_ = 0666 & ~CurrentUmask();
  }
  if (!OpenTemporary(temporary)) return;
  buffer_.reserve(kBufferBytes);
}

AtomicFile::~AtomicFile() {
  if (!committed_) RemoveTemporary();
  // An earlier file that could not be put back stays under its name; the folder's handle
  // goes, so no handler may look for it there.
  ForgetAside();
  if (file_ >= 0) close(file_);
  if (folder_ >= 0) close(folder_);
}

void AtomicFile::SetNewFileMode(mode_t mode) {
  if (!replaces_) mode_ = mode;
}

bool AtomicFile::Write(std::string_view bytes) {
  if (error_ != 0 || committed_) return Fail(error_ != 0 ? error_ : EBADF);
  if (buffer_.size() + bytes.size() > kBufferBytes) {
    if (!Flush()) return false;
    if (bytes.size() >= kBufferBytes) return WriteAll(bytes.data(), bytes.size());
  }
  buffer_.append(bytes);
  return true;
}

bool AtomicFile::Commit() {
  if (error_ != 0 || committed_) return Fail(error_ != 0 ? error_ : EBADF);
  if (!Flush()) return false;
  if (fsync(file_) != 0) return Fail(errno);
  // The file is this process's own new one: on a file system that keeps no modes it takes
  // the place with the mode that file system gives.
  const ModeCall giveMode = g_modeCall.load();
  if ((giveMode != nullptr ? giveMode(file_, mode_) : fchmod(file_, mode_)) != 0 &&
      !ModeNotKept(errno, geteuid())) {
    return Fail(errno);
  }
  if (rule_ == InputRule::kRefuseInputs && HeldOutputs::Holding()) {
    HeldOutputs::Keep(Handover());
    return true;
  }
  return Ready() && Place();
}

std::unique_ptr<AtomicFile> AtomicFile::Handover() {
  std::unique_ptr<AtomicFile> held(new AtomicFile());
  held->rule_ = rule_;
  held->target_ = target_;
  held->mode_ = mode_;
  held->replaces_ = replaces_;
  held->folderPath_ = folderPath_;
  std::swap(held->folder_, folder_);
  std::swap(held->file_, file_);
  std::swap(held->name_, name_);
  std::swap(held->temporaryName_, temporaryName_);
  std::swap(held->pending_, pending_);
  // Nothing more to write or to remove here: the held file goes on.
  committed_ = true;
  return held;
}

bool AtomicFile::Ready() {
  if (error_ != 0) return false;
  if (temporaryName_.empty() && !LinkUnnamed()) return false;
  if (const StageHook hook = g_stageHook.load()) hook(Stage::kReplacing, target_);
  // The name may have come to lead to an input since the file was opened (a hard link put
  // in its place), or to a file that may not be replaced; the folder is the one checked then,
  // held open since.
  return CheckInput() && CheckReplaceable();
}

bool AtomicFile::Place() {
  // The target replaced, the count of files placed and the folder's sync go together for a
  // signal's ending.
  const EndingHold hold;
  if (hold.Refused()) return Fail(EINTR);
  if (!Swap()) return false;
  Settle();
  folderSyncError_ = SyncFolder();
  return true;
}

int AtomicFile::SyncFolder() {
  // The target is replaced now, so the file counts as written whatever the folder's sync
  // answers; a failed sync is told apart for the caller to warn about.
  const FolderSync sync = g_folderSync.load();
  if ((sync != nullptr ? sync(folder_) : fsync(folder_)) == 0) return 0;
  return errno != 0 ? errno : EIO;
}

AtomicFile::FolderSync AtomicFile::SetFolderSync(FolderSync sync) {
  return g_folderSync.exchange(sync);
}

AtomicFile::ModeCall AtomicFile::SetModeCall(ModeCall mode) { return g_modeCall.exchange(mode); }

AtomicFile::StageHook AtomicFile::SetStageHook(StageHook hook) {
  return g_stageHook.exchange(hook);
}

std::string AtomicFile::ErrorText() const {
  if (!input_.empty()) return "it is " + input_.string() + ", which this run reads";
  if (!reason_.empty()) return reason_;
  return GetSystemErrorText(error_ != 0 ? error_ : EIO);
}

bool AtomicFile::CheckReplaceable() {
  struct stat st {};
  // The name itself, as the rename meets it.
  if (fstatat(folder_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT || Fail(errno);
  }
  std::string reason;
  const int refused = ReplaceRefusal(folder_, st, &reason);
  return refused == 0 || Refuse(refused, std::move(reason));
}

bool AtomicFile::Refuse(int error, std::string reason) {
  if (error_ == 0) reason_ = std::move(reason);
  return Fail(error);
}

bool AtomicFile::CheckInput() {
  if (rule_ == InputRule::kOwnInput) return true;
  const std::optional<std::filesystem::path> input = RunInputAt(folder_, name_);
  if (!input) return true;
  input_ = *input;
  return Fail(EEXIST);
}

void AtomicFile::RemovePendingTemporaries() { PendingNames::RemoveAll(); }

void AtomicFile::NotePending(const std::string& name, const std::string& back) {
  // The new note is made before the old one goes, so a handler finds one or the other.
  PendingNames::Entry* const before = pending_;
  pending_ = PendingNames::Note(folder_, name, back);
  PendingNames::Forget(before);
}

void AtomicFile::ForgetPending() {
  PendingNames::Forget(pending_);
  pending_ = nullptr;
}

void AtomicFile::NoteAside() { asidePending_ = PendingNames::Note(folder_, aside_, name_); }

void AtomicFile::ForgetAside() {
  PendingNames::Forget(asidePending_);
  asidePending_ = nullptr;
}

int TargetKindError(mode_t mode) {
  if (S_ISREG(mode)) return 0;
  return S_ISDIR(mode) ? EISDIR : EINVAL;
}

bool AtomicFile::Fail(int error) {
  if (error_ == 0) error_ = error;
  return false;
}

bool AtomicFile::OpenTemporary(Temporary temporary) {
  if (temporary == Temporary::kUnnamed) {
    bool unsupported = false;
    file_ = OpenUnnamedFile(folder_, ".", O_WRONLY, &unsupported);
    if (file_ >= 0) return true;
    if (!unsupported) return Fail(errno);
  }
  return OpenNamed();
}

size_t AtomicFile::NameMax() const {
  const long most = fpathconf(folder_, _PC_NAME_MAX);
  return most > 0 ? static_cast<size_t>(most) : NAME_MAX;
}

bool AtomicFile::OpenNamed() {
  return TakeFreshName([this](const std::string& name) {
    file_ = openat(folder_, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    return file_ >= 0;
  });
}

bool AtomicFile::TakeFreshName(const std::function<bool(const std::string& name)>& make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = UniqueName(name_, NameMax());
    // The file made under the name and the name noted go together for a signal's ending.
    const EndingHold hold;
    if (hold.Refused()) return Fail(EINTR);
    if (make(name)) {
      temporaryName_ = std::move(name);
      NotePending(temporaryName_);
      return true;
    }
    if (errno != EEXIST) return Fail(errno);
  }
  return Fail(EEXIST);
}

bool AtomicFile::Flush() {
  if (error_ != 0 || committed_) return Fail(error_ != 0 ? error_ : EBADF);
  const bool ok = WriteAll(buffer_.data(), buffer_.size());
  buffer_.clear();
  return ok;
}

bool AtomicFile::WriteAll(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(file_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return Fail(errno);
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool AtomicFile::LinkUnnamed() {
  const std::string self = "/proc/self/fd/" + std::to_string(file_);
  return TakeFreshName([&](const std::string& name) {
    return linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  });
}

void AtomicFile::RemoveTemporary() {
  const EndingHold hold;
  if (!temporaryName_.empty() && folder_ >= 0) unlinkat(folder_, temporaryName_.c_str(), 0);
  ForgetPending();
  temporaryName_.clear();
}
