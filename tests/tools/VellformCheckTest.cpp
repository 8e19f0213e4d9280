/*
 * Runs the vellform tool's check command on form definitions and compares its standard output,
 * followed by its exit status, with a stored dump or with expected text. Check throws away
 * standard error and always appends an "exit N" line, so every expectation ends with that line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/BuiltTool.h"
#include "support/Command.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Check(const fs::path& definition) {
  // The echo runs whatever the tool's status is, so a failed run still yields its exit line, and a
  // missing file yields only "exit 2".
  return CommandOutput("'" + BuiltTool("vellform").string() + "' check '" + definition.string() +
                       "' 2>/dev/null; echo \"exit $?\"");
}

TEST(VellformCheck, PrintsTheDumpOfADefinition) {
  const fs::path fixtures = fs::path(QUENBY_FIXTURES) / "formlib";
  std::ifstream golden(fixtures / "spread.dump", std::ios::binary);
  const std::string dump(std::istreambuf_iterator<char>(golden), {});
  EXPECT_EQ(Check(fixtures / "spread.TPT"), dump + "exit 0\n");
}

// A definition without forms; one that cannot be read at all is said before any dump (see
// VellformToolTest).
TEST(VellformCheck, EndsAFailedReadWithItsStatusAndLine) {
  const fs::path broken = FreshTestHome() / "broken.TPT";
  std::ofstream(broken, std::ios::binary)
      << "/MACROINF\r\n/END\r\n/USERINF\r\n/END\r\n/FILEINF\r\nFILECNT=0\r\n/END\r\n";
  // FILECNT=0 is the definition's sixth line, where status 15 is reported after the colour mode.
  EXPECT_EQ(Check(broken), "colourmode 0\nstatus 15 at line 6\nexit 1\n");
  EXPECT_EQ(Check(FreshTestHome() / "missing.TPT"), "exit 2\n");
}

// A definition that cannot seek (a pipe, as <(...) gives) reads as the file itself does.
TEST(VellformCheck, ReadsADefinitionThroughAPipe) {
  const fs::path fixtures = fs::path(QUENBY_FIXTURES) / "formlib";
  std::ifstream golden(fixtures / "spread.dump", std::ios::binary);
  const std::string dump(std::istreambuf_iterator<char>(golden), {});
  const fs::path script = FreshTestHome() / "check.sh";
  // <(...) is a bash feature, so the script is run with bash explicitly and the tool reads a
  // /dev/fd pipe path.
  std::ofstream(script) << "'" << BuiltTool("vellform").string() << "' check <(cat '"
                        << (fixtures / "spread.TPT").string() << "') 2>/dev/null\necho \"exit $?\"\n";
  EXPECT_EQ(CommandOutput("bash '" + script.string() + "'"), dump + "exit 0\n");
}

}  // namespace
