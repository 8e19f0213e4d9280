#pragma once
#include <stdexcept>

// The ending signals (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT and the rest of kEndingSignals) stop a build at its next step instead of where it stands, so that
// it can remove what it built; the tool then ends by the signal.
void CatchStopSignals();

// Thrown at the next step after a stop signal.
class SampleStopped : public std::runtime_error {
 public:
  explicit SampleStopped(int signal) : std::runtime_error("stopped"), Signal(signal) {}
  int Signal;
};

// Throws SampleStopped once a stop signal came.
void ThrowIfStopped();

// Ends the process by the signal, as it would have ended without CatchStopSignals.
[[noreturn]] void EndBySignal(int signal);
