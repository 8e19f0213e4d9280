// Every program of the project, run as a user's shell runs it (every signal at its default
// action), where its standard streams, its limits or its temporary folder fail it: standard
// output on /dev/full, to a reader that quits early, or closed; standard error a pipe whose
// reader has gone, or closed; standard input closed or unreadable; a file-size limit below
// its file; few open files; a $TMPDIR that is a file. None ends by a signal; each says what it
// could not do and ends with a status other than 0, or does it all and ends with 0; none
// leaves a temporary file. The rows are every command and option of each tool's --help
// (HelpRows.h), and the few runs its options alone do not make.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HelpRows.h"
#include "support/BuiltTool.h"
#include "support/DefaultRun.h"
#include "support/FileBytes.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// The runs that the help's options alone do not make: a print without an export file, a data
// file of a job, a dump that holds its lock, and the wizard without a display.
std::vector<HelpRow> Rows() {
  std::vector<HelpRow> rows = HelpRows();
  const RowArgument home{"home", RowArgument::kInput};
  rows.push_back({"QuenbyExportPrintOnly",
                  "quenby-export",
                  {{"--home"},
                   home,
                   {"--forms"},
                   {"1"},
                   {"--print-pdf"},
                   {"out.pdf", RowArgument::kOutput},
                   {"--print-forms"},
                   {"forms", RowArgument::kInput},
                   {"SAMPLE_HOUJIN"}},
                  {},
                  true});
  rows.push_back({"QuenbyDumpHold",
                  "quenby-dump",
                  {{"--home"}, home, {"SAMPLE_HOUJIN"}, {"--hold"}, {"0.01"}},
                  {},
                  true});
  rows.push_back({"VellformRunDataFile",
                  "vellform",
                  {{"run"},
                   {"spread", RowArgument::kInput},
                   {"--type"},
                   {"3"},
                   {"--ini"},
                   {"out.ini", RowArgument::kOutput}},
                  "data-script",
                  false});
  rows.push_back({"Wizard", "quenby", {}, {}, false});
  return rows;
}

// What a run did.
struct Ran {
  DefaultRunResult result;
  std::string out;        // standard output, when it went to a file
  uintmax_t largest = 0;  // the size of the largest output file
};

class ProgramEndings : public testing::TestWithParam<HelpRow> {
 protected:
  void SetUp() override {
    root_ = FreshTestHome();
    out_ = root_ / "out";
    tmp_ = root_ / "tmp";
    for (const fs::path& folder : {out_, tmp_, root_ / "run"}) fs::create_directories(folder);
  }

  std::string Command(const std::string& tmpdir) const {
    const HelpRow& row = GetParam();
    std::string command = "TMPDIR=" + ShellQuote(tmpdir) +
                          " XDG_RUNTIME_DIR=" + ShellQuote(root_ / "run") +
                          " QUENBY_HOME=" + ShellQuote(out_ / "default-home") +
                          // The leak checker's note of its suppressions is no word of the run.
                          " LSAN_OPTIONS=\"${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0\""
                          "; export TMPDIR XDG_RUNTIME_DIR QUENBY_HOME LSAN_OPTIONS; ";
    if (row.tool == "quenby") {
      const fs::path quenby = BuiltTool("quenby").parent_path().parent_path() / "app" / "quenby";
      return command + "exec env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY " +
             ShellQuote(quenby);
    }
    return command + RowCommand(row, out_);
  }

  // The run's defaults: standard input as the row has it, standard error to a file.
  DefaultRunOptions Options() const {
    DefaultRunOptions options;
    options.in = RowStandardInput(GetParam()).string();
    options.errFile = root_ / "err.txt";
    return options;
  }

  // Runs the row; checks what every ending must hold (no signal, nothing left) into problems.
  Ran Run(DefaultRunOptions options, const fs::path& tmpdir) {
    if (options.outStream == OutputStream::kFile && options.out == "/dev/null") {
      options.out = (root_ / "out.txt").string();
    }
    Ran ran;
    ran.result = RunWithDefaults(Command(tmpdir.string()), options);
    if (options.out == (root_ / "out.txt").string()) ran.out = FileBytes(root_ / "out.txt");
    for (const fs::path& output : RowOutputs(GetParam(), out_)) {
      std::error_code ec;
      if (fs::is_regular_file(output, ec))
        ran.largest = std::max(ran.largest, fs::file_size(output));
    }
    Expect(ran.result.signal == 0,
           std::string("ended by ") + strsignal(ran.result.signal) + "\n" + ran.result.err);
    Expect(ran.result.status >= 0 && ran.result.status < 128,
           "status " + std::to_string(ran.result.status) + "\n" + ran.result.err);
    // No temporary file beside the outputs or in the temporary folder; no hidden file at all.
    for (const auto& entry : fs::recursive_directory_iterator(out_)) {
      Expect(!entry.path().filename().string().starts_with("."), "left " + entry.path().string());
    }
    if (fs::is_directory(tmp_)) {
      for (const auto& entry : fs::directory_iterator(tmp_)) {
        Expect(false, "left " + entry.path().string());
      }
    }
    return ran;
  }

  Ran Run(DefaultRunOptions options) { return Run(options, tmp_); }

  // The status of the run as the user means it: the wizard's without a display is 2.
  int WholeStatus() const { return GetParam().tool == "quenby" ? 2 : 0; }

  // The run as the user means it, its outputs then removed.
  Ran Whole() {
    const Ran ran = Run(Options());
    Expect(ran.result.status == WholeStatus(), "the plain run failed: " + ran.result.err);
    RemoveOutputs();
    return ran;
  }

  void RemoveOutputs() {
    for (const auto& entry : fs::directory_iterator(out_)) fs::remove_all(entry.path());
  }

  void Expect(bool holds, const std::string& problem) {
    if (!holds) problems_ += problem + "\n";
  }

  // A failed run ends with a status other than 0 and its reason; one that may fail ends as the
  // run the user means, or with the reason.
  void ExpectTold(const Ran& ran, bool failed, const std::string& words) {
    const bool said = ran.result.err.find(words) != std::string::npos;
    Expect(!failed || (ran.result.status != 0 && said),
           "expected status other than 0 and \"" + words + "\": status " +
               std::to_string(ran.result.status) + "\n" + ran.result.err);
    Expect(failed || ran.result.status == WholeStatus() || said,
           "status " + std::to_string(ran.result.status) + " without \"" + words + "\"\n" +
               ran.result.err);
  }

  // A run that fails on a standard stream changes no output: it makes none of the row's
  // outputs (each ending starts without them). What a run must say is said before its
  // outputs take their places.
  void ExpectNoOutputUnlessWhole(const Ran& ran) {
    if (ran.result.status == 0) return;
    for (const fs::path& output : RowOutputs(GetParam(), out_)) {
      Expect(!fs::exists(output), "status " + std::to_string(ran.result.status) + " but " +
                                      output.string() + " written\n" + ran.result.err);
    }
  }

  void FullStandardOutput(const Ran& whole);
  void ReaderThatQuitsEarly(const Ran& whole);
  void ClosedStandardOutput(const Ran& whole);
  void StandardErrorWithoutReader(const Ran& whole);
  void ClosedStandardError(const Ran& whole);
  void ClosedStandardInput(const Ran& whole);
  void UnreadableStandardInput(const Ran& whole);
  void FileSizeLimit(const Ran& whole);
  void FewOpenFiles(const Ran& whole);
  void TemporaryFolderThatIsAFile(const Ran& whole);
  void NoFileTakesAStandardNumber(const Ran& whole);

  struct Ending {
    const char* name;
    void (ProgramEndings::*run)(const Ran& whole);
  };
  static const Ending kEndings[];

  fs::path root_, out_, tmp_;
  std::string problems_;
};

// Each ending: a run of the row where it meets one failure, and what the run must show,
// given the run the user means.

void ProgramEndings::FullStandardOutput(const Ran& whole) {
  if (whole.out.empty()) return;  // writes nothing to standard output
  DefaultRunOptions options = Options();
  options.out = "/dev/full";
  const Ran ran = Run(options);
  ExpectTold(ran, true, "cannot write the standard output (/dev/full): No space left on device");
  ExpectNoOutputUnlessWhole(ran);
}

void ProgramEndings::ReaderThatQuitsEarly(const Ran& whole) {
  if (whole.out.empty()) return;
  DefaultRunOptions options = Options();
  options.outStream = OutputStream::kReaderQuits;
  // Whatever it wrote before the reader went counts as written.
  const Ran ran = Run(options);
  ExpectTold(ran, false, "cannot write the standard output");
  ExpectNoOutputUnlessWhole(ran);
}

void ProgramEndings::ClosedStandardOutput(const Ran& whole) {
  DefaultRunOptions options = Options();
  options.outStream = OutputStream::kClosed;
  const Ran ran = Run(options);
  ExpectTold(ran, !whole.out.empty(), "cannot write the standard output: Bad file descriptor");
  ExpectNoOutputUnlessWhole(ran);
}

void ProgramEndings::StandardErrorWithoutReader(const Ran& whole) {
  DefaultRunOptions options = Options();
  options.err = ErrorStream::kClosedPipe;
  const Ran ran = Run(options);
  // What it had to say was lost, and only its status can tell.
  Expect(ran.result.status != 0 || whole.result.err.empty(), "status 0 with its words lost");
  ExpectNoOutputUnlessWhole(ran);
}

void ProgramEndings::ClosedStandardError(const Ran& whole) {
  DefaultRunOptions options = Options();
  options.err = ErrorStream::kClosed;
  const Ran ran = Run(options);
  const bool writes = !whole.result.err.empty();
  Expect(writes ? ran.result.status != 0 : ran.result.status == WholeStatus(),
         "status " + std::to_string(ran.result.status) + (writes ? " with" : " without") +
             " words lost");
  ExpectNoOutputUnlessWhole(ran);
}

void ProgramEndings::ClosedStandardInput(const Ran&) {
  DefaultRunOptions options = Options();
  options.in.clear();
  ExpectTold(Run(options), !GetParam().in.empty(), "standard input");
}

void ProgramEndings::UnreadableStandardInput(const Ran&) {
  DefaultRunOptions options = Options();
  options.in = root_.string();  // a folder: its reads fail with EISDIR
  ExpectTold(Run(options), !GetParam().in.empty(), "Is a directory");
}

void ProgramEndings::FileSizeLimit(const Ran& whole) {
  if (whole.largest <= 1024) return;  // writes no file of more than two blocks
  DefaultRunOptions options = Options();
  options.limitBlocks = static_cast<long>(whole.largest / 2 / 512);
  const Ran ran = Run(options);
  ExpectTold(ran, true, "File too large");
  // The file beside the outputs, the scratch file in the temporary folder, or a file of an
  // input that the run must grow to read it (a database's shared-memory index).
  bool named = ran.result.err.find(root_.string()) != std::string::npos;
  for (const RowArgument& argument : GetParam().arguments) {
    if (argument.kind == RowArgument::kInput &&
        ran.result.err.find(RowInput(argument.word).string()) != std::string::npos) {
      named = true;
    }
  }
  Expect(named, "names no file of the run");
}

void ProgramEndings::FewOpenFiles(const Ran&) {
  // From one descriptor beside the standard ones to what a run needs. The sanitizers' own
  // checks need a few more to tell memory apart (with fewer they report faults that are not).
#if defined(__SANITIZE_ADDRESS__)
  const long limits[] = {14, 16, 20, 24, 32};
#else
  const long limits[] = {4, 5, 6, 7, 8, 10, 12, 16, 24};
#endif
  for (long limit : limits) {
    DefaultRunOptions options = Options();
    options.openFiles = limit;
    ExpectTold(Run(options), false, "Too many open files");
    RemoveOutputs();
  }
}

void ProgramEndings::TemporaryFolderThatIsAFile(const Ran&) {
  const fs::path file = root_ / "tmpfile";
  std::ofstream(file) << "not a folder";
  const Ran ran = Run(Options(), file);
  ExpectTold(ran, false, "Not a directory");
  if (ran.result.status != WholeStatus()) {
    Expect(ran.result.err.find(file.string()) != std::string::npos, "names not " + file.string());
  }
  Expect(FileBytes(file) == "not a folder", "the file was changed");
}

// A program started without its standard streams opens no file of its own on their numbers,
// where a line meant for standard output would go into the file, or standard input would give
// the file's bytes: each open that answers 0, 1 or 2 is of /dev/null or of the system's own
// files (the loader's libraries and the sanitizer's before the program starts).
void ProgramEndings::NoFileTakesAStandardNumber(const Ran&) {
  if (std::system("strace -V >/dev/null 2>&1") != 0) return;  // no strace here
  const fs::path log = root_ / "strace.log";
  DefaultRunOptions options = Options();
  options.in.clear();
  options.outStream = OutputStream::kClosed;
  options.err = ErrorStream::kClosed;
  const std::string command = Command(tmp_.string());
  const size_t exec = command.rfind("exec ");
  const std::string traced = command.substr(0, exec) + "exec strace -f -qq -o " + ShellQuote(log) +
                             " -e trace=open,openat,openat2,creat,memfd_create " +
                             command.substr(exec + 5);
  RunWithDefaults(traced, options);
  std::ifstream lines(log);
  std::string line;
  int opens = 0;
  while (std::getline(lines, line)) {
    const size_t answer = line.rfind(" = ");
    if (answer == std::string::npos) continue;
    ++opens;
    const int number = std::atoi(line.c_str() + answer + 3);
    if (number < 0 || number > 2 || line[answer + 3] == '-') continue;
    const size_t quote = line.find('"');
    const std::string path = quote == std::string::npos
                                 ? ""
                                 : line.substr(quote + 1, line.find('"', quote + 1) - quote - 1);
    const bool system = path == "/dev/null" || path.starts_with("/proc/") ||
                        path.starts_with("/usr/") || path.starts_with("/lib") ||
                        path.starts_with("/etc/") || path.starts_with("/sys/") ||
                        path.ends_with(".so") || path.find(".so.") != std::string::npos;
    Expect(system, "a standard number given to: " + line);
  }
  Expect(opens > 0, "no open traced");
  RemoveOutputs();
}

const ProgramEndings::Ending ProgramEndings::kEndings[] = {
    {"FullStandardOutput", &ProgramEndings::FullStandardOutput},
    {"ReaderThatQuitsEarly", &ProgramEndings::ReaderThatQuitsEarly},
    {"ClosedStandardOutput", &ProgramEndings::ClosedStandardOutput},
    {"StandardErrorWithoutReader", &ProgramEndings::StandardErrorWithoutReader},
    {"ClosedStandardError", &ProgramEndings::ClosedStandardError},
    {"ClosedStandardInput", &ProgramEndings::ClosedStandardInput},
    {"UnreadableStandardInput", &ProgramEndings::UnreadableStandardInput},
    {"FileSizeLimit", &ProgramEndings::FileSizeLimit},
    {"FewOpenFiles", &ProgramEndings::FewOpenFiles},
    {"TemporaryFolderThatIsAFile", &ProgramEndings::TemporaryFolderThatIsAFile},
    {"NoFileTakesAStandardNumber", &ProgramEndings::NoFileTakesAStandardNumber},
};

TEST_P(ProgramEndings, EachEndingIsToldTruly) {
  const Ran whole = Whole();
  ASSERT_EQ(problems_, "") << "the run the user means";
  for (const Ending& ending : kEndings) {
    problems_.clear();
    (this->*ending.run)(whole);
    RemoveOutputs();
    for (const auto& entry : fs::directory_iterator(tmp_)) fs::remove_all(entry.path());
    EXPECT_EQ(problems_, "") << ending.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramEndings, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<HelpRow>& info) {
                           return info.param.name;
                         });

}  // namespace
