#include "tools/quenby-sample/SampleStop.h"

#include <signal.h>
#include <stdlib.h>

#include "platform/sys/EndingHold.h"

namespace {

volatile sig_atomic_t g_stopSignal = 0;

}  // namespace

void CatchStopSignals() {
  struct sigaction stop {};
  stop.sa_handler = [](int signal) { g_stopSignal = signal; };
  sigemptyset(&stop.sa_mask);
  for (int signal : kEndingSignals) {
    struct sigaction previous {};
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signal, &stop, nullptr);
  }
}

void ThrowIfStopped() {
  if (g_stopSignal != 0) throw SampleStopped(g_stopSignal);
}

void EndBySignal(int signal) {
  RaiseByDefault(signal);
  _Exit(128 + signal);
}
