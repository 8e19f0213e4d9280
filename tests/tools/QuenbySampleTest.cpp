#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/base/JVRegist.h"
#include "platform/sys/SystemInfo.h"
#include "support/TestHome.h"

namespace {

// The tool is built beside the test programs: <build>/tools/quenby-sample.
std::filesystem::path ToolPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
         "quenby-sample";
}

struct ToolRun {
  int exitCode = -1;
  std::string output;
};

// Runs the tool with the arguments; `output` is its stdout, with stderr too when asked.
ToolRun RunTool(const std::string& args, bool withErrors = false) {
  const std::string command =
      "'" + ToolPath().string() + "' " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string HomeArg(const std::filesystem::path& home) { return "--home '" + home.string() + "'"; }

// A read-only connection to one SQLite file and the whole-number answers of its queries.
class Db {
 public:
  explicit Db(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK)
        << file;
  }
  ~Db() { sqlite3_close(db_); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  std::vector<long long> Column(const std::string& sql) {
    std::vector<long long> values;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
      values.push_back(sqlite3_column_int64(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return values;
  }
  long long Number(const std::string& sql) {
    std::vector<long long> values = Column(sql);
    return values.empty() ? -1 : values.front();
  }

 private:
  sqlite3* db_ = nullptr;
};

std::filesystem::path DataFile(const std::filesystem::path& home, const std::string& name) {
  return home / "server" / "data" / (name + ".sqlite");
}

const std::vector<std::string> kSampleSets = {"SAMPLE_HOUJIN", "SAMPLE_KOJIN", "SAMPLE_HOUJIN_H24",
                                                "SAMPLE_HOUJIN_H18"};

class QuenbySampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(ToolPath())) << ToolPath();
    home_ = FreshTestHome() / "home";
  }
  std::filesystem::path home_;
};

TEST_F(QuenbySampleTest, CreatesTheSampleDataSetsWithTheirCatalogueRows) {
  const ToolRun run = RunTool(HomeArg(home_));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "SAMPLE_HOUJIN\nSAMPLE_KOJIN\nSAMPLE_HOUJIN_H24\nSAMPLE_HOUJIN_H18\n");

  Db catalog(home_ / "server" / "catalog.sqlite");
  std::set<long long> keys;
  for (const std::string& name : kSampleSets) {
    SCOPED_TRACE(name);
    const long long key =
        catalog.Number("SELECT Q7DataKey FROM XoDataManage WHERE DatabaseName = '" + name + "'");
    EXPECT_TRUE(keys.insert(key).second) << "data key " << key << " is not unique";
    EXPECT_EQ(catalog.Number("SELECT CompletionFlag FROM XoDataManage WHERE Q7DataKey = " +
                             std::to_string(key)),
              0);
    Db data(DataFile(home_, name));
    // Every table the readers select by data key holds rows of this data set only, and the
    // client settings exactly one.
    EXPECT_EQ(data.Column("SELECT Q7DataKey FROM JvKanyosaki"), std::vector<long long>{key});
    EXPECT_EQ(data.Column("SELECT DISTINCT Q7DataKey FROM JvSisan"), std::vector<long long>{key});
    EXPECT_GT(data.Number("SELECT COUNT(*) FROM JvSisan"), 10);
    EXPECT_GE(data.Number("SELECT COUNT(*) FROM JvSisanSyurui"), 14);
    EXPECT_EQ(data.Number("SELECT COUNT(*) FROM JvHoujinzei"), 1);
    // Every asset names a kind of its own data set.
    EXPECT_EQ(data.Number("SELECT COUNT(*) FROM JvSisan WHERE SisanSyuruiNaibuCode NOT IN "
                          "(SELECT SisanSyuruiNaibuCode FROM JvSisanSyurui)"),
              0);
  }

  Db houjin(DataFile(home_, "SAMPLE_HOUJIN"));
  EXPECT_EQ(houjin.Column("SELECT DISTINCT ShoukyakuHouhou FROM JvSisan WHERE ShoukyakuHouhou > 0 "
                          "ORDER BY 1"),
            (std::vector<long long>{1, 2, 3, 4, 5, 6}));
  // Acquired before and after the 2007 rules, in the year and retired in it.
  EXPECT_GT(houjin.Number("SELECT COUNT(*) FROM JvSisan WHERE SyutokuNengappiGengou = 3"), 0);
  EXPECT_GT(houjin.Number("SELECT COUNT(*) FROM JvSisan WHERE SyutokuNengappiGengou = 4 AND "
                          "SyutokuNengappiYY = 19 AND SyutokuNengappiMM >= 4"),
            0);
  EXPECT_GT(houjin.Number("SELECT COUNT(*) FROM JvSisan WHERE JyokyakuKubun = 1"), 0);
  for (const char* table : {"JvShougakuInfo", "JvGetugakuInfo", "JvShoukyakuyoteiInfo",
                            "JvKicyuSyutokuInfo", "JvKicyuJyokyakukuInfo", "JvGensonInfo"}) {
    EXPECT_EQ(houjin.Number(std::string("SELECT COUNT(*) FROM ") + table), 1) << table;
  }
}

// The corporation lists every asset with kind subtotals on every H19 form; its later year
// chooses summaries, the assets acquired in the period and no subtotals.
TEST_F(QuenbySampleTest, TheCorporationsYearsChooseTheirSchedules) {
  ASSERT_EQ(RunTool(HomeArg(home_)).exitCode, 0);
  struct Case {
    const char* column;
    long long houjin, h24;
  };
  const Case cases[] = {
      {"OutputSisanSyurui", 1, 0}, {"OutputCase1601H19", 2, 1}, {"OutputCase1602H19", 2, 4},
      {"OutputCase1604H19", 2, 1}, {"OutputCase1606H19", 2, 1}, {"OutputCase1607H19", 2, 2},
      {"OutputCase1608H19", 2, 2}, {"CalcKessannKubun", 1, 1},  {"PRShougakuBikouKubun", 1, 1},
  };
  Db houjin(DataFile(home_, "SAMPLE_HOUJIN"));
  Db h24(DataFile(home_, "SAMPLE_HOUJIN_H24"));
  for (const Case& c : cases) {
    const std::string sql = std::string("SELECT ") + c.column + " FROM JvHoujinzei";
    EXPECT_EQ(houjin.Number(sql), c.houjin) << c.column;
    EXPECT_EQ(h24.Number(sql), c.h24) << c.column;
  }
  // A software asset of a kind whose name is 24 bytes long: intangible, straight line.
  EXPECT_EQ(houjin.Number("SELECT COUNT(*) FROM JvSisan s JOIN JvSisanSyurui k USING "
                          "(SisanSyuruiNaibuCode) WHERE s.SisanCode = '1807' AND k.Code = 'A2' AND "
                          "k.Name = 'ソフトウエア（自社利用）' AND k.BunriuKubun = 2 AND "
                          "k.ShoukyakuHouhou = 2 AND s.ShoukyakuHouhou = 2 AND "
                          "s.TaiyouNennsuu = 5 AND s.KaiteiSyutokugaku = 2400000 AND "
                          "s.SyutokuNengappiYY = 19 AND s.SyutokuNengappiMM = 10"),
            1);
}

TEST_F(QuenbySampleTest, KeepsEachYearsRegionAttachmentsInItsOwnFormsTablesOnly) {
  ASSERT_EQ(RunTool(HomeArg(home_)).exitCode, 0);
  const std::vector<std::string> oldTables = {"JvZeimuShousho", "JvZeiHou33211", "JvZeiHou33212",
                                              "JvZeiHou33213",  "JvZeiHou33214", "JvZeiHou33221",
                                              "JvZeiHou33222",  "JvZeiHou33223", "JvZeiHou33224"};
  std::vector<std::string> newTables;
  for (const std::string& table : oldTables) newTables.push_back(table + "N");
  // The client setting ZeimuDairiSheetFlag chooses the forms: 1 the old ones.
  for (const auto& [name, oldForms] :
       {std::pair<std::string, bool>{"SAMPLE_HOUJIN", true}, {"SAMPLE_HOUJIN_H24", false}}) {
    SCOPED_TRACE(name);
    Db data(DataFile(home_, name));
    EXPECT_EQ(data.Number("SELECT ZeimuDairiSheetFlag FROM JvKanyosaki") == 1, oldForms);
    long long own = 0;
    for (const std::string& table : oldForms ? oldTables : newTables) {
      own += data.Number("SELECT COUNT(*) FROM " + table);
      EXPECT_EQ(data.Number("SELECT COUNT(*) FROM " + table +
                            " WHERE TiikiNaibuCode NOT IN (SELECT TiikiNaibuCode FROM JvTiiki)"),
                0)
          << table;
    }
    EXPECT_GT(own, 0);
    for (const std::string& table : oldForms ? newTables : oldTables) {
      EXPECT_EQ(data.Number("SELECT COUNT(*) FROM " + table), 0) << table;
    }
  }
}

TEST_F(QuenbySampleTest, WritesTheRegistryTheProgramReads) {
  ASSERT_EQ(RunTool(HomeArg(home_)).exitCode, 0);
  setenv("QUENBY_HOME", home_.c_str(), 1);
  CJVRegist registry("MORVA", "Vi13", 1);
  std::string title;
  std::string folder;
  std::string owner;
  registry.GetValue("", &title, "ProgramTitle");
  registry.GetValue("", &folder, "ProgramFolder");
  registry.GetValue("Data", &owner, "OwnerName");
  EXPECT_EQ(title, "Quenby 法人税別表十六連携");
  EXPECT_EQ(owner, "sa");
  EXPECT_EQ(registry.IsExistValue("Data", "OwnerPassWord"), 0);
  EXPECT_EQ(GetFileProductVersion(std::filesystem::path(folder) / "VI13.EXE"), "13.1.0");
  int rows = 0;
  registry.GetValue(kSisanSyuruiKojinKey, &rows, "Number");
  EXPECT_EQ(rows, 14);
}

TEST_F(QuenbySampleTest, AddsTheLargeRegisterOnRequest) {
  const ToolRun run = RunTool(HomeArg(home_) + " --assets 2000");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "SAMPLE_HOUJIN\nSAMPLE_KOJIN\nSAMPLE_HOUJIN_H24\nSAMPLE_HOUJIN_H18\nSAMPLE_LARGE\n");
  Db large(DataFile(home_, "SAMPLE_LARGE"));
  EXPECT_EQ(large.Number("SELECT COUNT(*) FROM JvSisan"), 2000);
  EXPECT_EQ(large.Number("SELECT COUNT(DISTINCT SisanCode) FROM JvSisan"), 2000);
  EXPECT_GT(large.Number("SELECT COUNT(DISTINCT ShoukyakuHouhou) FROM JvSisan"), 4);
}

TEST_F(QuenbySampleTest, RefusesAHomeThatHoldsAServerAndLeavesItAlone) {
  ASSERT_EQ(RunTool(HomeArg(home_)).exitCode, 0);
  const auto written = std::filesystem::last_write_time(DataFile(home_, "SAMPLE_HOUJIN"));
  const ToolRun again = RunTool(HomeArg(home_), true);
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_NE(again.output.find("already holds a server"), std::string::npos) << again.output;
  EXPECT_EQ(std::filesystem::last_write_time(DataFile(home_, "SAMPLE_HOUJIN")), written);
}

TEST_F(QuenbySampleTest, RejectsBadArguments) {
  for (const char* args : {"--assets 0", "--assets ten", "--home", "--frobnicate"}) {
    const ToolRun run = RunTool(HomeArg(home_) + " " + args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(run.output, "") << args;
  }
  EXPECT_FALSE(std::filesystem::exists(home_));
  const ToolRun help = RunTool("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("usage: quenby-sample"), std::string::npos);
}

}  // namespace
