/*
 * Connects a server object to a server folder's catalogue and hands out access objects for its
 * databases. Initialize must succeed before Connect, and Connect before GetDTAccessByName. The
 * catalogue connection is a shared pointer copied into each access object, so it stays open while
 * any of them lives, even after Disconnect.
 */
#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/CatalogQueries.h"
#include "platform/datamanager/DTMObjects.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datastore/LastError.h"

// Checks both the catalogue and the database name; the folder is written only when a connection is
// returned.
std::shared_ptr<sqlite3> OpenDatabaseCatalogue(const std::string& serverName,
                                               const std::string& databaseName,
                                               std::filesystem::path* folder) {
  std::optional<std::filesystem::path> resolved = ResolveServerFolder(serverName);
  std::shared_ptr<sqlite3> db = resolved ? Catalog::Open(*resolved) : nullptr;
  if (!db) {
    SetLastErrorCode(kErrNotConnected);
    return nullptr;
  }
  if (!CatalogDataNameOf(db, databaseName, nullptr)) {
    SetLastErrorCode(kErrNoDatabase);
    return nullptr;
  }
  if (folder) *folder = *resolved;
  return db;
}

int TraxDTMCreateInstance(int instanceId, CTraxDTMServer** server) {
  // Only instance 2 is made; the caller owns the object and ends it with Release.
  if (server == nullptr || instanceId != 2) return 0;
  *server = new DTMServer();
  return 1;
}

int DTMServer::Initialize(const std::string& dataKind, const std::string& programCode) {
  if (dataKind.empty() || programCode.empty()) {
    SetLastErrorCode(kErrNotConnected);
    return 0;
  }
  dataKind_ = dataKind;
  programCode_ = programCode;
  return 1;
}

int DTMServer::Connect(const std::string& serverName, int) {
  // Dropping the old connection first means a failed Connect leaves the server unconnected rather
  // than on the previous folder.
  Disconnect();
  std::optional<std::filesystem::path> folder = ResolveServerFolder(serverName);
  // An empty data kind means Initialize has not succeeded.
  if (dataKind_.empty() || !folder) {
    SetLastErrorCode(kErrNotConnected);
    return 0;
  }
  db_ = Catalog::Open(*folder);
  if (!db_) {
    SetLastErrorCode(kErrNotConnected);
    return 0;
  }
  folder_ = *folder;
  return 1;
}

int DTMServer::GetDTAccessByName(const std::string& databaseName, CTraxDTMAccess** access, int) {
  if (access == nullptr) return 0;
  *access = nullptr;
  // The out pointer is already null here, so every failure below answers null.
  if (!db_) {
    SetLastErrorCode(kErrNotConnected);
    return 0;
  }
  std::string dataName;
  if (!CatalogDataNameOf(db_, databaseName, &dataName)) {
    SetLastErrorCode(kErrNoDatabase);
    return 0;
  }
  *access = new DTMAccess(folder_, db_, databaseName, dataName);
  return 1;
}

void DTMServer::Disconnect() {
  db_.reset();
  folder_.clear();
}
