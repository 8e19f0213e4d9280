#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "support/Command.h"
#include "support/FileBytes.h"
#include "support/OtherUser.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

fs::path VellformTool() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "vellform";
}

const fs::path kSpread = fs::path(QUENBY_FIXTURES) / "formlib" / "spread.TPT";

// Runs a shell command line of the tool: the errors it reported (the sanitizer's notes left
// out), its standard output and its exit status.
std::string Reported(const std::string& command) {
  const fs::path err = FreshTestHome() / "err.txt";
  const std::string out = CommandOutput(command + " 2> '" + err.string() + "'; echo \"exit $?\"");
  std::ifstream in(err);
  std::string reported;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("line ") || line.starts_with("vellform:")) reported += line + "\n";
  }
  return reported + out;
}

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

// The command line of a run of the definition with the options, without its input.
std::string RunLine(const std::string& options, const fs::path& definition = kSpread) {
  return Quote(VellformTool()) + " run " + Quote(definition) + " " + options;
}

// Runs the tool with the script on its input.
std::string RunTool(const std::string& options, const std::string& script,
                    const fs::path& definition = kSpread) {
  const fs::path file = FreshTestHome() / "script.txt";
  std::ofstream(file) << script;
  return Reported(RunLine(options, definition) + " < " + Quote(file));
}

std::string Rows(int count) {
  std::string script = "# the list form\nPutJuncMember KIND int 1\nPutFileMember TITLE 1 text T\n";
  for (int i = 1; i <= count; ++i) {
    script += "StartBlock BL_01\nPutData NAME text R" + std::to_string(i) + "\nEndBlock\n";
  }
  return script;
}

std::string SevenRows() { return Rows(7); }

TEST(VellformRun, PrintsAScriptedJob) {
  const fs::path pdf = FreshTestHome() / "out.pdf";
  EXPECT_EQ(RunTool("--pdf '" + pdf.string() + "'", SevenRows()), "EndPcust 1 pages 2\nexit 0\n");
  EXPECT_EQ(PdfPageCount(pdf.string()), 2);
}

// A PDF whose folder is missing is refused once, before the job, with the reason; no call is
// tried.
TEST(VellformRun, RefusesAPdfInAMissingFolderOnce) {
  const fs::path pdf = FreshTestHome() / "missing" / "out.pdf";
  EXPECT_EQ(RunTool("--pdf '" + pdf.string() + "'", SevenRows()),
            "vellform: " + pdf.string() +
                " could not be written: No such file or directory\n"
                "exit 1\n");
}

// 30 records of two lines fill the tree form's 60 rows; the 31st starts page 2.
TEST(VellformRun, PrintsNestRecordsOntoASecondPage) {
  const fs::path pdf = FreshTestHome() / "tree.pdf";
  std::string script = "StartLevel 1\n";
  for (int i = 1; i <= 31; ++i) {
    script += "StartRecord\nPutData NAME text 勘定" + std::to_string(i) +
              "\nPutData AMOUNT int 1000\nEndRecord\n";
  }
  script += "EndLevel\n";
  EXPECT_EQ(RunTool("--pdf '" + pdf.string() + "'", script,
                    fs::path(QUENBY_FIXTURES) / "formlib" / "nest.TPT"),
            "EndPcust 1 pages 2\nexit 0\n");
  // Each record's lines begin with the caption "科目": 30 on page 1, the 31st on page 2.
  const auto captions = [&](int n) {
    const std::string text = CommandOutput("pdftotext -f " + std::to_string(n) + " -l " +
                                           std::to_string(n) + " '" + pdf.string() + "' -");
    size_t count = 0;
    for (size_t at = text.find("科目"); at != std::string::npos; at = text.find("科目", at + 1)) {
      ++count;
    }
    return count;
  };
  EXPECT_EQ(captions(1), 30u);
  EXPECT_EQ(captions(2), 1u);
}

TEST(VellformRun, WritesTheDataFileInPrintType3) {
  const fs::path ini = FreshTestHome() / "out.ini";
  EXPECT_EQ(
      RunTool("--type 3 --ini '" + ini.string() + "'",
              "PutFileMember TITLE 1 text T\nStartBlock BL_01\nPutData 10003000 int 5\nEndBlock\n"),
      "EndPcust 1 pages 0\nexit 0\n");
  std::ifstream in(ini, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "[FixMember]\r\nPAGE[1]=\"1\"\r\nTITLE[1]=\"T\"\r\n[BlockMember]\r\n"
            "BL_01[1].10003000=\"5\"\r\n");
}

// Print type 3 writes no PDF: a --pdf given with it is refused before anything is written,
// whether a file is there or not, so that no earlier file passes for this run's.
TEST(VellformRun, APdfGivenInPrintType3IsRefused) {
  const fs::path folder = FreshTestHome();
  const fs::path ini = folder / "out.ini", pdf = folder / "out.pdf";
  const std::string script = "StartBlock BL_01\nPutData 10003000 int 5\nEndBlock\n";
  for (const bool earlier : {true, false}) {
    if (earlier) std::ofstream(pdf) << "earlier";
    const std::string said =
        RunTool("--type 3 --ini '" + ini.string() + "' --pdf '" + pdf.string() + "'", script);
    EXPECT_TRUE(said.starts_with("vellform: --type 3 writes no PDF: --pdf cannot be used with it"))
        << said;
    EXPECT_TRUE(said.ends_with("exit 2\n")) << said;
    EXPECT_EQ(fs::exists(pdf), earlier);
    if (earlier) EXPECT_EQ(FileBytes(pdf), "earlier");
    fs::remove(pdf);
    EXPECT_FALSE(fs::exists(ini));
  }
}

// What a job that fails with 13 says it failed of, before the file it did not write.
std::string FailedOutOfOrder(const fs::path& file) {
  return "vellform: the job failed (13: a call out of order: a block or record left open, or a "
         "call where none may be made); " +
         file.string() + " was not written\n";
}

TEST(VellformRun, ReportsFailedCallsWithTheirLines) {
  // A file of the test's own: a system file is never the target of a test's output.
  const fs::path pdf = FreshTestHome() / "failed.pdf";
  EXPECT_EQ(RunTool("--pdf '" + pdf.string() + "'", "StartBlock BL_01\nStartBlock BL_01\n"),
            "line 2: StartBlock -> 13\n" + FailedOutOfOrder(pdf) + "EndPcust 13 pages 0\nexit 1\n");
}

// A job that prints no page, whether it failed before its first page, left every page outside
// its range, ended a level that had no record on a form without NODATA pages or made no call,
// writes no PDF: it fails, leaves the earlier PDF byte for byte and says so; a job that failed
// says what it failed of (@ stands for "no page was printed", # for that failure), also when
// only EndPcust tells, as for a block left open.
TEST(VellformRun, AJobWithoutAPrintedPageLeavesTheEarlierPdf) {
  const fs::path nest = fs::path(QUENBY_FIXTURES) / "formlib" / "nest.TPT";
  const struct {
    const char* what;
    std::string options, script;
    fs::path definition;
    std::string expected;
  } cases[] = {
      {"a block the form lacks", "", "StartBlock NOPE\n", kSpread,
       "line 1: StartBlock -> 13\n#EndPcust 13 pages 0\nexit 1\n"},
      {"a block left open", "", "StartBlock BL_01\nPutData NAME text R1\n", kSpread,
       "#EndPcust 13 pages 0\nexit 1\n"},
      {"a block left open after pages", "", Rows(12) + "StartBlock BL_01\n", kSpread,
       "#EndPcust 13 pages 0\nexit 1\n"},
      {"pages outside the range", "--pages 5-6", SevenRows(), kSpread,
       "@EndPcust 1 pages 0\nexit 1\n"},
      {"a level without records", "", "StartLevel 1\nEndLevel\n", nest,
       "@EndPcust 1 pages 0\nexit 1\n"},
      {"an empty script", "", "", kSpread, "@EndPcust 1 pages 0\nexit 1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path pdf = FreshTestHome() / "out.pdf";
    std::ofstream(pdf, std::ios::binary) << "earlier";
    std::string expected = c.expected;
    if (const size_t at = expected.find('@'); at != std::string::npos) {
      expected.replace(at, 1,
                       "vellform: no page was printed; " + pdf.string() + " was not written\n");
    }
    if (const size_t at = expected.find('#'); at != std::string::npos) {
      expected.replace(at, 1, FailedOutOfOrder(pdf));
    }
    EXPECT_EQ(RunTool("--pdf '" + pdf.string() + "' " + c.options, c.script, c.definition),
              expected);
    std::ifstream in(pdf, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
  }
}

TEST(VellformRun, RefusesALineThatIsNoCall) {
  const struct {
    const char* script;
    const char* expected;
  } cases[] = {
      {"EndBlock\nFrob x\n", "vellform: line 2: unknown call Frob\nexit 2\n"},
      {"PutData NAME int x\n", "vellform: line 1: missing or bad value\nexit 2\n"},
      {"\nPutFileMember A one text v\n",
       "vellform: line 2: missing or non-numeric index\nexit 2\n"},
      {"PutData NAME text\n", "vellform: line 1: missing or bad value\nexit 2\n"},
      {"BreakPage\n", "vellform: line 1: missing or non-numeric number\nexit 2\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(RunTool("", c.script), c.expected) << c.script;
}

// The count on stdout is the pages the written PDF holds. A job that fails after its first
// pages writes none of them: a run that fails changes no output of an earlier run, and an
// earlier PDF and its page files stay as they were.
TEST(VellformRun, AJobThatFailsAfterItsPagesWritesNothing) {
  const fs::path home = FreshTestHome(), pdf = home / "failed.pdf", pages = home / "pages";
  const std::string options = "--pdf " + Quote(pdf) + " --png-dir " + Quote(pages);
  ASSERT_EQ(RunTool(options, Rows(25)), "EndPcust 1 pages 5\nexit 0\n");
  const std::string before = FileBytes(pdf), page = FileBytes(pages / "page-0001.png");
  EXPECT_EQ(
      RunTool(options, Rows(16) + "StartBlock NOPE\n"),
      "line 52: StartBlock -> 13\n" + FailedOutOfOrder(pdf) + "EndPcust 13 pages 0\nexit 1\n");
  EXPECT_TRUE(FileBytes(pdf) == before);
  EXPECT_TRUE(FileBytes(pages / "page-0001.png") == page);
  EXPECT_TRUE(fs::exists(pages / "page-0005.png"));
}

// The PDF is tried before the job, as a missing folder is: a PDF that cannot be written is
// refused once with the system's reason, and no call is tried.
TEST(VellformRun, APdfThatCannotBeWrittenIsRefusedOnce) {
  const fs::path home = FreshTestHome();
  fs::create_directories(home / "folder.pdf");
  ASSERT_EQ(mkfifo((home / "fifo.pdf").c_str(), 0600), 0);
  fs::create_directories(home / "read-only");
  chmod((home / "read-only").c_str(), 0555);
  const struct {
    fs::path pdf;
    const char* reason;
    bool needsModes;
  } cases[] = {{home / "folder.pdf", "Is a directory", false},
               {home / "fifo.pdf", "it is a FIFO, not a regular file", false},
               {home / "read-only" / "out.pdf", "Permission denied", true}};
  const fs::path script = FreshTestHome() / "script.txt";
  std::ofstream(script) << SevenRows();
  for (const auto& c : cases) {
    if (c.needsModes && !FileModesHoldForCommands()) continue;
    EXPECT_EQ(Reported((c.needsModes ? WithoutOverride() + " " : "") +
                       RunLine("--pdf " + Quote(c.pdf)) + " < " + Quote(script)),
              "vellform: " + c.pdf.string() + " could not be written: " + c.reason + "\nexit 1\n");
  }
  EXPECT_TRUE(fs::is_directory(home / "folder.pdf"));
  EXPECT_TRUE(fs::is_fifo(home / "fifo.pdf"));
  EXPECT_FALSE(fs::exists(home / "read-only" / "out.pdf"));
}

// The names of the pages a run writes are its outputs too: a PDF that one of them would
// replace, by whatever name, is refused before anything is written, both named.
TEST(VellformRun, RefusesAPdfNamedLikeAPage) {
  const fs::path home = FreshTestHome(), pages = home / "pages";
  fs::create_directories(pages);
  fs::create_directory_symlink(pages, home / "linked");
  fs::create_symlink(pages / "page-0002.png", home / "link.pdf");
  for (const fs::path& pdf : {pages / "page-0001.png", home / "linked" / "page-0002.png",
                              pages / ".." / "pages" / "page-0001.png", home / "link.pdf"}) {
    std::ofstream(pages / "page-0001.png") << "earlier";
    const std::string said = RunTool("--pdf " + Quote(pdf) + " --png-dir " + Quote(pages), Rows(7));
    EXPECT_TRUE(said.starts_with("vellform: --pdf \"" + pdf.string() + "\" is a page of --png-dir"))
        << said;
    EXPECT_NE(said.find(pages.string()), std::string::npos) << said;
    EXPECT_TRUE(said.ends_with("exit 2\n")) << said;
    EXPECT_TRUE(FileBytes(pages / "page-0001.png") == "earlier");
    EXPECT_FALSE(fs::exists(pages / "page-0002.png"));
  }
}

// A script that cannot be read is no empty job: standard input is named with the system's
// reason, and nothing is printed.
TEST(VellformRun, AScriptThatCannotBeReadIsNamed) {
  const fs::path pdf = FreshTestHome() / "out.pdf";
  const struct {
    const char* input;
    const char* reason;
  } cases[] = {{"< /", "Is a directory"}, {"<&-", "Bad file descriptor"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Reported(RunLine("--pdf " + Quote(pdf)) + " " + c.input),
              std::string("vellform: cannot read the script from standard input: ") + c.reason +
                  "\nexit 2\n");
  }
  EXPECT_FALSE(fs::exists(pdf));
}

// The PNG folder shows this run's pages only: the page files an earlier, longer run left
// there go (a link among them as a link), anything else stays.
TEST(VellformRun, ThePngFolderHoldsOnlyThisRunsPages) {
  const fs::path home = FreshTestHome(), pages = home / "pages";
  const std::string options =
      "--pdf '" + (home / "out.pdf").string() + "' --png-dir '" + pages.string() + "'";
  ASSERT_EQ(RunTool(options, SevenRows()), "EndPcust 1 pages 2\nexit 0\n");
  std::ofstream(home / "elsewhere.png") << "kept";
  fs::create_symlink(home / "elsewhere.png", pages / "page-0003.png");
  for (const char* name : {"page-12345.png", "notes.txt", "page-1.png", "page-0004.png.old"}) {
    std::ofstream(pages / name) << "kept";
  }
  ASSERT_EQ(RunTool(options, Rows(1)), "EndPcust 1 pages 1\nexit 0\n");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(pages)) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_EQ(names, (std::set<std::string>{"page-0001.png", "notes.txt", "page-1.png",
                                          "page-0004.png.old"}));
  EXPECT_TRUE(fs::exists(home / "elsewhere.png"));
}

// What would fail every call of the job is refused once, before the job: a default PDF whose
// folder cannot be made, a temporary folder the pages cannot wait in, a definition with an
// error. One line names the file, the line where there is one, and the reason; nothing is
// written.
TEST(VellformRun, WhatWouldFailEveryCallIsRefusedOnce) {
  const fs::path home = FreshTestHome();
  std::ofstream(home / "a-file") << "not a folder";
  const fs::path broken = home / "broken.TPT";
  std::ofstream(broken, std::ios::binary)
      << "/MACROINF\r\n/END\r\n/USERINF\r\n/END\r\n/FILEINF\r\nFILECNT=0\r\n/END\r\n";
  const fs::path script = home / "script.txt";
  std::ofstream(script) << Rows(60);
  const struct {
    const char* what;
    std::string environment, options;
    fs::path definition;
    std::string expected;
  } cases[] = {
      {"the default PDF's folder under a file", "QUENBY_HOME=" + Quote(home / "a-file"), "",
       kSpread,
       "vellform: " + (home / "a-file" / "print").string() +
           " could not be written: Not a directory\nexit 1\n"},
      {"a temporary folder that is a file", "TMPDIR=" + Quote(home / "a-file"),
       "--pdf " + Quote(home / "out.pdf") + " --png-dir " + Quote(home / "pages"), kSpread,
       "vellform: " + (home / "a-file").string() +
           " could not be written: Not a directory (the scratch file of the page images, in "
           "the temporary folder $TMPDIR)\nexit 1\n"},
      {"a definition with an error", "", "--pdf " + Quote(home / "out.pdf"), broken,
       "vellform: " + broken.string() + ": status 15 at line 6\nexit 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(
        Reported(c.environment + " " + RunLine(c.options, c.definition) + " < " + Quote(script)),
        c.expected);
    EXPECT_FALSE(fs::exists(home / "out.pdf"));
    EXPECT_FALSE(fs::exists(home / "pages"));
  }
}

// The PDF that no option names is an output too: one that is the script on standard input
// is refused before the job, with exit status 2, and the script stays.
TEST(VellformRun, ADefaultPdfThatIsTheScriptIsRefused) {
  const fs::path home = FreshTestHome();
  const fs::path pdf = home / "print" / "spread.TPT.pdf";
  fs::create_directories(pdf.parent_path());
  std::ofstream(pdf) << SevenRows();
  const std::string said =
      Reported("QUENBY_HOME=" + Quote(home) + " " + RunLine("") + " < " + Quote(pdf));
  EXPECT_TRUE(said.starts_with("vellform: the default PDF \"" + pdf.string() +
                               "\" is a file this run reads (standard input"))
      << said;
  EXPECT_TRUE(said.ends_with("exit 2\n")) << said;
  EXPECT_EQ(FileBytes(pdf), SevenRows());
}

}  // namespace

namespace {

// A --ini name that is not UTF-8 would reach the job as another name ("？" for each byte that is
// not), so its data file would replace that other file: it is refused, and nothing is written.
TEST(VellformRun, ADataFileNameThatIsNotUtf8IsRefused) {
  const fs::path folder = FreshTestHome();
  const fs::path other = folder / "？.ini";
  std::ofstream(other) << "earlier";
  const std::string said = RunTool("--type 3 --ini '" + (folder / "\xff.ini").string() + "'",
                                   "StartBlock BL_01\nPutData 10003000 int 5\nEndBlock\n");
  EXPECT_NE(said.find("vellform: --ini takes a file name in UTF-8"), std::string::npos) << said;
  EXPECT_TRUE(said.ends_with("exit 2\n")) << said;
  EXPECT_EQ(FileBytes(other), "earlier");
  EXPECT_FALSE(fs::exists(folder / "\xff.ini"));
}

}  // namespace
