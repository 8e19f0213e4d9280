#include "tools/quenby-sample/SampleStop.h"

#include <signal.h>
#include <stdlib.h>

#include "platform/sys/EndingHold.h"

namespace {

volatile sig_atomic_t g_stopSignal = 0;

}  // namespace

void CatchStopSignals() {
  struct sigaction stop = EndingAction([](int signal, siginfo_t* info, void*) {
    if (!EndedByOwnFault(signal, info)) g_stopSignal = signal;
  });
  // The signal only notes the stop: a wait it meets ends early, and others may come meanwhile.
  sigemptyset(&stop.sa_mask);
  stop.sa_flags = SA_SIGINFO;
  for (int signal : EndingSignals()) InstallEndingAction(signal, stop);
}

void ThrowIfStopped() {
  if (g_stopSignal != 0) throw SampleStopped(g_stopSignal);
}

void EndBySignal(int signal) {
  RaiseByDefault(signal);
  _Exit(128 + signal);
}
