#include <new>

#include "data/assets/SisanData.h"
#include "platform/sys/BlockPool.h"

namespace {

// Never destroyed: records held by static objects may outlive every other static.
BlockPool& Pool() {
  static BlockPool* pool = new BlockPool(sizeof(SisanRecord));
  return *pool;
}

}  // namespace

void* SisanRecord::operator new(size_t size) {
  return size == sizeof(SisanRecord) ? Pool().Allocate() : ::operator new(size);
}

void SisanRecord::operator delete(void* record, size_t size) {
  if (size == sizeof(SisanRecord)) {
    Pool().Free(record);
  } else {
    ::operator delete(record);
  }
}
