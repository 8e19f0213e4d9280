#include "platform/files/RunInputs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <mutex>

#include "platform/files/FolderEntries.h"
#include "platform/files/FollowLinks.h"

namespace fs = std::filesystem;

namespace {

struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const struct stat& st) { return Identity{st.st_dev, st.st_ino}; }

std::optional<Identity> IdentityOf(const fs::path& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  return IdentityOf(st);
}

// One input. A file (its identity, and where it was named), a name in a folder, or a folder.
// `label` is the name it was given by: the entry stands only while that name still leads to
// the same file or folder, so that an input removed long ago cannot refuse a new file that
// happens to get its inode.
struct Input {
  enum Kind { kFile, kName, kFolder } kind = kFile;
  Identity file;    // kFile and kFolder
  Identity folder;  // kFile and kName: the folder the name is in
  std::string name;
  fs::path label;  // kFile, kFolder: the file or folder; kName: its folder
  fs::path shown;  // the name messages give
  bool byDescriptor = false;
};

struct InputList {
  std::mutex mutex;
  std::vector<Input> inputs;
};

// Never destroyed: a watcher of the process asks it while the process ends.
InputList& List() {
  static InputList* list = new InputList;
  return *list;
}

// Where a name leads as a writer that opens it meets it: its folder and its last name, each
// as the folder on the way holds it.
struct Place {
  fs::path folder;
  std::string name;
};

Place PlaceOf(const fs::path& path) {
  const fs::path file = EntryPath(FollowSymbolicLinks(path));
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  return {folder, file.filename().string()};
}

bool StillLeadsTo(const Input& input, const Identity& identity) {
  if (input.byDescriptor) return true;
  const std::optional<Identity> now = IdentityOf(input.label);
  return now && *now == identity;
}

// False when the list held it already.
bool Add(Input input) {
  std::lock_guard<std::mutex> lock(List().mutex);
  for (const Input& known : List().inputs) {
    if (known.kind == input.kind && known.file == input.file && known.folder == input.folder &&
        known.name == input.name && known.label == input.label) {
      return false;
    }
  }
  List().inputs.push_back(std::move(input));
  return true;
}

// The entry of the list that covers a file (when it exists) of a name in a folder.
const Input* Covering(const std::optional<Identity>& file, const Identity& folder,
                      const std::string& name) {
  for (const Input& input : List().inputs) {
    switch (input.kind) {
      case Input::kFile:
        if (file && input.file == *file && StillLeadsTo(input, input.file)) return &input;
        break;
      case Input::kName:
        if (input.folder == folder && input.name == name && StillLeadsTo(input, input.folder)) {
          return &input;
        }
        break;
      case Input::kFolder:
        if (input.file == folder && StillLeadsTo(input, input.file)) return &input;
        break;
    }
  }
  return nullptr;
}

// A file of several names may be one of an input folder under another name there: the
// folders are read only now, for such a file, and not when they were named.
std::optional<fs::path> HardLinkInFolder(const struct stat& file) {
  if (!S_ISREG(file.st_mode) || file.st_nlink < 2) return std::nullopt;
  for (const Input& input : List().inputs) {
    if (input.kind != Input::kFolder || !StillLeadsTo(input, input.file)) continue;
    const int handle = open(input.label.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) continue;
    DIR* entries = fdopendir(handle);
    if (entries == nullptr) {
      close(handle);
      continue;
    }
    std::optional<fs::path> found;
    while (const dirent* entry = readdir(entries)) {
      struct stat st {};
      if (entry->d_ino == file.st_ino &&
          fstatat(handle, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          st.st_dev == file.st_dev && st.st_ino == file.st_ino) {
        found = input.shown / entry->d_name;
        break;
      }
    }
    closedir(entries);
    if (found) return found;
  }
  return std::nullopt;
}

std::string AsciiLower(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

// Whether a writer that names its files in lower case, those the predicate accepts, meets a
// file of this name: by the name itself, or by its own where the folder ignores case.
bool NamedLikeAccepted(const std::string& name, bool (*accepts)(const std::string& name)) {
  return accepts(name) || accepts(AsciiLower(name));
}

// The entries of the open folder such a writer meets, in name order: those the predicate
// accepts, and those in other case that the folder opens under a name it accepts.
std::vector<std::string> EntriesMet(int folder, bool (*accepts)(const std::string& name)) {
  std::vector<std::string> met;
  const int handle = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* entries = handle < 0 ? nullptr : fdopendir(handle);
  if (entries == nullptr) {
    if (handle >= 0) close(handle);
    return met;
  }
  while (const dirent* entry = readdir(entries)) {
    const std::string name = entry->d_name;
    if (accepts(name) ||
        (accepts(AsciiLower(name)) && EntryOpenedBy(folder, AsciiLower(name)) == name)) {
      met.push_back(name);
    }
  }
  closedir(entries);
  std::sort(met.begin(), met.end());
  return met;
}

std::optional<fs::path> ShownInput(const Input* input, const std::string& name) {
  if (input == nullptr) return std::nullopt;
  if (input->kind == Input::kFolder) return input->shown / name;
  return input->shown;
}

}  // namespace

void AddRunInputFile(const fs::path& file) {
  if (file.empty()) return;
  const Place place = PlaceOf(file);
  const std::optional<Identity> folder = IdentityOf(place.folder);
  if (!folder || place.name.empty()) return;
  Input named;
  named.kind = Input::kName;
  named.folder = *folder;
  named.name = place.name;
  named.label = place.folder;
  named.shown = file;
  Add(named);
  if (const std::optional<Identity> identity = IdentityOf(place.folder / place.name)) {
    Input existing = named;
    existing.kind = Input::kFile;
    existing.file = *identity;
    existing.label = place.folder / place.name;
    Add(existing);
  }
}

void AddRunInputFolder(const fs::path& named) {
  // Kept by its identity only: a folder of 20,000 files costs what one of none does. Its files
  // are met through it when a writer asks (Covering, HardLinkInFolder).
  const fs::path folder = EntryPath(named);
  const std::optional<Identity> identity = IdentityOf(folder);
  struct stat st {};
  if (!identity || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  Input whole;
  whole.kind = Input::kFolder;
  whole.file = *identity;
  whole.label = folder;
  whole.shown = named;
  Add(whole);
}

void AddRunInputDescriptor(int descriptor, const std::string& name) {
  struct stat st {};
  if (fstat(descriptor, &st) != 0 || !S_ISREG(st.st_mode)) return;
  Input input;
  input.kind = Input::kFile;
  input.file = *IdentityOf(st);
  // Named by where it lies, when the system tells.
  char link[64], path[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  input.shown = length > 0 ? name + " " + std::string(path, static_cast<size_t>(length)) : name;
  input.byDescriptor = true;
  Add(input);
  // Opened by a spelling of its own on a folder that ignores case (and numbers every spelling
  // apart): the file is met by its entry's spelling too.
  if (length <= 0 || path[0] != '/') return;
  const fs::path opened(std::string(path, static_cast<size_t>(length)));
  if (IdentityOf(opened) != input.file) return;
  if (const std::optional<Identity> entry = IdentityOf(EntryPath(opened))) {
    input.file = *entry;
    Add(input);
  }
}

std::optional<fs::path> RunInputAt(int folder, const std::string& name) {
  struct stat folderStat {};
  if (fstat(folder, &folderStat) != 0) return std::nullopt;
  // The file the name opens, by the folder's entry for it.
  const std::string entry = EntryOpenedBy(folder, name);
  std::optional<Identity> file;
  struct stat st {};
  const bool exists = fstatat(folder, entry.c_str(), &st, 0) == 0;
  if (exists) file = IdentityOf(st);
  std::lock_guard<std::mutex> lock(List().mutex);
  if (std::optional<fs::path> shown =
          ShownInput(Covering(file, *IdentityOf(folderStat), entry), entry)) {
    return shown;
  }
  return exists ? HardLinkInFolder(st) : std::nullopt;
}

std::optional<fs::path> OutputOverInput(const fs::path& output,
                                        const std::vector<fs::path>& otherOutputs) {
  const Place place = PlaceOf(output);
  const int folder = open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened is the writer's to refuse, with its reason.
  if (folder < 0) return std::nullopt;
  std::optional<fs::path> input = RunInputAt(folder, place.name);
  close(folder);
  if (input) return input;
  const std::optional<Identity> target = IdentityOf(place.folder / place.name);
  const std::optional<Identity> targetFolder = IdentityOf(place.folder);
  for (const fs::path& other : otherOutputs) {
    const Place at = PlaceOf(other);
    const std::optional<Identity> file = IdentityOf(at.folder / at.name);
    if (target && file && *target == *file) return other;
    // Two new names that differ only in case are one file where the folder ignores case: such
    // a pair is refused everywhere, as it could not be kept apart on a USB stick either.
    if (SameIgnoringCase(at.name, place.name) && targetFolder &&
        IdentityOf(at.folder) == targetFolder) {
      return other;
    }
  }
  return std::nullopt;
}

std::optional<fs::path> RunInputNamedIn(const fs::path& folder,
                                        bool (*accepts)(const std::string& name)) {
  const int handle = open(EntryPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return std::nullopt;
  struct stat st {};
  std::optional<fs::path> found;
  if (fstat(handle, &st) == 0) {
    const Identity identity = *IdentityOf(st);
    std::lock_guard<std::mutex> lock(List().mutex);
    for (const Input& input : List().inputs) {
      if (input.kind == Input::kFolder && input.file == identity &&
          StillLeadsTo(input, input.file)) {
        found = input.shown;
      } else if (input.kind != Input::kFolder && !input.byDescriptor && input.folder == identity &&
                 accepts(input.name)) {
        found = input.shown;
      }
      if (found) break;
    }
  }
  // The files of those names there now, by what they are (a link or a hard link to an input).
  if (!found) {
    for (const std::string& name : EntriesMet(handle, accepts)) {
      found = RunInputAt(handle, name);
      if (found) break;
    }
  }
  close(handle);
  return found;
}

std::optional<std::pair<fs::path, fs::path>> OutputNamedIn(
    const fs::path& folder, bool (*accepts)(const std::string& name),
    const std::vector<fs::path>& outputs) {
  std::vector<fs::path> names;
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle >= 0) {
    for (const std::string& name : EntriesMet(handle, accepts)) names.push_back(folder / name);
    close(handle);
  }
  for (const fs::path& name : names) {
    // A file of one name, no link, is only itself.
    struct stat st {};
    if (lstat(name.c_str(), &st) != 0 || (!S_ISLNK(st.st_mode) && st.st_nlink < 2)) continue;
    std::vector<fs::path> others = outputs;
    for (const fs::path& other : names) {
      if (other != name) others.push_back(other);
    }
    // The name it leads to, when that is another of those names here: written or not yet.
    const std::string leads = FollowSymbolicLinks(name).filename().string();
    if (leads != name.filename() && NamedLikeAccepted(leads, accepts)) {
      others.push_back(folder / leads);
    }
    if (std::optional<fs::path> other = OutputOverInput(name, others)) {
      return std::make_pair(name, *other);
    }
  }
  return std::nullopt;
}

void ClearRunInputs() {
  std::lock_guard<std::mutex> lock(List().mutex);
  List().inputs.clear();
}

extern "C" int QuenbyRunInputHolds(dev_t device, ino_t inode, dev_t folderDevice, ino_t folderInode,
                                   const char* name) {
  std::lock_guard<std::mutex> lock(List().mutex);
  return Covering(Identity{device, inode}, Identity{folderDevice, folderInode}, name) != nullptr
             ? 1
             : 0;
}
