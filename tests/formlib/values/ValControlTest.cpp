/*
 * Exercises CPCValControl, a store of named values kept in block, file and junc groups and in
 * separate entry lists that number occurrences. Puts, finds and gets also choose a current value,
 * which the tests read back through GetValueLength, GetValueText and GetValueBytes, so they check
 * both which values exist and their order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "formlib/values/CPCValControl.h"

namespace {

// Sizes the buffer one byte past the value's length and drops that byte after the read, so the
// result holds exactly GetValueLength() bytes; an empty value gives a one-byte buffer and an empty
// string.
std::string CurrentText(const CPCValControl& store) {
  std::string text(static_cast<size_t>(store.GetValueLength()) + 1, '?');
  store.GetValueText(text.data());
  text.pop_back();
  return text;
}

// A name and index pair identifies a file member: the third put reuses A/1 and replaces "one", so
// two members remain. GetFileMember(0) makes "three" current. ClearFileMember drops one index, and
// DeleteFileMember drops every index of the name, leaving B at position 0.
TEST(ValControl, FileMembersAreKeptByNameAndIndex) {
  CPCValControl store;
  store.PutFileMember("A", "one", 1);
  store.PutFileMember("A", "two", 2);
  store.PutFileMember("A", "three", 1);
  ASSERT_EQ(store.GetFileMemberCount(), 2);
  std::string name;
  int type = -1, index = -1;
  store.GetFileMember(0, name, type, index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(CurrentText(store), "three");
  store.ClearFileMember("A", 2);
  EXPECT_EQ(store.GetFileMemberCount(), 1);
  store.PutFileMember("B", 5, 1);
  store.PutFileMember("A", "four", 3);
  store.DeleteFileMember("A");
  ASSERT_EQ(store.GetFileMemberCount(), 1);
  store.GetFileMember(0, name, type, index);
  EXPECT_EQ(name, "B");
  EXPECT_EQ(store.FindFileMember("B", 1), 0);
  EXPECT_EQ(store.FindFileMember("A", 1), -1);
}

TEST(ValControl, FindMemberTypeLooksAtBlockThenFileThenJunc) {
  CPCValControl store;
  store.PutFileMember("N", 1.5, 2);
  store.PutJuncMember("N", "j");
  EXPECT_EQ(store.FindMemberType("N", 2), PC_VAL_DOUBLE);
  EXPECT_EQ(store.FindMemberType("N", 1), PC_VAL_TEXT);  // the index misses the file member
  store.PutBlockMember("N", short{3});
  // The block member is found ahead of the file member even though it was put with no index, so
  // index 2 now yields the short.
  EXPECT_EQ(store.FindMemberType("N", 2), PC_VAL_SHORT);
  EXPECT_EQ(store.FindMemberType("none", 1), -1);
  // A failed find leaves no current value.
  EXPECT_EQ(store.GetCurrentValue(), nullptr);
  // A put makes its value current, and an empty text has length zero.
  store.PutJuncMember("E", "");
  EXPECT_EQ(store.GetValueLength(), 0);
  EXPECT_EQ(CurrentText(store), "");
}

// A block member put again replaces its value: the value a condition tests is the one that
// prints.
TEST(ValControl, ABlockMemberPutAgainReplacesItsValue) {
  CPCValControl store;
  store.PutBlockMember("X", "first");
  store.PutBlockMember("Y", "other");
  store.PutBlockMember("X", "second");
  EXPECT_EQ(store.FindBlockMember("X"), 0);
  EXPECT_EQ(CurrentText(store), "second");
  store.ClearBlockMembers();
  EXPECT_EQ(store.FindBlockMember("X"), -1);
}

// The caller's long is kept with all its 64 bits, never clamped to 32.
TEST(ValControl, ALongKeepsItsSixtyFourBits) {
  CPCValControl store;
  store.PutJuncMember("L", std::numeric_limits<long>::max());
  EXPECT_EQ(store.FindMemberType("L", 1), PC_VAL_LONG);
  // Eight bytes assumes a 64-bit long; 5000000000 is past the 32-bit maximum of 2147483647, so a
  // clamp would show there.
  ASSERT_EQ(store.GetValueLength(), 8);
  std::int64_t value = 0;
  store.GetValueBytes(&value);
  EXPECT_EQ(value, std::numeric_limits<std::int64_t>::max());
  store.PutJuncMember("L", std::numeric_limits<long>::min());
  store.GetValueBytes(&value);
  EXPECT_EQ(value, std::numeric_limits<std::int64_t>::min());
  store.PutJuncMember("L", 5000000000L);
  store.GetValueBytes(&value);
  EXPECT_EQ(value, 5000000000);
}

std::vector<std::string> BlockEntries(CPCValControl& store) {
  std::vector<std::string> out;
  for (int i = 0; i < store.GetBlockMemberDataCount(); ++i) {
    std::string block, member, value;
    int occurrence = 0;
    store.GetBlockMemberData(i, block, member, value, occurrence);
    out.push_back(block + "(" + std::to_string(occurrence) + ")." + member + "=" + value);
  }
  return out;
}

// The fourth put, A again, is numbered 3 and placed with the other two A entries ahead of B, and
// C's entry also lands before B's.
TEST(ValControl, BlockEntriesStandTogetherInOccurrenceOrder) {
  CPCValControl store;
  int n = 0;
  for (const char* block : {"A", "A", "B", "A", "C"}) {
    store.StartBlockData(block);
    store.PutBlockMemberData("x", std::to_string(++n));
  }
  EXPECT_EQ(BlockEntries(store),
            (std::vector<std::string>{"A(1).x=1", "A(2).x=2", "A(3).x=4", "C(1).x=5", "B(1).x=3"}));
}

TEST(ValControl, BlockEntriesEdgeCases) {
  // Without StartBlockData the entry has an empty block name and occurrence 0.
  CPCValControl before;
  before.PutBlockMemberData("x", "v");  // a NEST job starts no block
  EXPECT_EQ(BlockEntries(before), std::vector<std::string>{"(0).x=v"});

  CPCValControl twice;
  twice.StartBlockData("A");
  twice.StartBlockData("A");  // nothing put in between: still the first occurrence
  twice.PutBlockMemberData("x", "v");
  EXPECT_EQ(BlockEntries(twice), std::vector<std::string>{"A(1).x=v"});
}

// Entries of one name stand together, numbered 1, 2, 3 in put order, even though B's entry was put
// between them.
TEST(ValControl, FixMemberEntriesAreNumberedPerNameInPutOrder) {
  CPCValControl store;
  store.PutFileMemberData("A", "1");
  store.PutFileMemberData("A", "2");
  store.PutFileMemberData("B", "b");
  store.PutFileMemberData("A", "3");
  std::vector<std::string> out;
  for (int i = 0; i < store.GetFileMemberDataCount(); ++i) {
    std::string name, value;
    int occurrence = 0;
    store.GetFileMemberData(i, name, value, occurrence);
    out.push_back(name + std::to_string(occurrence) + "=" + value);
  }
  EXPECT_EQ(out, (std::vector<std::string>{"A1=1", "A2=2", "A3=3", "B1=b"}));
}

TEST(ValControl, AJuncEntryIsReplacedInPlace) {
  CPCValControl store;
  store.PutJuncMemberData("A", "1");
  store.PutJuncMemberData("B", "b");
  store.PutJuncMemberData("A", "2");
  ASSERT_EQ(store.GetJuncMemberDataCount(), 2);
  std::string name, value;
  store.GetJuncMemberData(0, name, value);
  EXPECT_EQ(name + "=" + value, "A=2");
  // Index 2 is one past the two entries and throws.
  EXPECT_THROW(store.GetJuncMemberData(2, name, value), std::invalid_argument);
}

}  // namespace
