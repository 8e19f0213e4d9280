#include "schedules/builders/SisanCopyStore.h"

#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

std::shared_ptr<SisanData> CSisanCopyStore::Take(std::size_t index, const SisanRecord* source,
                                                 CSisanCalc& calc, const SetUp& setUp) {
  if (m_Private) {
    auto copy = std::make_shared<SisanData>(source->Data);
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
    auto copy = std::make_shared<SisanData>(source->Data);
    // Twice, as every builder recalculates its copies once more after taking them.
    calc.CalcAll(copy.get());
    calc.CalcAll(copy.get());
    entry.Source = source;
    entry.Copy = std::move(copy);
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
