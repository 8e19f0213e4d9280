/*
 * Runs the quenby-sample tool to build a fresh home, then loads the SAMPLE_HOUJIN asset register
 * through the program's own code tables and checks the loaded records against counts read straight
 * from the SQLite file. The catalogue's data key, set on the database object, picks this data
 * set's rows. The asset table is given its office, department, group, region and kind tables
 * before any read, and it is read last, after each table it links to.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/assets/JVSisan.h"
#include "data/codes/JVBumon.h"
#include "data/codes/JVGensonGroup.h"
#include "data/codes/JVHonsiten.h"
#include "data/codes/JVSisanSyurui.h"
#include "data/regions/JVTiiki.h"
#include "data/store/JVDB.h"
#include "platform/text/Cp932.h"
#include "support/TestHome.h"

namespace {

// The tool is built beside the test programs: <build>/tools/quenby-sample.
std::filesystem::path ToolPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
         "quenby-sample";
}

// One whole number from a SQLite file.
long long Number(const std::filesystem::path& file, const std::string& sql) {
  // Any failure to open, prepare or find a row gives -1, so a missing key fails the ASSERT_GT
  // below rather than passing as zero.
  std::shared_ptr<sqlite3> db = OpenSqliteFile(file.string(), false);
  sqlite3_stmt* stmt = nullptr;
  long long value = -1;
  if (db && sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    value = sqlite3_column_int64(stmt, 0);
  }
  sqlite3_finalize(stmt);
  return value;
}

// The sample corporation's fixed assets load through the table with every link the load pass
// gives them: no asset lacks its kind, and the table holds every row of the client.
TEST(SampleSisan, TheSampleCorporationsAssetsLoad) {
  const std::filesystem::path home = FreshTestHome() / "home";
  const std::string command = "'" + ToolPath().string() + "' --home '" + home.string() + "'";
  // The tool's output is thrown away; only its exit status counts, and WIFEXITED rejects a run
  // ended by a signal.
  FILE* pipe = popen((command + " >/dev/null 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  // Set before any of the program's classes below are made.
  setenv("QUENBY_HOME", home.c_str(), 1);

  const std::filesystem::path catalog = home / "server" / "catalog.sqlite";
  const long key = static_cast<long>(
      Number(catalog, "SELECT Q7DataKey FROM XoDataManage WHERE DatabaseName = 'SAMPLE_HOUJIN'"));
  ASSERT_GT(key, 0);
  const std::filesystem::path file = home / "server" / "data" / "SAMPLE_HOUJIN.sqlite";

  CJVDB db("MORVA", "Vi13");
  db.SetDataKey(key);
  db.SetDBInfo("(local)", "SAMPLE_HOUJIN", "SAMPLE_HOUJIN");
  db.CreateDataSource();
  // A session must open, returning 1, before any table can read.
  ASSERT_EQ(db.CreateSession(), 1);

  CJVHonsiten honsiten;
  CJVBumon bumon;
  CJVGensonGroup gensonGroup;
  CJVTiiki tiiki;
  CJVSisanSyurui sisanSyurui;
  CJVSisan sisan;
  for (CJVCodeData* table :
       std::vector<CJVCodeData*>{&honsiten, &bumon, &gensonGroup, &tiiki, &sisanSyurui, &sisan}) {
    table->SetDB(&db);
  }
  sisan.SetHonsiten(&honsiten);
  sisan.SetBumon(&bumon);
  sisan.SetGensonGroup(&gensonGroup);
  sisan.SetTiiki(&tiiki);
  sisan.SetSisanSyurui(&sisanSyurui);
  // A CJVException from any read fails the test with its message instead of ending the run.
  try {
    honsiten.Read(nullptr);
    bumon.Read(nullptr);
    gensonGroup.Read(nullptr);
    tiiki.Read(nullptr);
    sisanSyurui.Read(nullptr);
    sisan.Read(nullptr);
  } catch (CJVException& e) {
    FAIL() << e.GetMessage();
  }

  const long long rows =
      Number(file, "SELECT COUNT(*) FROM JvSisan WHERE Q7DataKey = " + std::to_string(key));
  ASSERT_GT(rows, 10);
  EXPECT_EQ(sisan.GetDataCount(), rows);
  EXPECT_GE(sisan.GetCodeLength(), sisan.GetLowerBound());
  EXPECT_LE(sisan.GetCodeLength(), sisan.GetUpperBound());
  int withOffice = 0;
  int withRegion = 0;
  for (int i = 0; i < sisan.GetDataCount(); ++i) {
    const SisanRecord* record = sisan.GetDataFromIndex(i);
    SCOPED_TRACE(record->Code);
    EXPECT_NE(record->Data.SisanSyuruiPtr, nullptr);
    // A record's code is the asset code plus two trailing characters: a six-character record code
    // gives a four-character asset code.
    EXPECT_EQ(record->Code.substr(0, record->Code.size() - 2), record->Data.SisanCode);
    if (i > 0) {
      // Neighbouring codes must be in non-decreasing CP932 order, which means the whole list is
      // sorted.
      EXPECT_LE(Cp932Compare(sisan.GetDataFromIndex(i - 1)->Code, record->Code), 0);
    }
    if (record->Data.HonsitenPtr != nullptr) ++withOffice;
    if (record->Data.TiikiPtr != nullptr) ++withRegion;
  }
  EXPECT_GT(withOffice, 0);
  // The count of linked offices must equal the count of assets whose office code is found in
  // JvHonsiten.
  EXPECT_EQ(withOffice, Number(file,
                               "SELECT COUNT(*) FROM JvSisan WHERE HonsitenNaibuCode IN "
                               "(SELECT HonsitenNaibuCode FROM JvHonsiten)"));
}

}  // namespace
