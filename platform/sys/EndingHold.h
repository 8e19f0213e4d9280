#pragma once
#include <signal.h>

#include "platform/sys/EndingSignalSet.h"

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
