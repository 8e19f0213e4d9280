#include "app/EndingSignals.h"

#include <atomic>
#include <cerrno>

#include "app/QuenbyApp.h"

namespace {

std::atomic<CQuenbyApp*> application{nullptr};

void OnEndingSignal(int signal) {
  const int saved = errno;
  if (CQuenbyApp* app = application.load()) app->ReportCutShort();
  errno = saved;
  // SA_RESETHAND has put back the default action: raised again, the signal ends the program.
  raise(signal);
}

}  // namespace

ScopedEndingSignals::ScopedEndingSignals(CQuenbyApp& app) {
  application = &app;
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &previous_[i]);
    if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
  }
}

ScopedEndingSignals::~ScopedEndingSignals() {
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
  application = nullptr;
}
