/*
 * Reads and writes named numbers and texts in registry files kept in a private folder, under an
 * area built from the product key, data kind and program at Initialize. Every other call needs a
 * successful Initialize. The machine-only key and everything below it is read from and written to
 * the machine file alone. Other keys are read from the user file first and then the machine file,
 * and are written to the root chosen by the flag.
 */
#include "platform/registry/FileTraxRegKey.h"

#include "platform/sys/QuenbyHome.h"

int FileTraxRegKey::Initialize(int, const std::string& dataKind, const std::string& program,
                               int flag) {
  initialized_ = false;
  // Flag 0 sends writes to the machine file and 1 to the user file; any other flag fails.
  if (RegistryFaultForTesting() || (flag != 0 && flag != 1)) return 0;
  std::filesystem::path folder = RegistryFolder();
  // Unless the folder exists or can be made, the object stays uninitialised and later calls return
  // 0.
  if (!CreatePrivateFolder(folder)) return 0;
  folder_ = folder;
  area_ = RegistryFile::NormalizePath(std::string(kRegistryProductKey) + "\\" + dataKind + "\\" +
                                      program);
  writeRoot_ = flag == 0 ? RegistryRoot::kMachine : RegistryRoot::kUser;
  initialized_ = true;
  return 1;
}

bool FileTraxRegKey::IsMachineOnlyKey(const std::string& key) {
  static const std::string kShared = "Environment\\SisanSyurui";
  std::string normalized = RegistryFile::NormalizePath(key);
  if (normalized.size() < kShared.size()) return false;
  // This matches the shared key itself or any key below it, but not a sibling whose name only
  // starts with it, such as SisanSyuruiX.
  if (normalized.size() > kShared.size() && normalized[kShared.size()] != '\\') return false;
  return RegistryNameEqual(std::string_view(normalized).substr(0, kShared.size()), kShared);
}

bool FileTraxRegKey::Find(const std::string& key, const std::string& name,
                          std::optional<RegistryValue>& found) const {
  found.reset();
  std::vector<RegistryRoot> roots = {RegistryRoot::kMachine};
  // The user file comes first so that its value hides the machine one; machine-only keys skip it.
  if (!IsMachineOnlyKey(key)) roots.insert(roots.begin(), RegistryRoot::kUser);
  std::string full = FullKey(key);
  for (RegistryRoot root : roots) {
    auto contents = RegistryFiles::Load(RegistryFilePath(folder_, root));
    // A file that cannot be loaded fails the whole lookup, even when the other file might hold the
    // value.
    if (contents == nullptr) return false;
    if (const RegistryValue* value = contents->FindValue(full, name)) {
      found = *value;
      return true;
    }
  }
  // A value found in no file still succeeds with found left empty, so callers can tell absence
  // from a read failure.
  return true;
}

int FileTraxRegKey::Write(const std::string& key, const std::string& name,
                          const RegistryValue& value) {
  if (!initialized_) return 0;
  // Machine-only keys always go to the machine file, whatever root Initialize chose.
  RegistryRoot root = IsMachineOnlyKey(key) ? RegistryRoot::kMachine : writeRoot_;
  std::string full = FullKey(key);
  auto result = RegistryFiles::Change(
      RegistryFilePath(folder_, root),
      [full, name, value](RegistryFile& file) { return file.SetValue(full, name, value); });
  // Any outcome of Change other than kFailed counts as success.
  return result == RegistryFiles::Update::kFailed ? 0 : 1;
}

int FileTraxRegKey::SetValue(const std::string& key, int value, const std::string& name) {
  return Write(key, name, RegistryValue::Number(value));
}

int FileTraxRegKey::SetValue(const std::string& key, const std::string& value,
                             const std::string& name) {
  return Write(key, name, RegistryValue::Text(value));
}

int FileTraxRegKey::GetValue(const std::string& key, int* value, const std::string& name) {
  std::optional<RegistryValue> found;
  if (!initialized_ || value == nullptr || !Find(key, name, found)) return 0;
  // A value of the wrong type counts as absent, and *value changes only on success.
  if (!found || found->type != RegistryValue::Type::kNumber) return 0;
  *value = found->number;
  return 1;
}

int FileTraxRegKey::GetValue(const std::string& key, std::string* value, const std::string& name) {
  std::optional<RegistryValue> found;
  if (!initialized_ || value == nullptr || !Find(key, name, found)) return 0;
  if (!found || found->type != RegistryValue::Type::kText) return 0;
  *value = found->text;
  return 1;
}

int FileTraxRegKey::IsExistValue(const std::string& key, const std::string& name) {
  std::optional<RegistryValue> found;
  if (!initialized_ || !Find(key, name, found)) return 0;
  // A read failure and an absent value both give 0.
  return found ? 1 : 0;
}

int FileTraxRegKey::GetPassword(std::string* password) {
  if (!initialized_ || password == nullptr || RegistryFaultForTesting()) return 0;
  // The data store has no password, and no secret is ever kept in the registry.
  password->clear();
  return 1;
}
