// A run cut short in a child process whose caller link writes each line slowly into a pipe, so
// that a second end can come while the first one's lines are still being sent.
#include "app/EndingSignals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/QuenbyApp.h"
#include "platform/files/AtomicFile.h"
#include "support/TestHome.h"

namespace {

// Each line goes into the pipe, then the link dawdles: only what a signal handler may do.
class SlowPipeChannel : public CallerChannel {
 public:
  explicit SlowPipeChannel(int fd) : fd_(fd) {}

 protected:
  void Send(const std::string& line) override {
    (void)!write(fd_, line.data(), line.size());
    (void)!write(fd_, "\n", 1);
    const timespec pause{0, 30 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }

 private:
  int fd_;
};

struct Ended {
  std::string lines;
  int signal = 0;  // the signal that ended the child, 0 when it exited
  int status = -1;
};

// Runs the body in a child with a linked application over the pipe and the ending signals
// caught, and a second thread that does nothing, as the toolkit's threads do. Once the first
// line is heard the parent sends the signal `then` (0: none); it reads every line.
template <class Body>
Ended RunChild(int then, Body body) {
  int lines[2];
  EXPECT_EQ(pipe(lines), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(lines[0]);
    CQuenbyApp app("100,200,2,p");
    app.MakeChannel = [&](int32_t) { return std::make_unique<SlowPipeChannel>(lines[1]); };
    app.OpenLink();
    ScopedEndingSignals endings(app);
    std::thread idle([] {
      for (;;) pause();
    });
    idle.detach();
    body(app);
    _exit(0);
  }
  close(lines[1]);
  Ended ended;
  char buffer[256];
  ssize_t got;
  while ((got = read(lines[0], buffer, sizeof(buffer))) > 0) {
    if (ended.lines.empty() && then != 0) kill(child, then);
    ended.lines.append(buffer, static_cast<size_t>(got));
  }
  close(lines[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
  if (WIFEXITED(status)) ended.status = WEXITSTATUS(status);
  return ended;
}

constexpr char kFailedRun[] = "POST 200 2 2\nFOREGROUND\nENABLE 1\n";

struct SignalPair {
  int first, second;
};

class EndingSignalPair : public ::testing::TestWithParam<SignalPair> {};

// A second signal while the first one's ending is sent waits for it: the caller hears one
// whole ending, and the program ends by a signal.
TEST_P(EndingSignalPair, TwoSignalsGiveOneWholeEnding) {
  const SignalPair pair = GetParam();
  const Ended ended = RunChild(pair.second, [&](CQuenbyApp&) {
    kill(getpid(), pair.first);
    for (;;) pause();
  });
  EXPECT_EQ(ended.lines, kFailedRun);
  EXPECT_TRUE(ended.signal == pair.first || ended.signal == pair.second) << ended.signal;
}

INSTANTIATE_TEST_SUITE_P(Pairs, EndingSignalPair,
                         ::testing::Values(SignalPair{SIGTERM, SIGHUP}, SignalPair{SIGTERM, SIGINT},
                                           SignalPair{SIGHUP, SIGTERM}, SignalPair{SIGINT, SIGQUIT},
                                           SignalPair{SIGTERM, SIGTERM}));

class EndingSignal : public ::testing::TestWithParam<int> {};

// A signal while the run's own ending is sent: that ending goes out whole and alone.
TEST_P(EndingSignal, DuringTheNormalEndingWaitsForIt) {
  const int signal = GetParam();
  const Ended ended = RunChild(signal, [](CQuenbyApp& app) {
    app.ReportNoDisplay();
    for (;;) pause();
  });
  EXPECT_EQ(ended.lines, kFailedRun);
  EXPECT_EQ(ended.signal, signal);
}

// Once the export file has taken its target's place the run did export: a signal then
// reports 0.
TEST_P(EndingSignal, AfterTheFileIsInPlaceReportsItExported) {
  const int signal = GetParam();
  static int pending = 0;
  pending = signal;
  const std::filesystem::path target = FreshTestHome() / "out.xml";
  const Ended ended = RunChild(0, [&](CQuenbyApp&) {
    AtomicFile::SetFolderSync([](int) {
      raise(pending);
      return 0;
    });
    AtomicFile file(target);
    file.Write("bytes");
    file.Commit();
  });
  EXPECT_EQ(ended.lines, "POST 200 2 0\nFOREGROUND\nENABLE 1\n");
  EXPECT_EQ(ended.signal, signal);
  EXPECT_TRUE(std::filesystem::exists(target));
}

// A file system without unnamed files: the temporary file has a name, which a caught signal
// removes before the program ends.
TEST_P(EndingSignal, DuringANamedWriteLeavesNoTemporaryFile) {
  const int signal = GetParam();
  const std::filesystem::path folder = FreshTestHome() / "out";
  std::filesystem::create_directories(folder);
  const Ended ended = RunChild(0, [&](CQuenbyApp&) {
    AtomicFile file(folder / "target.xml", AtomicFile::Temporary::kNamed);
    file.Write(std::string(3 << 20, 'x'));
    raise(signal);
  });
  EXPECT_EQ(ended.lines, kFailedRun);
  EXPECT_EQ(ended.signal, signal);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
