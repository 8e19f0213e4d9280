/*
 * Creates and maintains the server's catalogue, a SQLite file in the server folder, and reads and
 * writes what it keeps. That covers data sets, access rights, security values, data passwords,
 * login state, business databases and records, and the access log. Every call goes through Open,
 * which accepts only an existing regular file, so only Create brings a catalogue into being.
 * Writes spanning several tables run in a BEGIN IMMEDIATE transaction that rolls back on any
 * failure. Single-row writes use INSERT OR REPLACE, so repeating a call overwrites rather than
 * duplicates. Folders and files are narrowed to their owner wherever the file system keeps modes.
 */
#include "platform/datamanager/Catalog.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/datamanager/DataPassword.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datamanager/SqliteStatement.h"
#include "platform/datastore/DataStore.h"
#include "platform/files/OpenFailures.h"
#include "platform/sys/QuenbyHome.h"
#include "platform/sys/SystemInfo.h"

namespace {

// Every statement is IF NOT EXISTS, so running the schema on an existing catalogue only adds
// missing tables and the index and leaves data untouched.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS XoDataManage (
  Q7DataKey INTEGER PRIMARY KEY,
  DatabaseName TEXT NOT NULL,
  DataName TEXT NOT NULL,
  ProductKind TEXT NOT NULL,
  Program TEXT NOT NULL,
  KomonsakiCode TEXT,
  XoENEA_KomonsakiNameFurigana TEXT,
  XoEN16_KomonsakiName TEXT,
  XoENEA_KojinBangou TEXT,
  XoENEA_HoujinBangou TEXT,
  XoENEA_MailAddress TEXT,
  XoENEA_PdfPassword TEXT,
  XoENEA_YagoFurigana TEXT,
  XoENEA_Yago TEXT,
  Comment TEXT,
  DataStatus INTEGER NOT NULL DEFAULT 0,
  CompletionFlag INTEGER,
  StatusText TEXT,
  CarryingOutFlag INTEGER,
  ReadOnlyFlag INTEGER,
  PasswordLockFlag INTEGER,
  MaskingFlag INTEGER NOT NULL DEFAULT 0,
  SecureFlag INTEGER NOT NULL DEFAULT 0,
  SecureKibKey TEXT,
  DataUpdateDate TEXT);
CREATE INDEX IF NOT EXISTS XoDataManageDatabase ON XoDataManage (DatabaseName);
CREATE TABLE IF NOT EXISTS JvDataManage (
  Q7DataKey INTEGER PRIMARY KEY,
  JigyonendoFrom TEXT,
  JigyonendoTo TEXT,
  HojinKojinKubun INTEGER);
CREATE TABLE IF NOT EXISTS DataAccessRight (
  Q7DataKey INTEGER NOT NULL,
  UserName TEXT NOT NULL,
  Allowed INTEGER NOT NULL,
  PRIMARY KEY (Q7DataKey, UserName));
CREATE TABLE IF NOT EXISTS DataSecurity (
  Q7DataKey INTEGER NOT NULL,
  UserName TEXT NOT NULL,
  SecurityValue INTEGER NOT NULL,
  PRIMARY KEY (Q7DataKey, UserName));
CREATE TABLE IF NOT EXISTS ServerSetting (
  Name TEXT PRIMARY KEY,
  Value TEXT);
CREATE TABLE IF NOT EXISTS KibDatabase (
  KibKey TEXT PRIMARY KEY,
  KibName TEXT NOT NULL,
  KibNumber INTEGER,
  CreateDate TEXT,
  SaveDate TEXT,
  Yobi1Caption TEXT,
  Yobi2Caption TEXT,
  Yobi3Caption TEXT);
CREATE TABLE IF NOT EXISTS KibDataHeader (
  KibKey TEXT NOT NULL,
  DataId TEXT NOT NULL,
  JigyoushaCode TEXT,
  JigyoushaName TEXT,
  HojinKojinKubun INTEGER,
  KanyoKaishiDate TEXT,
  KanyoShuuryouDate TEXT,
  Yobi1 TEXT,
  Yobi2 TEXT,
  Yobi3 TEXT,
  Bikou TEXT,
  JigyoushaNameFurigana TEXT,
  DeleteFlag INTEGER,
  TantoushaName TEXT,
  UpdateDate TEXT,
  PRIMARY KEY (KibKey, DataId));
CREATE TABLE IF NOT EXISTS DataPassword (
  Q7DataKey INTEGER PRIMARY KEY,
  PasswordHash TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS AccessLog (
  LogId INTEGER PRIMARY KEY AUTOINCREMENT,
  LogTime TEXT NOT NULL,
  UserName TEXT NOT NULL,
  Q7DataKey INTEGER NOT NULL,
  DatabaseName TEXT,
  Text1 TEXT,
  Text2 TEXT,
  Number INTEGER,
  BusinessYear TEXT);
)sql";

// Folders of the server: the owner's only, also when they existed before. On a file system
// that keeps no modes they are as private as that file system makes them.
bool MakePrivateFolder(const std::filesystem::path& folder) {
  // The chmod also narrows a folder that already existed with a wider mode. If chmod fails, the
  // folder is still accepted when ModeNotKept judges the error and the folder's owner to be a file
  // system without modes.
  if (!CreatePrivateFolder(folder)) return false;
  if (chmod(folder.c_str(), 0700) == 0) return true;
  const int error = errno;
  struct stat st {};
  return stat(folder.c_str(), &st) == 0 && ModeNotKept(error, st.st_uid);
}

// Creates a file readable by its owner only, or narrows the mode of one that exists; so far
// as its file system keeps modes.
bool MakePrivateFile(const std::filesystem::path& file) {
  // O_NOFOLLOW refuses a link as the last path component. Without O_TRUNC an existing file keeps
  // its contents. The 0600 applies only when the file is created, which is why fchmod follows.
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    NoteOpenFailure(file, errno);
    return false;
  }
  // fchmod acts on the file actually opened, not on whatever the path names later.
  bool ok = fchmod(fd, 0600) == 0;
  if (!ok) {
    const int error = errno;
    struct stat st {};
    ok = fstat(fd, &st) == 0 && ModeNotKept(error, st.st_uid);
  }
  close(fd);
  return ok;
}

}  // namespace

bool Catalog::Create(const std::filesystem::path& serverFolder) {
  // The folder and the file are made private before SQLite opens the file, so the catalogue exists
  // with the owner-only mode from the start.
  if (!MakePrivateFolder(serverFolder)) return false;
  std::filesystem::path path = CatalogPath(serverFolder);
  if (!MakePrivateFile(path)) return false;
  std::shared_ptr<sqlite3> db = OpenSqliteFile(path.string(), false);
  // A schema failure returns false, but the folder and file already made stay in place.
  return db && SqliteExec(db, kSchema);
}

std::shared_ptr<sqlite3> Catalog::Open(const std::filesystem::path& serverFolder) {
  std::filesystem::path path = CatalogPath(serverFolder);
  std::error_code ec;
  // The error_code form makes a missing or unreachable path give nullptr instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  return OpenSqliteFile(path.string(), false);
}

std::filesystem::path Catalog::AddDataSet(const std::filesystem::path& serverFolder,
                                          const CatalogDataSet& d) {
  // An empty path is the failure answer: for a key of 0 or less, an empty database name, an
  // invalid data name, or any later step that fails.
  if (d.DataKey <= 0 || d.DatabaseName.empty() || !IsValidDataName(d.DataName)) return {};
  std::shared_ptr<sqlite3> db = Open(serverFolder);
  // BEGIN IMMEDIATE takes the write lock at once, so no other writer can act between the check
  // below and the inserts.
  if (!db || !SqliteExec(db, "BEGIN IMMEDIATE")) return {};
  bool ok = true;
  {
    // One database opens one data-store file, whichever of its data sets is asked for.
    SqliteStatement other(db,
                          "SELECT DataName FROM XoDataManage WHERE DatabaseName = ? AND "
                          "Q7DataKey <> ? AND DataName <> ? LIMIT 1");
    // This refuses a second data name in one database. Take database X holding key 1 with name a.
    // Adding key 2 named b is refused. Key 2 named a is allowed. Key 1 named b is also allowed,
    // since it replaces key 1 itself. A statement that fails to prepare refuses as well.
    other.BindText(d.DatabaseName).BindInt(d.DataKey).BindText(d.DataName);
    if (!other.ok() || other.Next()) ok = false;
  }
  if (ok) {
    SqliteStatement x(db,
                      "INSERT OR REPLACE INTO XoDataManage (Q7DataKey, DatabaseName, DataName, "
                      "ProductKind, Program, KomonsakiCode, XoENEA_KomonsakiNameFurigana, "
                      "XoEN16_KomonsakiName, XoENEA_KojinBangou, XoENEA_HoujinBangou, "
                      "XoENEA_MailAddress, XoENEA_PdfPassword, XoENEA_YagoFurigana, XoENEA_Yago, "
                      "Comment, DataStatus, CompletionFlag, StatusText, CarryingOutFlag, "
                      "ReadOnlyFlag, PasswordLockFlag, MaskingFlag, SecureFlag, SecureKibKey, "
                      "DataUpdateDate) VALUES "
                      "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // The binds must follow the column list one for one: 25 placeholders, bound in the listed
    // order.
    x.BindInt(d.DataKey)
        .BindText(d.DatabaseName)
        .BindText(d.DataName)
        .BindText(d.ProductKind, false)
        .BindText(d.Program, false)
        .BindText(d.KomonsakiCode)
        .BindText(d.KomonsakiNameFurigana)
        .BindText(d.KomonsakiName)
        .BindText(d.KojinBangou)
        .BindText(d.HoujinBangou)
        .BindText(d.MailAddress)
        .BindText(d.PdfPassword)
        .BindText(d.YagoFurigana)
        .BindText(d.Yago)
        .BindText(d.Comment)
        .BindInt(d.Status)
        .BindInt(d.CompletionFlag)
        .BindText(d.StatusText)
        .BindInt(d.TakenOut)
        .BindInt(d.ReadOnly)
        .BindInt(d.PasswordLocked)
        .BindInt(d.Masking)
        .BindInt(d.Secure)
        .BindText(d.SecureKibKey)
        .BindText(d.DataUpdateDate);
    SqliteStatement j(db,
                      "INSERT OR REPLACE INTO JvDataManage (Q7DataKey, JigyonendoFrom, "
                      "JigyonendoTo, HojinKojinKubun) VALUES (?,?,?,?)");
    j.BindInt(d.DataKey)
        .BindText(d.JigyonendoFrom)
        .BindText(d.JigyonendoTo)
        .BindInt(d.HojinKojinKubun);
    // The JvDataManage row is written only if the XoDataManage row was.
    ok = x.Run() && j.Run();
  }
  std::filesystem::path file = DataSetPath(serverFolder, d.DataName);
  // The short-circuit means no folder or file is made when the rows failed. The path is still
  // computed for the later steps.
  ok = ok && MakePrivateFolder(file.parent_path()) && MakePrivateFile(file);
  if (!ok) {
    // The rollback undoes only the rows; a folder or file created above is left on disk.
    SqliteExec(db, "ROLLBACK");
    return {};
  }
  // A failed COMMIT gives an empty path even though the file now exists.
  if (!SqliteExec(db, "COMMIT")) return {};
  return file;
}

std::vector<CatalogDataSet> Catalog::ListDataSets(const std::filesystem::path& serverFolder,
                                                  std::string* unreadable) {
  std::vector<CatalogDataSet> result;
  // unreadable is cleared first, so a non-empty value after the call always comes from this call.
  if (unreadable) unreadable->clear();
  std::shared_ptr<sqlite3> db = Open(serverFolder);
  if (!db) return result;
  // Every column by its table's name, so that a missing one is named with its table.
  SqliteStatement s(
      db,
      "SELECT XoDataManage.Q7DataKey, XoDataManage.DatabaseName, XoDataManage.DataName, "
      "XoDataManage.ProductKind, XoDataManage.Program, XoDataManage.KomonsakiCode, "
      "XoDataManage.XoENEA_KomonsakiNameFurigana, XoDataManage.XoEN16_KomonsakiName, "
      "XoDataManage.XoENEA_KojinBangou, XoDataManage.XoENEA_HoujinBangou, "
      "XoDataManage.XoENEA_MailAddress, XoDataManage.XoENEA_PdfPassword, "
      "XoDataManage.XoENEA_YagoFurigana, XoDataManage.XoENEA_Yago, XoDataManage.Comment, "
      "XoDataManage.DataStatus, XoDataManage.CompletionFlag, XoDataManage.StatusText, "
      "XoDataManage.CarryingOutFlag, XoDataManage.ReadOnlyFlag, XoDataManage.PasswordLockFlag, "
      "XoDataManage.MaskingFlag, XoDataManage.SecureFlag, XoDataManage.SecureKibKey, "
      "XoDataManage.DataUpdateDate, JvDataManage.JigyonendoFrom, JvDataManage.JigyonendoTo, "
      "JvDataManage.HojinKojinKubun FROM XoDataManage LEFT JOIN JvDataManage ON "
      "JvDataManage.Q7DataKey = XoDataManage.Q7DataKey ORDER BY XoDataManage.Q7DataKey");
  if (!s.ok()) {
    if (unreadable) *unreadable = s.Error();
    return result;
  }
  while (s.Next()) {
    CatalogDataSet d;
    // The running column index keeps the 28 reads in step with the select list; a column added to
    // one must be added to the other at the same place.
    int c = 0;
    d.DataKey = static_cast<long>(s.Int(c++));
    d.DatabaseName = s.Text(c++);
    d.DataName = s.Text(c++);
    d.ProductKind = s.Text(c++);
    d.Program = s.Text(c++);
    d.KomonsakiCode = s.Text(c++);
    d.KomonsakiNameFurigana = s.Text(c++);
    d.KomonsakiName = s.Text(c++);
    d.KojinBangou = s.Text(c++);
    d.HoujinBangou = s.Text(c++);
    d.MailAddress = s.Text(c++);
    d.PdfPassword = s.Text(c++);
    d.YagoFurigana = s.Text(c++);
    d.Yago = s.Text(c++);
    d.Comment = s.Text(c++);
    d.Status = static_cast<long>(s.Int(c++));
    d.CompletionFlag = static_cast<long>(s.Int(c++));
    d.StatusText = s.Text(c++);
    d.TakenOut = static_cast<long>(s.Int(c++));
    d.ReadOnly = static_cast<long>(s.Int(c++));
    d.PasswordLocked = static_cast<long>(s.Int(c++));
    d.Masking = static_cast<long>(s.Int(c++));
    d.Secure = static_cast<long>(s.Int(c++));
    d.SecureKibKey = s.Text(c++);
    d.DataUpdateDate = s.Text(c++);
    d.JigyonendoFrom = s.Text(c++);
    d.JigyonendoTo = s.Text(c++);
    d.HojinKojinKubun = static_cast<long>(s.Int(c++));
    // A faulty row is skipped while later rows are still read. Only the first fault is reported,
    // with the database name of its row.
    if (!s.Fault().empty()) {
      if (unreadable && unreadable->empty()) {
        *unreadable = "the entry of data set \"" + d.DatabaseName + "\": " + s.Fault();
      }
      continue;
    }
    result.push_back(std::move(d));
  }
  return result;
}

bool Catalog::SetAccessRight(const std::filesystem::path& serverFolder, long dataKey,
                             const std::string& user, int allowed) {
  SqliteStatement s(Open(serverFolder),
                    "INSERT OR REPLACE INTO DataAccessRight (Q7DataKey, UserName, Allowed) "
                    "VALUES (?,?,?)");
  // Any nonzero allowed is stored as 1.
  return s.BindInt(dataKey).BindText(user, false).BindInt(allowed ? 1 : 0).Run();
}

bool Catalog::SetSecurityData(const std::filesystem::path& serverFolder, long dataKey,
                              const std::string& user, long value) {
  SqliteStatement s(Open(serverFolder),
                    "INSERT OR REPLACE INTO DataSecurity (Q7DataKey, UserName, SecurityValue) "
                    "VALUES (?,?,?)");
  return s.BindInt(dataKey).BindText(user, false).BindInt(value).Run();
}

bool Catalog::SetDataPassword(const std::filesystem::path& serverFolder, long dataKey,
                              std::string password) {
  std::string hash;
  // An empty password removes the data's password. For a non-empty one, an empty hash means
  // hashing failed. password is a by-value copy, so only that copy is wiped here.
  if (!password.empty()) {
    hash = HashDataPassword(password);
    WipeSecret(password);
    if (hash.empty()) return false;
  }
  std::shared_ptr<sqlite3> db = Open(serverFolder);
  // Catalogues made before data passwords existed gain their table here.
  if (!db ||
      !SqliteExec(db,
                  "CREATE TABLE IF NOT EXISTS DataPassword (Q7DataKey INTEGER PRIMARY KEY, "
                  "PasswordHash TEXT NOT NULL)") ||
      !SqliteExec(db, "BEGIN IMMEDIATE")) {
    return false;
  }
  SqliteStatement flag(db, "UPDATE XoDataManage SET PasswordLockFlag = ? WHERE Q7DataKey = ?");
  // Requiring exactly one changed row makes an unknown data key fail the whole call, so no
  // password row is kept for a data set that does not exist.
  bool ok =
      flag.BindInt(hash.empty() ? 0 : 1).BindInt(dataKey).Run() && sqlite3_changes(db.get()) == 1;
  if (ok && hash.empty()) {
    SqliteStatement drop(db, "DELETE FROM DataPassword WHERE Q7DataKey = ?");
    ok = drop.BindInt(dataKey).Run();
  } else if (ok) {
    SqliteStatement put(db,
                        "INSERT OR REPLACE INTO DataPassword (Q7DataKey, PasswordHash) "
                        "VALUES (?,?)");
    ok = put.BindInt(dataKey).BindText(hash, false).Run();
  }
  // Returns true only if every step succeeded and the COMMIT ran; after a ROLLBACK the answer is
  // false.
  return SqliteExec(db, ok ? "COMMIT" : "ROLLBACK") && ok;
}

int Catalog::ConfirmDataPassword(const std::filesystem::path& serverFolder,
                                 const std::string& databaseName, long dataKey,
                                 std::string& typed) {
  std::string hash;
  // The result is -1 when the catalogue cannot be opened, 0 when no password matches and 1 on a
  // match. typed is wiped in all three cases.
  int result = -1;
  if (std::shared_ptr<sqlite3> db = Open(serverFolder)) {
    // The join on DatabaseName means a data key belonging to another database never matches.
    SqliteStatement s(db,
                      "SELECT P.PasswordHash FROM DataPassword P JOIN XoDataManage X ON "
                      "X.Q7DataKey = P.Q7DataKey WHERE P.Q7DataKey = ? AND X.DatabaseName = ?");
    // No table (a catalogue without data passwords) or no row: nothing can match.
    if (s.BindInt(dataKey).BindText(databaseName, false).ok()) {
      result = s.Next() && VerifyDataPassword(s.Text(0), typed) ? 1 : 0;
    } else {
      result = 0;
    }
  }
  WipeSecret(typed);
  return result;
}

bool Catalog::SetLoginState(const std::filesystem::path& serverFolder, int state) {
  SqliteStatement s(Open(serverFolder),
                    "INSERT OR REPLACE INTO ServerSetting (Name, Value) VALUES ('LoginState', ?)");
  // The state is stored as decimal text. GetLoginState reads back only "1" and "2", so a stored 3
  // comes back as 0.
  return s.BindText(std::to_string(state), false).Run();
}

int Catalog::GetLoginState(const std::filesystem::path& serverFolder) {
  SqliteStatement s(Open(serverFolder),
                    "SELECT Value FROM ServerSetting WHERE Name = 'LoginState'");
  // A missing row, or a catalogue that cannot be read, gives state 0.
  if (!s.Next()) return 0;
  std::string value = s.Text(0);
  if (value == "1") return 1;
  if (value == "2") return 2;
  return 0;
}

bool Catalog::AddKibDatabase(const std::filesystem::path& serverFolder,
                             const CatalogKibDatabase& k) {
  // Both key and name are required; an existing key is overwritten with the new values.
  if (k.KibKey.empty() || k.Name.empty()) return false;
  SqliteStatement s(Open(serverFolder),
                    "INSERT OR REPLACE INTO KibDatabase (KibKey, KibName, KibNumber, CreateDate, "
                    "SaveDate, Yobi1Caption, Yobi2Caption, Yobi3Caption) VALUES (?,?,?,?,?,?,?,?)");
  return s.BindText(k.KibKey)
      .BindText(k.Name)
      .BindInt(k.Number)
      .BindText(k.CreateDate)
      .BindText(k.SaveDate)
      .BindText(k.Yobi1Caption)
      .BindText(k.Yobi2Caption)
      .BindText(k.Yobi3Caption)
      .Run();
}

bool Catalog::AddKibData(const std::filesystem::path& serverFolder, const std::string& kibKey,
                         const CatalogKibData& k) {
  if (kibKey.empty() || k.DataId.empty()) return false;
  std::shared_ptr<sqlite3> db = Open(serverFolder);
  SqliteStatement known(db, "SELECT 1 FROM KibDatabase WHERE KibKey = ?");
  // Records are refused for a business database the catalogue does not know. An existing (KibKey,
  // DataId) pair is overwritten.
  if (!known.BindText(kibKey).Next()) return false;
  SqliteStatement s(db,
                    "INSERT OR REPLACE INTO KibDataHeader (KibKey, DataId, JigyoushaCode, "
                    "JigyoushaName, HojinKojinKubun, KanyoKaishiDate, KanyoShuuryouDate, Yobi1, "
                    "Yobi2, Yobi3, Bikou, JigyoushaNameFurigana, DeleteFlag, TantoushaName, "
                    "UpdateDate) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  return s.BindText(kibKey)
      .BindText(k.DataId)
      .BindText(k.JigyoushaCode)
      .BindText(k.JigyoushaName)
      .BindInt(k.HojinKojinKubun)
      .BindText(k.KanyoKaishiDate)
      .BindText(k.KanyoShuuryouDate)
      .BindText(k.Yobi1)
      .BindText(k.Yobi2)
      .BindText(k.Yobi3)
      .BindText(k.Bikou)
      .BindText(k.JigyoushaNameFurigana)
      .BindInt(k.DeleteFlag)
      .BindText(k.TantoushaName)
      .BindText(k.UpdateDate)
      .Run();
}

std::vector<CatalogLogEntry> Catalog::ReadAccessLog(const std::filesystem::path& serverFolder) {
  std::vector<CatalogLogEntry> result;
  // Rows come in LogId order, which AUTOINCREMENT makes the order of insertion. An unreadable
  // catalogue gives an empty list.
  SqliteStatement s(Open(serverFolder),
                    "SELECT LogTime, UserName, Q7DataKey, DatabaseName, Text1, Text2, Number, "
                    "BusinessYear FROM AccessLog ORDER BY LogId");
  while (s.Next()) {
    CatalogLogEntry e;
    e.LogTime = s.Text(0);
    e.UserName = s.Text(1);
    e.DataKey = static_cast<long>(s.Int(2));
    e.DatabaseName = s.Text(3);
    e.Text1 = s.Text(4);
    e.Text2 = s.Text(5);
    e.Number = static_cast<long>(s.Int(6));
    e.BusinessYear = s.Text(7);
    result.push_back(std::move(e));
  }
  return result;
}
