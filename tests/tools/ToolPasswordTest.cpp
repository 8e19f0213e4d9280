#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/datamanager/Catalog.h"
#include "support/FileBytes.h"
#include "support/SampleHome.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string out, err;
};

// Runs a data-set tool (built beside the test programs) on the home, with the input on its
// standard input.
ToolRun RunTool(const std::filesystem::path& home, const std::string& tool, const std::string& args,
                const std::string& input) {
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / tool;
  const std::filesystem::path in = home / "run.in", out = home / "run.out", err = home / "run.err";
  std::ofstream(in, std::ios::binary) << input;
  const std::string command = "'" + program.string() + "' --home '" + home.string() + "' " + args +
                              " <'" + in.string() + "' >'" + out.string() + "' 2>'" + err.string() +
                              "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(out), FileBytes(err)};
}

// A data set locked by its password opens in quenby-export and quenby-dump only with that
// password on standard input, as the wizard's data list opens it only after the data
// manager's confirmation.
TEST(ToolPassword, ALockedDataSetOpensOnlyWithItsPassword) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const CatalogDataSet locked = SampleDataSet(home, "SAMPLE_HOUJIN");
  ASSERT_TRUE(Catalog::SetDataPassword(home / "server", locked.DataKey, "秘密 pass"));
  const std::filesystem::path output = home / "out.xml";
  const std::string exportArgs = "SAMPLE_HOUJIN '" + output.string() + "'";

  struct Case {
    const char* tool;
    std::string args;
    std::string input;
    int status;
    const char* error;  // part of standard error; nullptr: none
  };
  const Case cases[] = {
      {"quenby-export", exportArgs, "秘密 pass\n", 2, "--password-stdin"},
      {"quenby-export", "--password-stdin " + exportArgs, "wrong\n", 2, "パスワードが違います。"},
      {"quenby-export", "--password-stdin " + exportArgs, "", 2, "パスワードが違います。"},
      {"quenby-export", "--password-stdin " + exportArgs, "秘密 pass \n", 2,
       "パスワードが違います。"},
      {"quenby-dump", "SAMPLE_HOUJIN", "秘密 pass\n", 2, "--password-stdin"},
      {"quenby-dump", "--password-stdin SAMPLE_HOUJIN", "秘密\n", 2, "パスワードが違います。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + c.args);
    const ToolRun run = RunTool(home, c.tool, c.args, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(output));
  }

  // The right password, its line ended either way.
  const ToolRun exported =
      RunTool(home, "quenby-export", "--password-stdin " + exportArgs, "秘密 pass\r\nmore input\n");
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_NE(FileBytes(output).find("<HJK160119>"), std::string::npos);
  const ToolRun dumped =
      RunTool(home, "quenby-dump", "--password-stdin SAMPLE_HOUJIN", "秘密 pass");
  EXPECT_EQ(dumped.status, 0) << dumped.err;
  EXPECT_NE(dumped.out.find("\"table\":\"JvKanyosaki\""), std::string::npos);

  // A data set without a password opens as before, with or without the option.
  const ToolRun open = RunTool(home, "quenby-dump", "--password-stdin SAMPLE_KOJIN", "");
  EXPECT_EQ(open.status, 0) << open.err;
}

}  // namespace
