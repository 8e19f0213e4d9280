#pragma once
// A signal's short name for a test's name: "TERM", "SEGV", "RTMIN", "RTMINplus5".
#include <signal.h>
#include <string.h>

#include <string>

inline std::string SignalName(int signal) {
  if (signal >= SIGRTMIN && signal <= SIGRTMAX) {
    return signal == SIGRTMIN ? "RTMIN" : "RTMINplus" + std::to_string(signal - SIGRTMIN);
  }
  const char* name = sigabbrev_np(signal);
  return name != nullptr ? name : "SIG" + std::to_string(signal);
}
