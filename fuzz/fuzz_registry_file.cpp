// Feeds arbitrary bytes to the registry file reader, then checks that what it wrote reads
// back to the same contents (the lines it kept unread included) and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/registry/RegistryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  RegistryFile first = RegistryFile::Parse(input);
  std::string written = first.Serialize();
  RegistryFile second = RegistryFile::Parse(written);
  if (!(second == first) || second.Serialize() != written) __builtin_trap();
  // Lookups and deletes on whatever keys came out must hold up as well.
  for (const auto& [key, values] : first.keys()) {
    for (const auto& [name, value] : values) {
      if (second.FindValue(key, name) == nullptr) __builtin_trap();
    }
    if (!second.KeyExists(key)) __builtin_trap();
  }
  // A change keeps everything else, the lines kept unread too, where a read finds it again.
  RegistryFile changed = first;
  changed.SetValue("Fuzz\\Added", "Value", RegistryValue::Number(1));
  if (!(RegistryFile::Parse(changed.Serialize()) == changed)) __builtin_trap();
  if (!first.keys().empty()) {
    second.DeleteKey(first.keys().begin()->first);
    RegistryFile third = RegistryFile::Parse(second.Serialize());
    if (!(third == second)) __builtin_trap();
  }
  return 0;
}
