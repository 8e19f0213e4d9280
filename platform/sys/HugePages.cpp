#include "platform/sys/HugePages.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

void* AllocateHugePages(std::size_t bytes) {
  void* memory = std::aligned_alloc(kHugePageBytes, bytes);
  if (memory == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(memory, bytes, MADV_HUGEPAGE);  // only a wish: without it, 4 KiB pages
#endif
  return memory;
}
