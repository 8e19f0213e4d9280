/*
 * Tests CJVDB against a newly obtained test server that holds one registered data set, keyed kKey,
 * with a seeded JvColumns table. The tests cover typed column reads into one shared buffer, client
 * information and mask modes read by ReadData, access-log writes, opening data by name with its
 * security answers, taking and releasing the data lock (also across processes), and failures while
 * setting up the data source and session. Failures surface in one of two ways: a thrown
 * CJVException, checked through Thrown and LastTrace, or a message box, captured by
 * ScopedRecordingMessageBoxes. Setup runs data source, then session, then query and row set, and
 * release runs in reverse.
 */
#include "data/store/JVDB.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "data/base/ProgramTitle.h"
#include "platform/datamanager/OsUser.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/ui/MaskMode.h"
#include "platform/ui/MessageBox.h"
#include "support/TestCatalog.h"
#include "support/Thrown.h"

namespace {

// The data key of the fixture's data set; every seeded JvColumns row and every fixture session use
// it.
constexpr long kKey = 1;

// Gives the last trace entry as "Class::method". In the two-entry trace checked in
// DataSourceAndSessionFailures the inner method comes first, so this is the outermost method the
// exception passed through; the exception must carry at least one entry.
std::string LastTrace(const CJVException& e) {
  const TraceEntry& entry = e.GetTraceAt(e.GetTraceCount() - 1);
  return entry.className + "::" + entry.method;
}

// Gives the program title that GetProgramTitle fills in; the tests compare message-box captions
// against it.
std::string Title() {
  std::string title;
  GetProgramTitle(title);
  return title;
}

class JVDBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test registers data set kKey on the server folder it gets here and keeps that folder in
    // server_ for later catalogue calls; the ASSERTs end the test early if registering or seeding
    // fails.
    server_ = FreshTestServer();
    dataFile_ = Catalog::AddDataSet(server_, TestDataSet(kKey));
    ASSERT_FALSE(dataFile_.empty());
    // Three rows for kKey, read in rowid order: all columns NULL but the key; ordinary values
    // whose name contains "%s", so it must be read as plain text; and a 300-character name (the
    // hex of 150 zero bytes is 300 '0' characters, each replaced by 'x') together with a Day text
    // that is no date.
    ASSERT_TRUE(ExecSql(dataFile_,
                        "CREATE TABLE JvColumns (Q7DataKey INTEGER, Name TEXT, Kind INTEGER, "
                        "Amount REAL, Day TEXT);"
                        "INSERT INTO JvColumns VALUES (1, NULL, NULL, NULL, NULL);"
                        "INSERT INTO JvColumns VALUES (1, 'A 100%s', 300, 1.5, '2012-04-01');"
                        "INSERT INTO JvColumns VALUES (1, replace(hex(zeroblob(150)), '0', 'x'), "
                        "-2, -0.25, 'not a date');"));
  }

  // A session on the test data set, named as the data-list dialog hands it over.
  std::unique_ptr<CJVDB> Session(const std::string& database = "DB") {
    auto db = std::make_unique<CJVDB>("MORVA", "Vi13");
    db->SetDataKey(kKey);
    // Server "(local)", the given database name and data name "data1"; passing "NOSUCH" gives a
    // session whose database the catalogue does not know.
    db->SetDBInfo("(local)", database, "data1");
    return db;
  }

  // server_ is the folder passed to every Catalog call; dataFile_ is the data set file that
  // DataSourceAndSessionFailures deletes.
  std::filesystem::path server_, dataFile_;
};

// A read value as text: numbers in decimal, dates as yyyymmdd/era/year/month/day.
std::string Describe(const void* value, int type) {
  // A null pointer gives "none", which matches no expected text, so a read that returns no buffer
  // fails the comparison instead of crashing.
  if (value == nullptr) return "none";
  char text[64];
  switch (type) {
    case CJVDB::kByte:
      return std::to_string(*static_cast<const unsigned char*>(value));
    case CJVDB::kShort:
      return std::to_string(*static_cast<const short*>(value));
    case CJVDB::kLong:
      return std::to_string(*static_cast<const long*>(value));
    case CJVDB::kDouble:
      std::snprintf(text, sizeof text, "%g", *static_cast<const double*>(value));
      return text;
    case CJVDB::kText:
      return *static_cast<const std::string*>(value);
    // Every other type code, kDate included, is taken to point at a WarekiYMD.
    default: {
      const WarekiYMD& w = *static_cast<const WarekiYMD*>(value);
      // The fields in the order YMD, Gengou, YY, MM, DD, joined by slashes; the all-NULL row reads
      // as "0/0/0/0/0".
      std::snprintf(text, sizeof text, "%d/%d/%d/%d/%d", w.YMD, w.Gengou, w.YY, w.MM, w.DD);
      return text;
    }
  }
}

TEST_F(JVDBTest, GetColumnReadsEachTypeIntoTheBuffer) {
  std::unique_ptr<CJVDB> db = Session();
  db->CreateDataSource();
  ASSERT_EQ(db->CreateSession(), 1);
  CTraxDBAQuery* query = nullptr;
  // The query's row set binds kKey as its one parameter, so only the three seeded rows come back,
  // in rowid order.
  ASSERT_EQ(db->GetSession()->CreateQuery(&query), 1);
  CTraxDBARowset* rowset = nullptr;
  ASSERT_EQ(query->OpenRowset(&rowset, "SELECT * FROM JvColumns WHERE Q7DataKey = ? ORDER BY rowid",
                              1, 0, {static_cast<long long>(kKey)}),
            1);
  struct Case {
    const char* column;
    int type;
    std::string expected;
  };
  // rows[i] lists the reads expected on the i-th row. The NULL row reads as 0, an empty text and
  // an all-zero date for every type. Row 1 skips kByte because 300 is refused, and row 2 expects
  // the 300-character name cut to 255 characters.
  const std::vector<Case> rows[] = {
      {
          {"Name", CJVDB::kText, ""},
          {"Kind", CJVDB::kByte, "0"},
          {"Kind", CJVDB::kShort, "0"},
          {"Kind", CJVDB::kLong, "0"},
          {"Amount", CJVDB::kDouble, "0"},
          {"Day", CJVDB::kDate, "0/0/0/0/0"},
      },
      {
          {"Name", CJVDB::kText, "A 100%s"},
          {"Kind", CJVDB::kShort, "300"},
          {"Kind", CJVDB::kLong, "300"},
          {"Amount", CJVDB::kDouble, "1.5"},
          {"Day", CJVDB::kDate, "20120401/4/24/4/1"},
      },
      {
          {"Name", CJVDB::kText, std::string(255, 'x')},
          {"Kind", CJVDB::kLong, "-2"},
          {"Amount", CJVDB::kDouble, "-0.25"},
      },
  };
  // A stored value its read cannot hold is refused, naming table, column and value: 300 is
  // no byte, and a text that is no date no date.
  struct Refused {
    int row;
    const char* column;
    int type;
    std::string message;
  };
  // Each refusal is tied to a row index and tried only while the row set stands on that row.
  const Refused refused[] = {
      {1, "Kind", CJVDB::kByte, "Kind = 300: past the range 0..255"},
      {2, "Day", CJVDB::kDate, "Day = 'not a date': not a date"},
  };
  // Refusals throw and show nothing, so the recorded boxes must still be empty at the end.
  ScopedRecordingMessageBoxes boxes;
  // A column the row set lacks is no value of 0 or "": every type refuses the data set.
  for (int type = CJVDB::kByte; type <= CJVDB::kDate; ++type) {
    try {
      db->GetColumn(rowset, "Missing", type);
      ADD_FAILURE() << "type " << type << " read a missing column";
    } catch (CJVException& e) {
      EXPECT_EQ(e.GetMessage(), "[JvColumns] READ ERROR: no such column: Missing") << type;
      // Trace entry 0 is the method that threw, with no class prefix.
      EXPECT_EQ(e.GetTraceAt(0).method, "GetColumn()");
    }
  }
  for (const std::vector<Case>& row : rows) {
    ASSERT_EQ(rowset->IsEOF(), 0);
    for (const Case& c : row) {
      // &row - rows turns the element address back into the row index for the failure text.
      EXPECT_EQ(Describe(db->GetColumn(rowset, c.column, c.type), c.type), c.expected)
          << "row " << (&row - rows) << " " << c.column << " type " << c.type;
    }
    for (const Refused& r : refused) {
      if (r.row != &row - rows) continue;
      try {
        db->GetColumn(rowset, r.column, r.type);
        ADD_FAILURE() << r.column << " read a value that does not fit";
      } catch (CJVException& e) {
        // The refusal text is checked by substring because the message carries more than the table
        // prefix and the reason.
        EXPECT_NE(e.GetMessage().find("[JvColumns] READ ERROR"), std::string::npos)
            << e.GetMessage();
        EXPECT_NE(e.GetMessage().find(r.message), std::string::npos) << e.GetMessage();
      }
    }
    // Advances once per expected row, so after the three rows the row set must report EOF.
    rowset->MoveNext();
  }
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(rowset->IsEOF(), 1);
  // Released in the reverse order of creation: row set, query, session, data source.
  rowset->Release();
  query->Release();
  db->ReleaseSession();
  db->ReleaseDataSource();
}

TEST_F(JVDBTest, GetColumnOfAnUnknownTypeShowsTheErrorAndGivesNoPointer) {
  std::unique_ptr<CJVDB> db = Session();
  db->CreateDataSource();
  db->CreateSession();
  CTraxDBAQuery* query = nullptr;
  db->GetSession()->CreateQuery(&query);
  CTraxDBARowset* rowset = nullptr;
  // Descending rowid puts the seeded "not a date" row first, with no key parameter bound.
  ASSERT_EQ(query->OpenRowset(&rowset, "SELECT * FROM JvColumns ORDER BY rowid DESC", 1, 0), 1);
  const void* first = db->GetColumn(rowset, "Name", CJVDB::kText);
  const void* again = db->GetColumn(rowset, "Day", CJVDB::kText);
  // Each read returns the same buffer, so the pointer from the first call now holds the Day text
  // of the second.
  EXPECT_EQ(first, again) << "one buffer, overwritten by the next read";
  EXPECT_EQ(*static_cast<const std::string*>(first), "not a date");

  ScopedRecordingMessageBoxes boxes;
  // A type code outside the handled ones shows a stop-icon box, with the trace indented four
  // spaces per line, and returns null instead of throwing.
  EXPECT_EQ(db->GetColumn(rowset, "Name", 6), nullptr);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("DATAVALUETYPE ERROR"), std::string::npos);
  EXPECT_NE(boxes.boxes[0].text.find("    CJVDB::GetColumn()\n"), std::string::npos);
  EXPECT_EQ(boxes.boxes[0].type & MB_ICONMASK, MB_ICONSTOP);
  rowset->Release();
  query->Release();
}

TEST_F(JVDBTest, ReadDataFillsTheClientInformationAndTheMaskModes) {
  // Sets the view mask mode beforehand so the test can see ReadData reset it to 0 for an unmasked
  // data set.
  SetViewMaskMode(1);
  std::unique_ptr<CJVDB> db = Session();
  ScopedRecordingMessageBoxes boxes;
  db->ReadData();
  EXPECT_TRUE(boxes.boxes.empty());
  const KomonsakiInfo& info = db->GetKomonsakiInfo();
  EXPECT_EQ(info.KomonsakiCode, "C001");
  EXPECT_EQ(info.KomonsakiName, "株式会社テスト");
  EXPECT_EQ(info.KomonsakiNameFurigana, "ｶﾌﾞｼｷｶﾞｲｼｬﾃｽﾄ");
  EXPECT_EQ(info.JigyonendoFrom, (WarekiYMD{20070401, 4, 19, 4, 1}));
  EXPECT_EQ(info.JigyonendoTo, (WarekiYMD{20080331, 4, 20, 3, 31}));
  EXPECT_EQ(info.HojinKojinKubun, 1);
  EXPECT_EQ(info.KojinBangou, "123456789012");
  EXPECT_EQ(info.HoujinBangou, "1234567890123");
  EXPECT_EQ(info.MailAddress, "info@example.jp");
  EXPECT_EQ(info.PdfPassword, "pdf-secret");
  EXPECT_EQ(info.Yago, "屋号");
  EXPECT_EQ(info.YagoFurigana, "ﾔｺﾞｳ");
  EXPECT_EQ(GetPrintMaskMode(), 0);
  EXPECT_EQ(GetViewMaskMode(), 0);

  // The data set is registered again under the same key with masking on, a different kind and an
  // empty code; the second ReadData must pick up these values and set both mask modes to 1.
  CatalogDataSet masked = TestDataSet(kKey);
  masked.Masking = 1;
  masked.HojinKojinKubun = 2;
  masked.KomonsakiCode = "";
  ASSERT_FALSE(Catalog::AddDataSet(server_, masked).empty());
  SetViewMaskMode(1);
  db->ReadData();
  EXPECT_EQ(db->GetKomonsakiInfo().HojinKojinKubun, 2);
  EXPECT_EQ(db->GetKomonsakiInfo().KomonsakiCode, "");
  EXPECT_EQ(GetPrintMaskMode(), 1);
  EXPECT_EQ(GetViewMaskMode(), 1);
  EXPECT_TRUE(boxes.boxes.empty());
}

// With an unknown database, ReadData shows the server error in a single box naming itself, returns
// normally and leaves the client code empty.
TEST_F(JVDBTest, ReadDataShowsAnErrorAndCarriesOn) {
  std::unique_ptr<CJVDB> db = Session("NOSUCH");
  ScopedRecordingMessageBoxes boxes;
  db->ReadData();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("LPTRAXDTM_SERVER [GetDTAccessByName()] ERROR"),
            std::string::npos);
  EXPECT_NE(boxes.boxes[0].text.find("CJVDB::ReadData()"), std::string::npos);
  EXPECT_EQ(db->GetKomonsakiInfo().KomonsakiCode, "");
}

TEST_F(JVDBTest, WriteLogNamesTheBusinessYear) {
  // Kinds 1 and 2 each append their own word after the business-year range; kinds 0 and 3 leave
  // only the trailing space.
  struct Case {
    long kind;
    std::string text;
  } cases[] = {
      {1, "平成19年04月01日～平成20年03月31日 法人"},
      {2, "平成19年04月01日～平成20年03月31日 個人"},
      {0, "平成19年04月01日～平成20年03月31日 "},
      {3, "平成19年04月01日～平成20年03月31日 "},
  };
  ScopedRecordingMessageBoxes boxes;
  for (const Case& c : cases) {
    CatalogDataSet d = TestDataSet(kKey);
    d.HojinKojinKubun = c.kind;
    // Re-registering before each case changes only the kind, so the log entry's business-year text
    // shows how the kind was mapped.
    ASSERT_FALSE(Catalog::AddDataSet(server_, d).empty());
    std::unique_ptr<CJVDB> db = Session();
    CTraxDTMServer* server = nullptr;
    CTraxDTMAccess* access = nullptr;
    ASSERT_EQ(db->GetDTAccess(&server, &access), 1);
    EXPECT_EQ(db->WriteLog(access, "印刷", "別表十六", 16), 1);
    access->Release();
    // ReleaseSever takes the server pointer by address and sets it to null.
    db->ReleaseSever(server);
    EXPECT_EQ(server, nullptr);
    std::vector<CatalogLogEntry> log = Catalog::ReadAccessLog(server_);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().BusinessYear, c.text);
    EXPECT_EQ(log.back().Text1, "印刷");
    EXPECT_EQ(log.back().Text2, "別表十六");
    EXPECT_EQ(log.back().Number, 16);
  }
  EXPECT_TRUE(boxes.boxes.empty());

  std::unique_ptr<CJVDB> db = Session();
  // With data key 0, WriteLog returns 1 without using the access object (null here) and adds no
  // entry, so the log keeps only the four entries from the loop.
  db->SetDataKey(0);
  EXPECT_EQ(db->WriteLog(nullptr, "印刷", "", 0), 1) << "no data key: nothing to log";
  EXPECT_EQ(Catalog::ReadAccessLog(server_).size(), 4u);
}

TEST_F(JVDBTest, WriteLogFailuresShowTheirMessages) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    std::string message;
  } cases[] = {
      {"no right", [&] { Catalog::SetAccessRight(server_, kKey, OsUserName(), 0); },
       "データに対するアクセス権限がないため、処理を実施できません。"},
      {"no log table",
       [&] {
         Catalog::SetAccessRight(server_, kKey, OsUserName(), 1);
         ExecSql(CatalogPath(server_), "DROP TABLE AccessLog");
       },
       // The catalogue named with the reason.
       "アクセスログの書き込みに失敗したため、処理を継続できません。\n"
       "データベース接続を確認してください。\n" +
           CatalogPath(server_).string() + ": no such table: AccessLog"},
  };
  // The breakages build on each other: the second case first gives the right back, so only the
  // dropped AccessLog table makes it fail. Each failure returns 0 and shows one OK box with an
  // exclamation icon and the program title as caption.
  for (const Case& c : cases) {
    c.breakIt();
    std::unique_ptr<CJVDB> db = Session();
    CTraxDTMServer* server = nullptr;
    CTraxDTMAccess* access = nullptr;
    ASSERT_EQ(db->GetDTAccess(&server, &access), 1);
    ScopedRecordingMessageBoxes boxes;
    EXPECT_EQ(db->WriteLog(access, "印刷", "", 0), 0) << c.what;
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes.boxes[0].text, c.message);
    EXPECT_EQ(boxes.boxes[0].caption, Title());
    EXPECT_EQ(boxes.boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
    access->Release();
    db->ReleaseSever(server);
  }
}

TEST_F(JVDBTest, OpenDataByNameAndTheSecurityAnswers) {
  CatalogDataSet secure = TestDataSet(2, "SECURE", "secure");
  secure.Secure = 1;
  ASSERT_FALSE(Catalog::AddDataSet(server_, secure).empty());
  ASSERT_TRUE(Catalog::SetSecurityData(server_, 2, OsUserName(), 1));

  // One object opens each pair in turn; an empty server or database, an unknown server or an
  // unknown database each return 0, and the secure database returns 1.
  CJVDB db("MORVA", "Vi13");
  struct Case {
    std::string server, database;
    int expected;
  } cases[] = {{"", "DB", 0},
               {"(local)", "", 0},
               {"ELSEWHERE", "DB", 0},
               {"(local)", "NOSUCH", 0},
               {"(local)", "SECURE", 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(db.OpenDataByName(c.server, c.database), c.expected) << c.server << c.database;
  }
  std::string server, database, dataName;
  // After the loop, GetDBInfo reports the last successful open, with the data name filled in from
  // the catalogue.
  db.GetDBInfo(&server, &database, &dataName);
  EXPECT_EQ(server, "(local)");
  EXPECT_EQ(database, "SECURE");
  EXPECT_EQ(dataName, "secure");
  EXPECT_EQ(db.IsSecureDatabase(), 1);
  long value = 0;
  // Key 2 gives the value stored by SetSecurityData; kKey belongs to the non-secure database, so
  // the lookup returns 0.
  EXPECT_EQ(db.GetAuthSecurityData(2, &value), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(db.GetAuthSecurityData(kKey, &value), 0) << "a key of another database";
  CTraxDTMSecureDatabaseProperty property;
  EXPECT_EQ(db.GetSecureDatabaseProperty(&property), 1);
  EXPECT_EQ(property.Type, 2);

  struct Names {
    std::string server, database, dataName;
  } names[] = {{"", "SECURE", "secure"},
               {"(local)", "", "secure"},
               {"(local)", "SECURE", ""},
               {"(local)", "DB", "data1"},
               {"(local)", "NOSUCH", "x"}};
  // A fresh object with any empty field, with the non-secure database or with an unknown database
  // reports no secure database.
  for (const Names& n : names) {
    CJVDB other("MORVA", "Vi13");
    other.SetDBInfo(n.server, n.database, n.dataName);
    EXPECT_EQ(other.IsSecureDatabase(), 0) << n.server << n.database << n.dataName;
  }
  CJVDB other("MORVA", "Vi13");
  other.SetDBInfo("(local)", "NOSUCH", "x");
  // With an unknown database, GetAuthSecurityData throws, while GetSecureDatabaseProperty only
  // returns 0.
  CJVException e = Thrown([&] { other.GetAuthSecurityData(2, &value); });
  EXPECT_EQ(e.GetMessage(), "データ認証チェッククラスの生成に失敗しました。");
  EXPECT_EQ(LastTrace(e), "CJVDB::GetAuthSecurityData()");
  EXPECT_EQ(other.GetSecureDatabaseProperty(&property), 0);
}

TEST_F(JVDBTest, LockCheckTakesTheLockAndReleaseLockEndsItOnce) {
  std::unique_ptr<CJVDB> db = Session();
  // A successful LockCheck keeps an access object; a second session on the same key gets 0, keeps
  // no object and shows the in-use box.
  ASSERT_EQ(db->LockCheck(kKey), 1);
  ASSERT_NE(db->GetAccessObject(), nullptr);
  std::unique_ptr<CJVDB> second = Session();
  ScopedRecordingMessageBoxes boxes;
  EXPECT_EQ(second->LockCheck(kKey), 0);
  EXPECT_EQ(second->GetAccessObject(), nullptr);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "選択したデータは現在使用中です。");
  // The second ReleaseLock finds no access object and changes nothing; afterwards the other
  // session can take the lock.
  db->ReleaseLock();
  db->ReleaseLock();
  EXPECT_EQ(db->GetAccessObject(), nullptr);
  EXPECT_EQ(second->LockCheck(kKey), 1);
}

TEST_F(JVDBTest, LockCheckRaisesWhatIsNotAnInUseAnswer) {
  // The right is withheld so that the last case, whose connection works, fails at the lock itself.
  ASSERT_TRUE(Catalog::SetAccessRight(server_, kKey, OsUserName(), 0));
  struct Case {
    std::string kind, server, database, message;
  } cases[] = {
      {"", "(local)", "DB", "LPTRAXDTM_SERVER [Initialize()] ERROR"},
      {"MORVA", "ELSEWHERE", "DB", "LPTRAXDTM_SERVER [Connect()] ERROR"},
      {"MORVA", "(local)", "NOSUCH", "LPTRAXDTM_SERVER [GetDTAccessByName()] ERROR"},
      {"MORVA", "(local)", "DB", "DATALOCK ERROR"},  // the right is withheld
  };
  ScopedRecordingMessageBoxes boxes;
  // Each stage that fails throws, naming its step, with LockCheck as the outermost trace; unlike
  // an in-use answer, no box is shown and no access object is kept.
  for (const Case& c : cases) {
    CJVDB db(c.kind, "Vi13");
    db.SetDBInfo(c.server, c.database, "data1");
    CJVException e = Thrown([&] { db.LockCheck(kKey); });
    EXPECT_EQ(e.GetMessage(), c.message);
    EXPECT_EQ(LastTrace(e), "CJVDB::LockCheck()");
    EXPECT_EQ(db.GetAccessObject(), nullptr);
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(JVDBTest, DataSourceAndSessionFailures) {
  std::unique_ptr<CJVDB> db = Session();
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message, trace;
  } cases[] = {
      {"session without data source", [&] { db->CreateSession(); },
       "LPTRAXDBA_DATASOURCE NULL POINTER ERROR", "CJVDB::CreateSession()"},
      {"no session", [&] { db->GetSession(); }, "LPTRAXDBA_SESSION NULL POINTER ERROR",
       "CJVDB::StartTransaction()"},
      {"release without data source", [&] { db->ReleaseSession(); },
       "LPTRAXDBA_DATASOURCE NULL POINTER ERROR", "CJVDB::ReleaseDataSource()"},
  };
  for (const Case& c : cases) {
    // Each call throws before any setup has happened; the case table holds the trace the test
    // expects for each call.
    CJVException e = Thrown(c.call);
    EXPECT_EQ(e.GetMessage(), c.message) << c.what;
    EXPECT_EQ(LastTrace(e), c.trace) << c.what;
  }

  // No key for an unknown database: the data source made so far stays, unopened, and a
  // session on it cannot be made, which gives the data source up.
  std::unique_ptr<CJVDB> unknown = Session("NOSUCH");
  // The data source is made, but fetching its key throws; the trace lists GetEncryptionKey inside
  // CreateDataSource.
  CJVException e = Thrown([&] { unknown->CreateDataSource(); });
  EXPECT_EQ(e.GetMessage(), "LPTRAXDTM_SERVER [GetDTAccessByName()] ERROR");
  ASSERT_EQ(e.GetTraceCount(), 2);
  EXPECT_EQ(e.GetTraceAt(0).method, "GetEncryptionKey()");
  EXPECT_EQ(e.GetTraceAt(1).method, "CreateDataSource()");
  // The first CreateSession fails and gives the data source up, so the second finds none.
  e = Thrown([&] { unknown->CreateSession(); });
  EXPECT_EQ(e.GetMessage(), "LPTRAXDBA_SESSION CREATE ERROR");
  e = Thrown([&] { unknown->CreateSession(); });
  EXPECT_EQ(e.GetMessage(), "LPTRAXDBA_DATASOURCE NULL POINTER ERROR");
  unknown->ReleaseDataSource();

  // A data set file that is gone: the open fails and nothing stays held.
  std::filesystem::remove(dataFile_);
  // With the file gone the open throws, and no data source is kept: the next CreateSession finds a
  // null pointer.
  e = Thrown([&] { db->CreateDataSource(); });
  EXPECT_EQ(e.GetMessage(), "LPTRAXDBA_DATASOURCE OPEN ERROR");
  EXPECT_EQ(LastTrace(e), "CJVDB::CreateDataSource()");
  e = Thrown([&] { db->CreateSession(); });
  EXPECT_EQ(e.GetMessage(), "LPTRAXDBA_DATASOURCE NULL POINTER ERROR");
}

// The lock of a data set held by another process: refused while that process lives, free
// again once it is killed, without anything left behind.
TEST_F(JVDBTest, LockOfAnotherProcessEndsWithThatProcess) {
  // ready carries the child's LockCheck answer to the parent; hold is never written, so the
  // child's read blocks until the parent closes its write end or exits.
  int ready[2], hold[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(hold), 0);
  // Flushes stdio buffers before fork so the child does not write buffered output a second time.
  std::fflush(nullptr);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child only takes the lock and waits; it never returns into the test runner.
    close(ready[0]);
    close(hold[1]);
    CJVDB holder("MORVA", "Vi13");
    holder.SetDBInfo("(local)", "DB", "data1");
    char answer = holder.LockCheck(kKey) == 1 ? '1' : '0';
    ssize_t written = write(ready[1], &answer, 1);
    char c;
    ssize_t got = read(hold[0], &c, 1);  // ends when the parent goes away
    // _exit leaves without running atexit handlers or static destructors inherited from the test
    // runner.
    _exit(written == 1 && got >= 0 ? 0 : 1);
  }
  close(ready[1]);
  close(hold[0]);
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, '1');

  std::unique_ptr<CJVDB> db = Session();
  {
    ScopedRecordingMessageBoxes boxes;
    EXPECT_EQ(db->LockCheck(kKey), 0);
    EXPECT_EQ(db->GetAccessObject(), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "選択したデータは現在使用中です。");
    EXPECT_EQ(boxes.boxes[0].caption, Title());
    EXPECT_EQ(boxes.boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
  }
  // SIGKILL gives the child no chance to release the lock itself; waitpid reaps it and WIFSIGNALED
  // confirms it died from the signal.
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));
  close(ready[0]);
  close(hold[1]);
  // Once the holder is dead, the same session takes the lock without any box.
  ScopedRecordingMessageBoxes boxes;
  EXPECT_EQ(db->LockCheck(kKey), 1);
  EXPECT_NE(db->GetAccessObject(), nullptr);
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
