// Every failure to use a file names the file and the system's reason, for every tool that
// meets it: the catalogue and the data set's file damaged in each way, a home on a full disk,
// a temporary folder that is missing or full. The tools and their commands are the rows of their
// own help (HelpRows.h).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "HelpRows.h"
#include "support/BuiltTool.h"
#include "support/DamagedTable.h"
#include "support/DefaultRun.h"
#include "support/FileBytes.h"
#include "support/OtherUser.h"
#include "support/SampleHome.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& path) { return ShellQuote(path); }

// What a case does to a file of the home before the run.
struct Damage {
  const char* name;
  std::function<void(const fs::path& file)> apply;
  std::string reason;  // the reason the message gives
  bool needsModes = false;
};

const Damage kDamages[] = {
    {"NotADatabase",
     [](const fs::path& file) {
       std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
     },
     "file is not a database"},
    {"Empty", [](const fs::path& file) { std::ofstream(file, std::ios::trunc); }, ""},
    {"Folder",
     [](const fs::path& file) {
       fs::remove(file);
       fs::create_directory(file);
     },
     "Is a directory"},
    {"Unreadable", [](const fs::path& file) { chmod(file.c_str(), 0); }, "Permission denied", true},
    {"Removed", [](const fs::path& file) { fs::remove(file); }, "No such file or directory"},
};

// The file of the home a case damages.
struct HomeFile {
  const char* name;
  fs::path (*path)(const fs::path& home);
};

// An empty file stays empty, as no open writes it: it is said to be no database.
const char kEmptyReason[] = "the file is empty (0 bytes), not a database";

const HomeFile kFiles[] = {
    {"Catalogue", [](const fs::path& home) { return home / "server" / "catalog.sqlite"; }},
    {"DataSet",
     [](const fs::path& home) { return home / "server" / "data" / "SAMPLE_HOUJIN.sqlite"; }},
};

// A program that loads the data set, and where it says what failed: a tool (each command of
// the tools' help that loads one) on standard error, the wizard (its pilot choosing the data
// set in the list) in its boxes.
struct Loader {
  std::string command;
  bool wizard = false;
};

// The wizard's pilot in the scenario, its boxes kept in <root>/shots/boxes.txt.
std::string Wizard(const fs::path& home, const fs::path& root, const std::string& scenario) {
  fs::create_directories(root / "run");
  fs::permissions(root / "run", fs::perms::owner_all);
  return "exec env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + Quote(root / "run") +
         " XDG_CONFIG_HOME=" + Quote(root / "config") + " QUENBY_HOME=" + Quote(home) +
         " QUENBY_PILOT=" + scenario + " QUENBY_PILOT_OUT=" + Quote(root / "wizard.xml") +
         " QUENBY_PILOT_SHOTS=" + Quote(root / "shots") + " " + Quote(QUENBY_PILOT_PROGRAM);
}

// The tools' loaders write their outputs into the folder out; the wizard's in root.
std::vector<Loader> Loaders(const fs::path& home, const fs::path& out, const fs::path& root) {
  std::vector<Loader> loaders;
  for (const HelpRow& row : HelpRows()) {
    if (row.loadsDataSet) loaders.push_back({RowCommand(row, out, {{"home", home}})});
  }
  loaders.push_back({Wizard(home, root, "choose-client"), true});
  return loaders;
}

// What the program said: a tool's standard error, the wizard's boxes (a line break of a box
// as \n).
std::string Said(const Loader& loader, const DefaultRunResult& run, const fs::path& root) {
  return loader.wizard ? FileBytes(root / "shots" / "boxes.txt") : run.err;
}

// Whether the folder holds no file.
bool Empty(const fs::path& folder) {
  std::error_code ec;
  return fs::directory_iterator(folder, ec) == fs::directory_iterator();
}

DefaultRunResult RunTool(const std::string& command, const fs::path& root,
                         const fs::path& in = "/dev/null") {
  DefaultRunOptions options;
  options.in = in.string();
  options.errFile = root / "err.txt";
  return RunWithDefaults(command, options);
}

TEST(FailureMessages, ADamagedCatalogueOrDataSetIsNamedWithTheReason) {
  const fs::path sample = MakeSampleHome();
  ASSERT_FALSE(sample.empty());
  for (const HomeFile& file : kFiles) {
    for (const Damage& damage : kDamages) {
      if (damage.needsModes && !FileModesHoldForCommands()) continue;
      const fs::path root = FreshTestHome();
      const fs::path home = root / "home";
      fs::copy(sample, home, fs::copy_options::recursive);
      const fs::path target = file.path(home);
      damage.apply(target);
      fs::create_directories(root / "out");
      for (const Loader& loader : Loaders(home, root / "out", root)) {
        SCOPED_TRACE(std::string(file.name) + " " + damage.name + ": " + loader.command);
        const DefaultRunResult run =
            RunTool((damage.needsModes ? WithoutOverride() + " sh -c " : std::string()) +
                        (damage.needsModes ? Quote(loader.command) : loader.command),
                    root);
        // The wizard's pilot cancels once the box is gone.
        if (!loader.wizard) {
          EXPECT_NE(run.status, 0) << run.err;
        }
        const std::string reason = damage.reason.empty() ? kEmptyReason : damage.reason;
        const std::string said = Said(loader, run, root);
        EXPECT_NE(said.find(target.string() + ": " + reason), std::string::npos) << said << run.err;
        EXPECT_TRUE(Empty(root / "out"));
        EXPECT_FALSE(fs::exists(root / "wizard.xml"));
      }
      chmod(target.c_str(), 0644);
    }
  }
}

// The wizard's boxes for a data set it cannot use name the data set's file. A data set whose
// files open but whose content the load refuses (a missing column, an era code out of its
// range) is damaged: the box says so, with what was refused, and gives no advice for an
// internal error; a file that cannot be used is said as unreadable with the file and the
// reason; a data set another run holds is said to be in use.
TEST(FailureMessages, TheWizardsBoxesNameTheDataSetAndSayWhatIsWrongWithIt) {
  const fs::path sample = MakeSampleHome();
  ASSERT_FALSE(sample.empty());
  const std::string damaged = "データセットが破損しているため、読み込めませんでした。";
  const struct {
    const char* name;
    const char* sql;  // run on the data set's file; empty: none
    bool held;        // another run holds the data set meanwhile
    bool notADatabase;
    std::string first;  // the box's first line
    std::string said;   // what the box says after the file
  } cases[] = {
      {"a missing column", "ALTER TABLE JvSisan DROP COLUMN TaiyouNennsuu", false, false, damaged,
       "原因\\n    [JvSisan] READ ERROR: no such column: TaiyouNennsuu"},
      {"an era code out of its range",
       "UPDATE JvSisan SET SyutokuNengappiGengou = 5 WHERE rowid = (SELECT min(rowid) FROM "
       "JvSisan)",
       false, false, damaged, "the era code is not 1 to 4"},
      {"an amount the engine cannot hold",
       "UPDATE JvSisan SET KaiteiSyutokugaku = 1e20 WHERE rowid = (SELECT min(rowid) FROM "
       "JvSisan)",
       false, false, damaged, "KaiteiSyutokugaku = 1e+20: past the range"},
      {"not a database", "", false, true, "データセットを読み込めませんでした。",
       ": file is not a database"},
      {"in use", "", true, false, "選択したデータは現在使用中です。", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = FreshTestHome();
    const fs::path home = root / "home";
    fs::copy(sample, home, fs::copy_options::recursive);
    const fs::path file = home / "server" / "data" / "SAMPLE_HOUJIN.sqlite";
    if (*c.sql != '\0') ASSERT_TRUE(damaged_table::Exec(file, c.sql));
    if (c.notADatabase) kDamages[0].apply(file);
    std::string command = "(" + Wizard(home, root, "choose-client") + ")";
    if (c.held) {
      const fs::path holding = root / "holding.txt";
      command = Quote(BuiltTool("quenby-dump")) + " --home " + Quote(home) +
                " SAMPLE_HOUJIN --hold 60 >/dev/null 2>" + Quote(holding) +
                " & holder=$!; until grep -q holding " + Quote(holding) +
                "; do sleep 0.1; done; " + command + "; kill $holder";
    }
    RunTool(command, root);
    const std::string boxes = FileBytes(root / "shots" / "boxes.txt");
    EXPECT_NE(boxes.find("\t" + c.first + "\\n" + file.string()), std::string::npos) << boxes;
    EXPECT_NE(boxes.find(c.said), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("内部的なエラー"), std::string::npos) << boxes;
    EXPECT_EQ(boxes.find("サポートまでご連絡ください"), std::string::npos) << boxes;
    EXPECT_FALSE(fs::exists(root / "wizard.xml"));
  }
}

// A value of the catalogue's entry that the load refuses (a business year's start that is no
// day) is no internal error: every tool says on one line that the catalogue is damaged and
// cannot be read, with its file and the value, and the wizard's box says the same; neither
// advises calling support.
TEST(FailureMessages, ADamagedCatalogueValueIsNamedAsADamagedCatalogue) {
  const fs::path sample = MakeSampleHome();
  ASSERT_FALSE(sample.empty());
  const fs::path root = FreshTestHome();
  const fs::path home = root / "home";
  fs::copy(sample, home, fs::copy_options::recursive);
  const fs::path catalogue = home / "server" / "catalog.sqlite";
  ASSERT_TRUE(damaged_table::Exec(catalogue,
                                  "UPDATE JvDataManage SET JigyonendoFrom = '2012-02-30' WHERE "
                                  "Q7DataKey = (SELECT Q7DataKey FROM XoDataManage WHERE "
                                  "DatabaseName = 'SAMPLE_HOUJIN')"));
  const std::string value =
      "[JvDataManage] READ ERROR: catalogue entry of data set SAMPLE_HOUJIN, JigyonendoFrom = "
      "'2012-02-30': ";
  fs::create_directories(root / "out");
  for (const Loader& loader : Loaders(home, root / "out", root)) {
    SCOPED_TRACE(loader.command);
    const DefaultRunResult run = RunTool(loader.command, root);
    const std::string said = Said(loader, run, root);
    if (loader.wizard) {
      EXPECT_NE(said.find("\tデータセットのカタログが破損しているため、読み込めませんでした。\\n" +
                          catalogue.string() + "\\n\\n原因\\n    " + value),
                std::string::npos)
          << said;
    } else {
      EXPECT_NE(run.status, 0);
      EXPECT_NE(said.find(": the catalogue is damaged and cannot be read: " + catalogue.string() +
                          ": " + value),
                std::string::npos)
          << said;
    }
    EXPECT_EQ(said.find("内部的なエラー"), std::string::npos) << said;
    EXPECT_EQ(said.find("サポートまでご連絡ください"), std::string::npos) << said;
    EXPECT_TRUE(Empty(root / "out"));
    EXPECT_FALSE(fs::exists(root / "wizard.xml"));
  }
}

// Runs the command in a mount namespace of its own with a small file system at the folder,
// filled up to its last block; false when this system allows none.
std::string OnAFullDisk(const fs::path& folder, const std::string& prepare,
                        const std::string& command) {
  return "exec unshare -rm sh -c " +
         Quote("mount -t tmpfs -o size=2m tmpfs " + Quote(folder) + " || exit 99; " + prepare +
               "; dd if=/dev/zero of=" + Quote(folder / "filler") +
               " bs=4k 2>/dev/null; " + command);
}

bool FullDisksHere() {
  return std::system("unshare -rm sh -c 'mount -t tmpfs tmpfs /mnt' >/dev/null 2>&1") == 0;
}

// A home on a disk that is full: the file that could not be written and why. A run that only
// reads the data set (the dump) writes nothing there and is done.
TEST(FailureMessages, AHomeOnAFullDiskIsNamedWithTheReason) {
  if (!FullDisksHere()) GTEST_SKIP() << "no mount namespaces here";
  const fs::path sample = MakeSampleHome();
  ASSERT_FALSE(sample.empty());
  const fs::path root = FreshTestHome();
  const fs::path disk = root / "disk";
  fs::create_directories(disk);
  for (const Loader& loader : Loaders(disk / "home", disk / "out", root)) {
    if (loader.wizard) continue;  // its registry is the case below
    SCOPED_TRACE(loader.command);
    const DefaultRunResult run = RunTool(
        OnAFullDisk(disk, "cp -a " + Quote(sample) + " " + Quote(disk / "home"), loader.command),
        root);
    if (loader.command.find("quenby-dump") != std::string::npos) {
      EXPECT_EQ(run.status, 0) << run.err;
      continue;
    }
    EXPECT_NE(run.status, 0) << run.err;
    EXPECT_NE(run.err.find((disk / "home").string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
  }
}

// The wizard's registry on a disk that is full: the boxes of the registry writes the wizard
// makes on the way to its Finish (the data set remembered in the list, the export folder)
// name the registry's file and the reason.
TEST(FailureMessages, TheWizardsRegistryOnAFullDiskIsNamedWithTheReason) {
  if (!FullDisksHere()) GTEST_SKIP() << "no mount namespaces here";
  const fs::path sample = MakeSampleHome();
  ASSERT_FALSE(sample.empty());
  const fs::path root = FreshTestHome();
  const fs::path home = root / "home";
  fs::copy(sample, home, fs::copy_options::recursive);
  const fs::path registry = home / "registry";
  fs::rename(registry, root / "registry");
  fs::create_directories(registry);
  const DefaultRunResult run =
      RunTool(OnAFullDisk(registry, "cp -a " + Quote(root / "registry") + "/. " + Quote(registry),
                          Wizard(home, root, "finish")),
              root);
  const std::string boxes = FileBytes(root / "shots" / "boxes.txt");
  const std::string named = (registry / "user.reg").string() + ": No space left on device";
  for (const char* value :
       {"(ValueName = DefSelectDatabase)] ERROR\\n", "(ValueName = ExportFolder)] ERROR\\n"}) {
    EXPECT_NE(boxes.find(value + named), std::string::npos) << value << "\n" << boxes << run.err;
  }
}

// The print's scratch file and the proof sheet's bitmap wait in $TMPDIR: a temporary folder
// that is missing or full is named as such, with the reason, and not taken for an output's; a
// tool that needs none does its work.
TEST(FailureMessages, ATemporaryFolderMissingOrFullIsNamedWithTheReason) {
  const fs::path root = FreshTestHome();
  const fs::path out = root / "out";
  const fs::path missing = root / "no-such-folder";
  int named = 0;  // the runs that needed the folder
  for (const HelpRow& row : HelpRows()) {
    SCOPED_TRACE(row.name);
    const std::string tool = "XDG_RUNTIME_DIR=" + Quote(root) + " QUENBY_HOME=" +
                             Quote(out / "default-home") + " " + RowCommand(row, out);
    std::string problems;
    const auto expectNamed = [&](const DefaultRunResult& run, const fs::path& folder,
                                 const std::string& reason) {
      if (run.status == 0) return;
      ++named;
      const auto expect = [&](bool holds, const std::string& problem) {
        if (!holds) problems += problem + "\n";
      };
      expect(run.err.find(folder.string()) != std::string::npos, "names not " + folder.string());
      expect(run.err.find(reason) != std::string::npos, "says not " + reason);
      for (const fs::path& output : RowOutputs(row, out)) {
        expect(run.err.find(output.string() + " could not be written") == std::string::npos,
               "blames " + output.string());
      }
      if (!Empty(out)) expect(false, "left " + fs::directory_iterator(out)->path().string());
      if (!problems.empty()) problems += run.err;
    };
    fs::remove_all(out);
    fs::create_directories(out);
    DefaultRunResult run =
        RunTool("TMPDIR=" + Quote(missing) + " " + tool, root, RowStandardInput(row));
    expectNamed(run, missing, "No such file or directory");
    if (!FullDisksHere()) {
      EXPECT_EQ(problems, "");
      continue;
    }
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path full = root / "tmp";
    fs::create_directories(full);
    run = RunTool(OnAFullDisk(full, "true", "TMPDIR=" + Quote(full) + " " + tool), root,
                  RowStandardInput(row));
    expectNamed(run, full, "No space left on device");
    EXPECT_EQ(problems, "");
  }
  // The print's scratch file and the proof sheet's bitmap at least.
  EXPECT_GE(named, 2);
}

}  // namespace
