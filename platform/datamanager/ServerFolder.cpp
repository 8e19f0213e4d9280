#include "platform/datamanager/ServerFolder.h"

#include <strings.h>

#include "platform/sys/QuenbyHome.h"
#include "platform/sys/SystemInfo.h"

std::optional<std::filesystem::path> ResolveServerFolder(const std::string& serverName) {
  if (serverName == "(local)" || strcasecmp(serverName.c_str(), GetComputerName().c_str()) == 0) {
    return QuenbyHome() / "server";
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
  if (dataName.empty() || dataName.size() > 64) return false;
  for (char c : dataName) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}
