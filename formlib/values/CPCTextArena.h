#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Texts kept for the life of a value store: each copy lands behind the previous one in a
// large chunk, so keeping a text costs no allocation of its own, and a kept text never moves.
class CPCTextArena {
 public:
  std::string_view Keep(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > left_) NewChunk(text.size());
    char* at = next_;
    text.copy(at, text.size());
    next_ += text.size();
    left_ -= text.size();
    return {at, text.size()};
  }

 private:
  static constexpr std::size_t kChunk = 64 * 1024;
  void NewChunk(std::size_t least) {
    const std::size_t size = least > kChunk ? least : kChunk;
    chunks_.push_back(std::make_unique<char[]>(size));
    next_ = chunks_.back().get();
    left_ = size;
  }

  std::vector<std::unique_ptr<char[]>> chunks_;
  char* next_ = nullptr;
  std::size_t left_ = 0;
};

// Names kept once each: a name interned again gives the view of its first copy.
class CPCNameTable {
 public:
  std::string_view Intern(const std::string& name) {
    auto found = names_.find(name);
    return found != names_.end() ? *found : *names_.insert(name).first;
  }

 private:
  std::unordered_set<std::string> names_;
};
