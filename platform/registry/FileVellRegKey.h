#pragma once
#include <string>

#include "platform/registry/TraxRegKey.h"

// The key object over the registry files: deletes keys below either root.
class FileVellRegKey : public VellRegKey {
 public:
  int SetOption(int option) override;
  // A non-recursive delete refuses a key with subkeys. The root key itself is never deleted.
  int DeleteKey(const std::string& root, const std::string& path, int recursive) override;
};
