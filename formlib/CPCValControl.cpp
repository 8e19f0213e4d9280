/*
 * Keeps the typed values of a print job in three vectors of owned values and keeps data-file
 * entries in three linked lists. Each vector has a hash index whose keys view the names held by
 * the values, so every put, clear or delete must keep those keys pointing at live names. The finds
 * and the positional getters set current_, and the value getters below then read that current
 * value. StartBlockData must come before the PutBlockMemberData calls of a block, because it sets
 * the block name and occurrence they record. Each data list has a cursor, which a put that shifts
 * positions resets.
 */
#include "formlib/CPCValControl.h"

#include <cstring>
#include <stdexcept>

CPCValControl::CPCValControl() = default;
CPCValControl::~CPCValControl() = default;

template <class Index, class Key>
void CPCValControl::PutIndexed(Values& values, Index& index, std::unique_ptr<CPCFieldVal> made,
                               const Key& key) {
  // The new value becomes current even when it replaces an earlier one.
  current_ = made.get();
  auto found = index.find(key);
  // A replacement keeps the old position, so positions returned by earlier finds stay valid.
  if (found != index.end()) {
    // The key views the name of the value it replaces: it goes with that value.
    const size_t position = found->second;
    // The old key is erased before the old value is destroyed, and a new key is made on the new
    // value's name.
    index.erase(found);
    values[position] = std::move(made);
    Key own = key;
    own.name = values[position]->GetName();
    index.emplace(own, position);
    return;
  }
  values.push_back(std::move(made));
  // The appended value's position is the last index, size() - 1.
  Key own = key;
  own.name = values.back()->GetName();
  index.emplace(own, values.size() - 1);
}

template <class T>
void CPCValControl::PutBlock(const std::string& name, T value) {
  PutIndexed(blockMembers_, blockIndex_, std::make_unique<CPCFieldVal>(name, value, 0),
             NameKey{name});
}

template <class T>
void CPCValControl::PutFile(const std::string& name, T value, int index) {
  PutIndexed(fileMembers_, fileIndex_, std::make_unique<CPCFieldVal>(name, value, index),
             FileKey{name, index});
}

template <class T>
void CPCValControl::PutJunc(const std::string& name, T value) {
  PutIndexed(juncMembers_, juncIndex_, std::make_unique<CPCFieldVal>(name, value, 0),
             NameKey{name});
}

// Each expansion defines the seven typed overloads of one put by passing the value through to its
// template helper; a null C string is stored as an empty string.
#define VELL_PUT_OVERLOADS(Kind, Helper)                                                       \
  void CPCValControl::Put##Kind(const std::string& name, const std::string& value) {           \
    Helper(name, value);                                                                       \
  }                                                                                            \
  void CPCValControl::Put##Kind(const std::string& name, const char* value) {                  \
    Helper(name, std::string(value ? value : ""));                                             \
  }                                                                                            \
  void CPCValControl::Put##Kind(const std::string& name, short value) { Helper(name, value); } \
  void CPCValControl::Put##Kind(const std::string& name, int value) { Helper(name, value); }   \
  void CPCValControl::Put##Kind(const std::string& name, long value) { Helper(name, value); }  \
  void CPCValControl::Put##Kind(const std::string& name, float value) { Helper(name, value); } \
  void CPCValControl::Put##Kind(const std::string& name, double value) { Helper(name, value); }
VELL_PUT_OVERLOADS(BlockMember, PutBlock)
VELL_PUT_OVERLOADS(JuncMember, PutJunc)
#undef VELL_PUT_OVERLOADS

void CPCValControl::PutFileMember(const std::string& name, const std::string& value, int index) {
  PutFile(name, value, index);
}
void CPCValControl::PutFileMember(const std::string& name, const char* value, int index) {
  PutFile(name, std::string(value ? value : ""), index);
}
void CPCValControl::PutFileMember(const std::string& name, short value, int index) {
  PutFile(name, value, index);
}
void CPCValControl::PutFileMember(const std::string& name, int value, int index) {
  PutFile(name, value, index);
}
void CPCValControl::PutFileMember(const std::string& name, long value, int index) {
  PutFile(name, value, index);
}
void CPCValControl::PutFileMember(const std::string& name, float value, int index) {
  PutFile(name, value, index);
}
void CPCValControl::PutFileMember(const std::string& name, double value, int index) {
  PutFile(name, value, index);
}

void CPCValControl::ClearBlockMembers() {
  // current_ is cleared if it points at a block member, so that it does not outlive the value it
  // points to.
  if (current_ != nullptr) {
    for (const auto& value : blockMembers_) {
      if (value.get() == current_) current_ = nullptr;
    }
  }
  blockIndex_.clear();
  blockMembers_.clear();
}

// Each file member gets back its position as its index value, keyed on its own name and index.
void CPCValControl::RebuildFileIndex() {
  fileIndex_.clear();
  for (size_t i = 0; i < fileMembers_.size(); ++i) {
    fileIndex_.emplace(FileKey{fileMembers_[i]->GetName(), fileMembers_[i]->GetIndex()}, i);
  }
}

void CPCValControl::ClearFileMember(const std::string& name, int index) {
  auto found = fileIndex_.find(FileKey{name, index});
  if (found == fileIndex_.end()) return;
  const size_t position = found->second;
  fileIndex_.clear();  // its keys view the names of the values
  if (fileMembers_[position].get() == current_) current_ = nullptr;
  // Every value after the erased one moves down one place: erasing position 1 of three moves the
  // value at 2 to 1, so the index is rebuilt rather than patched.
  fileMembers_.erase(fileMembers_.begin() + static_cast<std::ptrdiff_t>(position));
  RebuildFileIndex();
}

void CPCValControl::DeleteFileMember(const std::string& name) {
  fileIndex_.clear();  // its keys view the names of the values
  Values kept;
  kept.reserve(fileMembers_.size());
  // Every index of the name goes, and the rest keep their order.
  for (auto& value : fileMembers_) {
    if (value->GetName() == name) {
      if (value.get() == current_) current_ = nullptr;
    } else {
      kept.push_back(std::move(value));
    }
  }
  fileMembers_ = std::move(kept);
  RebuildFileIndex();
}

int CPCValControl::FindBlockMember(const std::string& name) {
  auto found = blockIndex_.find(NameKey{name});
  if (found == blockIndex_.end()) return -1;
  // The position is returned, and the value and its type become current.
  current_ = blockMembers_[found->second].get();
  currentType_ = current_->GetType();
  return static_cast<int>(found->second);
}

int CPCValControl::FindFileMember(const std::string& name, int index) {
  auto found = fileIndex_.find(FileKey{name, index});
  if (found == fileIndex_.end()) return -1;
  current_ = fileMembers_[found->second].get();
  currentType_ = current_->GetType();
  return static_cast<int>(found->second);
}

int CPCValControl::FindJuncMember(const std::string& name) {
  auto found = juncIndex_.find(NameKey{name});
  if (found == juncIndex_.end()) return -1;
  current_ = juncMembers_[found->second].get();
  currentType_ = current_->GetType();
  return static_cast<int>(found->second);
}

int CPCValControl::FindMemberType(const std::string& name, int index) {
  // The order gives precedence: a block member hides a file or junc member of the same name. The
  // finds stop at the first hit, and a miss leaves current_ as it was, so it is cleared below.
  if (FindBlockMember(name) >= 0 || FindFileMember(name, index) >= 0 || FindJuncMember(name) >= 0) {
    return currentType_;
  }
  current_ = nullptr;
  return -1;
}

void CPCValControl::GetFileMember(int position, std::string& name, int& type, int& index) {
  if (position < 0 || static_cast<size_t>(position) >= fileMembers_.size()) {
    throw std::invalid_argument("position outside the file members");
  }
  const CPCFieldVal& value = *fileMembers_[static_cast<size_t>(position)];
  // A read by position also makes that value current, so the value getters read it next.
  current_ = &value;
  value.GetInfo(name, type, index);
}

int CPCValControl::GetValueLength() const { return current_ ? current_->GetLength() : 0; }
void CPCValControl::GetValueText(char* buffer) const {
  if (current_ != nullptr) {
    current_->GetText(buffer);
  } else {
    // With no current value the buffer gets an empty string; GetValueBytes instead leaves its
    // buffer untouched.
    buffer[0] = '\0';
  }
}
void CPCValControl::GetValueBytes(void* buffer) const {
  if (current_ != nullptr) current_->GetBytes(buffer);
}

void CPCValControl::StartBlockData(const std::string& block) {
  currentBlock_ = block;
  auto tail = blockTails_.find(block);
  // A block seen before gets its new entries right after its last one, so the entries of one block
  // stay together, and its occurrence count goes up by one: a second StartBlockData("A") records
  // occurrence 2.
  if (tail != blockTails_.end()) {
    insertionPoint_ = std::next(tail->second);
    insertionActive_ = true;
    currentOccurrence_ = occurrences_[block] + 1;
  } else {
    currentOccurrence_ = 1;
  }
  occurrences_[block] = currentOccurrence_;
}

void CPCValControl::PutBlockMemberData(const std::string& member, const std::string& value) {
  _BLOCKMEMBERDATA entry{currentBlock_, member, value, currentOccurrence_};
  auto at = insertionActive_ ? blockEntries_.insert(insertionPoint_, std::move(entry))
                             : blockEntries_.insert(blockEntries_.end(), std::move(entry));
  // Inserting before a fixed point keeps the new entries in the order they are put, and the
  // block's tail moves to the newest entry.
  blockTails_[currentBlock_] = at;
  // An insertion shifts later positions, so the cursor must restart.
  blockCursor_.position = -1;
}

void CPCValControl::PutFileMemberData(const std::string& member, const std::string& value) {
  auto tail = fixTails_.find(member);
  // The first entry of a name is appended with occurrence 1. Later ones follow the name's last
  // entry: X, Y, X gives X[1], X[2], Y[1].
  if (tail == fixTails_.end()) {
    auto at = fixEntries_.insert(fixEntries_.end(), _FILEMEMBERDATA{member, value, 1});
    fixTails_.emplace(member, FixTail{at, 1});
  } else {
    FixTail& t = tail->second;
    t.last = fixEntries_.insert(std::next(t.last), _FILEMEMBERDATA{member, value, t.count + 1});
    ++t.count;
  }
  fixCursor_.position = -1;
}

void CPCValControl::PutJuncMemberData(const std::string& member, const std::string& value) {
  auto tail = juncTails_.find(member);
  if (tail != juncTails_.end()) {
    // A junc name put again overwrites its value in place; no position moves, so the cursor stays
    // valid.
    tail->second->value = value;
    return;
  }
  juncTails_.emplace(member, juncEntries_.insert(juncEntries_.end(), {member, value}));
  juncCursor_.position = -1;
}

template <class List>
typename List::const_iterator CPCValControl::Seek(const List& list, Cursor<List>& cursor,
                                                  int position) {
  if (position < 0 || static_cast<size_t>(position) >= list.size()) {
    throw std::invalid_argument("position outside the data-file entries");
  }
  // A cursor that has been reset or that is past the wanted position restarts at the front.
  // Reading 0, 1, 2 costs one step each, and reading 1 after 2 walks again from 0.
  if (cursor.position < 0 || cursor.position > position) {
    cursor.position = 0;
    cursor.it = list.begin();
  }
  while (cursor.position < position) {
    ++cursor.it;
    ++cursor.position;
  }
  return cursor.it;
}

void CPCValControl::GetFileMemberData(int position, std::string& name, std::string& value,
                                      int& occurrence) {
  const auto& entry = *Seek(fixEntries_, fixCursor_, position);
  name = entry.name;
  value = entry.value;
  occurrence = entry.occurrence;
}

void CPCValControl::GetBlockMemberData(int position, std::string& block, std::string& member,
                                       std::string& value, int& occurrence) {
  const auto& entry = *Seek(blockEntries_, blockCursor_, position);
  block = entry.block;
  member = entry.member;
  value = entry.value;
  occurrence = entry.occurrence;
}

void CPCValControl::GetJuncMemberData(int position, std::string& name, std::string& value) {
  const auto& entry = *Seek(juncEntries_, juncCursor_, position);
  name = entry.name;
  value = entry.value;
}
