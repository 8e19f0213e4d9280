#include "platform/sys/EndingHold.h"

#include <pthread.h>
#include <time.h>

#include <atomic>

namespace {

std::atomic<int> holds{0};
std::atomic<bool> ending{false};

}  // namespace

BlockedEndingSignals::BlockedEndingSignals() {
  const sigset_t set = EndingSignalSet();
  pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

BlockedEndingSignals::~BlockedEndingSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

EndingHold::EndingHold() {
  // Counted before the ending is read, and the ending set before the holds are read: of a hold
  // and an ending that start together, at least one sees the other.
  holds.fetch_add(1);
  if (ending.load()) {
    holds.fetch_sub(1);
    refused_ = true;
  }
}

EndingHold::~EndingHold() {
  if (!refused_) holds.fetch_sub(1);
}

void BeginEnding() {
  ending.store(true);
  // The holds are short system calls on threads that do not wait for this one.
  while (holds.load() > 0) PauseForAnotherThread();
}

void RaiseByDefault(int signal) {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(signal, &byDefault, nullptr);
  raise(signal);
}

void PauseForAnotherThread() {
  const timespec pause{0, 200 * 1000};
  nanosleep(&pause, nullptr);
}
