#pragma once
#include <memory>
#include <string>

#include "platform/datastore/DataStore.h"

struct sqlite3;

// Questions the data-manager objects ask of an open catalogue. Every outside value is bound
// as a parameter.

// The data name of a database; false when the catalogue lists no data set under that name.
bool CatalogDataNameOf(const std::shared_ptr<sqlite3>& db, const std::string& database,
                       std::string* dataName);
// Whether the database holds the data set of the key; its status (0 usable, 1 deleted).
bool CatalogFindDataSet(const std::shared_ptr<sqlite3>& db, const std::string& database,
                        long dataKey, long* status);
// Whether the user may use the data set: without a row the right is given.
bool CatalogAccessAllowed(const std::shared_ptr<sqlite3>& db, long dataKey,
                          const std::string& user);
// The information record of a data set (read mode, one row), or null with "ESD040".
CTraxDBARowset* CatalogOpenInformation(const std::shared_ptr<sqlite3>& db,
                                       const std::string& database, long dataKey);
