#pragma once
#include <string>

// The registry library's value object. Initialise it on an area (data kind and program)
// below the registry roots; the flag chooses the root a write goes to (0 the machine root,
// 1 the user root; the default asset-kind tables below "Environment\SisanSyurui" always live
// in the machine root). A read looks in the user root, then in the machine root.
// Each operation answers nonzero on success. The roots are files in the program's home
// (see RegistryStore.h); Initialize answers 0 only when their folder cannot be made.
class TraxRegKey {
 public:
  virtual ~TraxRegKey() = default;
  virtual void Release() { delete this; }
  virtual int Initialize(int reserved, const std::string& dataKind, const std::string& program,
                         int flag) = 0;
  virtual int SetValue(const std::string& key, int value, const std::string& name) = 0;
  virtual int SetValue(const std::string& key, const std::string& value,
                       const std::string& name) = 0;
  virtual int GetValue(const std::string& key, int* value, const std::string& name) = 0;
  virtual int GetValue(const std::string& key, std::string* value, const std::string& name) = 0;
  // 1 when the value exists, else 0.
  virtual int IsExistValue(const std::string& key, const std::string& name) = 0;
  // The data owner's password; the data store needs none, so it is the empty text.
  virtual int GetPassword(std::string* password) = 0;
};

// Creates a value object (instance id 1); nonzero on success.
int TraxRegKeyCreateInstance(int instanceId, TraxRegKey** object);

// The registry library's key object: deletes keys of either root.
class VellRegKey {
 public:
  virtual ~VellRegKey() = default;
  virtual void Release() { delete this; }
  // The call made once after creation; answers nonzero.
  virtual int SetOption(int option) = 0;
  // Deletes the key at the path below the root ("HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER"),
  // with its values and subkeys; answers 0 when there was none.
  virtual int DeleteKey(const std::string& root, const std::string& path, int recursive) = 0;
};

// Creates a key object (instance id 2); nonzero on success.
int VellRegKeyCreateInstance(int instanceId, VellRegKey** object);
