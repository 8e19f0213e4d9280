#include "platform/registry/RegistryStore.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/RunInputs.h"
#include "platform/files/WriteFailures.h"
#include "platform/registry/RegistryNotices.h"
#include "platform/sys/QuenbyHome.h"

namespace {

std::atomic<bool> g_fault{false};

// What identifies one version of a file: a rewrite makes a new inode, an edit in place
// changes the size or the modification time.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  static FileStamp Of(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
  }
  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
  }
};

struct CachedFile {
  FileStamp stamp;
  std::shared_ptr<const RegistryFile> contents;
};

std::mutex g_mutex;
std::map<std::string, CachedFile>& Cache() {
  static auto* cache = new std::map<std::string, CachedFile>;
  return *cache;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

bool ReadAll(int fd, std::string& out) {
  char buffer[8192];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof(buffer));
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buffer, static_cast<size_t>(n));
  }
}

// Caller holds g_mutex. A cached copy is used only when allowed and the stamp still matches.
std::shared_ptr<const RegistryFile> LoadLocked(const std::filesystem::path& file, bool useCache) {
  static const auto kEmpty = std::make_shared<const RegistryFile>();
  std::string name = file.string();
  // Both files of the registry, and anything beside them, may be read by this run; named
  // once a file, since the registry is read often.
  static std::set<std::string> declared;
  if (declared.insert(name).second) {
    AddRunInputFolder(file.parent_path());
    AddRunInputFile(file);
  }
  struct stat st {};
  if (stat(name.c_str(), &st) != 0) {
    if (errno != ENOENT) return nullptr;
    Cache().erase(name);
    return kEmpty;
  }
  auto cached = Cache().find(name);
  if (useCache && cached != Cache().end() && cached->second.stamp == FileStamp::Of(st)) {
    return cached->second.contents;
  }
  // Stamp and text from the same open file, so a rewrite in between cannot mix them.
  FileDescriptor fd(open(name.c_str(), O_RDONLY | O_CLOEXEC));
  std::string text;
  if (fd.get() < 0 || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
      !ReadAll(fd.get(), text)) {
    return nullptr;
  }
  std::vector<RegistryFile::UnreadLine> unread;
  auto contents = std::make_shared<const RegistryFile>(RegistryFile::Parse(text, &unread));
  if (!unread.empty()) ReportUnreadRegistryLines(file, unread);
  Cache()[name] = {FileStamp::Of(st), contents};
  return contents;
}

// A temporary file is named after its target: ".<name>." and eight letters or digits (the
// safe replacement's), or six (mkstemp's, of earlier versions).
std::string TemporaryPrefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".";
}

bool IsTemporaryOf(const std::string& name, const std::string& prefix) {
  if ((name.size() != prefix.size() + 6 && name.size() != prefix.size() + 8) ||
      name.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  std::string_view suffix = std::string_view(name).substr(prefix.size());
  return std::all_of(suffix.begin(), suffix.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// A writer killed between making its temporary file and renaming it leaves the file behind.
// The caller holds the folder lock, so no writer is at work and every such file is a leftover.
void RemoveStaleTemporaryFiles(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  std::vector<std::string> prefixes = {TemporaryPrefix(file)};
  for (RegistryRoot root : {RegistryRoot::kMachine, RegistryRoot::kUser}) {
    std::string prefix = TemporaryPrefix(RegistryFilePath(folder, root));
    if (prefix != prefixes.front()) prefixes.push_back(prefix);
  }
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::directory_entry& entry = *it;
    std::string name = entry.path().filename().string();
    bool ours = std::any_of(prefixes.begin(), prefixes.end(),
                            [&](const std::string& prefix) { return IsTemporaryOf(name, prefix); });
    std::error_code statError;
    if (ours && entry.symlink_status(statError).type() == std::filesystem::file_type::regular) {
      unlink(entry.path().c_str());
    }
  }
}

// Writes the text beside the file and renames it over the file (through a link, which
// stays); false on any failure, the old file then stays as it was.
bool ReplaceFile(const std::filesystem::path& file, const std::string& text) {
  int error = 0;
  try {
    // The registry rewrites its own input.
    AtomicFile replacement(file, AtomicFile::Temporary::kUnnamed,
                           AtomicFile::InputRule::kOwnInput);
    replacement.SetNewFileMode(0600);
    if (replacement.Write(text) && replacement.Commit()) return true;
    error = replacement.Error();
  } catch (const std::bad_alloc&) {
    // A write held back to the end of a batch runs from a destructor: memory that runs out
    // there fails the write like any other reason, and the old file stays.
    error = ENOMEM;
  }
  // The registry answers only success or failure; the program names the file and the reason.
  NoteWriteFailure(file, error);
  return false;
}

// Changes held back by the open batch of this thread, per file, with the contents they made.
struct HeldFile {
  std::filesystem::path file;
  std::shared_ptr<RegistryFile> contents;
  std::vector<std::function<bool(RegistryFile&)>> changes;
};

struct BatchState {
  int depth = 0;
  bool holding = false;
  std::vector<HeldFile> files;

  HeldFile* Find(const std::filesystem::path& file) {
    for (HeldFile& held : files) {
      if (held.file == file) return &held;
    }
    return nullptr;
  }
};

thread_local BatchState t_batch;

// Applies the change to the newest contents and rewrites the file when it changed.
RegistryFiles::Update WriteChange(const std::filesystem::path& file,
                                  const std::function<bool(RegistryFile&)>& change) {
  if (RegistryFaultForTesting()) return RegistryFiles::Update::kFailed;
  std::filesystem::path folder = file.parent_path();
  // The registry answers only success or failure; the program names the file and the reason.
  if (!CreatePrivateFolder(folder)) {
    NoteWriteFailure(folder, errno);
    return RegistryFiles::Update::kFailed;
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  // The folder lock keeps another process from writing between our read and our rename.
  FileDescriptor folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.get() < 0 || flock(folderFd.get(), LOCK_EX) != 0) {
    NoteWriteFailure(folder, errno);
    return RegistryFiles::Update::kFailed;
  }

  // Read afresh: a stamp can repeat (a reused inode, a coarse clock) and a write must never
  // drop what another process wrote.
  std::shared_ptr<const RegistryFile> current = LoadLocked(file, false);
  if (current == nullptr) {
    NoteWriteFailure(file, errno);
    return RegistryFiles::Update::kFailed;
  }
  auto changed = std::make_shared<RegistryFile>(*current);
  if (!change(*changed)) return RegistryFiles::Update::kUnchanged;
  RemoveStaleTemporaryFiles(file);
  if (!ReplaceFile(file, changed->Serialize())) return RegistryFiles::Update::kFailed;

  struct stat st {};
  if (stat(file.c_str(), &st) == 0) {
    Cache()[file.string()] = {FileStamp::Of(st), std::move(changed)};
  } else {
    Cache().erase(file.string());
  }
  return RegistryFiles::Update::kWritten;
}

}  // namespace

std::filesystem::path RegistryFolder() { return QuenbyHome() / "registry"; }

std::filesystem::path RegistryFilePath(const std::filesystem::path& folder, RegistryRoot root) {
  return folder / (root == RegistryRoot::kMachine ? "machine.reg" : "user.reg");
}

std::optional<RegistryRoot> RegistryRootFromName(std::string_view name) {
  if (RegistryNameEqual(name, "HKEY_LOCAL_MACHINE")) return RegistryRoot::kMachine;
  if (RegistryNameEqual(name, "HKEY_CURRENT_USER")) return RegistryRoot::kUser;
  return std::nullopt;
}

std::shared_ptr<const RegistryFile> RegistryFiles::Load(const std::filesystem::path& file) {
  if (RegistryFaultForTesting()) return nullptr;
  if (t_batch.holding) {
    if (HeldFile* held = t_batch.Find(file)) return held->contents;
  }
  std::lock_guard<std::mutex> lock(g_mutex);
  return LoadLocked(file, true);
}

RegistryFiles::Update RegistryFiles::Change(const std::filesystem::path& file,
                                            const std::function<bool(RegistryFile&)>& change) {
  if (RegistryFaultForTesting()) return Update::kFailed;
  if (!t_batch.holding) return WriteChange(file, change);
  HeldFile* held = t_batch.Find(file);
  if (held == nullptr) {
    std::shared_ptr<const RegistryFile> current = Load(file);
    if (current == nullptr) return Update::kFailed;
    t_batch.files.push_back({file, std::make_shared<RegistryFile>(*current), {}});
    held = &t_batch.files.back();
  } else if (held->contents.use_count() > 1) {
    // A reader still holds the contents it was given; change a copy.
    held->contents = std::make_shared<RegistryFile>(*held->contents);
  }
  if (!change(*held->contents)) return Update::kUnchanged;
  held->changes.push_back(change);
  return Update::kWritten;
}

RegistryWriteBatch::RegistryWriteBatch() : outermost_(t_batch.depth == 0) {
  ++t_batch.depth;
  if (outermost_) t_batch.holding = true;
}

RegistryWriteBatch::~RegistryWriteBatch() {
  if (outermost_) Commit();
  --t_batch.depth;
}

bool RegistryWriteBatch::Commit() {
  if (!outermost_ || !t_batch.holding) return true;
  t_batch.holding = false;
  std::vector<HeldFile> files = std::move(t_batch.files);
  t_batch.files.clear();
  bool ok = true;
  for (const HeldFile& held : files) {
    if (held.changes.empty()) continue;
    auto replay = [&](RegistryFile& contents) {
      bool changed = false;
      for (const auto& change : held.changes) changed = change(contents) || changed;
      return changed;
    };
    if (WriteChange(held.file, replay) == RegistryFiles::Update::kFailed) ok = false;
  }
  return ok;
}

void SetRegistryFaultForTesting(bool fail) { g_fault = fail; }

bool RegistryFaultForTesting() { return g_fault; }
