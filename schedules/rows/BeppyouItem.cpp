#include "schedules/rows/BeppyouItem.h"

#include <new>

#include "platform/sys/BlockPool.h"

namespace {

// Never destroyed: rows held by static objects may outlive every other static.
BlockPool& Pool() {
  static BlockPool* pool = new BlockPool(sizeof(BeppyouItem));
  return *pool;
}

}  // namespace

void* BeppyouItem::operator new(std::size_t size) {
  return size == sizeof(BeppyouItem) ? Pool().Allocate() : ::operator new(size);
}

void BeppyouItem::operator delete(void* row, std::size_t size) {
  if (size == sizeof(BeppyouItem)) {
    Pool().Free(row);
  } else {
    ::operator delete(row);
  }
}
