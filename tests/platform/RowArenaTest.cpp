#include "platform/sys/RowArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "platform/sys/HugePages.h"

namespace {

// Pieces of every size and alignment, small ones and ones larger than a block, never
// overlap, keep their alignment and hold what is written into them.
TEST(RowArena, PiecesAreAlignedAndApart) {
  RowArena arena;
  struct Piece {
    std::size_t bytes;
    std::size_t alignment;
  };
  const Piece pieces[] = {{1, 1},
                          {24, 8},
                          {3, 4},
                          {640, 16},
                          {100, 64},
                          {0, 8},
                          {RowArena::kFirstBlockBytes + 1, 16},
                          {8, 4096},
                          {1000, 8},
                          {kHugePageBytes * 2 + 5, 32},
                          {16, 8}};
  std::vector<std::pair<char*, std::size_t>> given;
  for (const Piece& p : pieces) {
    SCOPED_TRACE(testing::Message() << p.bytes << "/" << p.alignment);
    char* at = static_cast<char*>(arena.allocate(p.bytes, p.alignment));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % p.alignment, 0u);
    std::memset(at, static_cast<int>(given.size()), p.bytes);
    for (const auto& [other, bytes] : given)
      EXPECT_TRUE(at + p.bytes <= other || other + bytes <= at);
    given.emplace_back(at, p.bytes);
  }
  for (std::size_t i = 0; i < given.size(); ++i) {
    for (std::size_t b = 0; b < given[i].second; b += 97)
      ASSERT_EQ(given[i].first[b], static_cast<char>(i));
  }
}

// A build after Reset takes the memory of the one before: the same pieces, no new blocks.
TEST(RowArena, ResetGivesTheSameMemoryAgain) {
  RowArena arena;
  auto build = [&] {
    std::set<void*> pieces;
    for (int i = 0; i < 20000; ++i) pieces.insert(arena.allocate(40 + i % 3 * 8, 8));
    return pieces;
  };
  const std::set<void*> first = build();
  arena.Reset();
  EXPECT_EQ(build(), first);
}

// Memory an arena releases is what the next arena fills, not fresh memory of the system.
TEST(RowArena, ReleasedBlocksServeTheNextArena) {
  auto fill = [](RowArena& arena) {
    std::vector<char*> pieces;
    for (int i = 0; i < 3000; ++i) pieces.push_back(static_cast<char*>(arena.allocate(1000, 8)));
    return pieces;
  };
  RowArena first;
  const std::vector<char*> before = fill(first);
  const std::size_t spare = SpareHugePageBytes();
  first.Release();
  EXPECT_GE(SpareHugePageBytes(), spare + kHugePageBytes);
  RowArena second;
  const std::vector<char*> after = fill(second);
  EXPECT_EQ(SpareHugePageBytes(), spare);
  // Past the small first block, the second arena's pieces lie in the first one's blocks.
  std::set<std::uintptr_t> blocks;
  for (char* p : before) blocks.insert(reinterpret_cast<std::uintptr_t>(p) / kHugePageBytes);
  for (char* p : after) {
    if (p - after.front() >= 0 && p - after.front() < RowArena::kFirstBlockBytes) continue;
    EXPECT_TRUE(blocks.count(reinterpret_cast<std::uintptr_t>(p) / kHugePageBytes)) << p;
  }
  // The released arena starts again, from its own small block.
  EXPECT_NE(fill(first).front(), nullptr);
}

}  // namespace
