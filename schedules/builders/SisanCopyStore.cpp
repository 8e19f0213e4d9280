#include "schedules/builders/SisanCopyStore.h"

#include <memory>

#include "calc/SisanCalc.h"
#include "data/SameFieldBits.h"
#include "data/assets/SisanData.h"
#include "data/assets/SisanFields.h"
#include "platform/sys/BlockPool.h"

namespace {

// Copies come by the hundred thousand: each with its count in one slot of a pool of 2 MiB
// blocks, so that making them does not fault in a fresh page every second copy.
template <class T>
struct CopyAllocator {
  using value_type = T;
  CopyAllocator() = default;
  template <class U>
  CopyAllocator(const CopyAllocator<U>&) {}
  T* allocate(std::size_t n) {
    return n == 1 ? static_cast<T*>(Pool().Allocate()) : std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) {
    if (n == 1) {
      Pool().Free(p);
    } else {
      std::allocator<T>().deallocate(p, n);
    }
  }
  // Left to the end of the process: copies held by rows may outlive any owner.
  static BlockPool& Pool() {
    static BlockPool* pool = new BlockPool(sizeof(T));
    return *pool;
  }
  template <class U>
  bool operator==(const CopyAllocator<U>&) const {
    return true;
  }
};

std::shared_ptr<SisanData> NewCopy(const SisanData& source) {
  return std::allocate_shared<SisanData>(CopyAllocator<SisanData>(), source);
}

}  // namespace

std::shared_ptr<SisanData> CSisanCopyStore::Take(std::size_t index, const SisanRecord* source,
                                                 CSisanCalc& calc, const SetUp& setUp) {
  if (m_Private) {
    auto copy = NewCopy(source->Data);
    calc.CalcAll(copy.get());
    return copy;
  }
  if (!m_HasSetUp || !(m_SetUp == setUp)) {
    Clear();
    m_SetUp = setUp;
    m_HasSetUp = true;
  }
  if (index >= m_Entries.size()) m_Entries.resize(index + 1);
  Entry& entry = m_Entries[index];
  if (entry.Copy == nullptr || entry.Source != source) {
    // Twice, as every builder recalculates its copies once more after taking them. The run
    // depends on nothing but the record and the set-up, so when the first run leaves every
    // field as it found it, the second would read what the first read and write what the
    // first wrote, and the copy would be the record itself, field for field: the row then
    // reads the loaded record, which nothing writes after the load, instead of a copy of
    // it. The loaded records were computed as of the business-year end, so under that
    // set-up this is the rule, and a register of 100,000 assets is not copied again.
    m_Scratch = source->Data;
    calc.CalcAll(&m_Scratch);
    entry.Source = source;
    if (SameFieldBits(m_Scratch, source->Data)) {
      entry.Copy = std::shared_ptr<SisanData>(std::shared_ptr<void>(),
                                              const_cast<SisanData*>(&source->Data));
    } else {
      auto copy = NewCopy(m_Scratch);
      calc.CalcAll(copy.get());
      entry.Copy = std::move(copy);
    }
  }
  return entry.Copy;
}

void CSisanCopyStore::SetPrivateCopies(bool privateCopies) {
  m_Private = privateCopies;
  Clear();
}

void CSisanCopyStore::Clear() {
  m_Entries.clear();
  m_Entries.shrink_to_fit();
  m_HasSetUp = false;
}

std::size_t CSisanCopyStore::Size() const {
  std::size_t n = 0;
  for (const Entry& e : m_Entries) n += e.Copy != nullptr;
  return n;
}
