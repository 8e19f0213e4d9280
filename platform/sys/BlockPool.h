#pragma once
#include <cstddef>
#include <mutex>

// Slots of one size carved from blocks of 2 MiB, for the records a client holds by the
// hundred thousand. A block is one allocation instead of one a record, and it is asked of
// the system in huge pages where the system gives them: filling a register then takes a page
// fault every 2 MiB instead of every 4 KiB, and a page fault costs as much as reading several
// rows (far more on a virtual machine). Freed slots are reused; a block whose slots are all
// free is given back, but for one kept for the next records. Thread-safe.
class BlockPool {
 public:
  explicit BlockPool(size_t slotSize);
  // Gives back the empty block kept; blocks whose slots are still in use stay.
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // Slot of the pool's size, aligned as operator new aligns; throws std::bad_alloc.
  void* Allocate();
  // A slot Allocate gave.
  void Free(void* slot);

  static constexpr size_t kBlockBytes = size_t(2) << 20;  // one huge page

 private:
  struct Block;

  Block* NewBlock();
  void Unlink(Block* block);
  void LinkFirst(Block* block);

  std::mutex mutex_;
  size_t slotSize_;
  size_t slotsPerBlock_;
  Block* withRoom_ = nullptr;  // the blocks that have a free slot
  Block* spare_ = nullptr;     // an empty block kept for the next records
};
