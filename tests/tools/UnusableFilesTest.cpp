#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/BuiltTool.h"
#include "support/OtherUser.h"
#include "support/SampleHome.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;
  std::string output;  // standard output and error
};

// Runs a command as the user of OtherUser.h (standard error with the output).
ToolRun RunAsOtherUser(const std::string& command) {
  ToolRun run;
  FILE* pipe = popen((AsOtherUser(command + " </dev/null") + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Every folder and file under the path (and the path itself) without write permission.
void MakeReadOnly(const fs::path& path) {
  std::error_code ec;
  fs::permissions(path, (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write), fs::perm_options::remove, ec);
  for (auto it = fs::recursive_directory_iterator(path, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    fs::permissions(it->path(), (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write), fs::perm_options::remove, ec);
  }
}

// A home the tools cannot use as it is is refused as before, and the tools name the file or
// folder and the system's reason: a read-only home (where the data lock cannot be made), a
// data set's file deleted behind the catalogue. A read-only data folder is read: a run that
// only reads a data set writes nothing beside it.
TEST(UnusableFiles, TheToolsNameTheFileAndTheSystemsReason) {
  if (!FileModesHoldForCommands()) GTEST_SKIP() << "root cannot give up its power over file modes";
  struct Case {
    const char* what;
    std::function<void(const fs::path& home)> damage;
    int status;
    std::string program;     // the program's own message, kept
    std::string named;       // the path, relative to the home, and the reason
  };
  const Case cases[] = {
      {"read-only home", [](const fs::path& home) { MakeReadOnly(home); }, 1, "DATALOCK ERROR",
       "server/locks/1.lock: Permission denied"},
      {"read-only data folder", [](const fs::path& home) { MakeReadOnly(home / "server" / "data"); },
       0, "", ""},
      {"data set's file deleted",
       [](const fs::path& home) {
         fs::remove(home / "server" / "data" / "SAMPLE_HOUJIN.sqlite");
       },
       1, "LPTRAXDBA_DATASOURCE OPEN ERROR",
       "server/data/SAMPLE_HOUJIN.sqlite: No such file or directory"},
  };
  for (const Case& c : cases) {
    for (const char* tool : {"quenby-dump", "quenby-export"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + tool);
      const fs::path home = MakeSampleHome();
      ASSERT_FALSE(home.empty());
      const fs::path output = home.parent_path() / "out.xml";
      const std::string load = "'" + BuiltTool("quenby-dump").string() + "' --home '" +
                               home.string() + "' SAMPLE_HOUJIN 2>&1 >/dev/null";
      // Loaded once, which makes the data locks' folder.
      ASSERT_EQ(RunAsOtherUser(load).status, 0);
      c.damage(home);
      const std::string command =
          std::string(tool) == "quenby-export"
              ? "'" + BuiltTool(tool).string() + "' --home '" + home.string() +
                    "' SAMPLE_HOUJIN '" + output.string() + "' 2>&1"
              : load;
      const ToolRun run = RunAsOtherUser(command);
      EXPECT_EQ(run.status, c.status) << run.output;
      if (c.status == 0) {
        EXPECT_EQ(fs::exists(output), std::string(tool) == "quenby-export");
        fs::remove(output);
        continue;
      }
      EXPECT_NE(run.output.find(c.program), std::string::npos) << run.output;
      EXPECT_NE(run.output.find((home / c.named).string()), std::string::npos) << run.output;
      EXPECT_FALSE(fs::exists(output));
    }
  }
}

}  // namespace
