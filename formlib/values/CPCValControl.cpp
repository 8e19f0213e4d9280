/*
 * Keeps a print job's typed values in three indexed lists, and the data-file entries of print type
 * 3 in runs per name. Every typed put goes through Put, which looks the key up in the list's
 * CPCValIndex and either replaces the value in place or appends it. Finds, puts and positional
 * gets all move current_, which the value getters read. Clearing or dropping values resets
 * current_ or follows it to its value's new place. The data-file puts intern names, keep texts in
 * the arena and invalidate the cursors that the positional getters walk.
 */
#include "formlib/values/CPCValControl.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

CPCValControl::CPCValControl() = default;
CPCValControl::~CPCValControl() = default;

namespace {

std::size_t NameHash(const std::string& name) { return std::hash<std::string_view>()(name); }

// A file member's key also takes its index: the index times a fixed odd constant is XORed into the
// name hash, so one name under different indexes gets different hashes, and index 0 leaves the
// name hash as it is.
std::size_t FileHash(std::size_t nameHash, int index) {
  return nameHash ^ (static_cast<std::size_t>(index) * 0x9E3779B97F4A7C15ull);
}

}  // namespace

// Put and the index's growth hash stored values with this, so it must give the same hash that the
// finds compute from a name and an index.
std::size_t CPCValControl::KeyHash(const CPCFieldVal& value, bool withIndex) {
  const std::size_t hash = NameHash(value.GetName());
  return withIndex ? FileHash(hash, value.GetIndex()) : hash;
}

void CPCValControl::Put(Values& values, CPCValIndex& index, CPCFieldVal made, bool withIndex) {
  const std::string& name = made.GetName();
  const int fileIndex = made.GetIndex();
  // end is the position an appended value will take. The index records it before the push_back,
  // and Grow hashes only positions below the current count, so the value not yet appended is never
  // read.
  const auto end = static_cast<std::uint32_t>(values.size());
  const std::uint32_t found = index.FindOrInsert(
      KeyHash(made, withIndex),
      [&](std::uint32_t at) {
        // The cheap index comparison comes first; for block and junc members only the name counts.
        return (!withIndex || values[at].GetIndex() == fileIndex) && values[at].GetName() == name;
      },
      end, [&](std::uint32_t at) { return KeyHash(values[at], withIndex); });
  // Same key: the new value takes the old one's slot, the index already names that position, and
  // the put value becomes current.
  if (found != CPCValIndex::kNone) {
    values[found] = std::move(made);
    current_ = &values[found];
    return;
  }
  current_ = &values.push_back(std::move(made));
}

template <class T>
void CPCValControl::PutBlock(const std::string& name, T value) {
  Put(blockMembers_, blockIndex_, CPCFieldVal(name, value, 0), false);
}

template <class T>
void CPCValControl::PutFile(const std::string& name, T value, int index) {
  Put(fileMembers_, fileIndex_, CPCFieldVal(name, value, index), true);
}

template <class T>
void CPCValControl::PutJunc(const std::string& name, T value) {
  Put(juncMembers_, juncIndex_, CPCFieldVal(name, value, 0), false);
}

// Each kind gets the seven put overloads; a null char pointer is stored as an empty text.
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
  // current_ is dropped before the clear when it points into the block list, so the value getters
  // do not read a destroyed value; a current value in another list stays current.
  if (HoldsCurrent(blockMembers_)) current_ = nullptr;
  blockIndex_.Clear();
  blockMembers_.clear();
}

bool CPCValControl::HoldsCurrent(const Values& values) const {
  if (current_ == nullptr) return false;
  // A scan by address, so its cost grows with the list on every clear and drop.
  for (size_t i = 0; i < values.size(); ++i) {
    if (&values[i] == current_) return true;
  }
  return false;
}

// Removing values moves the others; the current value, if it stays, is followed to its new
// place, and the index is built again on the new positions.
template <class Drop>
void CPCValControl::DropFileMembers(const Drop& drop) {
  // The address is taken before current_ is reset, because Filter's move callback compares against
  // the old address.
  const CPCFieldVal* current = current_;
  if (HoldsCurrent(fileMembers_)) current_ = nullptr;
  fileMembers_.Filter([&](const CPCFieldVal& value) { return !drop(value); },
                      [&](const CPCFieldVal* from, const CPCFieldVal* to) {
                        if (from == current) current_ = to;
                      });
  fileIndex_.Rebuild(static_cast<std::uint32_t>(fileMembers_.size()),
                     [&](std::uint32_t at) { return KeyHash(fileMembers_[at], true); });
}

void CPCValControl::ClearFileMember(const std::string& name, int index) {
  // Removes only the value with this name at this index; a missing pair removes nothing.
  DropFileMembers([&](const CPCFieldVal& value) {
    return value.GetIndex() == index && value.GetName() == name;
  });
}

void CPCValControl::DeleteFileMember(const std::string& name) {
  // Removes the name under every index.
  DropFileMembers([&](const CPCFieldVal& value) { return value.GetName() == name; });
}

int CPCValControl::FindIn(const Values& values, const CPCValIndex& index, std::size_t hash,
                          const std::string& name, const int* fileIndex) {
  // A null fileIndex means the list is keyed by name alone.
  const std::uint32_t found = index.Find(hash, [&](std::uint32_t at) {
    return (fileIndex == nullptr || values[at].GetIndex() == *fileIndex) &&
           values[at].GetName() == name;
  });
  // A miss leaves current_ and currentType_ as they were; only FindMemberType clears current_ on a
  // miss.
  if (found == CPCValIndex::kNone) return -1;
  current_ = &values[found];
  currentType_ = current_->GetType();
  return static_cast<int>(found);
}

int CPCValControl::FindBlockMember(const std::string& name) {
  return FindIn(blockMembers_, blockIndex_, NameHash(name), name, nullptr);
}

int CPCValControl::FindFileMember(const std::string& name, int index) {
  return FindIn(fileMembers_, fileIndex_, FileHash(NameHash(name), index), name, &index);
}

int CPCValControl::FindJuncMember(const std::string& name) {
  return FindIn(juncMembers_, juncIndex_, NameHash(name), name, nullptr);
}

int CPCValControl::FindMemberType(const std::string& name, int index) {
  // The name hash is computed once and reused for the file-member key.
  const std::size_t hash = NameHash(name);
  // The short-circuit sets the precedence: a name held as both a block member and a junc member
  // answers the block value's type.
  if (FindIn(blockMembers_, blockIndex_, hash, name, nullptr) >= 0 ||
      FindIn(fileMembers_, fileIndex_, FileHash(hash, index), name, &index) >= 0 ||
      FindIn(juncMembers_, juncIndex_, hash, name, nullptr) >= 0) {
    return currentType_;
  }
  current_ = nullptr;
  return -1;
}

void CPCValControl::GetFileMember(int position, std::string& name, int& type, int& index) {
  // Rejects negative and past-end positions with std::invalid_argument before current_ changes.
  if (position < 0 || static_cast<size_t>(position) >= fileMembers_.size()) {
    throw std::invalid_argument("position outside the file members");
  }
  const CPCFieldVal& value = fileMembers_[static_cast<size_t>(position)];
  // The value reached by position becomes current, so a following GetValueText reads it.
  current_ = &value;
  value.GetInfo(name, type, index);
}

int CPCValControl::GetValueLength() const { return current_ ? current_->GetLength() : 0; }
// With no current value the text is empty, so the buffer needs room for at least the terminating
// zero; GetValueBytes then writes nothing.
void CPCValControl::GetValueText(char* buffer) const {
  if (current_ != nullptr) {
    current_->GetText(buffer);
  } else {
    buffer[0] = '\0';
  }
}
void CPCValControl::GetValueBytes(void* buffer) const {
  if (current_ != nullptr) current_->GetBytes(buffer);
}

void CPCValControl::StartBlockData(const std::string& block) {
  // The interned view outlives the call, so it can key blocks_. unordered_map keeps element
  // references across rehashing, so currentState_ stays valid.
  currentBlock_ = names_.Intern(block);
  BlockState& state = blocks_[currentBlock_];
  // Example: starting A, then B, then A again gives the second A occurrence 2 and makes A's run
  // the anchor. A block with no entries yet has no run, so it counts from 1 again.
  if (state.run != CPCEntryGroups<BlockEntry>::kNone) {
    // New block names now open their runs behind this one.
    anchorRun_ = state.run;
    currentOccurrence_ = state.occurrences + 1;
  } else {
    currentOccurrence_ = 1;
  }
  state.occurrences = currentOccurrence_;
  currentState_ = &state;
}

void CPCValControl::PutBlockMemberData(const std::string& member, const std::string& value) {
  // Entries put before any block (a NEST job starts none) belong to the empty name.
  if (currentState_ == nullptr) currentState_ = &blocks_[currentBlock_];
  BlockState& state = *currentState_;
  // Runs open on a block's first entry. While an anchor is set it moves to each new run, so C and
  // then D, started after a repeated A, stand behind A's run in the order C, D.
  if (state.run == CPCEntryGroups<BlockEntry>::kNone) {
    state.run = blockEntries_.NewRun(currentBlock_, anchorRun_);
    if (anchorRun_ != CPCEntryGroups<BlockEntry>::kNone) anchorRun_ = state.run;
  }
  blockEntries_.Append(state.run,
                       BlockEntry{names_.Intern(member), texts_.Keep(value), currentOccurrence_});
  // An insertion can shift later positions, so the walking cursor must be found again.
  blockCursor_.valid = false;
}

void CPCValControl::PutFileMemberData(const std::string& member, const std::string& value) {
  // The lookup takes the member as a string_view; a new name is interned first because the map
  // stores only the view.
  auto run = fixRuns_.find(member);
  if (run == fixRuns_.end()) {
    const std::string_view name = names_.Intern(member);
    run = fixRuns_.emplace(name, fixEntries_.NewRun(name, CPCEntryGroups<std::string_view>::kNone))
              .first;
  }
  // The occurrence is not stored: it is the entry's number within its run.
  fixEntries_.Append(run->second, texts_.Keep(value));
  fixCursor_.valid = false;
}

void CPCValControl::PutJuncMemberData(const std::string& member, const std::string& value) {
  auto found = juncPositions_.find(member);
  if (found != juncPositions_.end()) {
    // A repeated name keeps its first position; the earlier text stays in the arena until the
    // store is destroyed.
    juncEntries_[found->second].value = texts_.Keep(value);
    return;
  }
  const std::string_view name = names_.Intern(member);
  juncPositions_.emplace(name, juncEntries_.size());
  juncEntries_.push_back(JuncEntry{name, texts_.Keep(value)});
}

void CPCValControl::GetFileMemberData(int position, std::string& name, std::string& value,
                                      int& occurrence) {
  const auto [run, entry] = fixEntries_.Seek(fixCursor_, position);
  name = run;
  value = *entry;
  // The cursor's index within the run, plus one: the third entry under a name answers 3.
  occurrence = static_cast<int>(fixCursor_.index) + 1;
}

void CPCValControl::GetBlockMemberData(int position, std::string& block, std::string& member,
                                       std::string& value, int& occurrence) {
  const auto [run, entry] = blockEntries_.Seek(blockCursor_, position);
  block = run;
  member = entry->member;
  value = entry->value;
  // Unlike file entries, the occurrence is the one stored at put time, the count of starts of that
  // block.
  occurrence = entry->occurrence;
}

void CPCValControl::GetJuncMemberData(int position, std::string& name, std::string& value) {
  // Out-of-range positions throw, as in GetFileMember.
  if (position < 0 || static_cast<size_t>(position) >= juncEntries_.size()) {
    throw std::invalid_argument("position outside the data-file entries");
  }
  const JuncEntry& entry = juncEntries_[static_cast<size_t>(position)];
  name = entry.name;
  value = entry.value;
}
