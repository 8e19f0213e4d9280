#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formlib/values/CPCEntryGroups.h"
#include "formlib/values/CPCFieldVal.h"
#include "formlib/values/CPCTextArena.h"
#include "formlib/values/CPCValIndex.h"
#include "formlib/values/CPCValueList.h"

// The value store of one print job. In the printing print types it holds typed values in
// three lists (junc members, file members by name and index, the members of the open block
// or record); in print type 3 it holds the entries of the data file's FixMember, BlockMember
// and JuncMember sections in the order they are written.
//
// Every list keeps an index by name, so a put and a find take constant time on average, and
// the data-file entries stand in runs per name into which an entry is put at its place
// without moving the others. A block member put again under its name replaces the earlier
// value, so the value a condition tests is the value that prints.
class CPCValControl {
 public:
  CPCValControl();
  ~CPCValControl();
  CPCValControl(const CPCValControl&) = delete;
  CPCValControl& operator=(const CPCValControl&) = delete;

  // Typed values; each put has one overload per value type.
  void PutBlockMember(const std::string& name, const std::string& value);
  void PutBlockMember(const std::string& name, const char* value);
  void PutBlockMember(const std::string& name, short value);
  void PutBlockMember(const std::string& name, int value);
  void PutBlockMember(const std::string& name, long value);
  void PutBlockMember(const std::string& name, float value);
  void PutBlockMember(const std::string& name, double value);
  void ClearBlockMembers();

  void PutFileMember(const std::string& name, const std::string& value, int index);
  void PutFileMember(const std::string& name, const char* value, int index);
  void PutFileMember(const std::string& name, short value, int index);
  void PutFileMember(const std::string& name, int value, int index);
  void PutFileMember(const std::string& name, long value, int index);
  void PutFileMember(const std::string& name, float value, int index);
  void PutFileMember(const std::string& name, double value, int index);
  void ClearFileMember(const std::string& name, int index);
  void DeleteFileMember(const std::string& name);

  void PutJuncMember(const std::string& name, const std::string& value);
  void PutJuncMember(const std::string& name, const char* value);
  void PutJuncMember(const std::string& name, short value);
  void PutJuncMember(const std::string& name, int value);
  void PutJuncMember(const std::string& name, long value);
  void PutJuncMember(const std::string& name, float value);
  void PutJuncMember(const std::string& name, double value);

  int FindBlockMember(const std::string& name);
  int FindFileMember(const std::string& name, int index);
  int FindJuncMember(const std::string& name);
  // The type of the value found among the block members by name, then the file members by
  // name and index, then the junc members by name; -1 (and no current value) when none.
  int FindMemberType(const std::string& name, int index);

  int GetFileMemberCount() const { return static_cast<int>(fileMembers_.size()); }
  void GetFileMember(int position, std::string& name, int& type, int& index);

  // The current value: the one that the last find, put or get reached.
  int GetValueLength() const;
  void GetValueText(char* buffer) const;
  void GetValueBytes(void* buffer) const;
  const CPCFieldVal* GetCurrentValue() const { return current_; }

  // Data-file entries (print type 3).
  void StartBlockData(const std::string& block);
  void PutBlockMemberData(const std::string& member, const std::string& value);
  void PutFileMemberData(const std::string& member, const std::string& value);
  void PutJuncMemberData(const std::string& member, const std::string& value);
  int GetFileMemberDataCount() const { return static_cast<int>(fixEntries_.size()); }
  int GetBlockMemberDataCount() const { return static_cast<int>(blockEntries_.size()); }
  int GetJuncMemberDataCount() const { return static_cast<int>(juncEntries_.size()); }
  // Positional getters; a walk by rising positions takes constant time a step.
  void GetFileMemberData(int position, std::string& name, std::string& value, int& occurrence);
  void GetBlockMemberData(int position, std::string& block, std::string& member, std::string& value,
                          int& occurrence);
  void GetJuncMemberData(int position, std::string& name, std::string& value);
  // The entries in order, for writers that walk them all: f(name, value, occurrence),
  // f(block, member, value, occurrence) and f(name, value).
  template <class F>
  void ForEachFileMemberData(F&& f) const {
    fixEntries_.ForEach([&](std::string_view name, std::string_view value, std::size_t n) {
      f(name, value, static_cast<int>(n));
    });
  }
  template <class F>
  void ForEachBlockMemberData(F&& f) const {
    blockEntries_.ForEach([&](std::string_view block, const BlockEntry& e, std::size_t) {
      f(block, e.member, e.value, e.occurrence);
    });
  }
  template <class F>
  void ForEachJuncMemberData(F&& f) const {
    for (const JuncEntry& e : juncEntries_) f(e.name, e.value);
  }

 private:
  // The values lie in the lists themselves, many to an allocation, and keep their addresses
  // while others are appended. An index holds positions and compares its keys on the values'
  // own names.
  using Values = CPCValueList;
  // Puts a value into a list with an index: a value of the same key (its name, and its index
  // too for file members) is replaced in its position, otherwise the value is appended.
  void Put(Values& values, CPCValIndex& index, CPCFieldVal made, bool withIndex);
  static std::size_t KeyHash(const CPCFieldVal& value, bool withIndex);
  template <class T>
  void PutBlock(const std::string& name, T value);
  template <class T>
  void PutFile(const std::string& name, T value, int index);
  template <class T>
  void PutJunc(const std::string& name, T value);
  int FindIn(const Values& values, const CPCValIndex& index, std::size_t hash,
             const std::string& name, const int* fileIndex);
  // Whether the current value lies in the list.
  bool HoldsCurrent(const Values& values) const;
  template <class Drop>
  void DropFileMembers(const Drop& drop);

  const CPCFieldVal* current_ = nullptr;
  Values juncMembers_;
  Values fileMembers_;
  Values blockMembers_;
  int currentType_ = 0;
  CPCValIndex juncIndex_;
  CPCValIndex fileIndex_;
  CPCValIndex blockIndex_;

  // The data-file entries keep their names and texts in the arena and name table, so an
  // entry is a few words and a put allocates nothing of its own.
  CPCTextArena texts_;
  CPCNameTable names_;
  struct BlockEntry {
    std::string_view member;
    std::string_view value;
    int occurrence = 0;
  };
  struct JuncEntry {
    std::string_view name;
    std::string_view value;
  };
  // FixMember entries stand in one run per name, in the order the names first came; an
  // entry's occurrence is its number in its run.
  CPCEntryGroups<std::string_view> fixEntries_;
  std::unordered_map<std::string_view, int> fixRuns_;
  // BlockMember entries stand in one run per block name. A block started again puts behind
  // its own run; a new block name opens its run behind the last run opened there, or at the
  // end while no block has been started again.
  CPCEntryGroups<BlockEntry> blockEntries_;
  struct BlockState {
    int run = CPCEntryGroups<BlockEntry>::kNone;
    int occurrences = 0;
  };
  std::unordered_map<std::string_view, BlockState> blocks_;
  int anchorRun_ = CPCEntryGroups<BlockEntry>::kNone;
  std::string_view currentBlock_;
  BlockState* currentState_ = nullptr;
  int currentOccurrence_ = 0;
  // JuncMember entries in first-put order; a name put again replaces its value in place.
  std::vector<JuncEntry> juncEntries_;
  std::unordered_map<std::string_view, std::size_t> juncPositions_;
  CPCEntryGroups<std::string_view>::Cursor fixCursor_;
  CPCEntryGroups<BlockEntry>::Cursor blockCursor_;
};
