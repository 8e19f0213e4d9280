#pragma once
// What every tool does with what a user types: numbers read whole and within their range, an
// option taken once refused when it is given again, and a failure no command foresaw ended
// with its reason instead of an abort.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <set>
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

// How the tools take the values of their options: an option taken once is refused when it is
// given again (a script that repeats it would otherwise get its last value in silence), and a
// file or folder is never empty (an unset variable is no option left out).
enum class OptionValue { kText, kFile, kFolder, kRepeatable };

class OptionValues {
 public:
  // What is wrong with giving `value` to `option`, as a message; empty when nothing is.
  std::string Take(const std::string& option, const std::string& value, OptionValue kind) {
    if (kind != OptionValue::kRepeatable && !given_.insert(option).second) {
      return option + " is given twice";
    }
    if (value.empty() && kind == OptionValue::kFile) return option + " needs a file";
    if (value.empty() && kind == OptionValue::kFolder) return option + " needs a folder";
    return {};
  }
  // Whether the option was taken.
  bool Given(const std::string& option) const { return given_.contains(option); }

 private:
  std::set<std::string> given_;
};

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
