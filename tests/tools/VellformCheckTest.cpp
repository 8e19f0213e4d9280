#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/Command.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// The tool is built beside the test programs: <build>/tools/vellform.
fs::path VellformTool() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "vellform";
}

std::string Check(const fs::path& definition) {
  return CommandOutput("'" + VellformTool().string() + "' check '" + definition.string() +
                       "' 2>/dev/null; echo \"exit $?\"");
}

TEST(VellformCheck, PrintsTheDumpOfADefinition) {
  const fs::path fixtures = fs::path(QUENBY_FIXTURES) / "formlib";
  std::ifstream golden(fixtures / "spread.dump", std::ios::binary);
  const std::string dump(std::istreambuf_iterator<char>(golden), {});
  EXPECT_EQ(Check(fixtures / "spread.TPT"), dump + "exit 0\n");
}

TEST(VellformCheck, EndsAFailedReadWithItsStatusAndLine) {
  EXPECT_EQ(Check(FreshTestHome() / "missing.TPT"), "colourmode 0\nstatus 14 at line 0\nexit 1\n");
}

}  // namespace
