#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// An index from a key to a position in a list of values, kept in one flat array of 32-bit
// slots with open addressing (linear probing, at most 7/8 full). A slot holds the position
// plus one in its low bits, as many as the table's size takes, and bits of the key's hash in
// the others; the key itself is compared on the value the position names, so the index owns
// no copy of any name. A find reads one run of adjacent slots instead of chasing a node per
// key, and the table stays small enough to keep a job of many members in the cache.
class CPCValIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // The position whose value has the key, or kNone; `matches(position)` compares the key
  // with the value at that position.
  template <class Matches>
  std::uint32_t Find(std::size_t hash, const Matches& matches) const {
    if (slots_.empty()) return kNone;
    const std::uint32_t tag = Tag(hash);
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const std::uint32_t slot = slots_[at];
      if (slot == 0) return kNone;
      if ((slot & ~Mask()) == tag && matches((slot & Mask()) - 1)) return (slot & Mask()) - 1;
    }
  }
  // Find, and when the key is absent, the key added at `position` (kNone is answered).
  // `hashOf(position)` gives the hash of the key at a position, for the table to grow.
  template <class Matches, class HashOf>
  std::uint32_t FindOrInsert(std::size_t hash, const Matches& matches, std::uint32_t position,
                             const HashOf& hashOf) {
    if ((count_ + 1) * 8 > slots_.size() * 7) Grow(hashOf);
    const std::uint32_t tag = Tag(hash);
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const std::uint32_t slot = slots_[at];
      if (slot == 0) {
        slots_[at] = tag | (position + 1);
        ++count_;
        return kNone;
      }
      if ((slot & ~Mask()) == tag && matches((slot & Mask()) - 1)) return (slot & Mask()) - 1;
    }
  }
  // Indexes positions 0 to count - 1 afresh.
  template <class HashOf>
  void Rebuild(std::uint32_t count, const HashOf& hashOf) {
    Clear();
    Resize(count, hashOf);
  }
  void Clear() {
    // The next insertion starts a small table again, so that a list cleared after many
    // values does not pay for their table at every later clear.
    slots_.clear();
    count_ = 0;
  }

 private:
  std::uint32_t Mask() const { return static_cast<std::uint32_t>(slots_.size() - 1); }
  std::uint32_t Tag(std::size_t hash) const {
    return static_cast<std::uint32_t>(hash >> 32) & ~Mask();
  }
  template <class HashOf>
  void Grow(const HashOf& hashOf) {
    Resize(static_cast<std::uint32_t>(count_), hashOf);
  }
  // A table for one more than `count` positions, with positions 0 to count - 1 placed.
  template <class HashOf>
  void Resize(std::uint32_t count, const HashOf& hashOf) {
    std::size_t size = 16;
    while ((static_cast<std::size_t>(count) + 1) * 8 > size * 7) size *= 2;
    slots_.assign(size, 0);
    for (std::uint32_t position = 0; position < count; ++position) {
      const std::size_t hash = hashOf(position);
      std::size_t at = hash & Mask();
      while (slots_[at] != 0) at = (at + 1) & Mask();
      slots_[at] = Tag(hash) | (position + 1);
    }
    count_ = count;
  }

  std::vector<std::uint32_t> slots_;  // a power of two in size; 0: empty
  std::size_t count_ = 0;
};
