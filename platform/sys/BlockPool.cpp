#include "platform/sys/BlockPool.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/sys/AsanPoison.h"
#include "platform/sys/HugePages.h"

namespace {

constexpr size_t kAlign = alignof(std::max_align_t);

size_t RoundUp(size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }

}  // namespace

// The head of a block, at its start; the slots follow. A block is aligned to its size, so a
// slot finds its block by masking its address.
struct BlockPool::Block {
  Block* next = nullptr;
  Block* prev = nullptr;
  void* freed = nullptr;  // freed slots, each holding the next
  size_t used = 0;        // slots given and not freed
  size_t carved = 0;      // slots ever given from the block's unused end
};

BlockPool::BlockPool(size_t slotSize)
    : slotSize_(RoundUp(slotSize < sizeof(void*) ? sizeof(void*) : slotSize)),
      slotsPerBlock_((kBlockBytes - RoundUp(sizeof(Block))) / slotSize_) {}

BlockPool::~BlockPool() { std::free(spare_); }

void* BlockPool::Allocate() {
  std::lock_guard<std::mutex> lock(mutex_);
  Block* block = withRoom_;
  if (block == nullptr) {
    block = spare_ != nullptr ? spare_ : NewBlock();
    spare_ = nullptr;
    LinkFirst(block);
  }
  void* slot;
  if (block->freed != nullptr) {
    slot = block->freed;
    QUENBY_UNPOISON(slot, slotSize_);
    block->freed = *static_cast<void**>(slot);
  } else {
    slot = reinterpret_cast<char*>(block) + RoundUp(sizeof(Block)) + block->carved * slotSize_;
    QUENBY_UNPOISON(slot, slotSize_);
    ++block->carved;
  }
  ++block->used;
  if (block->freed == nullptr && block->carved == slotsPerBlock_) Unlink(block);
  return slot;
}

void BlockPool::Free(void* slot) {
  if (slot == nullptr) return;
  std::lock_guard<std::mutex> lock(mutex_);
  auto* block = reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(slot) & ~(kBlockBytes - 1));
  const bool wasFull = block->freed == nullptr && block->carved == slotsPerBlock_;
  *static_cast<void**>(slot) = block->freed;
  block->freed = slot;
  QUENBY_POISON(slot, slotSize_);
  --block->used;
  if (wasFull) LinkFirst(block);
  if (block->used > 0) return;
  Unlink(block);
  if (spare_ == nullptr) {
    // Kept empty: its slots are carved afresh.
    block->freed = nullptr;
    block->carved = 0;
    spare_ = block;
  } else {
    std::free(block);
  }
}

BlockPool::Block* BlockPool::NewBlock() {
  void* memory = AllocateHugePages(kBlockBytes);
  auto* block = new (memory) Block();
  QUENBY_POISON(reinterpret_cast<char*>(block) + RoundUp(sizeof(Block)),
                slotsPerBlock_ * slotSize_);
  return block;
}

void BlockPool::Unlink(Block* block) {
  if (block->prev != nullptr) block->prev->next = block->next;
  if (block->next != nullptr) block->next->prev = block->prev;
  if (withRoom_ == block) withRoom_ = block->next;
  block->next = block->prev = nullptr;
}

void BlockPool::LinkFirst(Block* block) {
  block->prev = nullptr;
  block->next = withRoom_;
  if (withRoom_ != nullptr) withRoom_->prev = block;
  withRoom_ = block;
}
