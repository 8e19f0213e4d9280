#include "app/EndingSignals.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "app/QuenbyApp.h"
#include "platform/files/AtomicFile.h"

namespace {

std::atomic<CQuenbyApp*> application{nullptr};

void OnEndingSignal(int signal, siginfo_t* info, void*) {
  if (EndedByOwnFault(signal, info)) return;
  const int saved = errno;
  EndCutShort();
  errno = saved;
  // The default action put back, the signal raised again waits until the handler returns
  // and then ends the program. The handler stays for the others meanwhile, so that a second
  // signal waits for the ending too rather than ending the program in the middle of it.
  RaiseByDefault(signal);
}

void OnExit() { EndCutShort(); }

}  // namespace

void EndCutShort() {
  if (application.load() == nullptr) return;
  const BlockedEndingSignals blocked;
  BeginEnding();
  AtomicFile::RemovePendingTemporaries();
  if (CQuenbyApp* app = application.load()) app->ReportCutShort();
}

ScopedEndingSignals::ScopedEndingSignals(CQuenbyApp& app) {
  application = &app;
  static const bool exitTold = std::atexit(OnExit) == 0;
  (void)exitTold;
  // One ending at a time on a thread: the others wait while a handler runs.
  const struct sigaction action = EndingAction(OnEndingSignal);
  const EndingSignalList signals = EndingSignals();
  for (size_t i = 0; i < signals.size(); ++i)
    InstallEndingAction(signals[i], action, &previous_[i]);
}

ScopedEndingSignals::~ScopedEndingSignals() {
  const EndingSignalList signals = EndingSignals();
  for (size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], &previous_[i], nullptr);
  application = nullptr;
}
