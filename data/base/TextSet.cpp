/*
 * Implements TextSet with linear probing. Insert grows the slot table so it stays at most half
 * full. Find walks from the hash's slot to the text or to the first empty slot. Rehash places the
 * stored hashes again without hashing any text.
 */
#include "data/base/TextSet.h"

#include <functional>

namespace {

size_t HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

bool TextSet::contains(std::string_view text) const {
  // The empty check comes first because Find needs a table of at least one slot to mask into.
  return !slots_.empty() && slots_[Find(text, HashOf(text))].index != kEmpty;
}

bool TextSet::insert(std::string_view text) {
  // Grows before probing, even for a duplicate: the 9th text in 16 slots gives (8+1)*2 = 18 > 16,
  // so 32 slots.
  if ((texts_.size() + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
  const size_t hash = HashOf(text);
  Slot& slot = slots_[Find(text, hash)];
  if (slot.index != kEmpty) return false;
  slot = {hash, texts_.size()};
  texts_.emplace_back(text);
  return true;
}

void TextSet::clear() {
  texts_.clear();
  slots_.clear();
}

void TextSet::reserve(size_t count) {
  texts_.reserve(count);
  size_t slotCount = slots_.empty() ? 16 : slots_.size();
  while (slotCount < count * 2) slotCount *= 2;
  if (slotCount > slots_.size()) Rehash(slotCount);
}

size_t TextSet::Find(std::string_view text, size_t hash) const {
  const size_t mask = slots_.size() - 1;
  // The loop ends because a table at most half full has an empty slot.
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.index == kEmpty || (slot.hash == hash && texts_[slot.index] == text)) return at;
  }
}

void TextSet::Rehash(size_t slotCount) {
  std::vector<Slot> old(slotCount);
  old.swap(slots_);
  const size_t mask = slotCount - 1;
  for (const Slot& slot : old) {
    if (slot.index == kEmpty) continue;
    size_t at = slot.hash & mask;
    while (slots_[at].index != kEmpty) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}
