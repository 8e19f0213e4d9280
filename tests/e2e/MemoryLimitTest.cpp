// Memory that runs out wherever it runs out: the wizard (linked, through a Finish on a data
// set of 100,000 assets) and the tools that load it, each under a sweep of address-space
// limits from what its start needs to what its run needs. At every limit the program either
// succeeds or ends with its memory message (the box, with the wizard's page kept, or the
// tool's line), never with an abort; a linked caller hears the ending once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "XServer.h"

namespace {

// AddressSanitizer reserves terabytes of address space for its shadow before main, so no
// address-space limit leaves it room to start, and its operator new ends the program instead
// of throwing: the sweep runs in builds without sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kRows = 15;
constexpr long kFirstTryKb = 64 * 1024;
constexpr long kMostKb = 64L * 1024 * 1024;

// A home with SAMPLE_LARGE, made once for the suite.
std::filesystem::path LargeHome() {
  static const std::filesystem::path home = [] {
    const std::filesystem::path made = FreshTestHome() / "large";
    const std::string line = Quote(Tool("quenby-sample")) + " --home " + Quote(made.string()) +
                             " --assets 100000 >/dev/null";
    return std::system(line.c_str()) == 0 ? made : std::filesystem::path();
  }();
  return home;
}

// The command under the limit, through the shell, which prints "exit <status>" after it.
std::string Limited(long kb, const std::string& command) {
  return "sh -c " +
         Quote("ulimit -v " + std::to_string(kb) + "; " + command + "; echo \"exit $?\"");
}

// The smallest limit, doubling from the first, under which the run succeeds; 0 when none up
// to kMostKb does.
long DoublingUntil(long first, const std::function<bool(long)>& succeeds) {
  for (long kb = first; kb <= kMostKb; kb *= 2) {
    if (succeeds(kb)) return kb;
  }
  return 0;
}

// kRows limits, evenly from what the start needs to what the run needs.
std::vector<long> Sweep(long start, long run) {
  std::vector<long> limits;
  for (int i = 0; i < kRows; ++i) limits.push_back(start + (run - start) * i / (kRows - 1));
  return limits;
}

struct MemoryLimit : E2eRun {
  void SetUp() override {
    if (kSanitized) GTEST_SKIP() << "a sanitizer build cannot run under an address-space limit";
    home = LargeHome();
    ASSERT_FALSE(home.empty());
  }
  std::filesystem::path home;
};

// One row of a tool: success, or "memory ran out" with status 1.
bool ToolRow(E2eRun& run, long kb, const std::string& command) {
  SCOPED_TRACE("ulimit -v " + std::to_string(kb));
  const Result result = run.Run(Limited(kb, command));
  const std::string errors = run.Errors();
  if (result.out == "exit 0\n") return true;
  EXPECT_EQ(result.out, "exit 1\n") << errors;
  EXPECT_NE(errors.find("memory ran out"), std::string::npos) << errors;
  return false;
}

TEST_F(MemoryLimit, ToolsSayThatMemoryRanOut) {
  const std::string homeOption = " --home " + Quote(home.string());
  const std::string out = Quote((root / "out.xml").string());
  const struct {
    const char* tool;
    std::string arguments;
  } tools[] = {{"quenby-dump", homeOption + " SAMPLE_LARGE >/dev/null"},
               {"quenby-export", homeOption + " SAMPLE_LARGE " + out + " >/dev/null"}};
  for (const auto& tool : tools) {
    SCOPED_TRACE(tool.tool);
    const std::string program = Quote(Tool(tool.tool));
    const long start = DoublingUntil(kFirstTryKb, [&](long kb) {
      return Run(Limited(kb, program + " --help >/dev/null")).out == "exit 0\n";
    });
    ASSERT_GT(start, 0);
    // Every limit tried on the way is a row too.
    const long run =
        DoublingUntil(start, [&](long kb) { return ToolRow(*this, kb, program + tool.arguments); });
    ASSERT_GT(run, 0);
    for (long kb : Sweep(start, run)) ToolRow(*this, kb, program + tool.arguments);
  }
}

// Under X (the xcb platform, on a display of Xvfb) memory may run out inside the window
// system's own work, which says nothing of it (a thread of the X connection or of the
// accessibility bridge that cannot be made, the X server's shared memory, Qt's own
// bookkeeping): at such limits the wizard hangs or crashes without its box, as the README
// says. The X rows are limits, from the first window to the export, where none of that falls.
const std::vector<long> kXcbRowsKb = {180000, 400000, 700000, 1000000, 1300000, 1600000, 2000000};

// The wizard's pilot through a Finish, linked, on the display that `display` sets in the
// environment (empty: offscreen): the caller hears one ending, and the program either exported or said in the
// box that memory ran out, its page kept, and was cancelled. A limit too small for the first
// window is said on standard error. The rows are `limits`, or, when there are none, a sweep
// from what the start needs to what the run needs.
void SweepTheWizard(MemoryLimit& test, const std::string& display,
                    const std::vector<long>& limits) {
  const std::filesystem::path& root = test.root;
  const std::filesystem::path limited = root / "limited-pilot";
  std::ofstream(limited) << "#!/bin/sh\nulimit -v \"$QUENBY_TEST_LIMIT_KB\"\nexec "
                         << QUENBY_PILOT_PROGRAM << " \"$@\"\n";
  std::filesystem::permissions(limited, std::filesystem::perms::owner_all);
  std::filesystem::create_directories(root / "to");
  const std::string target = (root / "to" / "out.xml").string();
  // The run's home (QUENBY_HOME) is the large one.
  std::filesystem::create_directory_symlink(test.home, root / "home");
  const std::string environment =
      "XDG_CONFIG_HOME=" + Quote((root / "config").string()) + " QUENBY_PILOT_DATA=SAMPLE_LARGE";
  auto wizard = [&](long kb, const char* scenario) {
    std::filesystem::remove(target);
    // A run that hangs is ended, and its row fails naming the limit, before the suite's own
    // time limit would end the whole sweep without a word.
    return test.Run("timeout -k 10 600 " +
                        test.Caller(Quote(limited.string()), "--path " + Quote(target)),
                    display + environment + " QUENBY_TEST_LIMIT_KB=" + std::to_string(kb) +
                        " QUENBY_PILOT_NO_GRABS=1 QUENBY_PILOT=" + scenario);
  };
  auto row = [&](long kb) {
    SCOPED_TRACE("ulimit -v " + std::to_string(kb));
    const Result result = wizard(kb, "finish");
    const std::string errors = test.Errors();
    const std::string boxes = ReadFile(root / "shots" / "boxes.txt");
    if (result.out == "ENABLE 0\nPOST 200 2 0\nFOREGROUND\nENABLE 1\nexit 0\n") {
      EXPECT_TRUE(std::filesystem::exists(target));
      return true;
    }
    EXPECT_FALSE(std::filesystem::exists(target));
    if (errors.find("quenby: memory ran out") != std::string::npos) {
      EXPECT_EQ(result.out, "ENABLE 0\nPOST 200 2 2\nFOREGROUND\nENABLE 1\nexit 1\n") << errors;
      return false;
    }
    EXPECT_EQ(result.out, "ENABLE 0\nPOST 200 2 1\nFOREGROUND\nENABLE 1\nexit 1\n") << errors;
    // The box names the data set's file, or the export file that Finish was writing.
    const size_t box = boxes.find("メモリが不足したため、");
    EXPECT_NE(box, std::string::npos) << boxes << errors;
    const std::string named = box == std::string::npos ? "" : boxes.substr(box);
    EXPECT_TRUE(named.find("SAMPLE_LARGE.sqlite\\n") != std::string::npos ||
                named.find(target + "\\n") != std::string::npos)
        << boxes;
    EXPECT_NE(errors.find("memory ran out; the wizard kept its page"), std::string::npos) << errors;
    return false;
  };
  if (!limits.empty()) {
    for (long kb : limits) row(kb);
    return;
  }
  // What the start needs: the first window shown and cancelled.
  const long start = DoublingUntil(kFirstTryKb, [&](long kb) {
    return wizard(kb, "cancel").out == "ENABLE 0\nPOST 200 2 1\nFOREGROUND\nENABLE 1\nexit 0\n";
  });
  ASSERT_GT(start, 0);
  const long run = DoublingUntil(start, row);
  ASSERT_GT(run, 0);
  for (long kb : Sweep(start, run)) row(kb);
}

TEST_F(MemoryLimit, WizardSaysThatMemoryRanOutInTheBoxAndKeepsItsPage) {
  SweepTheWizard(*this, "", {});
}

// The same under X at its rows: the box or the export, never a hang or a crash.
TEST_F(MemoryLimit, WizardUnderXSaysThatMemoryRanOutInTheBoxAndKeepsItsPage) {
  XServer server;
  if (!server.Start("1280x1024x24")) GTEST_SKIP() << "no Xvfb to run the wizard on";
  SweepTheWizard(*this, "QT_QPA_PLATFORM=xcb DISPLAY=" + server.Name() + " ", kXcbRowsKb);
}

}  // namespace
