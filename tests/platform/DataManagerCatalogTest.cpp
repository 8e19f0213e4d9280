/*
 * Exercises the catalogue of a server folder: creating it, adding and replacing data sets by key,
 * listing them back, and writing settings such as login state, access rights, security data and
 * business databases. Each test starts from a fresh home, so no catalogue state carries over
 * between tests. Catalog::Create must run before AddDataSet can succeed. The first test also
 * checks the permission bits of the folder, the data folder, the catalogue file and the data set
 * file, which it reads through Mode.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"
#include "support/TestHome.h"

namespace {

// Builds a data set row with every text field filled in, so that a round trip shows which fields a
// replace changes and which it keeps.
CatalogDataSet Houjin(long key, const std::string& database, const std::string& dataName) {
  CatalogDataSet d;
  d.DatabaseName = database;
  d.DataName = dataName;
  d.DataKey = key;
  d.KomonsakiCode = "0001";
  d.KomonsakiName = "株式会社サンプル";
  d.JigyonendoFrom = "2007-04-01";
  d.JigyonendoTo = "2008-03-31";
  d.KojinBangou = "123456789012";
  d.PdfPassword = "secret";
  d.CompletionFlag = 2;
  d.DataUpdateDate = "2012-04-01 13:05:00";
  return d;
}

// Keeps only the permission bits (mask 0777) so the result compares against octal values such as
// 0700; returns -1 when stat fails, which never equals an expected mode.
int Mode(const std::filesystem::path& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return -1;
  return st.st_mode & 0777;
}

TEST(DataManagerCatalogTest, DataSetsRoundTripAndStayPrivate) {
  std::filesystem::path server = FreshTestHome() / "server";
  ASSERT_TRUE(Catalog::Create(server));
  // AddDataSet returns the path of the data set file, and it must equal DataSetPath for the same
  // data name; an empty path means the add was refused.
  std::filesystem::path file = Catalog::AddDataSet(server, Houjin(7, "DB", "data_7"));
  ASSERT_EQ(file, DataSetPath(server, "data_7"));
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(Mode(server), 0700);
  EXPECT_EQ(Mode(file.parent_path()), 0700);
  EXPECT_EQ(Mode(CatalogPath(server)), 0600);
  EXPECT_EQ(Mode(file), 0600);

  // Replacing by key keeps one row; a second data set may share the database and its file.
  CatalogDataSet changed = Houjin(7, "DB", "data_7");
  changed.KomonsakiName = "変更後";
  // Clearing a field shows that a replace writes the empty text rather than keeping the old value,
  // while untouched fields such as JigyonendoTo keep theirs.
  changed.JigyonendoFrom.clear();
  ASSERT_FALSE(Catalog::AddDataSet(server, changed).empty());
  // Key 8 reuses database DB with file data_7, which is accepted because that pair matches the
  // existing row, unlike the DB/b case in the next test.
  ASSERT_FALSE(Catalog::AddDataSet(server, Houjin(8, "DB", "data_7")).empty());
  std::vector<CatalogDataSet> sets = Catalog::ListDataSets(server);
  // Two rows remain, so the replace of key 7 did not add a row; key 7 comes back first and key 8
  // second.
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].KomonsakiName, "変更後");
  EXPECT_EQ(sets[0].JigyonendoFrom, "");
  EXPECT_EQ(sets[0].JigyonendoTo, "2008-03-31");
  EXPECT_EQ(sets[0].CompletionFlag, 2);
  EXPECT_EQ(sets[0].DataUpdateDate, "2012-04-01 13:05:00");
  EXPECT_EQ(sets[1].DataKey, 8);
}

TEST(DataManagerCatalogTest, RefusesWhatCannotBeOpened) {
  std::filesystem::path server = FreshTestHome() / "server";
  // Without Create, the add returns an empty path instead of making the catalogue.
  EXPECT_TRUE(Catalog::AddDataSet(server, Houjin(1, "DB", "a")).empty()) << "no catalogue yet";
  ASSERT_TRUE(Catalog::Create(server));
  ASSERT_FALSE(Catalog::AddDataSet(server, Houjin(1, "DB", "a")).empty());
  struct Case {
    long key;
    std::string database, dataName;
  } cases[] = {
      {2, "DB", "b"},         // the database already opens another file
      {2, "X", "../escape"},  // not a file name
      {0, "X", "c"},          // no key
      {2, "", "c"},           // no database name
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Catalog::AddDataSet(server, Houjin(c.key, c.database, c.dataName)).empty())
        << c.key << " " << c.database << " " << c.dataName;
  }
  // Only the row for key 1 exists, so every refused case left the catalogue unchanged.
  EXPECT_EQ(Catalog::ListDataSets(server).size(), 1u);
}

TEST(DataManagerCatalogTest, SettingsAndBusinessDatabases) {
  std::filesystem::path server = FreshTestHome() / "server";
  ASSERT_TRUE(Catalog::Create(server));
  // A newly created catalogue reports login state 0.
  EXPECT_EQ(Catalog::GetLoginState(server), 0);
  ASSERT_TRUE(Catalog::SetLoginState(server, 2));
  EXPECT_EQ(Catalog::GetLoginState(server), 2);
  EXPECT_TRUE(Catalog::SetAccessRight(server, 1, "someone", 0));
  EXPECT_TRUE(Catalog::SetSecurityData(server, 1, "someone", 1));

  CatalogKibData record;
  record.DataId = "K1";
  // AddKibData refuses a record whose business database key has not been added yet; after
  // AddKibDatabase the same call succeeds.
  EXPECT_FALSE(Catalog::AddKibData(server, "KIB", record)) << "unknown business database";
  CatalogKibDatabase database;
  database.KibKey = "KIB";
  database.Name = "DATABASE(既定)";
  ASSERT_TRUE(Catalog::AddKibDatabase(server, database));
  EXPECT_TRUE(Catalog::AddKibData(server, "KIB", record));
  // Writing rights and security data adds nothing to the access log.
  EXPECT_TRUE(Catalog::ReadAccessLog(server).empty());
}

}  // namespace
