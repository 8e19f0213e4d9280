/*
 * Maps a file named by a load's refusal to the server's own name for it, matching by file identity
 * rather than by spelling.
 */
#include "platform/datamanager/DamagedFile.h"

#include "platform/datamanager/ServerFolder.h"

DamagedFile NameDamagedFile(const std::string& damaged,
                            const std::optional<std::filesystem::path>& serverFolder,
                            const std::string& dataName) {
  if (serverFolder) {
    std::error_code ec;
    // Errors of equivalent go to ec and count as no match, so the file keeps its given name.
    if (const std::filesystem::path file = CatalogPath(*serverFolder);
        std::filesystem::equivalent(damaged, file, ec)) {
      return {file, true};
    }
    if (const std::filesystem::path file = DataSetPath(*serverFolder, dataName);
        !dataName.empty() && std::filesystem::equivalent(damaged, file, ec)) {
      return {file, false};
    }
  }
  return {damaged, false};
}
