#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/datamanager/DataManager.h"

struct sqlite3;

// The data manager's objects over a server folder's catalogue.

class DTMServer : public CTraxDTMServer {
 public:
  int Initialize(const std::string& dataKind, const std::string& programCode) override;
  int Connect(const std::string& serverName, int reserved) override;
  int GetDTAccessByName(const std::string& databaseName, CTraxDTMAccess** access,
                        int reserved) override;
  void Disconnect() override;

 private:
  std::string dataKind_;
  std::string programCode_;
  std::filesystem::path folder_;
  std::shared_ptr<sqlite3> db_;
};

class DTMAccess : public CTraxDTMAccess {
 public:
  DTMAccess(std::filesystem::path folder, std::shared_ptr<sqlite3> db, std::string database,
            std::string dataName)
      : folder_(std::move(folder)),
        db_(std::move(db)),
        database_(std::move(database)),
        dataName_(std::move(dataName)) {}
  int CheckAccess(long dataKey, int reserved) override;
  int Lock(long dataKey, CTraxDTMLock** lock, int reserved) override;
  int GetDataInformation(long dataKey, CTraxDBARowset** record, int reserved) override;
  int GetSecurity(long dataKey, CTraxDTMSecurity** security, int reserved) override;
  int GetLogWriter(CTraxDTMLogWriter** writer, long dataKey) override;
  int GetEncryptionKey(CTraxDBAEncryptionKey* key) override;
  int GetDataName(std::string* dataName) override;
  int GetDataStatusFlag(int* flag, int reserved) override;
  int GetDataStatus(long dataKey, DataListItem* item, int reserved) override;

 private:
  std::filesystem::path folder_;
  std::shared_ptr<sqlite3> db_;
  std::string database_;
  std::string dataName_;
};

// An open file description lock on the data set's lock file: closing the descriptor (by
// release, or by the end of the process, however it ends) ends the lock.
class DTMLock : public CTraxDTMLock {
 public:
  explicit DTMLock(int fd) : fd_(fd) {}
  ~DTMLock() override;
  DTMLock(const DTMLock&) = delete;
  DTMLock& operator=(const DTMLock&) = delete;

 private:
  int fd_;
};

// Takes the lock of a data key under the server folder; null with "ESD010" when another
// open holds it, or "ESD050" when the lock file cannot be used.
DTMLock* TakeDataLock(const std::filesystem::path& serverFolder, long dataKey);

class DTMSecurity : public CTraxDTMSecurity {
 public:
  explicit DTMSecurity(int masking) : masking_(masking) {}
  int IsMasking() const override { return masking_; }

 private:
  int masking_;
};

class DTMLogWriter : public CTraxDTMLogWriter {
 public:
  DTMLogWriter(std::shared_ptr<sqlite3> db, std::string database, long dataKey)
      : db_(std::move(db)), database_(std::move(database)), dataKey_(dataKey) {}
  void SetTextCallback(TextCallback callback) override { callback_ = callback; }
  int Write(const std::string& text1, const std::string& text2, long number,
            CTraxDBASession* session) override;

 private:
  std::shared_ptr<sqlite3> db_;
  std::string database_;
  long dataKey_;
  TextCallback callback_ = nullptr;
};

// Opens the catalogue of a database on a reachable server: the connection, or null with
// "ESD001" (no such server or catalogue) or "ESD030" (no such database).
std::shared_ptr<sqlite3> OpenDatabaseCatalogue(const std::string& serverName,
                                               const std::string& databaseName,
                                               std::filesystem::path* folder = nullptr);
