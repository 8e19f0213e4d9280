#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
std::string RunTool(const std::string& options, const std::string& script) {
  const fs::path home = FreshTestHome();
  std::ofstream(home / "script.txt") << script;
  const std::string out =
      CommandOutput("'" + VellformTool().string() + "' run '" + kSpread.string() + "' " + options +
                    " < '" + (home / "script.txt").string() + "' 2> '" +
                    (home / "err.txt").string() + "'; echo \"exit $?\"");
  std::ifstream err(home / "err.txt");
  std::string reported;
  for (std::string line; std::getline(err, line);) {
    if (line.starts_with("line ") || line.starts_with("vellform:")) reported += line + "\n";
  }
  return reported + out;
}

std::string SevenRows() {
  std::string script = "# the list form\nPutJuncMember KIND int 1\nPutFileMember TITLE 1 text T\n";
  for (int i = 1; i <= 7; ++i) {
    script += "StartBlock BL_01\nPutData NAME text R" + std::to_string(i) + "\nEndBlock\n";
  }
  return script;
}

TEST(VellformRun, PrintsAScriptedJob) {
  const fs::path pdf = FreshTestHome() / "out.pdf";
  EXPECT_EQ(RunTool("--pdf '" + pdf.string() + "'", SevenRows()), "EndPcust 1 pages 2\nexit 0\n");
  EXPECT_EQ(PdfPageCount(pdf.string()), 2);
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
  EXPECT_EQ(RunTool("--pdf /dev/null", "StartBlock BL_01\nStartBlock BL_01\n"),
            "line 2: StartBlock -> 13\nEndPcust 13 pages 0\nexit 1\n");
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

}  // namespace
