#pragma once
#include <string>

// The registry library's root object (instance id 1): the program hands it the two roots of
// its registry area once at start-up, the machine root first. Here both roots are files in
// the registry folder of the program's home (RegistryStore.h).
class VellRegRoot {
 public:
  virtual ~VellRegRoot() = default;
  virtual void Release() { delete this; }
  // Binds the roots "HKEY_LOCAL_MACHINE\SOFTWARE\Velquor\Ostra" and
  // "HKEY_CURRENT_USER\SOFTWARE\Velquor\Ostra" (root names in any case) to machine.reg and
  // user.reg, making the folder when it is missing. 1 on success; 0 when a root is another
  // one, or when the folder cannot be made or written into.
  virtual int SetRoots(const std::string& machineRoot, const std::string& userRoot) = 0;
};

// Creates a root object (instance id 1); nonzero on success.
int VellRegKeyCreateInstance(int instanceId, VellRegRoot** object);
