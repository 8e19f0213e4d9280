// Every way a linked run can end, at each moment of the run, through quenby-caller: the caller
// hears "ENABLE 1" exactly once, as the last line before the program's exit.
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "E2eRun.h"
#include "XServer.h"
#include "platform/sys/EndingSignalSet.h"
#include "support/SignalName.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class Moment {
  kNone,     // nothing is done to the run
  kStartUp,  // the program runs its own code (it catches SIGTERM), before Qt is started
  kPage,     // the wizard shows
  kWrite,    // the export file is being written
  kPlaced,   // the export file has taken its target's place; its folder is not synced yet
  kEnding,   // the run's own ending is being sent
};

struct EndingRow {
  std::string name;
  std::string scenario;  // the pilot's; "" runs quenby itself
  Moment moment = Moment::kNone;
  std::vector<int> signals;   // sent at the moment,
  int apartMs = 0;            // this far apart
  bool loseDisplay = false;   // the X server ends at the moment
  int result = 2;             // the result posted
  std::vector<int> statuses;  // the exit statuses the caller may see
  bool namedTemporary = false;  // the export's folder has no unnamed files
  // The program runs without a display, its standard error a pipe whose reader has gone.
  bool closedErrors = false;
  std::string environment;  // more of the program's environment
};

void PrintTo(const EndingRow& row, std::ostream* out) { *out << row.name; }

// The links of the process's open files.
std::vector<std::string> OpenFiles(pid_t pid) {
  std::vector<std::string> links;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    std::error_code unreadable;
    const fs::path link = fs::read_symlink(entry.path(), unreadable);
    if (!unreadable) links.push_back(link.string());
  }
  return links;
}

// Whether the process has a handler of SIGTERM: the program's own code has begun, and its
// window layer is made only afterwards.
bool CatchesTerm(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) == 0) {
      return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
    }
  }
  return false;
}

struct CallerEnding : E2eRun, ::testing::WithParamInterface<EndingRow> {
  fs::path Out() const { return root / "to" / "out.xml"; }

  // Whether the run has reached the moment.
  bool Reached(Moment moment, pid_t pid) const {
    switch (moment) {
      case Moment::kStartUp:
        return CatchesTerm(pid);
      case Moment::kPage:
        return disabled;
      case Moment::kWrite:
        // The temporary file: unnamed ("#inode (deleted)") or named ".out.xml.XXXXXXXX".
        for (const std::string& link : OpenFiles(pid)) {
          if (link.rfind((root / "to" / "#").string(), 0) == 0 ||
              link.rfind((root / "to" / ".").string(), 0) == 0) {
            return true;
          }
        }
        return false;
      case Moment::kPlaced:
        return fs::exists(Out());
      case Moment::kEnding:
        return posted;
      case Moment::kNone:
        return false;
    }
    return false;
  }

  // Waits for the program's process id and the moment, then acts.
  void Act(const EndingRow& row, const fs::path& pidFile, XServer& display) {
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    pid_t pid = 0;
    while (Clock::now() < deadline && !finished) {
      if (pid == 0) {
        const std::string text = ReadFile(pidFile);
        if (!text.empty()) pid = std::stoi(text);
      } else if (Reached(row.moment, pid)) {
        for (size_t i = 0; i < row.signals.size(); ++i) {
          if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(row.apartMs));
          kill(pid, row.signals[i]);
        }
        if (row.loseDisplay) display.End();
        acted = true;
        return;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }

  std::atomic<bool> disabled{false}, posted{false}, finished{false}, acted{false};
};

TEST_P(CallerEnding, EnablesTheCallerOnceAsTheLastLine) {
  const EndingRow& row = GetParam();
  std::string environment = "QT_QPA_PLATFORM=offscreen";
  std::string program = QUENBY_PROGRAM;
  if (!row.scenario.empty()) {
    program = QUENBY_PILOT_PROGRAM;
    environment += " QUENBY_PILOT=" + row.scenario +
                   " XDG_CONFIG_HOME=" + Quote((root / "config").string());
  }
  if (row.scenario == "finish") {
    const std::string sample = Quote(Tool("quenby-sample")) + " --home " +
                               Quote((root / "home").string()) +
                               (row.moment == Moment::kWrite ? " --assets 800" : "");
    ASSERT_EQ(Run(sample + " >/dev/null").status, 0) << Errors();
  }
  if (row.moment == Moment::kWrite) environment += " QUENBY_PILOT_DATA=SAMPLE_LARGE";
  if (!row.environment.empty()) environment += " " + row.environment;
  if (row.closedErrors) environment = "-u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY";
  if (row.moment == Moment::kPlaced) environment += " QUENBY_PILOT_SYNC_PAUSE=60";
  XServer display;
  if (row.loseDisplay) {
    if (!display.Start()) GTEST_SKIP() << "no Xvfb to run the wizard on";
    environment = "QT_QPA_PLATFORM=xcb DISPLAY=" + display.Name();
  }
  fs::create_directories(root / "to");
  const fs::path pidFile = root / "quenby.pid";
  const fs::path wrapper = root / "quenby-with-pid";
  const std::string preload =
      row.namedTemporary ? std::string("ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" "
                                       "LD_PRELOAD=") +
                               QUENBY_NO_UNNAMED_FILES + " "
                         : "";
  std::ofstream(wrapper) << "#!/bin/sh\necho $$ > " << Quote(pidFile.string()) << "\n"
                         << preload
                         << (row.closedErrors
                                 // The reader is gone before the program starts; the
                                 // wrapper ends with the program's status.
                                 ? "((sleep 1; exec " + program + " \"$@\" 2>&1 >&3); echo $? > " +
                                       Quote((root / "status").string()) + ") 3>&1 | true\n" +
                                       "exit $(cat " + Quote((root / "status").string()) + ")\n"
                                 : "exec " + program + " \"$@\"\n");
  fs::permissions(wrapper, fs::perms::owner_all);

  // A signal sent from outside once the program has given back the handlers it found meets the
  // sanitizer's, where a build has one, which would end it in its own way: the default action
  // is what the program gave back to.
  if (!row.signals.empty()) {
    environment += " ASAN_OPTIONS=\"$ASAN_OPTIONS:handle_segv=0:handle_sigbus=0:handle_sigfpe=0\"";
  }
  std::thread actor([&] { Act(row, pidFile, display); });
  const std::string line = "env " + environment + " XDG_RUNTIME_DIR=" +
                           Quote((root / "run").string()) +
                           " QUENBY_HOME=" + Quote((root / "home").string()) + " " +
                           Caller(Quote(wrapper.string()), "--path " + Quote(Out().string())) +
                           " 2>" + Quote((root / "err").string());
  FILE* pipe = popen(line.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> lines;
  char buffer[256];
  while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
    lines.emplace_back(buffer);
    if (lines.back() == "ENABLE 0\n") disabled = true;
    if (lines.back().rfind("POST ", 0) == 0) posted = true;
  }
  pclose(pipe);
  finished = true;
  actor.join();

  std::string heard;
  for (const std::string& text : lines) heard += text;
  SCOPED_TRACE(heard + Errors());
  EXPECT_EQ(acted.load(), row.moment != Moment::kNone) << "the moment never came";
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "ENABLE 1\n");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ENABLE 1\n"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "POST 200 2 " + std::to_string(row.result) + "\n"),
            1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& text) { return text.rfind("POST", 0) == 0; }),
            1);
  const std::string exit = lines.back();
  EXPECT_TRUE(std::any_of(row.statuses.begin(), row.statuses.end(), [&](int status) {
    return exit == "exit " + std::to_string(status) + "\n";
  })) << exit;
  if (row.moment == Moment::kWrite || row.moment == Moment::kPlaced) {
    // Nothing is left beside the target, which is whole or not there.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(root / "to")) {
      left.push_back(entry.path().filename());
    }
    EXPECT_EQ(left, row.moment == Moment::kPlaced ? std::vector<std::string>{"out.xml"}
                                                  : std::vector<std::string>{});
  }
}

std::vector<EndingRow> Rows() {
  std::vector<EndingRow> rows = {
      {"Cancel", "cancel", Moment::kNone, {}, 0, false, 1, {0}},
      {"Exit", "exit", Moment::kNone, {}, 0, false, 2, {3}},
      {"FatalMessage", "fatal", Moment::kNone, {}, 0, false, 2, {134}},
      {"LostDisplay", "", Moment::kPage, {}, 0, true, 2, {1}},
  };
  // Every ending signal, as the programs enumerate them.
  for (int signal : EndingSignals()) {
    const std::string name = SignalName(signal);
    const int killed = 128 + signal;
    rows.push_back({"StartUp" + name, "", Moment::kStartUp, {signal}, 0, false, 2, {killed}});
    rows.push_back({"Page" + name, "", Moment::kPage, {signal}, 0, false, 2, {killed}});
    rows.push_back(
        {"Ending" + name, "cancel", Moment::kEnding, {signal}, 0, false, 1, {0, killed}});
  }
  // SIGPIPE ends nothing: a write to a reader that has gone fails instead. The program without
  // a display says so on a standard error whose reader has gone, and tells the caller; a
  // SIGPIPE sent to the wizard is ignored, and a SIGTERM after it ends the run.
  {
    EndingRow row{"NoDisplayClosedErrorPipe", "", Moment::kNone, {}, 0, false, 2, {2}};
    row.closedErrors = true;
    rows.push_back(row);
    rows.push_back({"PageSIGPIPEThenSIGTERM", "", Moment::kPage, {SIGPIPE, SIGTERM}, 20, false, 2,
                    {128 + SIGTERM}});
  }
  // Memory that runs out while Finish writes the file: the box says so, the wizard stays, and
  // the pilot's Finish ends by its Cancel.
  {
    EndingRow row{"FinishOutOfMemory", "finish", Moment::kNone, {}, 0, false, 1, {1}};
    row.environment = "QUENBY_PILOT_OUT_OF_MEMORY=1";
    rows.push_back(row);
  }
  // A whole export run for each: two signals at each of its moments.
  for (int signal : {SIGTERM, SIGQUIT}) {
    rows.push_back({"Write" + SignalName(signal), "finish", Moment::kWrite, {signal}, 0, false, 2,
                    {128 + signal}});
  }
  // Where the folder has no unnamed files the temporary file has a name: the ending removes it,
  // for a profiler's signal as for a terminal's.
  for (int signal : {SIGHUP, SIGINT, SIGPROF}) {
    EndingRow row{"WriteNamed" + SignalName(signal), "finish", Moment::kWrite, {signal}, 0, false,
                  2, {128 + signal}};
    row.namedTemporary = true;
    rows.push_back(row);
  }
  for (int signal : {SIGHUP, SIGINT}) {
    rows.push_back({"Placed" + SignalName(signal), "finish", Moment::kPlaced, {signal}, 0, false,
                    0, {128 + signal}});
  }
  // Two signals close together, as a session manager sends them: the race of two handlers.
  const int pairs[][2] = {{SIGTERM, SIGHUP}, {SIGTERM, SIGINT}, {SIGHUP, SIGTERM},
                          {SIGINT, SIGQUIT}};
  for (const auto& pair : pairs) {
    for (int apart : {0, 0, 4, 8, 12, 16, 20}) {
      rows.push_back({"Pair" + SignalName(pair[0]) + SignalName(pair[1]) + "Apart" +
                          std::to_string(apart) + "ms" + std::to_string(rows.size()),
                      "",
                      Moment::kPage,
                      {pair[0], pair[1]},
                      apart,
                      false,
                      2,
                      {128 + pair[0], 128 + pair[1]}});
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Ends, CallerEnding, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<EndingRow>& info) {
                           return info.param.name;
                         });

}  // namespace
