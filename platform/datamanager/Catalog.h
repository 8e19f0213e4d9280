#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The catalogue of a server folder (catalog.sqlite): the data sets with their client
// information and status, access rights, masking and security answers, the server product's
// login state, business databases, and the access log. The data manager reads it; the
// sample tool and the tests fill it through these functions.

// One data set as the catalogue lists it.
struct CatalogDataSet {
  std::string DatabaseName;  // how the data manager knows it ("SAMPLE_HOUJIN")
  std::string DataName;      // its data-store file name, letters, digits, "_" and "-"
  long DataKey = 0;          // the client key every table selects on
  std::string ProductKind = "MORVA";
  std::string Program = "Vi13";
  // Client information (read by the session as the data set's information record).
  std::string KomonsakiCode;
  std::string KomonsakiName;
  std::string KomonsakiNameFurigana;
  std::string JigyonendoFrom;  // ISO date "2007-04-01"
  std::string JigyonendoTo;
  long HojinKojinKubun = 1;  // 1 corporation, 2 individual
  std::string KojinBangou;
  std::string HoujinBangou;
  std::string MailAddress;
  std::string PdfPassword;
  std::string Yago;
  std::string YagoFurigana;
  long Status = 0;          // data status shown in the list
  long CompletionFlag = 0;  // 0 not set, 1 complete, 2 electronic, 3 printed
  std::string StatusText;
  long TakenOut = 0;
  long ReadOnly = 0;
  long Masking = 0;            // 1: protected fields are masked
  long Secure = 0;             // 1: a secured database
  std::string DataUpdateDate;  // ISO date and time "2012-04-01 13:05:00"
};

class Catalog {
 public:
  // Creates the server folder and its catalogue when missing.
  static bool Create(const std::filesystem::path& serverFolder);
  // Adds or replaces a data set (by database name) and creates its empty data-store file;
  // answers the file's path, empty on failure.
  static std::filesystem::path AddDataSet(const std::filesystem::path& serverFolder,
                                          const CatalogDataSet& dataSet);
  static std::vector<CatalogDataSet> ListDataSets(const std::filesystem::path& serverFolder);
  // Grants (1) or withholds (0) a user's right to a data set; without a row the right is given.
  static bool SetAccessRight(const std::filesystem::path& serverFolder, long dataKey,
                             const std::string& user, int allowed);
  // Whether a user may view the individual number of a data set (the security data).
  static bool SetSecurityData(const std::filesystem::path& serverFolder, long dataKey,
                              const std::string& user, long value);
  // The server product's login state: 0 not logged in, 1 logged in, 2 previous login.
  static bool SetLoginState(const std::filesystem::path& serverFolder, int state);
};
