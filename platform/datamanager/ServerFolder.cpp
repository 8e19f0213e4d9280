/*
 * Maps a server name to a folder and builds the catalogue and data-set file paths inside it.
 * Resolving the local server also declares the folder and its data and locks subfolders as run
 * inputs before returning the path. Data names are checked on their own, because they become file
 * names.
 */
#include "platform/datamanager/ServerFolder.h"

#include <strings.h>

#include "platform/files/RunInputs.h"
#include "platform/sys/QuenbyHome.h"
#include "platform/sys/SystemInfo.h"

namespace {

// Every file of a server the run may read: the catalogue and the server's own files, the
// data sets and their locks.
void DeclareServerInputs(const std::filesystem::path& server) {
  AddRunInputFolder(server);
  AddRunInputFolder(server / "data");
  AddRunInputFolder(server / "locks");
}

}  // namespace

std::optional<std::filesystem::path> ResolveServerFolder(const std::string& serverName) {
  // The computer name is compared without regard to case, so "MYPC" and "mypc" both resolve to the
  // local folder.
  if (serverName == "(local)" || strcasecmp(serverName.c_str(), GetComputerName().c_str()) == 0) {
    std::filesystem::path server = QuenbyHome() / "server";
    DeclareServerInputs(server);
    return server;
  }
  return std::nullopt;
}

std::filesystem::path CatalogPath(const std::filesystem::path& serverFolder) {
  return serverFolder / "catalog.sqlite";
}

std::filesystem::path DataSetPath(const std::filesystem::path& serverFolder,
                                  const std::string& dataName) {
  return serverFolder / "data" / (dataName + ".sqlite");
}

bool IsValidDataName(const std::string& dataName) {
  // A name such as "a.b" or "../x" fails on its first dot, so no accepted name can point outside
  // the data folder.
  if (dataName.empty() || dataName.size() > 64) return false;
  for (char c : dataName) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}
