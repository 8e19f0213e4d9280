/*
 * Hands out pieces by advancing m_Used within m_Blocks[m_Current], and moves to a later kept block
 * or a new one when a piece does not fit. Reset rewinds to the first block and poisons every
 * block; do_allocate unpoisons only the bytes it gives out. Release also hands blocks of exactly
 * one huge page to the process spares and drops them from the list, keeping the rest.
 */
#include "platform/sys/RowArena.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/sys/AsanPoison.h"
#include "platform/sys/HugePages.h"

namespace {

std::size_t AlignUp(std::size_t offset, std::size_t alignment) {
  // Rounds up to a multiple: an offset of 5 with alignment 8 gives 8, and 16 stays 16.
  return (offset + alignment - 1) / alignment * alignment;
}

}  // namespace

RowArena::~RowArena() {
  for (const Block& block : m_Blocks) {
    QUENBY_UNPOISON(block.Memory, block.Bytes);
    std::free(block.Memory);
  }
}

void RowArena::Reset() {
  for (const Block& block : m_Blocks) QUENBY_POISON(block.Memory, block.Bytes);
  m_Current = 0;
  m_Used = 0;
}

void RowArena::Release() {
  Reset();
  std::erase_if(m_Blocks, [](const Block& block) {
    if (block.Bytes != kHugePageBytes) return false;
    GiveBackHugePage(block.Memory);
    return true;
  });
}

void* RowArena::do_allocate(std::size_t bytes, std::size_t alignment) {
  if (bytes == 0) bytes = 1;
  char* piece = m_Current < m_Blocks.size() ? Cut(m_Blocks[m_Current], bytes, alignment) : nullptr;
  if (piece == nullptr) {
    // bytes + alignment leaves room whatever the block's start. For example, 100 bytes aligned to
    // 64 need at most 63 bytes of padding plus 100.
    NextBlock(bytes + alignment);
    piece = Cut(m_Blocks[m_Current], bytes, alignment);
  }
  QUENBY_UNPOISON(piece, bytes);
  return piece;
}

char* RowArena::Cut(const Block& block, std::size_t bytes, std::size_t alignment) {
  const auto start = reinterpret_cast<std::uintptr_t>(block.Memory);
  // The absolute address is aligned, not the offset, since the block's own start may not meet the
  // alignment.
  const std::size_t at = AlignUp(start + m_Used, alignment) - start;
  if (at + bytes > block.Bytes) return nullptr;
  m_Used = at + bytes;
  return block.Memory + at;
}

void RowArena::NextBlock(std::size_t room) {
  std::size_t next = m_Blocks.empty() ? 0 : m_Current + 1;
  // A kept block too small for a large piece is passed over for this round.
  while (next < m_Blocks.size() && m_Blocks[next].Bytes < room) ++next;
  if (next == m_Blocks.size()) {
    Block block{};
    if (m_Blocks.empty() && room <= kFirstBlockBytes) {
      block.Bytes = kFirstBlockBytes;
      block.Memory = static_cast<char*>(std::malloc(block.Bytes));
      if (block.Memory == nullptr) throw std::bad_alloc();
    } else {
      block.Bytes = AlignUp(room, kHugePageBytes);
      block.Memory = static_cast<char*>(
          block.Bytes == kHugePageBytes ? TakeHugePage() : AllocateHugePages(block.Bytes));
    }
    QUENBY_POISON(block.Memory, block.Bytes);
    m_Blocks.push_back(block);
  }
  m_Current = next;
  m_Used = 0;
}
