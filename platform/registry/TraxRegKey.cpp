#include "platform/registry/TraxRegKey.h"

#include "platform/registry/FileTraxRegKey.h"
#include "platform/registry/FileVellRegKey.h"

// Making an object never touches the files, so it succeeds even while the store fails.
int TraxRegKeyCreateInstance(int instanceId, TraxRegKey** object) {
  if (object == nullptr) return 0;
  *object = instanceId == 1 ? new FileTraxRegKey : nullptr;
  return *object != nullptr ? 1 : 0;
}

int VellRegKeyCreateInstance(int instanceId, VellRegKey** object) {
  if (object == nullptr) return 0;
  *object = instanceId == 2 ? new FileVellRegKey : nullptr;
  return *object != nullptr ? 1 : 0;
}
