/*
 * Deletes a key below one root. The root name picks its file, and a cached read turns away missing
 * or refused keys. Only then does a locked write run.
 */
#include "platform/registry/FileVellRegKey.h"

#include "platform/registry/RegistryStore.h"

int FileVellRegKey::SetOption(int) { return RegistryFaultForTesting() ? 0 : 1; }

int FileVellRegKey::DeleteKey(const std::string& root, const std::string& path, int recursive) {
  std::optional<RegistryRoot> which = RegistryRootFromName(root);
  std::string key = RegistryFile::NormalizePath(path);
  if (!which || key.empty()) return 0;
  std::filesystem::path file = RegistryFilePath(RegistryFolder(), *which);
  auto allowed = [key, recursive](const RegistryFile& contents) {
    return contents.KeyExists(key) && (recursive != 0 || !contents.HasSubkeys(key));
  };
  // Most deletes are of keys that are not there: answer those without locking or writing.
  auto current = RegistryFiles::Load(file);
  if (current == nullptr || !allowed(*current)) return 0;
  // The check is repeated here because the change runs on contents read afresh, which another
  // process may have altered since the cached read.
  auto result = RegistryFiles::Change(file, [key, allowed](RegistryFile& contents) {
    return allowed(contents) && contents.DeleteKey(key);
  });
  return result == RegistryFiles::Update::kWritten ? 1 : 0;
}
