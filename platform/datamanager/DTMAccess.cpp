/*
 * Implements the data-manager access object over one catalogue connection (db_) and the database
 * it was made for (database_). The data-set lookups also match database_, so a key listed under
 * another database reads as missing. Failures set an error code through SetLastErrorCode and
 * return 0. CheckAccess and Lock make the same existence, deletion and right checks and differ
 * only in the error they name for a withheld right.
 */
#include "platform/datamanager/CatalogQueries.h"
#include "platform/datamanager/DTMObjects.h"
#include "platform/datamanager/OsUser.h"
#include "platform/datamanager/SqliteStatement.h"
#include "platform/datastore/LastError.h"

int DTMAccess::CheckAccess(long dataKey, int) {
  long status = 0;
  // A deleted data set (status 1) is refused exactly as if it did not exist, and the right is
  // checked only after this.
  if (!CatalogFindDataSet(db_, database_, dataKey, &status) || status == 1) {
    SetLastErrorCode(kErrNoDataSet);
    return 0;
  }
  // The right is looked up for the operating-system user running the process.
  if (!CatalogAccessAllowed(db_, dataKey, OsUserName())) {
    SetLastErrorCode(kErrNoAccess);
    return 0;
  }
  return 1;
}

int DTMAccess::Lock(long dataKey, CTraxDTMLock** lock, int) {
  if (lock == nullptr) return 0;
  *lock = nullptr;
  // At this point *lock is already null, so every refusal below leaves the caller without a lock.
  long status = 0;
  if (!CatalogFindDataSet(db_, database_, dataKey, &status) || status == 1) {
    SetLastErrorCode(kErrNoDataSet);
    return 0;
  }
  if (!CatalogAccessAllowed(db_, dataKey, OsUserName())) {
    SetLastErrorCode(kErrNoRight);
    return 0;
  }
  *lock = TakeDataLock(folder_, dataKey);
  // When TakeDataLock fails it sets its own error code: in use when another descriptor holds the
  // lock, otherwise the lock-file error.
  return *lock != nullptr ? 1 : 0;
}

int DTMAccess::GetDataInformation(long dataKey, CTraxDBARowset** record, int) {
  if (record == nullptr) return 0;
  *record = CatalogOpenInformation(db_, database_, dataKey);
  return *record != nullptr ? 1 : 0;
}

int DTMAccess::GetSecurity(long dataKey, CTraxDTMSecurity** security, int) {
  if (security == nullptr) return 0;
  *security = nullptr;
  SqliteStatement s(db_,
                    "SELECT MaskingFlag FROM XoDataManage WHERE Q7DataKey = ? AND "
                    "DatabaseName = ?");
  if (!s.BindInt(dataKey).BindText(database_, false).Next()) {
    SetLastErrorCode(kErrNoDataSet);
    return 0;
  }
  // Any nonzero MaskingFlag masks; a flag that is not a number fails with kErrTextRead instead of
  // reading as unmasked.
  const bool masking = s.Int(0) != 0;
  if (!s.Fault().empty()) {
    SetLastErrorCode(kErrTextRead);
    return 0;
  }
  *security = new DTMSecurity(masking ? 1 : 0);
  return 1;
}

int DTMAccess::GetLogWriter(CTraxDTMLogWriter** writer, long dataKey) {
  if (writer == nullptr) return 0;
  *writer = new DTMLogWriter(db_, database_, dataKey);
  return 1;
}

int DTMAccess::GetEncryptionKey(CTraxDBAEncryptionKey* key) {
  if (key == nullptr) return 0;
  // This call always succeeds and hands back an empty key.
  key->key.clear();
  return 1;
}

int DTMAccess::GetDataName(std::string* dataName) {
  if (dataName == nullptr) return 0;
  *dataName = dataName_;
  return 1;
}

int DTMAccess::GetDataStatusFlag(int* flag, int) {
  if (flag == nullptr) return 0;
  *flag = 1;
  return 1;
}

int DTMAccess::GetDataStatus(long dataKey, DataListItem* item, int) {
  if (item == nullptr) return 0;
  SqliteStatement s(db_,
                    "SELECT CompletionFlag, StatusText, CarryingOutFlag, ReadOnlyFlag FROM "
                    "XoDataManage WHERE Q7DataKey = ? AND DatabaseName = ?");
  if (!s.BindInt(dataKey).BindText(database_, false).Next()) {
    SetLastErrorCode(kErrNoDataSet);
    return 0;
  }
  // All four columns are read before Fault is checked, so one unreadable number fails the whole
  // call even though item may already be partly filled. A stored flag such as 3 becomes 1.
  item->CompletionStatus = static_cast<long>(s.Int(0));
  item->Text = s.Text(1);
  item->TakenOut = s.Int(2) != 0 ? 1 : 0;
  item->ReadOnly = s.Int(3) != 0 ? 1 : 0;
  if (!s.Fault().empty()) {
    SetLastErrorCode(kErrTextRead);
    return 0;
  }
  return 1;
}
