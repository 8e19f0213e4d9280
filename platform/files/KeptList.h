#pragma once
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

// What a layer keeps of the files of the process until the program asks, in the order it
// came, from any thread. A program that never asks keeps only the first `most` of them.
template <class Item, std::size_t most>
class KeptList {
 public:
  void Note(Item item) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (items_.size() < most) items_.push_back(std::move(item));
  }
  // What was kept since the last call; it is then dropped.
  std::vector<Item> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Item> taken;
    taken.swap(items_);
    return taken;
  }

 private:
  std::mutex mutex_;
  std::vector<Item> items_;
};
