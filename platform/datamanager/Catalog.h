#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

// The catalogue of a server folder (catalog.sqlite): the data sets with their client
// information and status, access rights, masking and security answers, the server product's
// login state, business databases, and the access log. The data manager reads it; the
// sample tool and the tests fill it through these functions.
//
// Tables: XoDataManage (one row per data set, the data manager's own columns) and
// JvDataManage (this product's columns: the business year and the kind), joined on
// Q7DataKey, which is what the data list's conditions name; DataAccessRight, DataSecurity,
// ServerSetting, KibDatabase, KibDataHeader and AccessLog. Dates are ISO texts; a text left
// empty is stored as NULL ("not entered"). The folder and its files are the owner's only.

// One data set as the catalogue lists it. The data key identifies it; a database name
// (the name the data manager opens it by) may hold several data sets, which then share
// its data name.
struct CatalogDataSet {
  std::string DatabaseName;  // how the data manager knows it ("SAMPLE_HOUJIN")
  std::string DataName;      // its data-store file name, letters, digits, "_" and "-"
  long DataKey = 0;          // the client key every table selects on, 1 or more
  std::string ProductKind = "MORVA";
  std::string Program = "Vi13";
  // Client information (read by the session as the data set's information record).
  std::string KomonsakiCode;
  std::string KomonsakiName;
  std::string KomonsakiNameFurigana;
  std::string JigyonendoFrom;  // ISO date "2007-04-01"; empty for none
  std::string JigyonendoTo;
  long HojinKojinKubun = 1;  // 1 corporation, 2 individual
  std::string KojinBangou;
  std::string HoujinBangou;
  std::string MailAddress;
  std::string PdfPassword;
  std::string Yago;
  std::string YagoFurigana;
  std::string Comment;      // the data property "comment"
  long Status = 0;          // 0 usable, 1 deleted (opening it answers "ESD040")
  long CompletionFlag = 0;  // 0 not set, 1 complete, 2 electronic, 3 printed
  std::string StatusText;   // a text reported with the status
  long TakenOut = 0;        // 1: carried out of the data manager
  long ReadOnly = 0;
  long PasswordLocked = 0;     // 1: opening asks for the data password
  long Masking = 0;            // 1: protected fields are masked
  long Secure = 0;             // 1: a secured database
  std::string SecureKibKey;    // a secured database's business database; empty the default
  std::string DataUpdateDate;  // ISO date and time "2012-04-01 13:05:00"
};

// One business database of the server product.
struct CatalogKibDatabase {
  std::string KibKey;  // the key the server product's services are asked by
  std::string Name;    // the name the user sees ("DATABASE(既定)")
  long Number = 0;
  std::string CreateDate;    // ISO date and time
  std::string SaveDate;      // when it was last saved
  std::string Yobi1Caption;  // captions of the reserved items 1 to 3
  std::string Yobi2Caption;
  std::string Yobi3Caption;
};

// One business record (a business operator) of a business database.
struct CatalogKibData {
  std::string DataId;
  std::string JigyoushaCode;  // matches the client code of the data sets
  std::string JigyoushaName;
  long HojinKojinKubun = 0;
  std::string KanyoKaishiDate;  // ISO date of the start of the involvement; empty for none
  std::string KanyoShuuryouDate;
  std::string Yobi1;
  std::string Yobi2;
  std::string Yobi3;
  std::string Bikou;
  std::string JigyoushaNameFurigana;
  long DeleteFlag = 0;
  std::string TantoushaName;
  std::string UpdateDate;  // ISO date and time
};

// One row of the access log.
struct CatalogLogEntry {
  std::string LogTime;  // local time "2012-04-01 13:05:00"
  std::string UserName;
  long DataKey = 0;
  std::string DatabaseName;
  std::string Text1;
  std::string Text2;
  long Number = 0;
  std::string BusinessYear;
};

class Catalog {
 public:
  // Creates the server folder and its catalogue when missing (owner-only modes).
  static bool Create(const std::filesystem::path& serverFolder);
  // Opens an existing catalogue; null when there is none.
  static std::shared_ptr<sqlite3> Open(const std::filesystem::path& serverFolder);

  // Adds or replaces a data set (by data key) and creates its empty data-store file when
  // missing; answers the file's path, empty on failure (no catalogue, an invalid data name
  // or key, or a database name already bound to another data name).
  static std::filesystem::path AddDataSet(const std::filesystem::path& serverFolder,
                                          const CatalogDataSet& dataSet);
  // An entry whose number columns hold a value that is not a number of its column
  // (SqliteStatement::Int) cannot be opened and is not listed: read as 0 it could open a
  // password-locked data set unasked. With `unreadable`, the first such entry is named
  // there ('the entry of data set "X": XoDataManage.MaskingFlag = '1x': ...'), and a catalogue
  // whose tables cannot be read (a column missing) says why ("no such column:
  // XoDataManage.MaskingFlag"); the list is then empty.
  static std::vector<CatalogDataSet> ListDataSets(const std::filesystem::path& serverFolder,
                                                  std::string* unreadable = nullptr);
  // Grants (1) or withholds (0) a user's right to a data set; without a row the right is given.
  static bool SetAccessRight(const std::filesystem::path& serverFolder, long dataKey,
                             const std::string& user, int allowed);
  // Whether a user may view the individual number of a data set (the security data).
  static bool SetSecurityData(const std::filesystem::path& serverFolder, long dataKey,
                              const std::string& user, long value);
  // Sets a data set's password (kept only as its argon2id hash) and marks the data set as
  // asking for it; an empty password removes both. The text is wiped. False when the data
  // set does not exist or the catalogue cannot be written.
  static bool SetDataPassword(const std::filesystem::path& serverFolder, long dataKey,
                              std::string password);
  // 1 when the typed text is the password of the data set of the key in the database, 0
  // when it is not (or the data set has none), -1 without a catalogue. The text is wiped.
  static int ConfirmDataPassword(const std::filesystem::path& serverFolder,
                                 const std::string& databaseName, long dataKey, std::string& typed);
  // The server product's login state: 0 not logged in, 1 logged in, 2 previous login.
  // Without a setting the server product counts as not logged in.
  static bool SetLoginState(const std::filesystem::path& serverFolder, int state);
  static int GetLoginState(const std::filesystem::path& serverFolder);

  // Business databases of the server product and their records.
  static bool AddKibDatabase(const std::filesystem::path& serverFolder,
                             const CatalogKibDatabase& database);
  static bool AddKibData(const std::filesystem::path& serverFolder, const std::string& kibKey,
                         const CatalogKibData& data);

  // The access log in the order written.
  static std::vector<CatalogLogEntry> ReadAccessLog(const std::filesystem::path& serverFolder);
};
