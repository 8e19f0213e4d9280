#include "app/EndingSignals.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include "app/QuenbyApp.h"
#include "platform/sys/AtomicFile.h"

namespace {

std::atomic<CQuenbyApp*> application{nullptr};

void OnEndingSignal(int signal) {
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
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  // One ending at a time on a thread: the others wait while a handler runs.
  sigemptyset(&action.sa_mask);
  for (int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], nullptr, &previous_[i]);
    if (previous_[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &action, nullptr);
  }
}

ScopedEndingSignals::~ScopedEndingSignals() {
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], &previous_[i], nullptr);
  }
  application = nullptr;
}
