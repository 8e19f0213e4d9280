#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "data/base/JVRegist.h"
#include "platform/sys/SystemInfo.h"
#include "support/FileBytes.h"
#include "support/OtherUser.h"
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

// Runs a shell command; `output` is its standard output.
ToolRun RunCommand(const std::string& command) {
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

// Runs the tool with the arguments; `output` is its stdout, with stderr too when asked.
ToolRun RunTool(const std::string& args, bool withErrors = false) {
  return RunCommand("'" + ToolPath().string() + "' " + args +
                    (withErrors ? " 2>&1" : " 2>/dev/null"));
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
  EXPECT_EQ(run.output,
            "SAMPLE_HOUJIN\nSAMPLE_KOJIN\nSAMPLE_HOUJIN_H24\nSAMPLE_HOUJIN_H18\nSAMPLE_LARGE\n");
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

// The names in a folder, the hidden ones too.
std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A whole home: every data set loads from a complete catalogue, and the registry names the
// folders by the name the home was given.
void ExpectWholeHome(const std::filesystem::path& given, const std::filesystem::path& folder) {
  EXPECT_EQ(Names(folder), (std::set<std::string>{"export", "program", "registry", "server"}));
  Db catalog(folder / "server" / "catalog.sqlite");
  EXPECT_EQ(catalog.Number("SELECT COUNT(*) FROM XoDataManage"), 4);
  EXPECT_EQ(catalog.Number("SELECT COUNT(*) FROM KibDatabase"), 1);
  for (const std::string& name : kSampleSets) {
    Db data(DataFile(folder, name));
    EXPECT_EQ(data.Number("SELECT COUNT(*) FROM JvKanyosaki"), 1) << name;
  }
  setenv("QUENBY_HOME", given.c_str(), 1);
  CJVRegist registry("MORVA", "Vi13", 1);
  std::string exportFolder;
  registry.GetValue("Environment", &exportFolder, "ExportFolder");
  EXPECT_EQ(exportFolder, (given / "export").string());
}

// The home is built like every file the tools write: a target that is no folder is refused
// with the system's reason and stays; a link is built through; a folder that exists takes the
// server; missing parents are made; a parent that may not be written is refused; a build that
// fails part way or is stopped leaves nothing behind, and the next run builds the home.
TEST_F(QuenbySampleTest, TheHomeAppearsWholeOrNotAtAll) {
  namespace fs = std::filesystem;
  const fs::path root = home_.parent_path();
  const std::string kSets = "SAMPLE_HOUJIN\nSAMPLE_KOJIN\nSAMPLE_HOUJIN_H24\nSAMPLE_HOUJIN_H18\n";

  // No folder: a FIFO and a regular file.
  const fs::path fifo = root / "fifo", file = root / "file";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(file) << "kept";
  for (const fs::path& target : {fifo, file}) {
    const ToolRun run = RunTool(HomeArg(target), true);
    EXPECT_EQ(run.exitCode, 1) << target;
    EXPECT_NE(run.output.find("cannot create the home " + target.string() + ": Not a directory"),
              std::string::npos)
        << run.output;
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(FileBytes(file), "kept");

  // A link to a folder not made yet, and a folder that exists (as the program leaves one).
  const fs::path linked = root / "linked", link = root / "link";
  fs::create_symlink(linked, link);
  const fs::path existing = root / "existing";
  fs::create_directories(existing / "registry");
  const fs::path deep = root / "a" / "b" / "home";
  for (const fs::path& target : {link, existing, deep}) {
    SCOPED_TRACE(target);
    const ToolRun run = RunTool(HomeArg(target), true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, kSets);
    ExpectWholeHome(target, fs::canonical(target));
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Names(root / "a" / "b"), std::set<std::string>{"home"});

  // Stopped by a signal while SAMPLE_LARGE is written, and a write refused part way (the
  // file-size limit) in a new home and in a folder that exists: nothing is left, in the
  // parent nor in the folder.
  const std::string tool = "'" + ToolPath().string() + "' ";
  const fs::path stopped = root / "stopped";
  const ToolRun killed = RunCommand(tool + "--assets 99999999 " + HomeArg(stopped) +
                                    " 2>&1 & sleep 3; kill -TERM $!; wait $!; echo \"status $?\"");
  EXPECT_NE(killed.output.find("status 143"), std::string::npos) << killed.output;
  const fs::path empty = root / "empty";
  fs::create_directories(empty);
  for (const fs::path& target : {root / "limited", empty}) {
    const ToolRun limited =
        RunCommand("ulimit -f 100; " + tool + HomeArg(target) + " 2>&1; echo \"status $?\"");
    EXPECT_NE(limited.output.find("status 1\n"), std::string::npos) << limited.output;
  }
  EXPECT_EQ(Names(empty), std::set<std::string>{});
  EXPECT_EQ(Names(root),
            (std::set<std::string>{"a", "empty", "existing", "fifo", "file", "link", "linked"}));
  const ToolRun after = RunTool(HomeArg(stopped), true);
  EXPECT_EQ(after.exitCode, 0) << after.output;
}

// --assets on a home that exists says plainly that it needs a new home; the home stays.
TEST_F(QuenbySampleTest, AssetsOnAHomeThatExistsNeedsANewHome) {
  ASSERT_EQ(RunTool(HomeArg(home_)).exitCode, 0);
  const ToolRun run = RunTool(HomeArg(home_) + " --assets 10", true);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("--assets makes SAMPLE_LARGE in a new home only"), std::string::npos)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(DataFile(home_, "SAMPLE_LARGE")));
}

// A parent folder the user may not write: the system's reason, and nothing made.
TEST_F(QuenbySampleTest, AParentThatMayNotBeWrittenIsNamed) {
  namespace fs = std::filesystem;
  const fs::path parent = home_.parent_path() / "read-only";
  fs::create_directories(parent);
  if (!FileModesHoldForCommands()) GTEST_SKIP() << "root cannot give up its power over file modes";
  fs::permissions(parent,
                  (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
                  fs::perm_options::remove);
  const ToolRun run = RunCommand(
      AsOtherUser("'" + ToolPath().string() + "' " + HomeArg(parent / "home") + " 2>&1"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find(parent.string() + ": Permission denied"), std::string::npos)
      << run.output;
  EXPECT_EQ(Names(parent), std::set<std::string>{});
}

TEST_F(QuenbySampleTest, RejectsBadArguments) {
  // A repeated option is refused, not taken at its last value.
  for (const char* args :
       {"--assets 0", "--assets ten", "--home", "--frobnicate", "--assets 1 --assets 2"}) {
    const ToolRun run = RunTool(HomeArg(home_) + " " + args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_EQ(run.output, "") << args;
  }
  EXPECT_FALSE(std::filesystem::exists(home_));
  const ToolRun help = RunTool("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("usage: quenby-sample"), std::string::npos);
}

// A home of the longest name its folder takes, of one-byte or of three-byte characters, is
// built beside itself under a shorter hidden name, which is gone once the home is in place.
TEST_F(QuenbySampleTest, AHomeOfTheLongestNameIsBuilt) {
  namespace fs = std::filesystem;
  const fs::path root = home_.parent_path() / "long";
  fs::create_directories(root);
  std::string multibyte;
  while (multibyte.size() + 3 <= 255) multibyte += "\xe5\xae\xb6";  // 家, 3 bytes each
  for (const std::string& name : {std::string(255, 'h'), multibyte}) {
    const fs::path target = root / name;
    const ToolRun run = RunTool(HomeArg(target), true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectWholeHome(target, target);
  }
  EXPECT_EQ(Names(root), (std::set<std::string>{std::string(255, 'h'), multibyte}));
}

}  // namespace
