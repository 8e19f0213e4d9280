#pragma once
#include <cstddef>
#include <memory_resource>
#include <vector>

// Memory for objects that are made by the hundred thousand and all given up together: the
// fields of the rows one build of a schedule makes. It hands out pieces of larger blocks, in
// order; freeing a piece does nothing, and Reset makes every piece free at once (the caller
// has destroyed what lived in them). The blocks are kept for the next round, so building
// again takes no fresh memory. The first block is small and of ordinary pages, for the many
// clients with few assets; the others are huge pages (see HugePages.h), spare ones of the
// process first. Not thread-safe.
class RowArena : public std::pmr::memory_resource {
 public:
  RowArena() = default;
  ~RowArena() override;
  RowArena(const RowArena&) = delete;
  RowArena& operator=(const RowArena&) = delete;

  // Every piece given out becomes free; the blocks are kept for this arena's next round.
  void Reset();
  // Every piece given out becomes free, and the blocks of one huge page go back to the
  // process's spares (see TakeHugePage), for other arenas to fill: for memory that is done
  // with before the arena's owner is.
  void Release();

  // The size of the first block.
  static constexpr std::size_t kFirstBlockBytes = std::size_t(64) << 10;

 private:
  struct Block {
    char* Memory;
    std::size_t Bytes;
  };

  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }
  // A piece of the current block (of which m_Used bytes are cut), or null when it has no
  // room for it.
  char* Cut(const Block& block, std::size_t bytes, std::size_t alignment);
  // Makes the next block with room for the bytes current: a kept one, else a new one.
  void NextBlock(std::size_t room);

  std::vector<Block> m_Blocks;
  std::size_t m_Current = 0;  // index of the block pieces are cut from
  std::size_t m_Used = 0;     // bytes cut from it
};
