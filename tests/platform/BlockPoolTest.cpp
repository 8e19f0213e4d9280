#include "platform/sys/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <set>
#include <thread>
#include <vector>

namespace {

// Slots are distinct, aligned and whole across several blocks; freed slots are given again
// before the blocks grow, and blocks emptied and filled again keep serving.
TEST(BlockPool, SlotsAreDistinctAlignedAndReused) {
  constexpr size_t kSize = 2832;  // a fixed-asset record
  BlockPool pool(kSize);
  const size_t perBlock = BlockPool::kBlockBytes / kSize;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<unsigned char*> slots;
    for (size_t i = 0; i < perBlock * 3 + 5; ++i) {
      auto* slot = static_cast<unsigned char*>(pool.Allocate());
      ASSERT_EQ(reinterpret_cast<uintptr_t>(slot) % alignof(std::max_align_t), 0u);
      std::memset(slot, static_cast<int>(i % 251), kSize);
      slots.push_back(slot);
    }
    std::set<unsigned char*> distinct(slots.begin(), slots.end());
    EXPECT_EQ(distinct.size(), slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      ASSERT_EQ(slots[i][0], i % 251) << i;  // no slot overlaps another
      ASSERT_EQ(slots[i][kSize - 1], i % 251) << i;
    }
    // Every other slot freed: the next slots are those.
    std::set<unsigned char*> freed;
    for (size_t i = 0; i < slots.size(); i += 2) {
      pool.Free(slots[i]);
      freed.insert(slots[i]);
    }
    for (size_t i = 0; i < slots.size(); i += 2) {
      EXPECT_EQ(freed.count(static_cast<unsigned char*>(pool.Allocate())), 1u);
    }
    for (unsigned char* slot : slots) pool.Free(slot);
  }
  pool.Free(nullptr);
}

// Threads that take and give back slots at once never get a slot another holds.
TEST(BlockPool, ThreadsShareThePool) {
  BlockPool pool(64);
  std::vector<std::thread> threads;
  std::vector<int> clashes(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      std::deque<int*> mine;
      for (int i = 0; i < 20000; ++i) {
        int* slot = static_cast<int*>(pool.Allocate());
        *slot = t;
        mine.push_back(slot);
        if (i % 3 == 0) {
          if (*mine.front() != t) ++clashes[t];
          pool.Free(mine.front());
          mine.pop_front();
        }
      }
      for (int* slot : mine) {
        if (*slot != t) ++clashes[t];
        pool.Free(slot);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(clashes, std::vector<int>(4, 0));
}

}  // namespace
