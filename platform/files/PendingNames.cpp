#include "platform/files/PendingNames.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cstring>

namespace {

struct Block {
  PendingNames::Entry entries[32];
  std::atomic<Block*> next{nullptr};
};

Block g_first;

}  // namespace

PendingNames::Entry* PendingNames::Note(int folder, const std::string& name,
                                        const std::string& back) {
  if (name.size() > NAME_MAX || back.size() > NAME_MAX) return nullptr;
  for (Block* block = &g_first;; block = block->next.load()) {
    for (Entry& entry : block->entries) {
      if (entry.claimed.exchange(true)) continue;
      std::memcpy(entry.name, name.c_str(), name.size() + 1);
      std::memcpy(entry.back, back.c_str(), back.size() + 1);
      entry.folder.store(folder);
      return &entry;
    }
    if (block->next.load() == nullptr) {
      // Every entry taken: one more block, unless another thread chained one meanwhile.
      auto* more = new Block;
      Block* none = nullptr;
      if (!block->next.compare_exchange_strong(none, more)) delete more;
    }
  }
}

void PendingNames::Forget(Entry* entry) {
  if (entry == nullptr) return;
  entry->folder.store(-1);
  entry->claimed.store(false);
}

void PendingNames::RemoveAll() {
  for (const Block* block = &g_first; block != nullptr; block = block->next.load()) {
    for (const Entry& entry : block->entries) {
      const int folder = entry.folder.load();
      if (folder < 0) continue;
      // A second name of the file at `back` (a hard link) leaves the rename nothing to do:
      // the name is removed after it either way.
      if (entry.back[0] != '\0') renameat(folder, entry.name, folder, entry.back);
      unlinkat(folder, entry.name, 0);
    }
  }
}
