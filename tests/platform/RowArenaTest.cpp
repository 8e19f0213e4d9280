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

}  // namespace
