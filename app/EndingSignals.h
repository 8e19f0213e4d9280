#pragma once
#include <signal.h>

#include <array>

class CQuenbyApp;

// While it lives, SIGTERM, SIGHUP and SIGINT first tell a linked caller what a failed run
// tells it (CQuenbyApp::ReportCutShort), then end the program as the signal would have. A
// signal that the program was started with ignored stays ignored. One at a time.
class ScopedEndingSignals {
 public:
  explicit ScopedEndingSignals(CQuenbyApp& application);
  ~ScopedEndingSignals();
  ScopedEndingSignals(const ScopedEndingSignals&) = delete;
  ScopedEndingSignals& operator=(const ScopedEndingSignals&) = delete;

  static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

 private:
  std::array<struct sigaction, kSignals.size()> previous_{};
};
