#pragma once
#include <cstdint>
#include <vector>

// One axis of a grid: the sizes of its cells in 0.01 mm, kept as prefix sums so that the start
// of any cell is found in constant time. Cells past the last one continue with the last size;
// cells before the first (negative indexes) continue backwards with the first size; an axis
// without cells has cells of size 0.
class PrnGridAxis {
 public:
  PrnGridAxis() = default;
  explicit PrnGridAxis(const std::vector<std::int64_t>& sizes);

  std::int64_t Start(std::int64_t index) const;
  std::int64_t Size(std::int64_t index) const;
  std::size_t Count() const { return starts_.empty() ? 0 : starts_.size() - 1; }

 private:
  std::vector<std::int64_t> starts_;  // starts_[i]: start of cell i; one more than the cells
};
