#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/datamanager/Catalog.h"
#include "platform/text/Cp932.h"
#include "support/DamagedTable.h"
#include "support/FileBytes.h"
#include "support/SampleHome.h"

namespace {

struct ExportRun {
  int status = -1;
  std::string out, err;
};

// Runs a tool (built beside the test programs) on the home with its output and errors in
// files.
ExportRun RunTool(const std::string& tool, const std::filesystem::path& home,
                  const std::string& args) {
  const std::filesystem::path tools =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools";
  const std::filesystem::path out = home / "run.out", err = home / "run.err";
  const std::string command = "'" + (tools / tool).string() + "' --home '" + home.string() + "' " +
                              args + " >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(out), FileBytes(err)};
}

ExportRun Export(const std::filesystem::path& home, const std::string& args) {
  return RunTool("quenby-export", home, args);
}

class QuenbyExport : public ::testing::Test {
 protected:
  // SAMPLE_LARGE with one straight-line asset leaves the other forms without rows.
  static void SetUpTestSuite() { home_ = new std::filesystem::path(MakeSampleHome("--assets 1")); }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  static size_t LogEntries() { return Catalog::ReadAccessLog(*home_ / "server").size(); }
  static std::filesystem::path* home_;
};
std::filesystem::path* QuenbyExport::home_ = nullptr;

// The sample corporation with the conditions the wizard starts with gives the reviewed file.
TEST_F(QuenbyExport, MatchesTheGoldenFile) {
  const std::filesystem::path golden =
      std::filesystem::path(QUENBY_FIXTURES) / "export" / "SAMPLE_HOUJIN.xml";
  const std::filesystem::path output = *home_ / "SAMPLE_HOUJIN.xml";
  const size_t entries = LogEntries();
  const ExportRun run = Export(*home_, "SAMPLE_HOUJIN '" + output.string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "・十六(八)の一部データはエクスポートされません。\n");
  EXPECT_EQ(LogEntries(), entries + 1);
  const std::string file = FileBytes(output);
  if (getenv("QUENBY_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << file;
  }
  EXPECT_TRUE(file == FileBytes(golden)) << "differs from " << golden;

  // The text form.
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n";
  EXPECT_EQ(file.compare(0, declaration.size(), declaration), 0);
  EXPECT_EQ(file.find("<?xml", 1), std::string::npos);
  bool decoded = false;
  Cp932ToUtf8(file, &decoded);
  EXPECT_TRUE(decoded);
  // "定額法計" in CP932 on the method-total lines.
  EXPECT_NE(file.find("\x92\xE8\x8A\x7A\x96\x40\x8C\x76"), std::string::npos);
  size_t depth = 0, at = declaration.size();
  while (at < file.size()) {
    const size_t end = file.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "a line without CR LF at " << at;
    const std::string line = file.substr(at, end - at);
    ASSERT_EQ(line.find('\n'), std::string::npos);
    const size_t tabs = line.find_first_not_of('\t');
    const std::string tag = line.substr(tabs);
    const bool closing = tag.starts_with("</");
    if (closing) --depth;
    ASSERT_EQ(tabs, depth) << line;
    const bool opening = !closing && !tag.ends_with("/>") && tag.find("</") == std::string::npos;
    if (opening) ++depth;
    const size_t close = tag.find("></");
    EXPECT_TRUE(close == std::string::npos || tag.starts_with("</")) << "empty pair: " << line;
    at = end + 2;
  }
  EXPECT_EQ(depth, 0u);
}

TEST_F(QuenbyExport, ExitStatuses) {
  // A corporation without an interim date: the page disables the interim kind.
  ASSERT_TRUE(damaged_table::Exec(*home_ / "server" / "data" / "SAMPLE_HOUJIN_H24.sqlite",
                                  "UPDATE JvKanyosaki SET CyuukannYMD = NULL"));
  const std::filesystem::path output = *home_ / "out.xml";
  const std::string target = " '" + output.string() + "'";
  struct Case {
    std::string args;
    int status;
    const char* error;  // part of standard error
  };
  const Case cases[] = {
      {"SAMPLE_HOUJIN_H18" + target, 1,
       "平成19年4月1日以後終了事業年度分の帳票データを選択してください。"},
      {"--forms 1 --date 20070331 SAMPLE_HOUJIN" + target, 1,
       "計算年月日に正しい日付を指定してください。"},
      {"--forms 4 SAMPLE_LARGE" + target, 1, "エクスポートするデータが存在しません。"},
      {"--interim SAMPLE_HOUJIN_H24" + target, 2, "--interim: this client has no interim date"},
      {"SAMPLE_KOJIN" + target, 2, "not a corporation's"},
      {"NO_SUCH_DATA_SET" + target, 2, "no data set"},
      {"--forms 3 SAMPLE_HOUJIN" + target, 2, "--forms"},
      {"--case 6=3 SAMPLE_HOUJIN" + target, 2, "--case"},
      {"SAMPLE_HOUJIN", 2, "output file"},
      {"SAMPLE_HOUJIN /nonexistent/dir/x.xml", 1,
       "ファイルの書き込みに失敗しました。\n/nonexistent/dir/x.xml\nNo such file or directory"},
      {"SAMPLE_HOUJIN ''", 2, "the output file name is empty"},
  };
  for (const Case& c : cases) {
    const ExportRun run = Export(*home_, c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << c.args << ": " << run.err;
    EXPECT_FALSE(std::filesystem::exists(output)) << c.args;
  }
  const ExportRun help = Export(*home_, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: quenby-export"), std::string::npos);

  const ExportRun chosen = Export(*home_, "--forms 1,2 --subtotals no SAMPLE_HOUJIN" + target);
  EXPECT_EQ(chosen.status, 0) << chosen.err;
  EXPECT_EQ(chosen.out, "");
  const std::string file = FileBytes(output);
  EXPECT_NE(file.find("<HJK160119>"), std::string::npos);
  EXPECT_EQ(file.find("<HJK160819>"), std::string::npos);
}

// Data that a schedule cannot take, and data without its schedule settings, in a home of
// their own.
class QuenbyExportData : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = MakeSampleHome();
    ASSERT_FALSE(home_.empty());
  }
  bool Exec(const std::string& database, const std::string& sql) {
    return damaged_table::Exec(home_ / "server" / "data" / (database + ".sqlite"), sql);
  }
  std::filesystem::path home_;
};

// A deferred asset retired in place in the year is refused with the program's message, which
// names the asset.
TEST_F(QuenbyExportData, TheDataStatusErrorNamesTheAsset) {
  ASSERT_TRUE(Exec("SAMPLE_HOUJIN",
                   "UPDATE JvSisan SET JyokyakuKubun=0, YuushiUmn=1, YuushiJyokyakuGengou=4,"
                   " YuushiJyokyakuYY=20, YuushiJyokyakuMM=1, YuushiJyokyakuDD=31,"
                   " YuushiKeisanhouhou=2 WHERE SisanCode='1905'"));
  const std::filesystem::path output = home_ / "out.xml";
  const ExportRun run = Export(home_, "SAMPLE_HOUJIN '" + output.string() + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("quenby-export: DATA STATUS ERROR [DEFAULT] 資産コード 1905-00\n"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(output));
}

// An amount, a share or a rate that the engine cannot compute with refuses the data set in the
// export and the dump alike, naming the asset, the column and the value; nothing is written.
TEST_F(QuenbyExportData, AnAmountOrAShareTheEngineCannotHoldIsRefused) {
  const struct {
    const char* set;
    const char* said;
  } cases[] = {
      {"KaiteiSyutokugaku = 1e20",
       "KaiteiSyutokugaku = 1e+20: past the range -9007199254740992..9007199254740992"},
      {"Kisyuchoubokakaku = -9007199254740994", "Kisyuchoubokakaku = -9007199254740994: past"},
      {"ShoukyakuJishiritu = -1", "ShoukyakuJishiritu = -1: past the range 0..100"},
      {"ZanzonInputRitu = 1000", "ZanzonInputRitu = 1000: past the range 0..100"},
      {"ZoukaWriai = -50", "ZoukaWriai = -50: past the range 0..2147483647 of a rate"},
      {"JigyouSenyouWariaiBunsi = '150', JigyouSenyouWariaiBunbo = '100'",
       "JigyouSenyouWariaiBunsi = '150': greater than its denominator '100'"},
  };
  const std::filesystem::path file = home_ / "server" / "data" / "SAMPLE_HOUJIN.sqlite";
  const std::filesystem::path kept = home_ / "kept.sqlite", output = home_ / "out.xml";
  std::filesystem::copy_file(file, kept);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    ASSERT_TRUE(Exec("SAMPLE_HOUJIN",
                     std::string("UPDATE JvSisan SET ") + c.set + " WHERE SisanCode = '1905'"));
    const std::string said = std::string("[JvSisan] READ ERROR: asset 1905-00, ") + c.said;
    const ExportRun exported = Export(home_, "SAMPLE_HOUJIN '" + output.string() + "'");
    EXPECT_EQ(exported.status, 1);
    EXPECT_NE(exported.err.find(said), std::string::npos) << exported.err;
    EXPECT_FALSE(std::filesystem::exists(output));
    const ExportRun dumped = RunTool("quenby-dump", home_, "SAMPLE_HOUJIN");
    EXPECT_EQ(dumped.status, 1);
    EXPECT_NE(dumped.err.find(said), std::string::npos) << dumped.err;
    EXPECT_EQ(dumped.out, "");
    std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
  }
}

// Without its schedule-settings row the data set still exports with their defaults, and the
// tool says that they were missing.
TEST_F(QuenbyExportData, MissingScheduleSettingsAreSaid) {
  const std::string warning =
      "quenby-export: the data set holds no schedule settings (JvHoujinzei); their defaults "
      "were used\n";
  const std::string target = " '" + (home_ / "out.xml").string() + "'";
  const ExportRun stored = Export(home_, "SAMPLE_HOUJIN_H24" + target);
  EXPECT_EQ(stored.status, 0) << stored.err;
  EXPECT_EQ(stored.err, "");
  ASSERT_TRUE(Exec("SAMPLE_HOUJIN_H24", "DELETE FROM JvHoujinzei"));
  const ExportRun defaults = Export(home_, "SAMPLE_HOUJIN_H24" + target);
  EXPECT_EQ(defaults.status, 0) << defaults.err;
  EXPECT_EQ(defaults.err, warning);
}

// A FIFO or a device of the output's name is refused as not a regular file; its readers and
// writers keep the file they know, and nothing is written.
TEST_F(QuenbyExport, ATargetThatIsNoRegularFileStays) {
  const std::filesystem::path fifo = *home_ / "fifo.xml", device = *home_ / "null.xml";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::vector<std::filesystem::path> targets = {fifo};
  // Root may make a null device of its own; replacing that one would harm nothing.
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) targets.push_back(device);
  for (const std::filesystem::path& target : targets) {
    const ExportRun run = Export(*home_, "SAMPLE_HOUJIN '" + target.string() + "'");
    EXPECT_EQ(run.status, 1) << target;
    EXPECT_NE(run.err.find(", not a regular file"), std::string::npos) << run.err;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  if (targets.size() > 1) EXPECT_TRUE(std::filesystem::is_character_file(device));
  for (const auto& entry : std::filesystem::directory_iterator(*home_)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  }
}

// An output that is an input of the run, or the run's other output, is refused before
// anything is written, whatever name leads to it: the data set's file, the catalogue, any
// file of the server's folder or a new name in it, a link or a hard link to one of them, a
// name through "..", and a PDF named as the export file.
TEST_F(QuenbyExportData, AnOutputOverAnInputIsRefusedBeforeAnythingIsWritten) {
  namespace fs = std::filesystem;
  const fs::path server = home_ / "server", data = server / "data";
  const fs::path dataSet = data / "SAMPLE_HOUJIN.sqlite", catalogue = server / "catalog.sqlite";
  const fs::path links = home_ / "links";
  fs::create_directories(links);
  fs::create_symlink(dataSet, links / "data-set.xml");
  fs::create_symlink(catalogue, links / "catalogue.xml");
  fs::create_symlink(links / "data-set.xml", links / "chain.xml");
  fs::create_symlink(data / "NEW.sqlite", links / "dangling.xml");
  fs::create_hard_link(dataSet, links / "hard.xml");
  const fs::path out = home_ / "out.xml";
  const std::string quoted = "'" + out.string() + "'";
  auto q = [](const fs::path& path) { return "'" + path.string() + "'"; };
  const struct {
    std::string args;
    const char* said;
  } cases[] = {
      {"SAMPLE_HOUJIN " + q(dataSet), "OUTPUT"},
      {"SAMPLE_HOUJIN " + q(catalogue), "OUTPUT"},
      {"SAMPLE_HOUJIN " + q(data / "SAMPLE_KOJIN.sqlite"), "OUTPUT"},
      {"SAMPLE_HOUJIN " + q(server / "new.xml"), "OUTPUT"},
      {"SAMPLE_HOUJIN " + q(home_ / "export" / ".." / "server" / "catalog.sqlite"), "OUTPUT"},
      {"SAMPLE_HOUJIN " + q(links / "data-set.xml"), "OUTPUT"},
      {"SAMPLE_HOUJIN " + q(links / "catalogue.xml"), "OUTPUT"},
      {"SAMPLE_HOUJIN " + q(links / "chain.xml"), "OUTPUT"},
      {"SAMPLE_HOUJIN " + q(links / "dangling.xml"), "OUTPUT"},
      {"SAMPLE_HOUJIN " + q(links / "hard.xml"), "OUTPUT"},
      {"--print-pdf " + q(dataSet) + " SAMPLE_HOUJIN", "--print-pdf"},
      {"--print-pdf " + q(links / "catalogue.xml") + " SAMPLE_HOUJIN " + quoted, "--print-pdf"},
      {"--print-pdf " + quoted + " SAMPLE_HOUJIN " + quoted, "OUTPUT"},
      {"--print-pdf " + q(home_ / "." / "out.xml") + " SAMPLE_HOUJIN " + quoted, "OUTPUT"},
  };
  const std::string dataBytes = FileBytes(dataSet), catalogueBytes = FileBytes(catalogue);
  const size_t entries = Catalog::ReadAccessLog(server).size();
  for (const auto& c : cases) {
    const ExportRun run = Export(home_, c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.err.rfind(std::string("quenby-export: ") + c.said + " ", 0), 0u)
        << c.args << ": " << run.err;
    EXPECT_NE(run.err.find("nothing is written over it"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out)) << c.args;
    EXPECT_FALSE(fs::exists(server / "new.xml")) << c.args;
    EXPECT_FALSE(fs::exists(data / "NEW.sqlite")) << c.args;
  }
  EXPECT_TRUE(FileBytes(dataSet) == dataBytes);
  EXPECT_TRUE(FileBytes(catalogue) == catalogueBytes);
  EXPECT_EQ(Catalog::ReadAccessLog(server).size(), entries);
  EXPECT_TRUE(fs::is_symlink(links / "data-set.xml"));

  // A file beside them, and a link to a file outside the server's folder, are written.
  fs::create_symlink(out, links / "out.xml");
  const ExportRun beside = Export(home_, "SAMPLE_HOUJIN " + q(links / "out.xml"));
  EXPECT_EQ(beside.status, 0) << beside.err;
  EXPECT_TRUE(fs::is_regular_file(out));
}

// Bad usage says what is wrong, shows the usage and exits with 2; nothing is written.
TEST_F(QuenbyExport, BadUsageSaysWhatIsWrong) {
  const std::filesystem::path output = *home_ / "usage.xml";
  const std::string target = " '" + output.string() + "'";
  const struct {
    std::string args;
    const char* error;
  } cases[] = {
      {"--print-pdf '' SAMPLE_HOUJIN" + target, "the PDF file name is empty"},
      {"--print-pdf '' SAMPLE_HOUJIN", "the PDF file name is empty"},
      {"SAMPLE_HOUJIN" + target + " extra.xml",
       "one database name and one output file only, not also \"extra.xml\""},
      {"SAMPLE_HOUJIN", "give an output file after the database name \"SAMPLE_HOUJIN\""},
      {"", "give a database name and an output file"},
      {"SAMPLE_HOUJIN ''", "the output file name is empty"},
      {"--print-pdf x.pdf --print-forms '' SAMPLE_HOUJIN" + target, "--print-forms needs a folder"},
      // One value an option: a second one is refused, not taken silently.
      {"--home '" + home_->string() + "' SAMPLE_HOUJIN" + target, "--home is given twice"},
      {"--subtotals yes --subtotals no SAMPLE_HOUJIN" + target, "--subtotals is given twice"},
      {"--final --interim SAMPLE_HOUJIN" + target, "--final or --interim is given twice"},
      {"--case 1=2 --case 1=3 SAMPLE_HOUJIN" + target, "--case of form 1 is given twice"},
      // Values are echoed with their control characters escaped.
      {"--subtotals \"$(printf 'y\\033')\" SAMPLE_HOUJIN" + target,
       "--subtotals is yes or no, not \"y\\x1b\""},
      {"\"$(printf 'A\\nB')\"", "give an output file after the database name \"A\\nB\""},
  };
  for (const auto& c : cases) {
    const ExportRun run = Export(*home_, c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.err.rfind(std::string("quenby-export: ") + c.error + "\n\nusage: ", 0), 0u)
        << c.args << ": " << run.err;
    EXPECT_FALSE(std::filesystem::exists(output)) << c.args;
  }
}

}  // namespace
