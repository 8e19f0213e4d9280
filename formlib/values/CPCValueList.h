#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "formlib/values/CPCFieldVal.h"

// A list of values in chunks of a fixed size: a value keeps its address while others are
// appended, and a chunk holds many values, so a put rarely allocates. Cleared, the list keeps
// its first chunk for the next values.
class CPCValueList {
 public:
  std::size_t size() const { return size_; }
  CPCFieldVal& operator[](std::size_t i) { return chunks_[i / kChunk][i % kChunk]; }
  const CPCFieldVal& operator[](std::size_t i) const { return chunks_[i / kChunk][i % kChunk]; }
  CPCFieldVal& push_back(CPCFieldVal value) {
    if (size_ / kChunk == chunks_.size()) {
      chunks_.emplace_back();
      chunks_.back().reserve(kChunk);
    }
    std::vector<CPCFieldVal>& chunk = chunks_[size_ / kChunk];
    chunk.push_back(std::move(value));
    ++size_;
    return chunk.back();
  }
  void clear() {
    if (chunks_.size() > 1) chunks_.resize(1);
    if (!chunks_.empty()) chunks_.front().clear();
    size_ = 0;
  }
  // Keeps the values that keep(value) accepts, in their order; calls moved(from, to) with
  // the old and the new address of each value kept.
  template <class Keep, class Moved>
  void Filter(const Keep& keep, const Moved& moved) {
    CPCValueList kept;
    for (std::size_t i = 0; i < size_; ++i) {
      CPCFieldVal& value = (*this)[i];
      if (keep(value)) moved(&value, &kept.push_back(std::move(value)));
    }
    *this = std::move(kept);
  }

 private:
  static constexpr std::size_t kChunk = 256;
  std::vector<std::vector<CPCFieldVal>> chunks_;
  std::size_t size_ = 0;
};
