#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "support/Command.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

fs::path VellformTool() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "vellform";
}

const fs::path kSpread = fs::path(QUENBY_FIXTURES) / "formlib" / "spread.TPT";

// Runs the tool with the script on its input: the errors it reported (the sanitizer's notes
// left out), its standard output and its exit status.
std::string RunTool(const std::string& options, const std::string& script,
                    const fs::path& definition = kSpread) {
  const fs::path home = FreshTestHome();
  std::ofstream(home / "script.txt") << script;
  const std::string out =
      CommandOutput("'" + VellformTool().string() + "' run '" + definition.string() + "' " +
                    options + " < '" + (home / "script.txt").string() + "' 2> '" +
                    (home / "err.txt").string() + "'; echo \"exit $?\"");
  std::ifstream err(home / "err.txt");
  std::string reported;
  for (std::string line; std::getline(err, line);) {
    if (line.starts_with("line ") || line.starts_with("vellform:")) reported += line + "\n";
  }
  return reported + out;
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
            "vellform: " + pdf.string() + " could not be written: No such file or directory\n"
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

TEST(VellformRun, ReportsFailedCallsWithTheirLines) {
  // A file of the test's own: a system file is never the target of a test's output.
  const fs::path pdf = FreshTestHome() / "failed.pdf";
  EXPECT_EQ(RunTool("--pdf '" + pdf.string() + "'", "StartBlock BL_01\nStartBlock BL_01\n"),
            "line 2: StartBlock -> 13\nvellform: no page was printed; " + pdf.string() +
                " was not written\nEndPcust 13 pages 0\nexit 1\n");
}

// A job that prints no page, whether it failed before its first page, left every page outside
// its range or ended a level that had no record on a form without NODATA pages, leaves the
// earlier PDF byte for byte and says so.
TEST(VellformRun, AJobWithoutAPrintedPageLeavesTheEarlierPdf) {
  const fs::path nest = fs::path(QUENBY_FIXTURES) / "formlib" / "nest.TPT";
  const struct {
    const char* what;
    std::string options, script;
    fs::path definition;
    std::string expected;
  } cases[] = {
      {"a block the form lacks", "", "StartBlock NOPE\n", kSpread,
       "line 1: StartBlock -> 13\n@EndPcust 13 pages 0\nexit 1\n"},
      {"pages outside the range", "--pages 5-6", SevenRows(), kSpread,
       "@EndPcust 1 pages 0\nexit 0\n"},
      {"a level without records", "", "StartLevel 1\nEndLevel\n", nest,
       "@EndPcust 1 pages 0\nexit 0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path pdf = FreshTestHome() / "out.pdf";
    std::ofstream(pdf, std::ios::binary) << "earlier";
    std::string expected = c.expected;
    expected.replace(expected.find('@'), 1,
                     "vellform: no page was printed; " + pdf.string() + " was not written\n");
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

// The count on stdout is the pages the written PDF holds: a job that fails after its first
// pages writes them and counts them.
TEST(VellformRun, CountsThePagesOfTheWrittenPdf) {
  const fs::path pdf = FreshTestHome() / "failed.pdf";
  EXPECT_EQ(RunTool("--pdf '" + pdf.string() + "'", Rows(16) + "StartBlock NOPE\n"),
            "line 52: StartBlock -> 13\nEndPcust 13 pages 2\nexit 1\n");
  EXPECT_EQ(PdfPageCount(pdf.string()), 2);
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

}  // namespace
