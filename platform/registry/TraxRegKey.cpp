#include "platform/registry/TraxRegKey.h"

// Placeholder until the file-backed registry lands: no object can be made.
int TraxRegKeyCreateInstance(int, TraxRegKey** object) {
  if (object) *object = nullptr;
  return 0;
}

int VellRegKeyCreateInstance(int, VellRegKey** object) {
  if (object) *object = nullptr;
  return 0;
}
