// Every program of the project, run as a user's shell runs it (every signal at its default
// action), where its output cannot be written: standard output on /dev/full, standard error a
// pipe whose reader has gone, a file-size limit below its file. None ends by a signal; each
// that lost output says what it could not write and ends with a status other than 0; none
// leaves a temporary file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/BuiltTool.h"
#include "support/DefaultRun.h"
#include "support/SampleHome.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

const fs::path kFormlib = fs::path(QUENBY_FIXTURES) / "formlib";

const fs::path& Home() {
  static const fs::path home = MakeSampleHome();
  return home;
}

// A forms folder whose 16(1) H19 prints five lines a page.
fs::path FormsFolder(const fs::path& in) {
  const fs::path folder = in / "forms";
  fs::create_directories(folder);
  fs::copy_file(fs::path(QUENBY_FIXTURES) / "schedules" / "list5.TPT", folder / "6119.TPT",
                fs::copy_options::overwrite_existing);
  return folder;
}

// A job script in the input folder: seven rows of the list form of spread.TPT (two pages), or
// for a data file some kilobytes of members.
fs::path Script(const fs::path& in, bool dataFile) {
  std::string script;
  if (dataFile) {
    for (int i = 1; i <= 600; ++i) {
      script += "PutFileMember TITLE " + std::to_string(i) + " text 品目一覧表の見出し\n";
    }
  } else {
    script = "PutJuncMember KIND int 1\nPutFileMember TITLE 1 text T\n";
    for (int i = 1; i <= 7; ++i) {
      script += "StartBlock BL_01\nPutData NAME text R" + std::to_string(i) + "\nEndBlock\n";
    }
  }
  const fs::path file = in / "script.txt";
  std::ofstream(file) << script;
  return file;
}

// A program's command, given the folder of its outputs and a folder of its inputs.
struct Program {
  const char* name;
  std::string (*command)(const fs::path& out, const fs::path& in);
  bool writesOut;   // writes to standard output
  bool writesErr;   // writes to standard error on its way
  long fileBlocks;  // a file-size limit below its file, in blocks of 512 bytes; 0: no file
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

std::string Tool(const char* name) { return "exec " + Quote(BuiltTool(name)); }

const Program kPrograms[] = {
    {"ExportFile",
     [](const fs::path& out, const fs::path&) {
       return Tool("quenby-export") + " --home " + Quote(Home()) + " SAMPLE_HOUJIN " +
              Quote(out / "out.xml");
     },
     false, false, 64},
    {"ExportPrint",
     [](const fs::path& out, const fs::path& in) {
       return Tool("quenby-export") + " --home " + Quote(Home()) + " --forms 1 --print-pdf " +
              Quote(out / "out.pdf") + " --print-forms " + Quote(FormsFolder(in)) +
              " SAMPLE_HOUJIN";
     },
     false, false, 64},
    {"ExportHelp",
     [](const fs::path&, const fs::path&) { return Tool("quenby-export") + " --help"; }, true,
     false, 0},
    {"Dump",
     [](const fs::path&, const fs::path&) {
       return Tool("quenby-dump") + " --home " + Quote(Home()) + " SAMPLE_HOUJIN --hold 0.01";
     },
     true, true, 0},
    {"Sample",
     [](const fs::path& out, const fs::path&) {
       return Tool("quenby-sample") + " --home " + Quote(out / "home");
     },
     true, false, 64},
    {"Caller",
     [](const fs::path&, const fs::path& in) {
       return "XDG_RUNTIME_DIR=" + Quote(in) + " " + Tool("quenby-caller") +
              " --program /bin/true --window 7";
     },
     true, false, 0},
    {"Wizard",
     [](const fs::path&, const fs::path&) {
       fs::path quenby = BuiltTool("quenby").parent_path().parent_path() / "app" / "quenby";
       return "exec env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY " + Quote(quenby);
     },
     false, true, 0},
    {"VellformCheck",
     [](const fs::path&, const fs::path&) {
       return Tool("vellform") + " check " + Quote(kFormlib / "spread.TPT");
     },
     true, false, 0},
    {"VellformRun",
     [](const fs::path& out, const fs::path& in) {
       return Tool("vellform") + " run " + Quote(kFormlib / "spread.TPT") + " --pdf " +
              Quote(out / "out.pdf") + " < " + Quote(Script(in, false));
     },
     true, false, 1},
    {"VellformRunPages",
     [](const fs::path& out, const fs::path& in) {
       return Tool("vellform") + " run " + Quote(kFormlib / "spread.TPT") + " --pdf " +
              Quote(out / "out.pdf") + " --png-dir " + Quote(out / "pages") + " < " +
              Quote(Script(in, false));
     },
     true, false, 1},
    {"VellformRunData",
     [](const fs::path& out, const fs::path& in) {
       return Tool("vellform") + " run " + Quote(kFormlib / "spread.TPT") + " --type 3 --ini " +
              Quote(out / "out.ini") + " < " + Quote(Script(in, true));
     },
     true, false, 1},
    {"VellformSheet",
     [](const fs::path& out, const fs::path&) {
       return Tool("vellform") + " sheet --pdf " + Quote(out / "out.pdf");
     },
     false, false, 20},
    {"VellformSheetPng",
     [](const fs::path& out, const fs::path&) {
       return Tool("vellform") + " sheet --pdf " + Quote(out / "out.pdf") + " --dpi 20 --png " +
              Quote(out / "out.png");
     },
     false, false, 20},
    {"VellformFieldsPng",
     [](const fs::path& out, const fs::path&) {
       return Tool("vellform") + " fields " + Quote(kFormlib / "fields.TPT") +
              " --form FIELDS --pdf " + Quote(out / "out.pdf") + " --dpi 20 --png " +
              Quote(out / "out.png");
     },
     false, false, 1},
    {"VellformFields",
     [](const fs::path& out, const fs::path&) {
       return Tool("vellform") + " fields " + Quote(kFormlib / "fields.TPT") +
              " --form FIELDS --pdf " + Quote(out / "out.pdf");
     },
     false, false, 1},
    {"VellformHelp", [](const fs::path&, const fs::path&) { return Tool("vellform") + " --help"; },
     true, false, 0},
};

class ProgramEndings : public testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Home().empty());
    root_ = FreshTestHome();
    out_ = root_ / "out";
    in_ = root_ / "in";
    tmp_ = root_ / "tmp";
    for (const fs::path& folder : {out_, in_, tmp_}) fs::create_directories(folder);
  }

  DefaultRunResult Run(DefaultRunOptions options) {
    options.errFile = root_ / "err.txt";
    const std::string command =
        "TMPDIR=" + Quote(tmp_) + "; export TMPDIR; " + GetParam().command(out_, in_);
    const DefaultRunResult result = RunWithDefaults(command, options);
    EXPECT_EQ(result.signal, 0) << "ended by " << strsignal(result.signal) << "\n" << result.err;
    EXPECT_LT(result.status, 128) << result.err;
    ExpectNothingLeft();
    return result;
  }

  // No temporary file beside the outputs or in the temporary folder; no hidden file at all.
  void ExpectNothingLeft() {
    for (const auto& entry : fs::recursive_directory_iterator(out_)) {
      EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
    EXPECT_TRUE(fs::is_empty(tmp_)) << fs::directory_iterator(tmp_)->path();
  }

  fs::path root_, out_, in_, tmp_;
};

TEST_P(ProgramEndings, AFullStandardOutputIsSaid) {
  if (!GetParam().writesOut) GTEST_SKIP() << "writes nothing to standard output";
  DefaultRunOptions options;
  options.out = "/dev/full";
  const DefaultRunResult run = Run(options);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("cannot write the standard output (/dev/full): No space left on device"),
            std::string::npos)
      << run.err;
}

TEST_P(ProgramEndings, AStandardErrorWithoutReaderEndsNoProgram) {
  DefaultRunOptions options;
  options.err = ErrorStream::kClosedPipe;
  const DefaultRunResult run = Run(options);
  // What it had to say was lost, and only its status can tell.
  if (GetParam().writesErr) EXPECT_NE(run.status, 0);
}

TEST_P(ProgramEndings, AFileSizeLimitIsSaid) {
  if (GetParam().fileBlocks == 0) GTEST_SKIP() << "writes no file";
  DefaultRunOptions options;
  options.limitBlocks = GetParam().fileBlocks;
  const DefaultRunResult run = Run(options);
  EXPECT_NE(run.status, 0);
  // The file beside the outputs, or the scratch file in the temporary folder.
  EXPECT_NE(run.err.find(root_.string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramEndings, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
