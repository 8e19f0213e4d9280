// Feeds arbitrary bytes to the program as its command line: reading the link line must end
// without a fault, whatever the fields hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/LinkCommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  LinkCommandLine fields;
  if (ReadLinkCommandLine(text, fields) == 1 && fields.LinkPath.size() > text.size()) {
    __builtin_trap();
  }
  (void)ReadLinkNumber(text);
  return 0;
}
