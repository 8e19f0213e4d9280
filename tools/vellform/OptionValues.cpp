/*
 * Checks one option value at a time, keeping each non-repeatable option in given_ so that its
 * second use is refused before the value is looked at.
 */
#include "OptionValues.h"

std::string OptionValues::Take(const std::string& option, const std::string& value,
                               OptionValue kind) {
  if (kind != OptionValue::kRepeatable && !given_.insert(option).second) {
    return option + " is given twice";
  }
  if (value.empty() && kind == OptionValue::kFile) return option + " needs a file";
  if (value.empty() && kind == OptionValue::kFolder) return option + " needs a folder";
  return {};
}
