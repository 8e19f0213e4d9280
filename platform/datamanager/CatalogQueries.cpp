/*
 * Answers the lookups that the data-manager objects make on an open catalogue: a database's data
 * name, a data set's status, a user's right, and the information record. The first three bind
 * their values as parameters to one SqliteStatement and read only its first row. A number that Int
 * cannot read fails the lookup rather than counting as 0. The information record goes through
 * CTraxDBAQuery and leaves kErrNoDataSet as the last error when no row matches.
 */
#include "platform/datamanager/CatalogQueries.h"

#include "platform/datamanager/SqliteStatement.h"
#include "platform/datastore/LastError.h"

bool CatalogDataNameOf(const std::shared_ptr<sqlite3>& db, const std::string& database,
                       std::string* dataName) {
  // LIMIT 1 is enough because the data sets under one database name share its data name.
  SqliteStatement s(db, "SELECT DataName FROM XoDataManage WHERE DatabaseName = ? LIMIT 1");
  if (!s.BindText(database, false).Next()) return false;
  if (dataName) *dataName = s.Text(0);
  return true;
}

bool CatalogFindDataSet(const std::shared_ptr<sqlite3>& db, const std::string& database,
                        long dataKey, long* status) {
  SqliteStatement s(db,
                    "SELECT DataStatus FROM XoDataManage WHERE Q7DataKey = ? AND DatabaseName = ?");
  // Both the key and the database name must match, so a key listed under another database reads as
  // not found.
  if (!s.BindInt(dataKey).BindText(database, false).Next()) return false;
  const long stored = static_cast<long>(s.Int(0));
  // An unreadable status fails here instead of reading as 0, which would mean usable.
  if (!s.Fault().empty()) return false;
  if (status) *status = stored;
  return true;
}

bool CatalogAccessAllowed(const std::shared_ptr<sqlite3>& db, long dataKey,
                          const std::string& user) {
  SqliteStatement s(db, "SELECT Allowed FROM DataAccessRight WHERE Q7DataKey = ? AND UserName = ?");
  // With no row for this key and user the right is given, so only a stored row can withhold it.
  if (!s.BindInt(dataKey).BindText(user, false).Next()) return true;
  // A right that is not a number grants nothing.
  return s.Int(0) != 0 && s.Fault().empty();
}

CTraxDBARowset* CatalogOpenInformation(const std::shared_ptr<sqlite3>& db,
                                       const std::string& database, long dataKey) {
  // The LEFT JOIN still yields the record when the data set has no JvDataManage row; its
  // business-year and kind columns are then NULL.
  static const char* kSql =
      "SELECT X.Q7DataKey, X.DatabaseName, X.DataName, X.ProductKind, X.Program, "
      "X.KomonsakiCode, X.XoENEA_KomonsakiNameFurigana, X.XoEN16_KomonsakiName, "
      "J.JigyonendoFrom, J.JigyonendoTo, J.HojinKojinKubun, X.XoENEA_KojinBangou, "
      "X.XoENEA_HoujinBangou, X.XoENEA_MailAddress, X.XoENEA_PdfPassword, "
      "X.XoENEA_YagoFurigana, X.XoENEA_Yago, X.Comment, X.CompletionFlag, X.StatusText, "
      "X.CarryingOutFlag, X.ReadOnlyFlag, X.DataUpdateDate "
      "FROM XoDataManage X LEFT JOIN JvDataManage J ON J.Q7DataKey = X.Q7DataKey "
      "WHERE X.Q7DataKey = ? AND X.DatabaseName = ?";
  CTraxDBAQuery query(db);
  CTraxDBARowset* record = nullptr;
  // A failed open and a null rowset both count as no data set.
  if (!query.OpenRowset(&record, kSql, 1, 0, {static_cast<long long>(dataKey), database}) ||
      record == nullptr) {
    SetLastErrorCode(kErrNoDataSet);
    return nullptr;
  }
  // An empty rowset is released here, so only a rowset that holds a row is handed out.
  if (record->IsEOF()) {
    record->Release();
    SetLastErrorCode(kErrNoDataSet);
    return nullptr;
  }
  return record;
}
