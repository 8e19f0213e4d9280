#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A set of distinct texts for the duplicate tests of the value lists, which may hold a value
// for each of 100,000 assets. The texts sit in one array in the order they were added and are
// found through a table of their hashes (open addressing): a look-up reads one slot where a
// node set follows three pointers, and an added text takes no node of its own.
class TextSet {
 public:
  bool contains(std::string_view text) const;
  // Adds the text; false when the set holds it already.
  bool insert(std::string_view text);
  size_t size() const { return texts_.size(); }
  bool empty() const { return texts_.empty(); }
  void clear();
  // Room for that many texts without growing the table.
  void reserve(size_t count);

 private:
  struct Slot {
    size_t hash = 0;
    size_t index = kEmpty;  // into texts_
  };
  static constexpr size_t kEmpty = static_cast<size_t>(-1);

  // The slot that holds the text, or the empty slot where it belongs.
  size_t Find(std::string_view text, size_t hash) const;
  void Rehash(size_t slotCount);

  std::vector<std::string> texts_;
  std::vector<Slot> slots_;  // a power of two in size, at most half of it used
};
