// Feeds arbitrary command lines to the field splitter: it must end, never read out of
// bounds, and every field it reports must be readable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/base/DLDivString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  // The first byte picks the delimiter so that multi-character delimiters are covered too.
  std::string delimiter = ",";
  if (!input.empty()) {
    static const char* const kDelimiters[] = {",", "::", "\"", "", "ab"};
    delimiter = kDelimiters[static_cast<unsigned char>(input[0]) % 5];
    input.erase(0, 1);
  }
  CDLDivString splitter;
  splitter.Divide(input, delimiter);
  size_t total = 0;
  for (int i = 0; i < splitter.GetCount(); ++i) total += splitter.GetAt(i).size();
  if (total > input.size()) __builtin_trap();
  return 0;
}
