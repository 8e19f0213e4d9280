#pragma once
// What every tool does with what a user types: numbers read whole and within their range, and
// a failure no command foresaw ended with its reason instead of an abort.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <string>

#include "platform/sys/SystemInfo.h"

// A whole number from min to max with nothing around it; false for any other text.
inline bool ParseWholeNumber(const std::string& text, long min, long max, long& out) {
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || value < min || value > max) return false;
  out = value;
  return true;
}

// Runs a tool's body; an exception that escapes it is said as the tool, a path's failure
// with the path and the system's reason (exit status 2, the path came from outside), memory
// that ran out as such, any other with its text (exit status 1).
template <class Body>
int RunGuarded(const char* tool, Body body) {
  try {
    return body();
  } catch (const std::filesystem::filesystem_error& e) {
    std::fprintf(stderr, "%s: %s: %s\n", tool, e.path1().c_str(), e.code().message().c_str());
    return 2;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: memory ran out: %s\n", tool, GetSystemErrorText(ENOMEM).c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", tool, e.what());
    return 1;
  }
}
