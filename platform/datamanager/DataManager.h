#pragma once
#include <string>

#include "platform/datastore/DataStore.h"

// The data manager: servers hold data sets, each known by a database name, with a data
// name (its data-store file), a data key (the client key), client information, a status,
// access rights, masking answers and an access log, all kept in the server's catalogue.
// Operations answer nonzero (1) on success; a failure sets the last error code.

// The status of one data set.
struct DataListItem {
  DataListItem() = default;
  long CompletionStatus = 0;  // 0 not set, 1 complete, 2 complete and electronic, 3 printed
  std::string Text;           // a text reported with the status
  long TakenOut = 0;          // 1 when taken out of the data manager
  long ReadOnly = 0;          // 1 when read-only
};

// Holds a data set's lock until released. The lock is an advisory lock of the operating
// system, so a holder that dies leaves no lock behind.
class CTraxDTMLock {
 public:
  virtual ~CTraxDTMLock() = default;
  virtual void Release() { delete this; }
};

// Answers whether the data set's protected fields are masked.
class CTraxDTMSecurity {
 public:
  virtual ~CTraxDTMSecurity() = default;
  virtual void Release() { delete this; }
  // 0 for no masking.
  virtual int IsMasking() const = 0;
};

// Writes access-log entries of one data set.
class CTraxDTMLogWriter {
 public:
  // Turns the data set's record (read by column name) into its business-year text.
  using TextCallback = int (*)(CTraxDBARowset* record, std::string* text);
  virtual ~CTraxDTMLogWriter() = default;
  virtual void Release() { delete this; }
  virtual void SetTextCallback(TextCallback callback) = 0;
  // Nonzero when written; 0 with "ESD410" (no right) or "ESD420" (log not written).
  virtual int Write(const std::string& text1, const std::string& text2, long number,
                    CTraxDBASession* session) = 0;
};

// One data set of a server, opened by its database name.
class CTraxDTMAccess {
 public:
  virtual ~CTraxDTMAccess() = default;
  virtual void Release() { delete this; }
  // Whether the data set of the key can be opened: 0 with "ESD040" when it is gone or
  // deleted, "ESD310" when the user has no right to it.
  virtual int CheckAccess(long dataKey, int reserved) = 0;
  // Locks the data set of the key; 0 with "ESD010" when another open holds it (this process
  // or another), "ESD040" when there is no such data set, "ESD410" when the user has no
  // right to it. The lock lasts until the lock object is released.
  virtual int Lock(long dataKey, CTraxDTMLock** lock, int reserved) = 0;
  // The client-information record of the data set, read by column name like a row set.
  virtual int GetDataInformation(long dataKey, CTraxDBARowset** record, int reserved) = 0;
  virtual int GetSecurity(long dataKey, CTraxDTMSecurity** security, int reserved) = 0;
  virtual int GetLogWriter(CTraxDTMLogWriter** writer, long dataKey) = 0;
  virtual int GetEncryptionKey(CTraxDBAEncryptionKey* key) = 0;
  virtual int GetDataName(std::string* dataName) = 0;
  // Whether a status can be asked (sets the flag to 1).
  virtual int GetDataStatusFlag(int* flag, int reserved) = 0;
  virtual int GetDataStatus(long dataKey, DataListItem* item, int reserved) = 0;
};

// A data-manager server.
class CTraxDTMServer {
 public:
  virtual ~CTraxDTMServer() = default;
  virtual void Release() { delete this; }
  virtual int Initialize(const std::string& dataKind, const std::string& programCode) = 0;
  // Reaches "(local)" or this computer's name; other servers fail.
  virtual int Connect(const std::string& serverName, int reserved) = 0;
  virtual int GetDTAccessByName(const std::string& databaseName, CTraxDTMAccess** access,
                                int reserved) = 0;
  virtual void Disconnect() = 0;
};

// Makes a server object (instance 2); nonzero on success.
int TraxDTMCreateInstance(int instanceId, CTraxDTMServer** server);

// The authentication check of a database (instance 11).
class CTraxDTMAuthCheck {
 public:
  virtual ~CTraxDTMAuthCheck() = default;
  virtual void Release() { delete this; }
  virtual int Initialize(const std::string& dataKind, const std::string& programCode,
                         const std::string& serverName, const std::string& databaseName) = 0;
  // The security data of a data key: 1 when the user may view the individual number.
  virtual int GetSecurityData(long dataKey, long* value, int reserved) = 0;
  // Whether the database is a secured one.
  virtual int IsSecureDatabase(long* value, int reserved) = 0;
};
int TraxDTMCreateAuthCheck(int instanceId, CTraxDTMAuthCheck** check);

// What a secured database reports of itself.
struct CTraxDTMSecureDatabaseProperty {
  long Type = 0;         // 2: the business database is named by Database
  std::string Database;  // empty: the default business database
};

// The secure-database property object (instance 16).
class CTraxDTMSecureProperty {
 public:
  virtual ~CTraxDTMSecureProperty() = default;
  virtual void Release() { delete this; }
  virtual int Initialize(const std::string& dataKind, const std::string& programCode,
                         const std::string& serverName, const std::string& databaseName) = 0;
  virtual int GetProperty(CTraxDTMSecureDatabaseProperty* property, int reserved) = 0;
};
int TraxDTMCreateSecureProperty(int instanceId, CTraxDTMSecureProperty** property);
