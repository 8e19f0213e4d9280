/*
 * Makes the root object for instance id 1. Its SetRoots only checks that the names are the product
 * key under the machine and user roots, then makes the registry folder and needs write and search
 * access to it.
 */
#include "platform/registry/RegistryRoots.h"

#include <unistd.h>

#include "platform/registry/RegistryStore.h"
#include "platform/sys/QuenbyHome.h"

namespace {

// Whether the text names the product's key below the given root.
bool IsProductKeyOf(const std::string& text, RegistryRoot root) {
  const std::string::size_type slash = text.find('\\');
  if (slash == std::string::npos) return false;
  // The root name matches in any ASCII case; the rest must equal the product key byte for byte.
  return RegistryRootFromName(std::string_view(text).substr(0, slash)) == root &&
         std::string_view(text).substr(slash + 1) == kRegistryProductKey;
}

class FileVellRegRoot : public VellRegRoot {
 public:
  int SetRoots(const std::string& machineRoot, const std::string& userRoot) override {
    if (RegistryFaultForTesting()) return 0;
    if (!IsProductKeyOf(machineRoot, RegistryRoot::kMachine) ||
        !IsProductKeyOf(userRoot, RegistryRoot::kUser)) {
      return 0;
    }
    const std::filesystem::path folder = RegistryFolder();
    return CreatePrivateFolder(folder) && access(folder.c_str(), W_OK | X_OK) == 0 ? 1 : 0;
  }
};

}  // namespace

int VellRegKeyCreateInstance(int instanceId, VellRegRoot** object) {
  if (object == nullptr) return 0;
  *object = instanceId == 1 ? new FileVellRegRoot : nullptr;
  return *object != nullptr ? 1 : 0;
}
