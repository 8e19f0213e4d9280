#pragma once
#include <limits.h>

#include <atomic>
#include <string>

// The named temporary files of the process, where a signal handler can read them, however many
// wait at once (a long print holds one a page until the run ends), and the earlier files that
// wait under such a name while a new one holds their place. The names sit in blocks of plain
// bytes that are chained as more are needed and never given back, so the handler walks them
// without allocating or locking. Notes are made and dropped under an EndingHold, so a
// handler that has begun the ending reads whole entries.
class PendingNames {
 public:
  struct Entry {
    std::atomic<bool> claimed{false};
    std::atomic<int> folder{-1};
    char name[NAME_MAX + 1] = {};
    char back[NAME_MAX + 1] = {};  // "" for a file to remove
  };

  // Notes the file `name` in the open folder: a temporary file to remove, or, given `back`,
  // an earlier file to put back under that name. Answers the entry, or nullptr for a name
  // longer than a folder's names may be (no such file can be made).
  static Entry* Note(int folder, const std::string& name, const std::string& back = {});
  // The file is gone or has its place: the entry is free again. nullptr: nothing.
  static void Forget(Entry* entry);
  // Puts every noted earlier file back and removes every other noted file. Safe in a signal
  // handler.
  static void RemoveAll();
};
