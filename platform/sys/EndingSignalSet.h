#pragma once
// Which signals end a program of the project in order, found at run time.
#include <signal.h>

#include <array>
#include <cstddef>

// The ending signals: every signal from 1 to SIGRTMAX that ends a process by its default
// action and that a program can catch. They are those by which it is asked to end from outside
// (a terminal, a session manager, kill), those other programs send for their own purposes
// (SIGUSR1, SIGUSR2, SIGALRM, SIGPROF, SIGVTALRM, SIGIO, SIGPWR, SIGSTKFLT, every real-time
// signal), the processor-time limit's (SIGXCPU), and the fault signals (IsFaultSignal) when
// another process sends them. Left out: SIGPIPE and SIGXFSZ, which every program ignores so
// that the write fails with its reason (ProgramSignals.h); SIGKILL and SIGSTOP, which cannot be
// caught; the signals whose default action does not end a process (SIGCHLD, SIGCONT, SIGTSTP,
// SIGTTIN, SIGTTOU, SIGURG, SIGWINCH); and those that the C library keeps below SIGRTMIN for
// its threads, which it does not let a program catch.
class EndingSignalList {
 public:
  const int* begin() const { return signals_.data(); }
  const int* end() const { return signals_.data() + count_; }
  std::size_t size() const { return count_; }
  int operator[](std::size_t index) const { return signals_[index]; }
  void Add(int signal) { signals_[count_++] = signal; }

 private:
  std::array<int, NSIG> signals_{};
  std::size_t count_ = 0;
};

// The largest number of ending signals: room for the actions a handler puts back.
inline constexpr std::size_t kEndingSignalRoom = NSIG;

// Safe in a signal handler.
EndingSignalList EndingSignals();
sigset_t EndingSignalSet();

// The signals the processor raises for a fault of the program itself (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGTRAP, SIGSYS) and the one of abort() (SIGABRT). A program that met such a fault
// is broken: it must end at once, as it would without a handler, and run none of its ending.
bool IsFaultSignal(int signal);

// The action of an ending signal: the handler, with every ending signal waiting while it runs.
// The handler begins with EndedByOwnFault.
struct sigaction EndingAction(void (*handler)(int, siginfo_t*, void*));

// Installs the action for the signal unless the program was started with the signal ignored,
// which it keeps so; answers the action before in *previous when given.
void InstallEndingAction(int signal, const struct sigaction& action,
                         struct sigaction* previous = nullptr);

// In the handler of an ending signal, first: true when the signal is a fault of the program's
// own (a fault signal that no other process sent). The program then ends as it would have
// without the handlers of the project (a sanitizer's report included) once the handler
// returns at once. Safe in a signal handler.
bool EndedByOwnFault(int signal, const siginfo_t* info);
