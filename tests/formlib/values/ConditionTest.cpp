#include <gtest/gtest.h>

#include "formlib/values/CPCModeBranch.h"
#include "formlib/values/CPCValControl.h"

namespace {

TEST(Condition, ParsesMemberOperatorAndValue) {
  const struct {
    const char* text;
    const char* member;
    const char* op;
    const char* value;
  } cases[] = {
      {" A == 1", "A", "==", "1"},
      {" A==1", "A", "==", "1"},
      {" COUNT[2] > 10", "COUNT[2]", ">", "10"},
      {" A >= 5", "A", ">", "="},  // no greater-or-equal: the value is the equals sign
      {" A != \"a==b\"", "A", "!=", "\"a==b\""},
      {" A == \"x y\" rest", "A", "==", "\"x y\""},
      {" NAME < abc def", "NAME", "<", "abc"},
      {" A ==", "", "", ""},
      {" A 1", "", "", ""},
      {"A==1", "", "", ""},  // the text starts at its first blank
  };
  for (const auto& c : cases) {
    std::string member, op, value;
    EXPECT_EQ(ParseCondition(c.text, member, op, value), 1);
    EXPECT_EQ(member, c.member) << c.text;
    EXPECT_EQ(op, c.op) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(Condition, SplitsTheIndexByCharacter) {
  CPCModeBranch branch;
  branch.SetFirstCondition("データ[2]", "==", "\"値\"");
  EXPECT_EQ(branch.GetFirst().member, "データ");
  EXPECT_EQ(branch.GetFirst().index, "2");
  EXPECT_EQ(branch.GetFirst().value, "値");
  EXPECT_EQ(branch.GetFirst().stringMark, "STRING");
}

class ConditionStore : public testing::Test {
 protected:
  // A branch of one condition written as in a definition ("$IF" text).
  int Test(const std::string& text) {
    CPCModeBranch branch;
    branch.SetJunc(1);
    std::string member, op, value;
    ParseCondition(text, member, op, value);
    branch.SetFirstCondition(member, op, value);
    branch.SetValControl(&store_);
    return branch.IsTrue();
  }
  CPCValControl store_;
};

TEST_F(ConditionStore, ComparesEachTypeWithItsOwnValues) {
  store_.PutJuncMember("T", "10");
  store_.PutJuncMember("J", "亜");
  store_.PutJuncMember("I", 7);
  store_.PutJuncMember("S", short{-2});
  store_.PutJuncMember("L", 100000L);
  store_.PutJuncMember("F", 1.5f);
  store_.PutJuncMember("D", 2.25);
  store_.PutFileMember("COUNT", 5, 2);
  const struct {
    const char* text;
    int answer;
  } cases[] = {
      {" T == 10", 0},      // a text against an unquoted value
      {" T == \"10\"", 1},  // against a quoted one: compared as text
      {" T < \"9\"", 1},    // byte order
      {" T > \"1\"", 1},    // a longer text after its start
      {" J > \"Ａ\"", 1},   // CP932 order (UTF-8 puts the full-width letter last)
      {" I == 7", 1},      {" I == \"7\"", 0},  // a number against a quoted value
      {" I > 6", 1},       {" S < -1", 1},        {" S == 65534", 0},  // never cut to 16 bits
      {" L == 100000", 1}, {" F == 1.5", 1},      {" D > 2.2", 1},
      {" D != 2.25", 0},   {" COUNT[2] == 5", 1}, {" COUNT == 5", 0},  // no index tests index 1
      {" NONE == 1", 0},   {" S >= -5", 0},  // a ">" test against "=", which reads as 0
  };
  for (const auto& c : cases) EXPECT_EQ(Test(c.text), c.answer) << c.text;
}

// A long above 32 bits compares with its own value, and so does the number it is tested
// against.
TEST_F(ConditionStore, ALongComparesWithAllItsBits) {
  store_.PutJuncMember("BIG", 5000000000L);
  store_.PutJuncMember("LOW", -5000000000L);
  const struct {
    const char* text;
    int answer;
  } cases[] = {
      {" BIG > 2147483647", 1},   {" BIG == 5000000000", 1},          {" BIG < 5000000001", 1},
      {" BIG > 4999999999", 1},   {" BIG == 2147483647", 0},          {" LOW < -2147483648", 1},
      {" LOW == -5000000000", 1}, {" BIG < 99999999999999999999", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(Test(c.text), c.answer) << c.text;
}

// The number a condition is tested against is read as written, whatever the stored type: one
// beyond the type's range is simply greater or less than every value of it, never cut or
// clamped into the range.
TEST_F(ConditionStore, TheNumberAsWrittenBeyondTheTypesRange) {
  store_.PutJuncMember("SH", short{5});
  store_.PutJuncMember("NEG", short{-25536});
  store_.PutJuncMember("I", 2147483647);
  store_.PutJuncMember("IN", -2147483647 - 1);
  store_.PutJuncMember("MX", 9223372036854775807L);
  store_.PutJuncMember("MN", -9223372036854775807L - 1);
  store_.PutJuncMember("F", 3.0e38f);
  const struct {
    const char* text;
    int answer;
  } cases[] = {
      {" SH < 40000", 1},
      {" SH == 65541", 0},
      {" SH > -65531", 1},
      {" NEG == 40000", 0},
      {" NEG < 40000", 1},
      {" NEG == -25536", 1},
      {" I == 99999999999", 0},
      {" I < 99999999999", 1},
      {" I < 2147483648", 1},
      {" I == 2147483647", 1},
      {" IN > -2147483649", 1},
      {" IN == -2147483648", 1},
      {" MX < 99999999999999999999", 1},
      {" MX < 9223372036854775808", 1},
      {" MX == 9223372036854775807", 1},
      {" MN > -9223372036854775809", 1},
      {" MN > -99999999999999999999", 1},
      {" MN == -9223372036854775808", 1},
      {" SH == 5abc", 1},  // the leading digits, as every whole number of a definition
      {" SH == abc", 0},   // no number reads as 0
      {" F < 1e39", 1},
      {" F > -1e39", 1},
      {" F == 1e39", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Test(c.text), c.answer) << c.text;
}

TEST_F(ConditionStore, ChainsAndAndOrFromLeftToRight) {
  auto chain = [&](int a, int b, int c, const char* second, const char* third) {
    CPCValControl store;
    store.PutJuncMember("A", a);
    store.PutJuncMember("B", b);
    store.PutJuncMember("C", c);
    CPCModeBranch branch;
    branch.SetJunc(1);
    branch.SetFirstCondition("A", "==", "1");
    branch.AddCondition("B", "==", "1", second);
    branch.AddCondition("C", "==", "1", third);
    branch.SetValControl(&store);
    return branch.IsTrue();
  };
  EXPECT_EQ(chain(1, 0, 0, "OR", "AND"), 0);
  EXPECT_EQ(chain(0, 1, 1, "OR", "AND"), 1);
  EXPECT_EQ(chain(0, 1, 1, "AND", "OR"), 0);  // the AND ends the test before C
  EXPECT_EQ(chain(0, 0, 1, "OR", "OR"), 1);
}

TEST_F(ConditionStore, AFileMemberFieldTestsTheIndexBeingDrawn) {
  store_.PutFileMember("COUNT", 1, 1);
  store_.PutFileMember("COUNT", 20, 2);
  CPCModeBranch branch;
  branch.SetJunc(1);
  branch.SetFirstCondition("COUNT", ">", "10");
  branch.SetValControl(&store_);
  EXPECT_EQ(branch.IsTrueFileMember("COUNT", 1), 0);
  EXPECT_EQ(branch.IsTrueFileMember("COUNT", 2), 1);
  EXPECT_EQ(branch.IsTrueFileMember("OTHER", 2), 0);  // another field: index 1
  CPCModeBranch unconditional;
  EXPECT_EQ(unconditional.IsTrue(), 1);
}

}  // namespace
