#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
// a control character or a byte 0x7F is written %HH.
//
// Reading never fails. A line it cannot understand is not read but kept byte for byte and
// written back in its place, so a slip in a hand edit loses nothing: a line inside a section
// stays after the value it followed; a section line that cannot be read stays, with every
// line below it up to the next section, at the end of the section it followed (those lines
// stay unread rather than be taken for values of that section); lines before the first
// section stay at the top. Blank lines and comments are not kept.
class RegistryFile {
 public:
  using Values = std::map<std::string, RegistryValue, RegistryNameLess>;
  using Keys = std::map<std::string, Values, RegistryNameLess>;

  // A line the reader kept without reading it, numbered from 1. Below a section line that
  // cannot be read only that line is named: the lines under it are not read on its account.
  struct UnreadLine {
    size_t number = 0;
    std::string text;
  };

  static RegistryFile Parse(std::string_view text, std::vector<UnreadLine>* unread = nullptr);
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
  // The kept lines of a removed section go with it, except those below a section line that
  // could not be read: they belong to no removed key and move to the section written before.
  bool DeleteKey(std::string_view key);

  const Keys& keys() const { return keys_; }
  bool operator==(const RegistryFile&) const = default;

 private:
  // The lines of one section that were kept unread. Keyed by the names as keys_ and the
  // section's values spell them, so that a file read back compares equal.
  struct KeptLines {
    std::vector<std::string> first;  // before the section's first value
    std::map<std::string, std::vector<std::string>, RegistryNameLess> after;  // after a value
    std::vector<std::string> broken;  // a section line not read and the lines below it
    bool operator==(const KeptLines&) const = default;
  };

  bool HasSubkeysOf(const std::string& normalized) const;
  bool IsSubkey(const std::string& candidate, const std::string& key) const;
  // Where lines moved out of the removed key go: the section now written before it, else the top.
  std::vector<std::string>& BrokenLinesBefore(const std::string& removed);

  Keys keys_;
  std::vector<std::string> top_;  // lines before the first section
  std::map<std::string, KeptLines, RegistryNameLess> kept_;
};
