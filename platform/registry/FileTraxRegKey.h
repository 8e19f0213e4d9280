#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry/RegistryFile.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/TraxRegKey.h"

// The value object over the registry files. Initialize fixes the area
// (SOFTWARE\Velquor\Ostra\<data kind>\<program>), the folder of the files and the root that
// writes go to. The default asset-kind tables (the keys at or below Environment\SisanSyurui)
// are shared by every user: they are read from and written to the machine root only.
class FileTraxRegKey : public TraxRegKey {
 public:
  int Initialize(int reserved, const std::string& dataKind, const std::string& program,
                 int flag) override;
  int SetValue(const std::string& key, int value, const std::string& name) override;
  int SetValue(const std::string& key, const std::string& value, const std::string& name) override;
  int GetValue(const std::string& key, int* value, const std::string& name) override;
  int GetValue(const std::string& key, std::string* value, const std::string& name) override;
  int IsExistValue(const std::string& key, const std::string& name) override;
  int GetPassword(std::string* password) override;

  // True for a key (relative to the area) that lives in the machine root whatever the flag.
  static bool IsMachineOnlyKey(const std::string& key);

 private:
  int Write(const std::string& key, const std::string& name, const RegistryValue& value);
  // The value as the first file that has it holds it; nullopt when no file has it. False
  // when a file cannot be read.
  bool Find(const std::string& key, const std::string& name,
            std::optional<RegistryValue>& found) const;
  std::string FullKey(const std::string& key) const { return area_ + "\\" + key; }

  bool initialized_ = false;
  std::string area_;
  std::filesystem::path folder_;
  RegistryRoot writeRoot_ = RegistryRoot::kMachine;
};
