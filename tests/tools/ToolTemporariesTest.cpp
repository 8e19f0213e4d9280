// Every ending signal (the tools' own enumeration of them) in the middle of a tool's write, on a
// file system without unnamed files (the temporary file then has a name): the tool removes its
// temporaries and ends by the signal, and the target is as it was.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/BuiltTool.h"
#include "support/DefaultRun.h"
#include "platform/sys/EndingSignalSet.h"
#include "support/FileBytes.h"
#include "support/SampleHome.h"
#include "support/SignalName.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

// A home with a large client, so that its export takes a while.
const fs::path& LargeHome() {
  static const fs::path home = MakeSampleHome("--assets 3000");
  return home;
}

struct Writer {
  const char* name;
  std::string (*command)(const fs::path& out);
  // Whether the temporary the signal is to meet exists: a hidden file in the output folder,
  // or a file of the tool's own in the temporary folder.
  bool (*writing)(const fs::path& out, const fs::path& tmp);
};

bool HiddenFileIn(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().filename().string().starts_with(".")) return true;
  }
  return false;
}

bool AnyFileIn(const fs::path& folder) {
  std::error_code ec;
  return fs::directory_iterator(folder, ec) != fs::directory_iterator();
}

const Writer kWriters[] = {
    {"Export",
     [](const fs::path& out) {
       return "exec " + Quote(BuiltTool("quenby-export")) + " --home " + Quote(LargeHome()) +
              " SAMPLE_LARGE " + Quote(out / "out.xml");
     },
     [](const fs::path& out, const fs::path&) { return HiddenFileIn(out); }},
    {"Sheet",
     [](const fs::path& out) {
       return "exec " + Quote(BuiltTool("vellform")) + " sheet --pdf " + Quote(out / "out.pdf");
     },
     [](const fs::path&, const fs::path& tmp) { return AnyFileIn(tmp); }},
    {"Sample",
     [](const fs::path& out) {
       return "exec " + Quote(BuiltTool("quenby-sample")) + " --home " + Quote(out / "home") +
              " --assets 3000";
     },
     [](const fs::path& out, const fs::path&) { return HiddenFileIn(out); }},
};

struct Case {
  Writer writer;
  int signal;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.writer.name << SignalName(c.signal); }

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Writer& writer : kWriters) {
    for (int signal : EndingSignals()) cases.push_back({writer, signal});
  }
  return cases;
}

class ToolTemporaries : public testing::TestWithParam<Case> {};

TEST_P(ToolTemporaries, AnEndingSignalLeavesNoTemporary) {
  ASSERT_FALSE(LargeHome().empty());
  const fs::path root = FreshTestHome();
  const fs::path out = root / "out", tmp = root / "tmp";
  fs::create_directories(out);
  fs::create_directories(tmp);
  const std::string command = "TMPDIR=" + Quote(tmp) +
                              " ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" "
                              "LD_PRELOAD=" QUENBY_NO_UNNAMED_FILES "; export TMPDIR ASAN_OPTIONS "
                              "LD_PRELOAD; " +
                              GetParam().writer.command(out);
  DefaultRunOptions options;
  options.errFile = root / "err.txt";
  const pid_t child = StartWithDefaults(command, options);
  ASSERT_GT(child, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  bool met = false;
  while (!met && std::chrono::steady_clock::now() < deadline) {
    met = GetParam().writer.writing(out, tmp);
    if (!met) std::this_thread::sleep_for(std::chrono::microseconds(200));
    int raw = 0;
    if (!met && waitpid(child, &raw, WNOHANG) == child) break;  // ended before the moment
  }
  ASSERT_TRUE(met) << "the temporary never showed: " << FileBytes(root / "err.txt");
  kill(child, GetParam().signal);
  const DefaultRunResult run = WaitForDefaultRun(child, options);
  EXPECT_EQ(run.signal, GetParam().signal) << run.status << "\n" << run.err;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  }
  EXPECT_FALSE(AnyFileIn(tmp)) << fs::directory_iterator(tmp)->path();
  EXPECT_FALSE(fs::exists(out / "out.xml"));
}

INSTANTIATE_TEST_SUITE_P(Writers, ToolTemporaries, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return info.param.writer.name + SignalName(info.param.signal);
                         });

}  // namespace
