#pragma once
#include <signal.h>

#include <array>

// The signals that end a program by default and that it can catch, so as to end in order: those
// by which it is asked to end from outside (a terminal, a session manager, kill), those that
// other programs send for their own purposes (SIGUSR1, SIGUSR2, SIGALRM) and the processor-time
// limit's (SIGXCPU). SIGPIPE and SIGXFSZ are not among them: every program ignores them, so
// that the write fails with its reason (ProgramSignals.h). SIGKILL and SIGSTOP cannot be
// caught.
inline constexpr std::array<int, 8> kEndingSignals = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT,
                                                      SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU};

// While it lives the ending signals wait on this thread; they arrive once it ends. Safe in a
// signal handler.
class BlockedEndingSignals {
 public:
  BlockedEndingSignals();
  ~BlockedEndingSignals();
  BlockedEndingSignals(const BlockedEndingSignals&) = delete;
  BlockedEndingSignals& operator=(const BlockedEndingSignals&) = delete;

 private:
  sigset_t previous_{};
};

// A step that a program ending by a signal must find done whole or not begun: a file made
// together with the note of its name, a file put in place together with the count of those
// placed, a line to the caller that must come before its ending. While it lives the ending
// signals wait on this thread, and the handler of one on another thread waits in BeginEnding
// until it ends. Once an ending has begun a new hold is refused: the step must not be taken.
class EndingHold {
 public:
  EndingHold();
  ~EndingHold();
  EndingHold(const EndingHold&) = delete;
  EndingHold& operator=(const EndingHold&) = delete;

  bool Refused() const { return refused_; }

 private:
  BlockedEndingSignals blocked_;
  bool refused_ = false;
};

// The program is ending: no hold starts from now on, and this returns once every hold has
// ended. Called with the ending signals blocked on this thread (in their handler, or under
// BlockedEndingSignals). Safe in a signal handler.
void BeginEnding();

// The signal's default action put back and the signal raised: the program ends as it would
// have without a handler. In the signal's own handler it waits until the handler returns.
// Safe in a signal handler.
void RaiseByDefault(int signal);

// A short sleep while another thread finishes what a handler waits for. Safe in a signal
// handler.
void PauseForAnotherThread();
