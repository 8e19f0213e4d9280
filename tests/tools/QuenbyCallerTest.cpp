// quenby-caller on what a user may type: a bad option or window handle is refused with what
// is wrong and exit status 2 before anything starts, and a current folder that is gone is
// said instead of aborting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/BuiltTool.h"
#include "support/Command.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// Runs the caller with the arguments (a program that only ends, so that nothing waits): the
// first line it said on stderr, its standard output and its exit status.
std::string Caller(const std::string& arguments, const std::string& before = "") {
  const fs::path err = FreshTestHome() / "err.txt";
  const std::string said = CommandOutput(
      before + "'" + BuiltTool("quenby-caller").string() + "' --program /bin/true " + arguments +
      " 2>'" + err.string() + "'; echo \"exit $?\"; head -n 1 '" + err.string() + "'");
  return said;
}

TEST(QuenbyCaller, RefusesWhatItCannotUse) {
  const struct {
    const char* arguments;
    const char* said;
  } cases[] = {
      {"--bogus", "quenby-caller: unknown argument --bogus"},
      {"extra", "quenby-caller: unknown argument extra"},
      {"--window", "quenby-caller: --window takes a value"},
      {"--window 99999999999",
       "quenby-caller: --window takes a handle from 1 to 2147483647: 99999999999"},
      {"--window -3", "quenby-caller: --window takes a handle from 1 to 2147483647: -3"},
      {"--window 0", "quenby-caller: --window takes a handle from 1 to 2147483647: 0"},
      {"--window 12x", "quenby-caller: --window takes a handle from 1 to 2147483647: 12x"},
      // An option given again would take its last value in silence.
      {"--window 5 --window 7", "quenby-caller: --window is given twice"},
      {"--message 1 --message 2", "quenby-caller: --message is given twice"},
      {"--line A --line B", "quenby-caller: --line is given twice"},
      // The whole line given leaves nothing to the parts of the line made from the options.
      {"--path a.xml --line X", "quenby-caller: --line cannot be used with --path"},
      {"--line X --function 1", "quenby-caller: --line cannot be used with --function"},
      {"--message 9 --line X", "quenby-caller: --line cannot be used with --message"},
      {"--path ''", "quenby-caller: --path needs a file"},
      // Control characters are shown, not sent raw to the terminal.
      {"\"--bo$(printf '\\033')[2Jgus\"", "quenby-caller: unknown argument --bo\\x1b[2Jgus"},
      {"--window \"$(printf '1\\t2')\"",
       "quenby-caller: --window takes a handle from 1 to 2147483647: 1\\t2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Caller(c.arguments), std::string("exit 2\n") + c.said + "\n") << c.arguments;
  }
  EXPECT_TRUE(Caller("--help").ends_with("exit 0\n"));
}

// Started in a folder that was removed, it cannot name the default export file there.
TEST(QuenbyCaller, SaysThatTheCurrentFolderIsGone) {
  const fs::path gone = FreshTestHome() / "gone";
  const std::string before = "mkdir '" + gone.string() + "' && cd '" + gone.string() +
                             "' && rmdir '" + gone.string() + "' && ";
  EXPECT_EQ(Caller("--window 2147483647", before),
            "exit 2\nquenby-caller: the current folder cannot be read (No such file or "
            "directory): give the export file with --path\n");
  // A path of its own needs no current folder.
  const std::string linked =
      Caller("--window 2147483647 --path '" + (FreshTestHome() / "x.xml").string() + "'", before);
  EXPECT_TRUE(linked.starts_with("exit 0\n")) << linked;
}

}  // namespace
