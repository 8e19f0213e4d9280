// libvellform.so shows its callers the print-job class and nothing else of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/Command.h"

namespace fs = std::filesystem;

namespace {

fs::path SharedLibrary() {
  // /proc/self/exe resolves to the running test binary. The library sits in formlib beside the
  // binary's parent folder.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "formlib" /
         "libvellform.so";
}

TEST(SharedLibrary, ExportsOnlyThePrintJob) {
  ASSERT_TRUE(fs::exists(SharedLibrary()));
  // nm lists the defined dynamic symbols, c++filt demangles them, and cut drops the address and
  // type columns, keeping names that contain spaces whole.
  std::istringstream symbols(CommandOutput("nm -D --defined-only '" + SharedLibrary().string() +
                                           "' | c++filt | cut -d' ' -f3-"));
  int jobSymbols = 0;
  // What the standard library's headers instantiate keeps the standard library's visibility.
  const std::regex standard("^((typeinfo |typeinfo name |vtable )for )?(void |int )?std::");
  for (std::string symbol; std::getline(symbols, symbol);) {
    if (symbol.find("CPCCust::") != std::string::npos) {
      ++jobSymbols;
      continue;
    }
    EXPECT_TRUE(std::regex_search(symbol, standard)) << symbol;
  }
  // The lower bound fails the test if the listing is empty. grep -ci counts lines naming qt, so
  // "0" means no Qt library is linked.
  EXPECT_GT(jobSymbols, 50);
  EXPECT_EQ(CommandOutput("ldd '" + SharedLibrary().string() + "' | grep -ci qt"), "0\n");
}

TEST(SharedLibrary, TheLibraryUsesNoFolderOfTheMainProgram) {
  const fs::path formlib = fs::path(QUENBY_TESTS_DIR).parent_path() / "formlib";
  // Every file under formlib is searched for an include of these main-program folders.
  const std::regex include(R"(#include\s+"(app|data|calc|schedules|export|tools)/)");
  for (const auto& entry : fs::recursive_directory_iterator(formlib)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    EXPECT_FALSE(std::regex_search(source, include)) << entry.path();
  }
}

}  // namespace
