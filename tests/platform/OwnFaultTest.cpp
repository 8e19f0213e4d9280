// A program's own fault ends it at once, as it would without the ending handlers: its ending
// (the temporaries removed) must not run in a broken process. The same signal sent by another
// process is an ending like any other.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/sys/ProgramSignals.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

struct Fault {
  const char* name;
  void (*make)();
  int signal;  // the signal the fault ends the program with
};

const Fault kFaults[] = {
    {"NullWrite", [] { *static_cast<volatile int*>(nullptr) = 1; }, SIGSEGV},
#if defined(__x86_64__) || defined(__i386__)
    // The instruction itself: a division written in C++ by a zero the compiler can see
    // (even through a volatile) may be turned into a comparison that never faults.
    {"DivisionByZero",
     [] {
       int quotient = 1;
       const int zero = 0;
       asm volatile("cltd\n\tidivl %[divisor]"
                    : "+a"(quotient)
                    : [divisor] "r"(zero)
                    : "edx", "cc");
     },
     SIGFPE},
#endif
    {"Trap", [] { __builtin_trap(); }, SIGILL},
    {"Abort", [] { std::abort(); }, SIGABRT},
    {"RaisedBus", [] { raise(SIGBUS); }, SIGBUS},
    {"RaisedSys", [] { raise(SIGSYS); }, SIGSYS},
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

// The child's raw wait status; a child that has not ended within the bound is killed, and
// the test fails by name instead of waiting for ever.
int WaitEnded(pid_t child) {
  for (int tries = 0; tries < 1000; ++tries) {
    int raw = 0;
    const pid_t ended = waitpid(child, &raw, WNOHANG);
    if (ended == child) return raw;
    if (ended < 0) {
      ADD_FAILURE() << "waitpid: " << strerror(errno);
      return 0;
    }
    usleep(10'000);
  }
  ADD_FAILURE() << "the child did not end within 10 seconds";
  kill(child, SIGKILL);
  int raw = 0;
  waitpid(child, &raw, 0);
  return 0;
}

class OwnFault : public testing::TestWithParam<Fault> {};

TEST_P(OwnFault, EndsTheProgramWithoutItsEnding) {
  const fs::path folder = FreshTestHome() / "scratch";
  fs::create_directories(folder);
  const pid_t child = StartChild(folder, GetParam().make);
  const int raw = WaitEnded(child);
  // Killed by the fault's signal, or ended by a sanitizer's report of it.
  EXPECT_TRUE((WIFSIGNALED(raw) && WTERMSIG(raw) == GetParam().signal) ||
              (WIFEXITED(raw) && WEXITSTATUS(raw) != 0))
      << raw;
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
    const int raw = WaitEnded(child);
    EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == signal) << raw;
    EXPECT_FALSE(fs::exists(folder));
  }
}

}  // namespace
