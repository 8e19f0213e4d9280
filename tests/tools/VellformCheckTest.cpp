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
  return CommandOutput("'" + BuiltTool("vellform").string() + "' check '" + definition.string() +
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
