#pragma once
#include <signal.h>

#include <array>

#include "platform/sys/EndingHold.h"

class CQuenbyApp;

// While it lives, the ends of the program that it can see first end the run cut short
// (EndCutShort): the ending signals (EndingSignals; the program then ends as the signal
// would have, and a signal that the program was started with ignored stays ignored) and
// exit() from anywhere (Qt's own when its display goes away). Qt's fatal messages and
// exceptions that escape an event handler call EndCutShort themselves. What no program can
// see, SIGKILL or a crash, ends it untold: a fault of its own (EndedByOwnFault) ends it as it
// would without the handlers, since a broken program must not go on to its ending.
class ScopedEndingSignals {
 public:
  explicit ScopedEndingSignals(CQuenbyApp& application);
  ~ScopedEndingSignals();
  ScopedEndingSignals(const ScopedEndingSignals&) = delete;
  ScopedEndingSignals& operator=(const ScopedEndingSignals&) = delete;

 private:
  std::array<struct sigaction, kEndingSignalRoom> previous_{};
};

// The end of a run cut short: no file is made or put in place any more, the named temporary
// file of a write under way is removed, and a linked caller hears the ending once and whole
// (CQuenbyApp::ReportCutShort), also when several ends come together. Safe in a signal
// handler; outside a ScopedEndingSignals it does nothing.
void EndCutShort();
