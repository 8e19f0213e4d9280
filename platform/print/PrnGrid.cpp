#include "platform/print/PrnGrid.h"

PrnGridAxis::PrnGridAxis(const std::vector<std::int64_t>& sizes) {
  if (sizes.empty()) return;
  starts_.reserve(sizes.size() + 1);
  std::int64_t sum = 0;
  starts_.push_back(0);
  for (std::int64_t size : sizes) {
    sum += size;
    starts_.push_back(sum);
  }
}

std::int64_t PrnGridAxis::Size(std::int64_t index) const {
  if (starts_.empty()) return 0;
  std::int64_t count = static_cast<std::int64_t>(Count());
  if (index < 0) index = 0;
  if (index >= count) index = count - 1;
  return starts_[index + 1] - starts_[index];
}

std::int64_t PrnGridAxis::Start(std::int64_t index) const {
  if (starts_.empty()) return 0;
  std::int64_t count = static_cast<std::int64_t>(Count());
  if (index < 0) return index * Size(0);
  if (index <= count) return starts_[index];
  return starts_[count] + (index - count) * Size(count - 1);
}
