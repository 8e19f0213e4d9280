// A program's own fault ends it at once, as it would without the ending handlers: its ending
// (the temporaries removed) must not run in a broken process. The same signal sent by another
// process is an ending like any other.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sys/ProgramSignals.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

struct Fault {
  const char* name;
  void (*make)();
};

const Fault kFaults[] = {
    {"NullWrite", [] { *static_cast<volatile int*>(nullptr) = 1; }},
    {"DivisionByZero",
     [] {
       volatile int zero = 0;
       volatile int quotient = 1 / zero;
       (void)quotient;
     }},
    {"Trap", [] { __builtin_trap(); }},
    {"Abort", [] { std::abort(); }},
    {"RaisedBus", [] { raise(SIGBUS); }},
    {"RaisedSys", [] { raise(SIGSYS); }},
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// A child with the tools' ending and a noted folder; answers its process id once both are in
// place. It meets the fault, or with none waits to be signalled.
pid_t StartChild(const fs::path& folder, void (*fault)()) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    // The sanitizer's report of the fault is not the test's.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    RemoveTemporariesOnEndingSignals();
    NoteTemporaryFolder(folder.c_str());
    (void)!write(ready[1], "r", 1);
    if (fault != nullptr) fault();
    for (;;) pause();
  }
  close(ready[1]);
  char c = 0;
  (void)!read(ready[0], &c, 1);
  close(ready[0]);
  return child;
}

class OwnFault : public testing::TestWithParam<Fault> {};

TEST_P(OwnFault, EndsTheProgramWithoutItsEnding) {
  const fs::path folder = FreshTestHome() / "scratch";
  fs::create_directories(folder);
  const pid_t child = StartChild(folder, GetParam().make);
  int raw = 0;
  ASSERT_EQ(waitpid(child, &raw, 0), child);
  // Killed by the fault's signal, or ended by a sanitizer's report of it.
  EXPECT_TRUE(WIFSIGNALED(raw) || (WIFEXITED(raw) && WEXITSTATUS(raw) != 0)) << raw;
  EXPECT_TRUE(fs::exists(folder));
}

INSTANTIATE_TEST_SUITE_P(Faults, OwnFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) {
                           return std::string(info.param.name);
                         });

TEST(OwnFault, TheSameSignalFromAnotherProcessIsAnEnding) {
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS}) {
    SCOPED_TRACE(sigabbrev_np(signal));
    const fs::path folder = FreshTestHome() / "scratch";
    fs::create_directories(folder);
    const pid_t child = StartChild(folder, nullptr);
    kill(child, signal);
    int raw = 0;
    ASSERT_EQ(waitpid(child, &raw, 0), child);
    EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == signal) << raw;
    EXPECT_FALSE(fs::exists(folder));
  }
}

}  // namespace
