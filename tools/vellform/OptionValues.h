#pragma once
#include <set>
#include <string>

// How the vellform commands take the values of their options: an option taken once is
// refused when it is given again (a script that repeats it would otherwise get its last value
// in silence), and a file or folder is never empty (an unset variable is no option left out).
enum class OptionValue { kText, kFile, kFolder, kRepeatable };

class OptionValues {
 public:
  // What is wrong with giving `value` to `option`, as a message; empty when nothing is.
  std::string Take(const std::string& option, const std::string& value, OptionValue kind);

 private:
  std::set<std::string> given_;
};
