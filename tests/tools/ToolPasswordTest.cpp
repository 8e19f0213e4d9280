#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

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
// standard input, or standard input as the shell's redirection gives it.
ToolRun RunTool(const std::filesystem::path& home, const std::string& tool, const std::string& args,
                const std::string& input, const std::string& redirection = "") {
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / tool;
  const std::filesystem::path in = home / "run.in", out = home / "run.out", err = home / "run.err";
  std::ofstream(in, std::ios::binary) << input;
  const std::string command = "'" + program.string() + "' --home '" + home.string() + "' " + args +
                              " " + (redirection.empty() ? "<'" + in.string() + "'" : redirection) +
                              " >'" + out.string() + "' 2>'" + err.string() + "'";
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

// The data manager keeps a password's hash, whatever its length, so a long password typed
// right opens its data set like a short one, and one that differs in its last byte does not.
TEST(ToolPassword, ALongPasswordIsReadWhole) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const CatalogDataSet locked = SampleDataSet(home, "SAMPLE_HOUJIN");
  for (const size_t length : {1024u, 1025u, 4097u, 100000u}) {
    SCOPED_TRACE(length);
    std::string password;
    for (size_t i = 0; i < length; ++i) password += static_cast<char>('a' + i % 26);
    ASSERT_TRUE(Catalog::SetDataPassword(home / "server", locked.DataKey, password));
    const ToolRun right =
        RunTool(home, "quenby-dump", "--password-stdin SAMPLE_HOUJIN", password + "\n");
    EXPECT_EQ(right.status, 0) << right.err;
    EXPECT_NE(right.out.find("\"table\":\"JvKanyosaki\""), std::string::npos);
    password.back() = '#';
    const ToolRun wrong =
        RunTool(home, "quenby-dump", "--password-stdin SAMPLE_HOUJIN", password + "\n");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("パスワードが違います。"), std::string::npos) << wrong.err;
  }
}

// The password line is read up to a bound, so a line that never ends does not fill the memory,
// and a standard input that cannot be read is said as such, not as a wrong password: each ends
// with status 2, nothing written.
TEST(ToolPassword, ALineTooLongOrAnUnreadableInputIsRefusedWithItsReason) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const CatalogDataSet locked = SampleDataSet(home, "SAMPLE_HOUJIN");
  const std::string longest(1024 * 1024, 'p');
  ASSERT_TRUE(Catalog::SetDataPassword(home / "server", locked.DataKey, longest));
  const std::filesystem::path output = home / "out.xml";
  const std::string tooLong = "the password line on standard input is longer than 1048576 bytes";
  const struct {
    const char* tool;
    std::string input;
    std::string redirection;
    const char* error;
  } cases[] = {
      {"quenby-dump", longest + "p\n", "", tooLong.c_str()},
      {"quenby-export", longest + "p", "", tooLong.c_str()},
      {"quenby-dump", "", "</dev/zero", tooLong.c_str()},
      {"quenby-export", "", "<'" + home.string() + "'",
       "standard input cannot be read: Is a directory"},
      {"quenby-dump", "", "<&-", "standard input cannot be read: Bad file descriptor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + c.redirection);
    const std::string args = std::string(c.tool) == "quenby-export"
                                 ? "--password-stdin SAMPLE_HOUJIN '" + output.string() + "'"
                                 : "--password-stdin SAMPLE_HOUJIN";
    const ToolRun run = RunTool(home, c.tool, args, c.input, c.redirection);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("\"SAMPLE_HOUJIN\": " + std::string(c.error)), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("パスワードが違います。"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(output));
  }
  // The longest line taken opens the data set.
  const ToolRun right =
      RunTool(home, "quenby-dump", "--password-stdin SAMPLE_HOUJIN", longest + "\n");
  EXPECT_EQ(right.status, 0) << right.err;
}

// What a terminal's master side shows until the text appears, the child ends or a time passes.
std::string ReadTerminalUntil(int master, const std::string& text) {
  std::string seen;
  char buffer[4096];
  while (text.empty() || seen.find(text) == std::string::npos) {
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, 30000) <= 0) break;
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the child has closed the terminal
    seen.append(buffer, static_cast<size_t>(got));
  }
  return seen;
}

// On a terminal the tools ask for the password on standard error and read it without echo;
// the terminal echoes again afterwards.
TEST(ToolPassword, OnATerminalThePasswordIsAskedForAndNotEchoed) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const CatalogDataSet locked = SampleDataSet(home, "SAMPLE_HOUJIN");
  ASSERT_TRUE(Catalog::SetDataPassword(home / "server", locked.DataKey, "秘密 pass"));
  const std::filesystem::path tools =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools";
  const std::string output = (home / "out.xml").string();
  for (const char* tool : {"quenby-dump", "quenby-export"}) {
    SCOPED_TRACE(tool);
    const std::string program = (tools / tool).string();
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The records are not wanted on the terminal.
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      execl(program.c_str(), program.c_str(), "--home", home.c_str(), "--password-stdin",
            "SAMPLE_HOUJIN", std::string(tool) == "quenby-export" ? output.c_str() : nullptr,
            nullptr);
      _exit(127);
    }
    const std::string prompt = "Password of the data set \"SAMPLE_HOUJIN\": ";
    std::string seen = ReadTerminalUntil(master, prompt);
    EXPECT_NE(seen.find(prompt), std::string::npos) << seen;
    termios settings{};
    ASSERT_EQ(tcgetattr(master, &settings), 0);
    EXPECT_EQ(settings.c_lflag & ECHO, 0u);
    const std::string typed = "秘密 pass\n";
    ASSERT_EQ(write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    seen += ReadTerminalUntil(master, "");
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << seen;
    EXPECT_EQ(seen.find("秘密"), std::string::npos) << seen;
    close(master);
  }
  EXPECT_NE(FileBytes(home / "out.xml").find("<HJK160119>"), std::string::npos);
}

}  // namespace
