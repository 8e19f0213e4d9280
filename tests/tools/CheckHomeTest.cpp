// scripts/check-home, the check scripts/run makes of a home that holds a server: a broken
// home (its catalogue or a listed data set's file missing or empty) is refused with the
// advice to move it aside; a sound home whose SAMPLE_HOUJIN cannot be loaded now (in use by
// another run) is not called broken, and the tool's own reason is shown.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "support/BuiltTool.h"
#include "support/DefaultRun.h"
#include "support/FileBytes.h"
#include "support/SampleHome.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(CheckHome, CallsAHomeBrokenOnlyWhenItIs) {
  const fs::path sample = MakeSampleHome();
  ASSERT_FALSE(sample.empty());
  const fs::path script = fs::path(QUENBY_TESTS_DIR).parent_path() / "scripts" / "check-home";
  const fs::path data = fs::path("server") / "data" / "SAMPLE_HOUJIN.sqlite";
  struct Case {
    const char* name;
    std::function<void(const fs::path& home)> damage;
    int status;
    std::string reason;  // the tool's reason, shown
  };
  const Case cases[] = {
      {"sound", [](const fs::path&) {}, 0, ""},
      {"data set's file removed", [&](const fs::path& home) { fs::remove(home / data); }, 1,
       "No such file or directory"},
      {"data set's file empty",
       [&](const fs::path& home) { std::ofstream(home / data, std::ios::trunc); }, 1,
       "the file is empty (0 bytes), not a database"},
      {"catalogue that is no database",
       [](const fs::path& home) {
         std::ofstream(home / "server" / "catalog.sqlite", std::ios::trunc) << "not a catalogue\n";
       },
       1, "file is not a database"},
      {"catalogue removed",
       [](const fs::path& home) { fs::remove(home / "server" / "catalog.sqlite"); }, 1,
       "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = FreshTestHome();
    const fs::path home = root / "home";
    fs::copy(sample, home, fs::copy_options::recursive);
    c.damage(home);
    DefaultRunOptions options;
    options.errFile = root / "err.txt";
    const DefaultRunResult run = RunWithDefaults(
        Quote(script) + " " + Quote(BuiltTool("quenby-dump").parent_path()) + " " + Quote(home),
        options);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err.find("move the home aside") != std::string::npos, c.status == 1) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }

  // SAMPLE_HOUJIN in use by another run: the home is sound.
  const fs::path root = FreshTestHome();
  DefaultRunOptions holding;
  holding.errFile = root / "hold.txt";
  const pid_t holder = StartWithDefaults("exec " + Quote(BuiltTool("quenby-dump")) + " --home " +
                                             Quote(sample) + " SAMPLE_HOUJIN --hold 60",
                                         holding);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (FileBytes(holding.errFile).find("holding") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  DefaultRunOptions options;
  options.errFile = root / "err.txt";
  const DefaultRunResult run = RunWithDefaults(
      Quote(script) + " " + Quote(BuiltTool("quenby-dump").parent_path()) + " " + Quote(sample),
      options);
  kill(holder, SIGTERM);
  WaitForDefaultRun(holder, holding);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("move the home aside"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("quenby-dump: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("cannot be loaded now"), std::string::npos) << run.err;
}

}  // namespace
