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
#include "support/DefaultRun.h"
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
  // The reason given for an empty file, which the data manager's first open makes an empty
  // database: the table that the load reads first is missing.
  const char* emptyReason;
};

const HomeFile kFiles[] = {
    {"Catalogue", [](const fs::path& home) { return home / "server" / "catalog.sqlite"; },
     "no such table: XoDataManage"},
    {"DataSet",
     [](const fs::path& home) { return home / "server" / "data" / "SAMPLE_HOUJIN.sqlite"; },
     "no such table: JvKanyosaki"},
};

// The commands of the tools that load the data set, on the home, their outputs in the folder.
std::vector<std::string> Loaders(const fs::path& home, const fs::path& out) {
  std::vector<std::string> loaders;
  for (const HelpRow& row : HelpRows()) {
    if (row.loadsDataSet) loaders.push_back(RowCommand(row, out, {{"home", home}}));
  }
  return loaders;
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
      for (const std::string& tool : Loaders(home, root / "out")) {
        SCOPED_TRACE(std::string(file.name) + " " + damage.name + ": " + tool);
        const DefaultRunResult run =
            RunTool((damage.needsModes ? WithoutOverride() + " sh -c " : std::string()) +
                        (damage.needsModes ? "\"" + tool + "\"" : tool),
                    root);
        EXPECT_NE(run.status, 0) << run.err;
        const std::string reason = damage.reason.empty() ? file.emptyReason : damage.reason;
        EXPECT_NE(run.err.find(target.string() + ": " + reason), std::string::npos)
            << run.err;
        EXPECT_TRUE(Empty(root / "out"));
      }
      chmod(target.c_str(), 0644);
    }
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

// A home on a disk that is full: the file that could not be written and why.
TEST(FailureMessages, AHomeOnAFullDiskIsNamedWithTheReason) {
  if (!FullDisksHere()) GTEST_SKIP() << "no mount namespaces here";
  const fs::path sample = MakeSampleHome();
  ASSERT_FALSE(sample.empty());
  const fs::path root = FreshTestHome();
  const fs::path disk = root / "disk";
  fs::create_directories(disk);
  for (const std::string& tool : Loaders(disk / "home", disk / "out")) {
    SCOPED_TRACE(tool);
    const DefaultRunResult run =
        RunTool(OnAFullDisk(disk, "cp -a " + Quote(sample) + " " + Quote(disk / "home"), tool),
                root);
    EXPECT_NE(run.status, 0) << run.err;
    EXPECT_NE(run.err.find((disk / "home").string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
  }
}

// Rows that meet a fault being mended elsewhere right now: expected to fail until that mend is
// merged, and failing once it is (the mark is then to be removed).
bool KnownFault(const std::string& row) {
  // The export file is put in place before the print, which then fails on its scratch file
  // (quenby-export's output commit, being rewritten).
  // The pages of --png-dir wait in $TMPDIR, and their failure blames the page, not $TMPDIR;
  // the run's default PDF folder is left made (the vellform tool's page output, being
  // rewritten).
  return row == "QuenbyExportPrintPdf" || row == "VellformRunPngDir";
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
    if (KnownFault(row.name)) {
      EXPECT_NE(problems, "") << "mended: remove the mark of " << row.name;
    } else {
      EXPECT_EQ(problems, "");
    }
  }
  // The print's scratch file and the proof sheet's bitmap at least.
  EXPECT_GE(named, 2);
}

}  // namespace
