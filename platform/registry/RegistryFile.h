#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// One value of a registry key: a text or a 32-bit number.
struct RegistryValue {
  enum class Type { kText, kNumber };

  static RegistryValue Text(std::string text) { return {Type::kText, std::move(text), 0}; }
  static RegistryValue Number(int32_t number) { return {Type::kNumber, {}, number}; }

  Type type = Type::kText;
  std::string text;
  int32_t number = 0;

  bool operator==(const RegistryValue&) const = default;
};

// Registry names compare without regard to ASCII case, as key and value names always have;
// any other byte (a TAB, a Japanese letter) counts as it stands.
struct RegistryNameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
bool RegistryNameEqual(std::string_view a, std::string_view b);

// The contents of one registry file: the keys below one root, each with its values.
// Key paths are '\'-separated and relative to the root; empty components are dropped, so
// "\A\\B\" is "A\B". A key exists when it was created or has a subkey.
//
// The file is text a person can read and edit:
//   ; comment
//   [SOFTWARE\Maker\Product\Key%09Name]
//   "ProgramTitle"=text:"減価償却"
//   "Number"=dword:14
// Names and texts are quoted with the escapes \\ \" \n \r \t \xHH; in a section line a '%',
// a control character or a byte 0x7F is written %HH. Reading skips any line it cannot
// understand (and the values under a section line it cannot read), never failing.
class RegistryFile {
 public:
  using Values = std::map<std::string, RegistryValue, RegistryNameLess>;
  using Keys = std::map<std::string, Values, RegistryNameLess>;

  static RegistryFile Parse(std::string_view text);
  std::string Serialize() const;

  static std::string NormalizePath(std::string_view path);

  // nullptr when the key or the value is missing. The value lives in this object, so asking
  // a temporary is refused.
  const RegistryValue* FindValue(std::string_view key, std::string_view name) const&;
  const RegistryValue* FindValue(std::string_view key, std::string_view name) const&& = delete;
  // Creates the key when needed; true when this changed the contents.
  bool SetValue(std::string_view key, std::string_view name, const RegistryValue& value);
  bool KeyExists(std::string_view key) const;
  bool HasSubkeys(std::string_view key) const;
  // Removes the key with its values and subkeys; its parent stays. False when there was none.
  bool DeleteKey(std::string_view key);

  const Keys& keys() const { return keys_; }
  bool operator==(const RegistryFile&) const = default;

 private:
  bool HasSubkeysOf(const std::string& normalized) const;
  bool IsSubkey(const std::string& candidate, const std::string& key) const;

  Keys keys_;
};
