/*
 * Tests the data manager objects end to end against a test catalogue: connecting a server object,
 * opening an access object for each database, locking data keys, checking the rights of the
 * operating system user, writing the access log, and reading information, status and security.
 * Connected and AccessTo wrap the factory and open calls and keep the results in unique_ptr with a
 * Release deleter, so every object is released when its test scope ends. Calls return 1 on success
 * and 0 on failure, and GetLastErrorCode gives the reason.
 */
#include "platform/datamanager/DataManager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include "platform/datamanager/OsUser.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/datastore/LastError.h"
#include "platform/sys/SystemInfo.h"
#include "support/TestCatalog.h"

namespace {

// A unique_ptr deleter that calls Release instead of delete; it skips null, so an empty Held does
// nothing on destruction.
template <class T>
struct Releaser {
  void operator()(T* object) const {
    if (object) object->Release();
  }
};
template <class T>
using Held = std::unique_ptr<T, Releaser<T>>;

// Creates, initializes and connects a server object, failing the test through EXPECT if any step
// returns anything other than 1.
Held<CTraxDTMServer> Connected(const std::string& serverName = "(local)") {
  CTraxDTMServer* server = nullptr;
  EXPECT_EQ(TraxDTMCreateInstance(2, &server), 1);
  EXPECT_EQ(server->Initialize("MORVA", "Vi13"), 1);
  EXPECT_EQ(server->Connect(serverName, 1), 1);
  return Held<CTraxDTMServer>(server);
}

// Opens the access object for one database by name; on failure the returned Held is empty.
Held<CTraxDTMAccess> AccessTo(CTraxDTMServer* server, const std::string& database = "DB") {
  CTraxDTMAccess* access = nullptr;
  EXPECT_EQ(server->GetDTAccessByName(database, &access, 0), 1);
  return Held<CTraxDTMAccess>(access);
}

TEST(DataManagerTest, ConnectsOnlyToTheLocalServerWithACatalogue) {
  FreshTestHome();
  CTraxDTMServer* raw = nullptr;
  // The factory returns 0 for 3 and 1 for 2.
  EXPECT_EQ(TraxDTMCreateInstance(3, &raw), 0);
  ASSERT_EQ(TraxDTMCreateInstance(2, &raw), 1);
  Held<CTraxDTMServer> server(raw);
  EXPECT_EQ(server->Initialize("MORVA", "Vi13"), 1);
  // Connect fails while no catalogue exists.
  EXPECT_EQ(server->Connect("(local)", 1), 0) << "no catalogue yet";

  std::filesystem::path folder = FreshTestServer();
  ASSERT_FALSE(Catalog::AddDataSet(folder, TestDataSet()).empty());
  struct Case {
    std::string name;
    int expected;
  } cases[] = {{"(local)", 1}, {GetComputerName(), 1}, {"ELSEWHERE", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(server->Connect(c.name, 1), c.expected) << c.name;

  ASSERT_EQ(server->Connect("(local)", 1), 1);
  CTraxDTMAccess* access = nullptr;
  EXPECT_EQ(server->GetDTAccessByName("NOSUCH", &access, 0), 0);
  // On failure the output pointer stays null and the error code is kErrNoDatabase.
  EXPECT_EQ(access, nullptr);
  EXPECT_EQ(GetLastErrorCode(), kErrNoDatabase);
  Held<CTraxDTMAccess> db = AccessTo(server.get());
  std::string dataName;
  EXPECT_EQ(db->GetDataName(&dataName), 1);
  EXPECT_EQ(dataName, "data1");
  // The key starts as "stale" so the check shows that GetEncryptionKey overwrites it.
  CTraxDBAEncryptionKey key{"stale"};
  EXPECT_EQ(db->GetEncryptionKey(&key), 1);
  EXPECT_EQ(key.key, "");
}

TEST(DataManagerTest, LockIsExclusivePerOpenAndEndsWithItsObject) {
  std::filesystem::path folder = FreshTestServer();
  ASSERT_FALSE(Catalog::AddDataSet(folder, TestDataSet(1)).empty());
  ASSERT_FALSE(Catalog::AddDataSet(folder, TestDataSet(2)).empty());
  Held<CTraxDTMServer> server = Connected();
  Held<CTraxDTMAccess> access = AccessTo(server.get());

  CTraxDTMLock* first = nullptr;
  ASSERT_EQ(access->Lock(1, &first, 0), 1);
  CTraxDTMLock* second = nullptr;
  // Locks are held per key: a second lock on key 1 fails with kErrInUse even within the same
  // process and leaves second null, while key 2 is free.
  EXPECT_EQ(access->Lock(1, &second, 0), 0) << "a second open in the same process conflicts";
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(GetLastErrorCode(), kErrInUse);
  CTraxDTMLock* other = nullptr;
  EXPECT_EQ(access->Lock(2, &other, 0), 1) << "another data key is free";
  other->Release();
  first->Release();
  // Releasing the first lock frees key 1 again.
  ASSERT_EQ(access->Lock(1, &second, 0), 1);
  second->Release();

  struct stat st {};
  // After release the lock file remains under locks/, named by the key, with mode 0600.
  ASSERT_EQ(stat((folder / "locks" / "1.lock").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600);
}

TEST(DataManagerTest, AccessRightsOfTheOperatingSystemUser) {
  std::filesystem::path folder = FreshTestServer();
  CatalogDataSet deleted = TestDataSet(3);
  deleted.Status = 1;
  ASSERT_FALSE(Catalog::AddDataSet(folder, TestDataSet(1)).empty());
  ASSERT_FALSE(Catalog::AddDataSet(folder, deleted).empty());
  ASSERT_TRUE(Catalog::SetAccessRight(folder, 1, "somebody-else", 0));
  Held<CTraxDTMServer> server = Connected();
  Held<CTraxDTMAccess> access = AccessTo(server.get());
  // A withheld right recorded for a different user does not restrict this user.
  EXPECT_EQ(access->CheckAccess(1, 0), 1) << "a right withheld from another user";

  // The row now names this user with value 0, which removes the right for key 1.
  ASSERT_TRUE(Catalog::SetAccessRight(folder, 1, OsUserName(), 0));
  // For key 1, whose right is withheld, Lock reports kErrNoRight but CheckAccess reports
  // kErrNoAccess. Key 3 has status 1 and key 99 does not exist, and both give kErrNoDataSet.
  struct Case {
    long key;
    std::string lockCode, checkCode;
  } cases[] = {{1, kErrNoRight, kErrNoAccess},
               {3, kErrNoDataSet, kErrNoDataSet},
               {99, kErrNoDataSet, kErrNoDataSet}};
  for (const Case& c : cases) {
    CTraxDTMLock* lock = nullptr;
    EXPECT_EQ(access->Lock(c.key, &lock, 0), 0) << c.key;
    EXPECT_EQ(GetLastErrorCode(), c.lockCode) << c.key;
    EXPECT_EQ(access->CheckAccess(c.key, 0), 0) << c.key;
    EXPECT_EQ(GetLastErrorCode(), c.checkCode) << c.key;
  }
  CTraxDTMLogWriter* writer = nullptr;
  ASSERT_EQ(access->GetLogWriter(&writer, 1), 1);
  // The log writer for key 1 refuses for the same reason, and nothing reaches the access log.
  EXPECT_EQ(writer->Write("a", "b", 1, nullptr), 0);
  EXPECT_EQ(GetLastErrorCode(), kErrNoRight);
  writer->Release();
  EXPECT_TRUE(Catalog::ReadAccessLog(folder).empty());
}

// Text callback for the log writer: it reads JigyonendoFrom from the data set record and returns
// its year as text. It ignores isNull and always returns 1.
int YearOf(CTraxDBARowset* record, std::string* text) {
  COleDateTime from;
  int isNull = 0;
  record->GetDate("JigyonendoFrom", &from, &isNull);
  *text = std::to_string(from.GetYear());
  return 1;
}

TEST(DataManagerTest, LogWriterAsksTheCallbackAndFailsWithoutItsTable) {
  std::filesystem::path folder = FreshTestServer();
  ASSERT_FALSE(Catalog::AddDataSet(folder, TestDataSet(5)).empty());
  Held<CTraxDTMServer> server = Connected();
  Held<CTraxDTMAccess> access = AccessTo(server.get());
  CTraxDTMLogWriter* raw = nullptr;
  ASSERT_EQ(access->GetLogWriter(&raw, 5), 1);
  Held<CTraxDTMLogWriter> writer(raw);

  // Without a callback the entry is still written, with an empty BusinessYear.
  EXPECT_EQ(writer->Write("open", "", 0, nullptr), 1) << "no callback: no business year";
  writer->SetTextCallback(&YearOf);
  EXPECT_EQ(writer->Write("print", "it's 100%", 7, nullptr), 1);
  std::vector<CatalogLogEntry> log = Catalog::ReadAccessLog(folder);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].BusinessYear, "");
  EXPECT_EQ(log[1].UserName, OsUserName());
  EXPECT_EQ(log[1].DataKey, 5);
  EXPECT_EQ(log[1].DatabaseName, "DB");
  EXPECT_EQ(log[1].Text1, "print");
  EXPECT_EQ(log[1].Text2, "it's 100%");
  EXPECT_EQ(log[1].Number, 7);
  // BusinessYear comes from YearOf, which gives the year of the data set's JigyonendoFrom.
  EXPECT_EQ(log[1].BusinessYear, "2007");
  // LogTime has 19 characters, the length of a date and time written like 2012-04-01 13:05:00.
  EXPECT_EQ(log[1].LogTime.size(), 19u);

  // Once the AccessLog table is gone, the next write returns 0 with kErrLogWrite.
  ASSERT_TRUE(ExecSql(CatalogPath(folder), "DROP TABLE AccessLog"));
  EXPECT_EQ(writer->Write("print", "", 0, nullptr), 0);
  EXPECT_EQ(GetLastErrorCode(), kErrLogWrite);
}

TEST(DataManagerTest, InformationStatusAndSecurityComeFromTheCatalogue) {
  std::filesystem::path folder = FreshTestServer();
  CatalogDataSet d = TestDataSet(4);
  d.CompletionFlag = 3;
  d.StatusText = "確認済み";
  d.TakenOut = 1;
  d.Masking = 1;
  d.Secure = 1;
  d.SecureKibKey = "KIB2";
  // An empty JigyonendoTo reads back as a null date with isNull set to 1.
  d.JigyonendoTo = "";
  ASSERT_FALSE(Catalog::AddDataSet(folder, d).empty());
  ASSERT_FALSE(Catalog::AddDataSet(folder, TestDataSet(6, "PLAIN", "plain")).empty());
  ASSERT_TRUE(Catalog::SetSecurityData(folder, 4, OsUserName(), 1));
  Held<CTraxDTMServer> server = Connected();
  Held<CTraxDTMAccess> access = AccessTo(server.get());

  CTraxDBARowset* raw = nullptr;
  ASSERT_EQ(access->GetDataInformation(4, &raw, 0), 1);
  Held<CTraxDBARowset> record(raw);
  std::string text;
  int isNull = 0;
  EXPECT_EQ(record->GetString("XoEN16_KomonsakiName", &text, &isNull), 1);
  EXPECT_EQ(text, "株式会社テスト");
  COleDateTime to;
  EXPECT_EQ(record->GetDate("JigyonendoTo", &to, &isNull), 1);
  EXPECT_EQ(isNull, 1);
  // Key 6 belongs to PLAIN, so the access object for DB does not find it.
  EXPECT_EQ(access->GetDataInformation(6, &raw, 0), 0) << "a key of another database";
  EXPECT_EQ(GetLastErrorCode(), kErrNoDataSet);

  int flag = 0;
  EXPECT_EQ(access->GetDataStatusFlag(&flag, 0), 1);
  EXPECT_EQ(flag, 1);
  DataListItem item;
  ASSERT_EQ(access->GetDataStatus(4, &item, 0), 1);
  EXPECT_EQ(item.CompletionStatus, 3);
  EXPECT_EQ(item.Text, "確認済み");
  EXPECT_EQ(item.TakenOut, 1);
  EXPECT_EQ(item.ReadOnly, 0);

  CTraxDTMSecurity* security = nullptr;
  ASSERT_EQ(access->GetSecurity(4, &security, 0), 1);
  // IsMasking follows the Masking field of the data set.
  EXPECT_EQ(security->IsMasking(), 1);
  security->Release();

  // GetSecurityData returns 1 with value 1 only for key 4, which has a row from SetSecurityData;
  // key 5 is not in the catalogue and gives 0 with value 0. DB, which holds the Secure data set,
  // reports secure 1 and PLAIN reports 0.
  struct Case {
    std::string database;
    long key;
    int answer;
    long value, secure;
  } cases[] = {{"DB", 4, 1, 1, 1}, {"DB", 5, 0, 0, 1}, {"PLAIN", 6, 0, 0, 0}};
  for (const Case& c : cases) {
    CTraxDTMAuthCheck* check = nullptr;
    ASSERT_EQ(TraxDTMCreateAuthCheck(11, &check), 1);
    Held<CTraxDTMAuthCheck> held(check);
    ASSERT_EQ(check->Initialize("MORVA", "Vi13", "(local)", c.database), 1);
    long value = -1;
    EXPECT_EQ(check->GetSecurityData(c.key, &value, 0), c.answer) << c.database << c.key;
    EXPECT_EQ(value, c.value) << c.database << c.key;
    long secure = -1;
    EXPECT_EQ(check->IsSecureDatabase(&secure, 0), 1);
    EXPECT_EQ(secure, c.secure) << c.database;
  }
  CTraxDTMAuthCheck* check = nullptr;
  ASSERT_EQ(TraxDTMCreateAuthCheck(11, &check), 1);
  // Initialize checks both the database name and the server name.
  EXPECT_EQ(check->Initialize("MORVA", "Vi13", "(local)", "NOSUCH"), 0);
  EXPECT_EQ(check->Initialize("MORVA", "Vi13", "ELSEWHERE", "DB"), 0);
  check->Release();

  CTraxDTMSecureProperty* property = nullptr;
  ASSERT_EQ(TraxDTMCreateSecureProperty(16, &property), 1);
  Held<CTraxDTMSecureProperty> heldProperty(property);
  ASSERT_NE(property->Initialize("MORVA", "Vi13", "(local)", "DB"), 0);
  CTraxDTMSecureDatabaseProperty answer;
  ASSERT_NE(property->GetProperty(&answer, 0), 0);
  EXPECT_EQ(answer.Type, 2);
  // Database comes from the SecureKibKey of the secure data set.
  EXPECT_EQ(answer.Database, "KIB2");
}

}  // namespace
