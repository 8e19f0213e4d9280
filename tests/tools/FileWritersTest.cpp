// Every file the programs write, by one rule: each writer, run as its program is run, meets
// the same targets. A target that exists and is no regular file is refused with the system's
// reason and stays; a link is written through; the file's mode follows the umask or the file
// it replaces; a target that cannot be written is named with the system's reason; a write cut
// short leaves the old file; nothing is left beside the target.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/BuiltTool.h"
#include "support/Command.h"
#include "support/FileBytes.h"
#include "support/OtherUser.h"
#include "support/SampleHome.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

const fs::path kFormlib = fs::path(QUENBY_FIXTURES) / "formlib";

// The sample home of the export's writers, made once for the test program.
const fs::path& ExportHome() {
  static const fs::path home = MakeSampleHome();
  return home;
}

// A forms folder whose 16(1) H19 prints five lines a page.
fs::path FormsFolder() {
  const fs::path folder = FreshTestHome() / "forms";
  fs::create_directories(folder);
  fs::copy_file(fs::path(QUENBY_FIXTURES) / "schedules" / "list5.TPT", folder / "6119.TPT");
  return folder;
}

// A job script of seven rows of the fixture's list form: two pages.
std::string SevenRows() {
  std::string script = "PutJuncMember KIND int 1\nPutFileMember TITLE 1 text T\n";
  for (int i = 1; i <= 7; ++i) {
    script += "StartBlock BL_01\nPutData NAME text R" + std::to_string(i) + "\nEndBlock\n";
  }
  return script;
}

// The same rows and then a block that is never ended: the job fails (EndPcust 13) after it
// has printed its pages.
std::string SevenRowsAndAnOpenBlock() {
  return SevenRows() + "StartBlock BL_01\nPutData NAME text R8\n";
}

// A folder of pages whose second page cannot be written (it is a folder): a run fails at the
// write of its last output.
fs::path PagesFailingAtPage2() {
  const fs::path pages = FreshTestHome() / "pages";
  fs::create_directories(pages / "page-0002.png");
  return pages;
}

// A data file of some kilobytes, so that a small file-size limit cuts it short.
std::string ManyMembers() {
  std::string script;
  for (int i = 1; i <= 600; ++i) {
    script += "PutFileMember TITLE " + std::to_string(i) + " text 品目一覧表の見出し\n";
  }
  return script;
}

// A script in a file of its own, for the tool's standard input.
fs::path Script(const std::string& text) {
  const fs::path script = FreshTestHome() / "script.txt";
  std::ofstream(script) << text;
  return script;
}

std::string Vellform(const std::string& arguments) {
  return Quote(BuiltTool("vellform")) + " " + arguments;
}

// A run of the fixture's list form with the options and the script.
std::string RunSpread(const std::string& options, const std::string& script) {
  return Vellform("run " + Quote(kFormlib / "spread.TPT") + " " + options + " < " +
                  Quote(Script(script)));
}

// The command with its standard output sent to `to` ("/dev/full", or "&-" for closed),
// whatever the run around it does with its own.
std::string WithStandardOutput(const std::string& to, const std::string& command) {
  return "sh -c 'exec \"$0\" \"$@\" >" + to + "' " + command;
}

// A writer: the command that writes the target, the name of its target in a folder, and the
// bytes its files start with.
struct Writer {
  const char* name;
  std::function<std::string(const fs::path& target)> command;
  // The target in its folder; for the pages of a run, the first page in the folder `pages`.
  std::function<fs::path(const fs::path& folder)> target;
  std::string magic;
  // A file-size limit (in the shell's blocks of 512 bytes) that the run's other files fit
  // under (the data sets it reads, the proof sheet's bitmap) and its target does not.
  int cutBlocks = 1;
  // Whether the run makes the target's folder when it is missing.
  bool makesFolder = false;
  // Runs of the same writer that fail (before the job, during it, or at the write of another
  // output): each must leave every file of an earlier run as it was. None for the export
  // file, which is written before the print that may fail after it, as the tool says.
  std::vector<std::function<std::string(const fs::path& target)>> failing = {};
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

fs::path Named(const fs::path& folder, const char* name) { return folder / name; }

const Writer kWriters[] = {
    {"ExportFile",
     [](const fs::path& target) {
       return Quote(BuiltTool("quenby-export")) + " --home " + Quote(ExportHome()) +
              " SAMPLE_HOUJIN " + Quote(target);
     },
     // Above the catalogue (about 70 KB), which takes the access log in place; below the
     // file (about 200 KB).
     [](const fs::path& folder) { return Named(folder, "out.xml"); }, "<?xml", 256},
    {"ExportPdf",
     [](const fs::path& target) {
       return Quote(BuiltTool("quenby-export")) + " --home " + Quote(ExportHome()) +
              " --forms 1 --print-pdf " + Quote(target) + " --print-forms " + Quote(FormsFolder()) +
              " SAMPLE_HOUJIN";
     },
     [](const fs::path& folder) { return Named(folder, "out.pdf"); },
     "%PDF-",
     64,
     false,
     {[](const fs::path& target) {
       return Quote(BuiltTool("quenby-export")) + " --home " + Quote(ExportHome()) +
              " --forms 1 --print-pdf " + Quote(target) + " --print-forms " + Quote(FormsFolder()) +
              " SAMPLE_HOUJIN " + Quote(FreshTestHome() / "missing" / "out.xml");
     }}},
    {"RunPdf",
     [](const fs::path& target) { return RunSpread("--pdf " + Quote(target), SevenRows()); },
     [](const fs::path& folder) { return Named(folder, "out.pdf"); },
     "%PDF-",
     1,
     false,
     {[](const fs::path& target) {
        return RunSpread("--pdf " + Quote(target) + " --png-dir " + Quote(Script("a file")),
                         SevenRows());
      },
      [](const fs::path& target) {
        return RunSpread("--pdf " + Quote(target), SevenRowsAndAnOpenBlock());
      },
      [](const fs::path& target) {
        return RunSpread("--pdf " + Quote(target) + " --png-dir " + Quote(PagesFailingAtPage2()),
                         SevenRows());
      },
      // A job that prints no page writes no PDF.
      [](const fs::path& target) {
        return RunSpread("--pdf " + Quote(target) + " --pages 9-9", SevenRows());
      },
      [](const fs::path& target) { return RunSpread("--pdf " + Quote(target), ""); },
      // Its last line lost: what it must say comes before its outputs.
      [](const fs::path& target) {
        return WithStandardOutput("/dev/full", RunSpread("--pdf " + Quote(target), SevenRows()));
      },
      [](const fs::path& target) {
        return WithStandardOutput("&-", RunSpread("--pdf " + Quote(target), SevenRows()));
      }}},
    {"SheetPdf",
     [](const fs::path& target) { return Vellform("sheet --pdf " + Quote(target)); },
     [](const fs::path& folder) { return Named(folder, "out.pdf"); },
     "%PDF-",
     20,
     false,
     {[](const fs::path& target) {
       return Vellform("sheet --pdf " + Quote(target) + " --dpi 20 --png " +
                       Quote(FreshTestHome() / "missing" / "out.png"));
     }}},
    {"FieldsPdf",
     [](const fs::path& target) {
       return Vellform("fields " + Quote(kFormlib / "fields.TPT") + " --form FIELDS --pdf " +
                       Quote(target));
     },
     [](const fs::path& folder) { return Named(folder, "out.pdf"); },
     "%PDF-",
     1,
     false,
     {[](const fs::path& target) {
       return Vellform("fields " + Quote(kFormlib / "fields.TPT") + " --form FIELDS --pdf " +
                       Quote(target) + " --dpi 20 --png " +
                       Quote(FreshTestHome() / "missing" / "out.png"));
     }}},
    {"SheetPng",
     [](const fs::path& target) {
       return Vellform("sheet --pdf " + Quote(FreshTestHome() / "sheet.pdf") + " --dpi 50 --png " +
                       Quote(target));
     },
     [](const fs::path& folder) { return Named(folder, "out.png"); },
     "\x89PNG",
     20,
     false,
     {[](const fs::path& target) {
       return Vellform("sheet --pdf " + Quote(FreshTestHome() / "missing" / "sheet.pdf") +
                       " --dpi 50 --png " + Quote(target));
     }}},
    {"RunPngPages",
     [](const fs::path& target) {
       return RunSpread("--pdf " + Quote(FreshTestHome() / "run.pdf") + " --png-dir " +
                            Quote(target.parent_path()),
                        SevenRows());
     },
     [](const fs::path& folder) { return folder / "pages" / "page-0001.png"; },
     "\x89PNG",
     1,
     true,
     {[](const fs::path& target) {
        return RunSpread("--pdf " + Quote(FreshTestHome() / "missing" / "run.pdf") + " --png-dir " +
                             Quote(target.parent_path()),
                         SevenRows());
      },
      [](const fs::path& target) {
        return RunSpread("--pdf " + Quote(FreshTestHome() / "run.pdf") + " --png-dir " +
                             Quote(target.parent_path()),
                         SevenRowsAndAnOpenBlock());
      },
      [](const fs::path& target) {
        return RunSpread("--pdf " + Quote(FreshTestHome() / "run.pdf") + " --png-dir " +
                             Quote(target.parent_path()) + " --pages 9-9",
                         SevenRows());
      },
      [](const fs::path& target) {
        return WithStandardOutput(
            "/dev/full", RunSpread("--pdf " + Quote(FreshTestHome() / "run.pdf") + " --png-dir " +
                                       Quote(target.parent_path()),
                                   SevenRows()));
      }}},
    {"DataFile",
     [](const fs::path& target) {
       return RunSpread("--type 3 --ini " + Quote(target), ManyMembers());
     },
     [](const fs::path& folder) { return Named(folder, "out.ini"); },
     "[FixMember]",
     1,
     false,
     {[](const fs::path& target) {
        return RunSpread("--type 3 --ini " + Quote(target), ManyMembers() + "NoSuchCall\n");
      },
      [](const fs::path& target) {
        return RunSpread("--type 3 --ini " + Quote(target), ManyMembers() + "StartBlock NOPE\n");
      }}},
};

struct WriterRun {
  int status = -1;
  std::string err;
};

// Runs a writer's command after the shell words of a case (umask, limits); never waits for
// ever on a file that would block it.
WriterRun RunWriter(const Writer& writer, const fs::path& target, const std::string& before = "") {
  const fs::path err = FreshTestHome() / "err.txt";
  const std::string command =
      before + " timeout -s KILL 120 " + writer.command(target) + " >/dev/null 2>" + Quote(err);
  const int status = std::system(("exec 2>/dev/null; " + command).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(err)};
}

mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

void Put(const fs::path& path, const std::string& bytes, mode_t mode = 0644) {
  std::ofstream(path, std::ios::binary) << bytes;
  chmod(path.c_str(), mode);
}

// Nothing of a temporary file is left in the folder.
void ExpectNoLeftovers(const fs::path& folder) {
  if (!fs::is_directory(folder)) return;
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  }
}

class FileWriters : public testing::TestWithParam<Writer> {
 protected:
  void SetUp() override {
    folder_ = FreshTestHome() / "out";
    fs::create_directories(folder_);
    target_ = GetParam().target(folder_);
    fs::create_directories(target_.parent_path());
  }

  // The run refused the target: a status other than 0, and the target named with the reason.
  void ExpectRefused(const WriterRun& run, const std::string& reason) {
    EXPECT_NE(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(target_.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    ExpectNoLeftovers(target_.parent_path());
  }

  void ExpectWritten(const WriterRun& run, const fs::path& file) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(FileBytes(file).starts_with(GetParam().magic)) << file;
    ExpectNoLeftovers(file.parent_path());
  }

  fs::path folder_, target_;
};

TEST_P(FileWriters, AFifoIsRefusedAndStays) {
  ASSERT_EQ(mkfifo(target_.c_str(), 0600), 0);
  ExpectRefused(RunWriter(GetParam(), target_), "it is a FIFO, not a regular file");
  EXPECT_TRUE(fs::is_fifo(target_));
}

TEST_P(FileWriters, ALinkToARegularFileIsWrittenThrough) {
  const fs::path real = folder_ / "real";
  Put(real, "old");
  fs::create_symlink(real, target_);
  ExpectWritten(RunWriter(GetParam(), target_), real);
  EXPECT_TRUE(fs::is_symlink(target_));
  EXPECT_EQ(fs::read_symlink(target_), real);
}

TEST_P(FileWriters, ALinkToAFifoIsRefusedAndStays) {
  const fs::path fifo = folder_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, target_);
  ExpectRefused(RunWriter(GetParam(), target_), "it is a FIFO, not a regular file");
  EXPECT_TRUE(fs::is_symlink(target_));
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_P(FileWriters, AFolderIsRefusedAndStays) {
  fs::create_directory(target_);
  ExpectRefused(RunWriter(GetParam(), target_), "Is a directory");
  EXPECT_TRUE(fs::is_directory(target_));
  EXPECT_TRUE(fs::is_empty(target_));
}

TEST_P(FileWriters, AReadOnlyFolderIsRefused) {
  if (!FileModesHoldForCommands()) {
    GTEST_SKIP() << "root cannot give up the power to write any folder here";
  }
  const fs::path folder = target_.parent_path();
  chmod(folder.c_str(), 0555);
  const WriterRun run = RunWriter(GetParam(), target_, WithoutOverride());
  chmod(folder.c_str(), 0755);
  ExpectRefused(run, "Permission denied");
  EXPECT_FALSE(fs::exists(target_));
}

TEST_P(FileWriters, AMissingFolderIsRefusedOrMade) {
  const fs::path missing = folder_ / "missing";
  target_ = GetParam().target(missing);
  const WriterRun run = RunWriter(GetParam(), target_);
  if (GetParam().makesFolder) {
    ExpectWritten(run, target_);
  } else {
    ExpectRefused(run, "No such file or directory");
    EXPECT_FALSE(fs::exists(missing));
  }
}

// The replaced file keeps its mode whatever the umask; a new file takes 0666 less the umask.
TEST_P(FileWriters, TheModeFollowsTheReplacedFileOrTheUmask) {
  Put(target_, "old", 0644);
  ExpectWritten(RunWriter(GetParam(), target_, "umask 077;"), target_);
  EXPECT_EQ(ModeOf(target_), 0644u);

  fs::remove(target_);
  ExpectWritten(RunWriter(GetParam(), target_, "umask 027;"), target_);
  EXPECT_EQ(ModeOf(target_), 0640u);
}

// A file-size limit cuts the write short. The shell leaves SIGXFSZ at its default action, as a
// user's shell does: the program itself makes the write fail instead of ending by it.
TEST_P(FileWriters, AWriteCutShortLeavesTheOldFile) {
  Put(target_, "old");
  const std::string limit = "ulimit -f " + std::to_string(GetParam().cutBlocks) + ";";
  const WriterRun run = RunWriter(GetParam(), target_, limit);
  // The pages of a print wait in a scratch file in the temporary folder, which may meet the
  // limit first: that folder is named then.
  const char* temporary = std::getenv("TMPDIR");
  const std::string scratch = temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
  if (run.err.find(scratch + " could not be written: File too large") != std::string::npos) {
    EXPECT_NE(run.status, 0) << run.err;
    ExpectNoLeftovers(target_.parent_path());
  } else {
    ExpectRefused(run, "File too large");
  }
  EXPECT_EQ(FileBytes(target_), "old");
}

// The shell words that run a command on a file system that keeps no modes: every chmod
// answers `error`, as FAT through FUSE (ENOSYS) and others (EOPNOTSUPP, EPERM) do.
std::string WithoutFileModes(int error) {
  return "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD=" QUENBY_NO_FILE_MODES
         " QUENBY_MODE_ERROR=" +
         std::to_string(error) + "; export ASAN_OPTIONS LD_PRELOAD QUENBY_MODE_ERROR;";
}

constexpr int kModeErrors[] = {ENOSYS, EOPNOTSUPP, EPERM};

// A file system that keeps no modes cannot give a new file its mode: the output is written
// all the same, new or over an earlier file, with the mode the file system gives.
TEST_P(FileWriters, AFileSystemThatKeepsNoModesTakesTheOutput) {
  for (const int error : kModeErrors) {
    SCOPED_TRACE(strerrorname_np(error));
    Put(target_, "old");
    ExpectWritten(RunWriter(GetParam(), target_, WithoutFileModes(error)), target_);
    fs::remove(target_);
    ExpectWritten(RunWriter(GetParam(), target_, WithoutFileModes(error)), target_);
  }
}

// The same for a sample home, whose server folders and catalogue are made private where the
// file system keeps modes.
TEST(SampleHomeWithoutModes, AFileSystemThatKeepsNoModesTakesTheHome) {
  for (const int error : kModeErrors) {
    SCOPED_TRACE(strerrorname_np(error));
    const fs::path home = FreshTestHome() / "home";
    const fs::path err = FreshTestHome() / "err.txt";
    const int status = std::system(("exec 2>/dev/null; " + WithoutFileModes(error) +
                                    " timeout -s KILL 120 " + Quote(BuiltTool("quenby-sample")) +
                                    " --home " + Quote(home) + " >/dev/null 2>" + Quote(err))
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << FileBytes(err);
    EXPECT_TRUE(fs::is_regular_file(home / "server" / "catalog.sqlite"));
    EXPECT_TRUE(fs::is_regular_file(home / "server" / "data" / "SAMPLE_HOUJIN.sqlite"));
  }
}

// The shell words that run a command on a failing disk that cannot remove a hidden file,
// such as the earlier file an output took the place of.
std::string WithHiddenFilesStaying() {
  return "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD=" QUENBY_HIDDEN_FILES_STAY
         "; export ASAN_OPTIONS LD_PRELOAD;";
}

// The hidden files of a folder.
std::vector<fs::path> HiddenFiles(const fs::path& folder) {
  std::vector<fs::path> hidden;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".")) hidden.push_back(entry.path());
  }
  return hidden;
}

// The warning that names the earlier file of `target` left as `hidden`, the disk's reason
// with it.
void ExpectLeftNamed(const std::string& err, const fs::path& target, const fs::path& hidden) {
  EXPECT_NE(err.find("warning: " + target.string() +
                     " is written, but the earlier file could not be removed from beside it: " +
                     hidden.string() + " is left there (Input/output error); remove it by hand\n"),
            std::string::npos)
      << err;
}

// Once the output took its place, the earlier file cannot be removed (a failing disk): the
// output counts as written all the same, and standard error names the hidden file left
// beside it with the reason, for the user to remove.
TEST_P(FileWriters, AnEarlierFileThatCannotBeRemovedIsNamed) {
  Put(target_, "old");
  const WriterRun run = RunWriter(GetParam(), target_, WithHiddenFilesStaying());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(FileBytes(target_).starts_with(GetParam().magic));
  const std::vector<fs::path> hidden = HiddenFiles(target_.parent_path());
  ASSERT_EQ(hidden.size(), 1u) << run.err;
  EXPECT_EQ(FileBytes(hidden[0]), "old");
  ExpectLeftNamed(run.err, target_, hidden[0]);
}

// The export file and the PDF over earlier files, whose removal fails: both new, and each
// hidden file left is named.
TEST(ExportOverEarlierFiles, EachEarlierFileThatCannotBeRemovedIsNamed) {
  const fs::path folder = FreshTestHome() / "out";
  fs::create_directories(folder);
  const fs::path xml = folder / "x.xml";
  const fs::path pdf = folder / "x.pdf";
  Put(xml, "old");
  Put(pdf, "old");
  const fs::path err = FreshTestHome() / "err.txt";
  const int status = std::system(
      ("exec 2>/dev/null; " + WithHiddenFilesStaying() + " timeout -s KILL 120 " +
       Quote(BuiltTool("quenby-export")) + " --home " + Quote(ExportHome()) +
       " --forms 1 --print-pdf " + Quote(pdf) + " --print-forms " + Quote(FormsFolder()) +
       " SAMPLE_HOUJIN " + Quote(xml) + " >/dev/null 2>" + Quote(err))
          .c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << FileBytes(err);
  EXPECT_TRUE(FileBytes(xml).starts_with("<?xml"));
  EXPECT_TRUE(FileBytes(pdf).starts_with("%PDF-"));
  const std::vector<fs::path> hidden = HiddenFiles(folder);
  ASSERT_EQ(hidden.size(), 2u) << FileBytes(err);
  for (const fs::path& left : hidden) {
    EXPECT_EQ(FileBytes(left), "old");
    ExpectLeftNamed(FileBytes(err), left.filename().string().starts_with(".x.xml.") ? xml : pdf,
                    left);
  }
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = FileBytes(entry.path());
  }
  return files;
}

// Marks every file of a folder, so that a file written again with the same bytes shows.
void MarkFiles(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) std::ofstream(entry.path(), std::ios::app) << "\nearlier run";
  }
}

// A run that fails changes no file an earlier run wrote: not its target, nor the other files
// beside it (the later pages of a run), whether it fails before the job, during it or at the
// write of another output.
TEST_P(FileWriters, AFailedRunKeepsTheEarlierOutputs) {
  if (GetParam().failing.empty())
    GTEST_SKIP() << "no run of this writer fails with its target kept";
  for (size_t i = 0; i < GetParam().failing.size(); ++i) {
    SCOPED_TRACE("failing run " + std::to_string(i + 1));
    ExpectWritten(RunWriter(GetParam(), target_), target_);
    MarkFiles(target_.parent_path());
    const std::map<std::string, std::string> earlier = FolderBytes(target_.parent_path());
    Writer failing = GetParam();
    failing.command = GetParam().failing[i];
    const WriterRun run = RunWriter(failing, target_);
    EXPECT_NE(run.status, 0) << run.err;
    // Compared whole: the bytes of a PDF or PNG say nothing on a terminal.
    EXPECT_TRUE(FolderBytes(target_.parent_path()) == earlier) << run.err;
  }
}

// A name as long as the file system allows (255 bytes, here of three-byte characters) is
// written, new or over an older file: the temporary file's name fits wherever the target's
// does.
TEST_P(FileWriters, ANameOf255BytesIsWritten) {
  if (GetParam().target(folder_).filename() == "page-0001.png") {
    GTEST_SKIP() << "the pages of a run have names of their own";
  }
  const std::string extension = GetParam().target(folder_).extension().string();
  std::string name;
  while (name.size() + 3 + extension.size() <= 255) name += "あ";
  name += std::string(255 - name.size() - extension.size(), 'x') + extension;
  ASSERT_EQ(name.size(), 255u);
  target_ = folder_ / name;
  ExpectWritten(RunWriter(GetParam(), target_), target_);
  Put(target_, "old");
  ExpectWritten(RunWriter(GetParam(), target_), target_);
}

INSTANTIATE_TEST_SUITE_P(Writers, FileWriters, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
