#pragma once
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

// The data-file entries of one section, in the order they are written. Entries of one name
// always stand together (a put goes behind the last entry of its name, or opens a new run),
// so the list is kept as runs, each under its name: a run's entries lie side by side in
// memory, in put order, and only the order of the runs is linked. A put appends to its run
// without moving any other entry, and a walk in list order reads memory in order.
template <class T>
class CPCEntryGroups {
 public:
  static constexpr int kNone = -1;

  // Opens an empty run of the name, linked after the run `after`, or at the end for kNone.
  int NewRun(std::string_view name, int after) {
    const int run = static_cast<int>(runs_.size());
    runs_.push_back(Run{name, {}});
    const int following = after == kNone ? kNone : next_[Index(after)];
    next_.push_back(following);
    if (after == kNone) {
      if (last_ != kNone) next_[Index(last_)] = run;
      if (first_ == kNone) first_ = run;
      last_ = run;
    } else {
      next_[Index(after)] = run;
      if (following == kNone) last_ = run;
    }
    return run;
  }
  void Append(int run, T entry) {
    runs_[Index(run)].entries.push_back(entry);
    ++size_;
  }
  std::size_t RunSize(int run) const { return runs_[Index(run)].entries.size(); }
  std::size_t size() const { return size_; }

  // Calls f(name, entry, number in its run from 1) for every entry in list order.
  template <class F>
  void ForEach(F&& f) const {
    for (int run = first_; run != kNone; run = next_[Index(run)]) {
      const Run& r = runs_[Index(run)];
      for (std::size_t i = 0; i < r.entries.size(); ++i) f(r.name, r.entries[i], i + 1);
    }
  }

  // Positional reads keep a cursor, so that reads by rising positions take constant time a
  // step (whole runs are skipped at once); a position outside the list throws.
  struct Cursor {
    std::size_t position = 0;
    int run = kNone;
    std::size_t index = 0;
    bool valid = false;
  };
  // The name of the entry's run and the entry; its number in the run is cursor.index + 1.
  std::pair<std::string_view, const T*> Seek(Cursor& cursor, int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= size_) {
      throw std::invalid_argument("position outside the data-file entries");
    }
    const auto wanted = static_cast<std::size_t>(position);
    if (!cursor.valid || cursor.position > wanted) cursor = Cursor{0, first_, 0, true};
    for (;;) {
      const std::size_t left = RunSize(cursor.run) - cursor.index;
      if (wanted - cursor.position < left) break;
      cursor.position += left;
      cursor.run = next_[Index(cursor.run)];
      cursor.index = 0;
    }
    cursor.index += wanted - cursor.position;
    cursor.position = wanted;
    const Run& r = runs_[Index(cursor.run)];
    return {r.name, &r.entries[cursor.index]};
  }

 private:
  struct Run {
    std::string_view name;
    std::vector<T> entries;
  };
  static std::size_t Index(int run) { return static_cast<std::size_t>(run); }

  std::vector<Run> runs_;  // by run number, in the order they were opened
  std::vector<int> next_;  // the run after each run in list order
  int first_ = kNone;
  int last_ = kNone;
  std::size_t size_ = 0;
};
