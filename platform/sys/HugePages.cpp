#include "platform/sys/HugePages.h"

#include <sys/mman.h>

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include "platform/sys/AsanPoison.h"

namespace {

struct Spares {
  std::mutex Lock;
  std::vector<void*> Blocks;
};

// Left to the end of the process, like the memory it keeps.
Spares& TheSpares() {
  static Spares* spares = new Spares;
  return *spares;
}

}  // namespace

void* AllocateHugePages(std::size_t bytes) {
  void* memory = std::aligned_alloc(kHugePageBytes, bytes);
  if (memory == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(memory, bytes, MADV_HUGEPAGE);  // only a wish: without it, 4 KiB pages
#endif
  return memory;
}

void* TakeHugePage() {
  Spares& spares = TheSpares();
  {
    std::lock_guard lock(spares.Lock);
    if (!spares.Blocks.empty()) {
      void* block = spares.Blocks.back();
      spares.Blocks.pop_back();
      return block;
    }
  }
  return AllocateHugePages(kHugePageBytes);
}

void GiveBackHugePage(void* block) {
  if (block == nullptr) return;
  Spares& spares = TheSpares();
  {
    std::lock_guard lock(spares.Lock);
    if ((spares.Blocks.size() + 1) * kHugePageBytes <= kSpareHugePagesLimit) {
      spares.Blocks.push_back(block);
      return;
    }
  }
  QUENBY_UNPOISON(block, kHugePageBytes);  // an arena poisons what it gives back
  std::free(block);
}

std::size_t SpareHugePageBytes() {
  Spares& spares = TheSpares();
  std::lock_guard lock(spares.Lock);
  return spares.Blocks.size() * kHugePageBytes;
}
