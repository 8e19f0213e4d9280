#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/registry/RegistryFile.h"

// The two registry roots the program uses. Each is one file in the registry folder of the
// program's home: machine.reg for HKEY_LOCAL_MACHINE, user.reg for HKEY_CURRENT_USER.
enum class RegistryRoot { kMachine, kUser };

// QuenbyHome()/registry.
std::filesystem::path RegistryFolder();
std::filesystem::path RegistryFilePath(const std::filesystem::path& folder, RegistryRoot root);
// "HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER" (any case); nullopt for any other name.
std::optional<RegistryRoot> RegistryRootFromName(std::string_view name);

// The key below a root where the program's areas live.
inline constexpr std::string_view kRegistryProductKey = "SOFTWARE\\Velquor\\Ostra";

// Process-wide access to registry files. A read parses a file again only when it changed on
// disk (another inode, size or modification time); a missing file is an empty registry.
// A change runs under a lock on the folder (other processes wait), on the newest contents,
// and rewrites the whole file through a temporary file in the same folder renamed over the
// old one, so a crash never leaves half a file; the temporary files that a writer killed
// midway left behind are removed at the next rewrite. New files are readable by their owner
// only. Lines of a file that are not understood are kept (see RegistryFile) and named once on
// the error stream.
class RegistryFiles {
 public:
  enum class Update { kWritten, kUnchanged, kFailed };

  // nullptr when the file exists but cannot be read.
  static std::shared_ptr<const RegistryFile> Load(const std::filesystem::path& file);
  // The change answers whether it altered the contents; the file is written only then.
  // Within a batch the change is held back (kWritten then means it will be written) and run
  // again on the newest contents when the batch commits, so it must own what it uses.
  static Update Change(const std::filesystem::path& file,
                       const std::function<bool(RegistryFile&)>& change);
};

// Holds back the registry writes of this thread while it lives and writes each changed file
// once at Commit (or at the end of the object). Reads on this thread see the held-back
// values. Many values written together (a table of defaults) then cost one rewrite instead
// of one each. A batch inside another adds nothing: the outermost one commits.
class RegistryWriteBatch {
 public:
  RegistryWriteBatch();
  ~RegistryWriteBatch();
  RegistryWriteBatch(const RegistryWriteBatch&) = delete;
  RegistryWriteBatch& operator=(const RegistryWriteBatch&) = delete;

  // Writes the held-back changes; later writes go straight to the files. False when a file
  // could not be written: its held-back changes are lost and it keeps its old contents.
  bool Commit();

 private:
  bool outermost_;
};

// For tests, which run as root where file modes stop nothing: while set, every registry
// operation (except making objects) answers failure and no file is read or written.
void SetRegistryFaultForTesting(bool fail);
bool RegistryFaultForTesting();

// Makes the store fail for the life of the object.
class ScopedRegistryFaultForTesting {
 public:
  ScopedRegistryFaultForTesting() { SetRegistryFaultForTesting(true); }
  ~ScopedRegistryFaultForTesting() { SetRegistryFaultForTesting(false); }
  ScopedRegistryFaultForTesting(const ScopedRegistryFaultForTesting&) = delete;
  ScopedRegistryFaultForTesting& operator=(const ScopedRegistryFaultForTesting&) = delete;
};
