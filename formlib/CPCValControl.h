#pragma once
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formlib/CPCFieldVal.h"

// The value store of one print job. In the printing print types it holds typed values in
// three lists (junc members, file members by name and index, the members of the open block
// or record); in print type 3 it holds the entries of the data file's FixMember, BlockMember
// and JuncMember sections in the order they are written.
//
// Every list keeps an index by name, so a put and a find take constant time on average, and
// the data-file entries are linked lists into which an entry is inserted at its place without
// moving the others. A block member put again under its name replaces the earlier value, so
// the value a condition tests is the value that prints.
class CPCValControl {
 public:
  struct _FILEMEMBERDATA {
    std::string name;
    std::string value;
    int occurrence = 0;
  };
  struct _BLOCKMEMBERDATA {
    std::string block;
    std::string member;
    std::string value;
    int occurrence = 0;
  };
  struct _JUNCMEMBERDATA {
    std::string name;
    std::string value;
  };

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
  // The entries in order, for writers that walk them all.
  const std::list<_FILEMEMBERDATA>& FileMemberData() const { return fixEntries_; }
  const std::list<_BLOCKMEMBERDATA>& BlockMemberData() const { return blockEntries_; }
  const std::list<_JUNCMEMBERDATA>& JuncMemberData() const { return juncEntries_; }

 private:
  using Values = std::vector<std::unique_ptr<CPCFieldVal>>;
  // The indexes key on views of the names that the values themselves hold, so a put
  // allocates no second copy of its name.
  struct NameKey {
    std::string_view name;
    bool operator==(const NameKey&) const = default;
  };
  struct NameKeyHash {
    size_t operator()(const NameKey& key) const { return std::hash<std::string_view>()(key.name); }
  };
  using NameIndex = std::unordered_map<NameKey, size_t, NameKeyHash>;
  struct FileKey {
    std::string_view name;
    int index;
    bool operator==(const FileKey&) const = default;
  };
  struct FileKeyHash {
    size_t operator()(const FileKey& key) const {
      return std::hash<std::string_view>()(key.name) ^
             (static_cast<size_t>(key.index) * 0x9E3779B97F4A7C15ull);
    }
  };
  // Puts a value into a list with a name index: a value of the same key is replaced in its
  // position, otherwise the value is appended.
  template <class Index, class Key>
  void PutIndexed(Values& values, Index& index, std::unique_ptr<CPCFieldVal> made, const Key& key);
  template <class T>
  void PutBlock(const std::string& name, T value);
  template <class T>
  void PutFile(const std::string& name, T value, int index);
  template <class T>
  void PutJunc(const std::string& name, T value);
  void RebuildFileIndex();

  // A cursor over a list, so that positional reads in rising order are cheap.
  template <class List>
  struct Cursor {
    int position = -1;
    typename List::const_iterator it;
  };
  template <class List>
  static typename List::const_iterator Seek(const List& list, Cursor<List>& cursor, int position);

  const CPCFieldVal* current_ = nullptr;
  Values juncMembers_;
  Values fileMembers_;
  Values blockMembers_;
  int currentType_ = 0;
  NameIndex juncIndex_;
  std::unordered_map<FileKey, size_t, FileKeyHash> fileIndex_;
  NameIndex blockIndex_;

  std::list<_FILEMEMBERDATA> fixEntries_;
  std::list<_BLOCKMEMBERDATA> blockEntries_;
  std::list<_JUNCMEMBERDATA> juncEntries_;
  // The last entry of each name (FixMember, with the count of the name), block and junc name.
  struct FixTail {
    std::list<_FILEMEMBERDATA>::iterator last;
    int count = 0;
  };
  std::unordered_map<std::string, FixTail> fixTails_;
  std::unordered_map<std::string, std::list<_BLOCKMEMBERDATA>::iterator> blockTails_;
  std::unordered_map<std::string, std::list<_JUNCMEMBERDATA>::iterator> juncTails_;
  // The insertion point of BlockMember entries: inserting before it; none means at the end.
  bool insertionActive_ = false;
  std::list<_BLOCKMEMBERDATA>::iterator insertionPoint_;
  std::string currentBlock_;
  int currentOccurrence_ = 0;
  std::unordered_map<std::string, int> occurrences_;
  Cursor<std::list<_FILEMEMBERDATA>> fixCursor_;
  Cursor<std::list<_BLOCKMEMBERDATA>> blockCursor_;
  Cursor<std::list<_JUNCMEMBERDATA>> juncCursor_;
};
