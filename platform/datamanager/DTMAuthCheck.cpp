/*
 * Provides two catalogue-backed objects for one database: the auth check (instance 11) and the
 * secure property (instance 16). Each Initialize drops any earlier connection, refuses an empty
 * data kind or program code, and opens the catalogue for the server and database names. The query
 * methods then bind database_, so they see only that database's data sets. A value that the
 * statement cannot read as a number fails the call instead of counting as 0.
 */
#include "platform/datamanager/DTMObjects.h"
#include "platform/datamanager/OsUser.h"
#include "platform/datamanager/SqliteStatement.h"
#include "platform/datastore/LastError.h"

namespace {

// The catalogue's answers for one database: the security data of the operating-system user
// and whether the database is a secured one.
class DTMAuthCheck : public CTraxDTMAuthCheck {
 public:
  int Initialize(const std::string& dataKind, const std::string& programCode,
                 const std::string& serverName, const std::string& databaseName) override {
    // The reset comes first, so a refused or failed initialization leaves no connection to a
    // previous database.
    db_.reset();
    if (dataKind.empty() || programCode.empty()) return 0;
    db_ = OpenDatabaseCatalogue(serverName, databaseName);
    database_ = databaseName;
    return db_ ? 1 : 0;
  }

  int GetSecurityData(long dataKey, long* value, int) override {
    // The output is zeroed before the lookup, so a missing row or an unreadable value leaves 0
    // alongside the return of 0.
    if (value) *value = 0;
    // The join limits the answer to a key listed under database_ for this user.
    SqliteStatement s(db_,
                      "SELECT S.SecurityValue FROM DataSecurity S JOIN XoDataManage X ON "
                      "X.Q7DataKey = S.Q7DataKey WHERE S.Q7DataKey = ? AND S.UserName = ? AND "
                      "X.DatabaseName = ?");
    if (!s.BindInt(dataKey).BindText(OsUserName(), false).BindText(database_, false).Next()) {
      return 0;
    }
    const long stored = static_cast<long>(s.Int(0));
    if (!s.Fault().empty()) return 0;
    if (value) *value = stored;
    return 1;
  }

  int IsSecureDatabase(long* value, int) override {
    // MAX makes the database count as secured when any one of its data sets has a nonzero
    // SecureFlag.
    SqliteStatement s(db_, "SELECT MAX(SecureFlag) FROM XoDataManage WHERE DatabaseName = ?");
    if (!s.BindText(database_, false).Next()) return 0;
    const bool secure = s.Int(0) != 0;
    if (!s.Fault().empty()) return 0;
    // Here the output is written only on success, unlike in GetSecurityData.
    if (value) *value = secure ? 1 : 0;
    return 1;
  }

 private:
  std::shared_ptr<sqlite3> db_;
  std::string database_;
};

// What a secured database reports: the business database it is tied to.
class DTMSecureProperty : public CTraxDTMSecureProperty {
 public:
  int Initialize(const std::string& dataKind, const std::string& programCode,
                 const std::string& serverName, const std::string& databaseName) override {
    db_.reset();
    if (dataKind.empty() || programCode.empty()) return 0;
    db_ = OpenDatabaseCatalogue(serverName, databaseName);
    database_ = databaseName;
    return db_ ? 1 : 0;
  }

  int GetProperty(CTraxDTMSecureDatabaseProperty* property, int) override {
    if (property == nullptr) return 0;
    // Ordering by SecureFlag descending, then by key, picks a secured data set when there is one,
    // matching IsSecureDatabase's MAX. Example: key 3 with flag 0 and key 5 with flag 1 give key
    // 5's row.
    SqliteStatement s(db_,
                      "SELECT SecureFlag, SecureKibKey FROM XoDataManage WHERE DatabaseName = ? "
                      "ORDER BY SecureFlag DESC, Q7DataKey LIMIT 1");
    if (!s.BindText(database_, false).Next()) return 0;
    const bool secure = s.Int(0) != 0;
    if (!s.Fault().empty()) return 0;
    // The type is 2 for a secured database and 0 otherwise, and the business database comes from
    // the same chosen row.
    property->Type = secure ? 2 : 0;
    property->Database = s.Text(1);
    return 1;
  }

 private:
  std::shared_ptr<sqlite3> db_;
  std::string database_;
};

}  // namespace

int TraxDTMCreateAuthCheck(int instanceId, CTraxDTMAuthCheck** check) {
  // Only instance 11 is accepted; any other id, or a null out-pointer, returns 0 without
  // allocating.
  if (check == nullptr || instanceId != 11) return 0;
  *check = new DTMAuthCheck();
  return 1;
}

int TraxDTMCreateSecureProperty(int instanceId, CTraxDTMSecureProperty** property) {
  // Only instance 16 makes the secure-property object; any other id returns 0.
  if (property == nullptr || instanceId != 16) return 0;
  *property = new DTMSecureProperty();
  return 1;
}
