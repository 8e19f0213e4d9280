/*
 * Checks that CDLDivString::Divide splits text at a delimiter of any length, honoring
 * double-quoted fields, and that the fields read back through GetCount and GetAt in order. A
 * second test shows that repeated Divide calls append fields and that indexes outside the fields
 * throw.
 */
#include <gtest/gtest.h>

#include "data/base/DLDivString.h"

namespace {

// Gathers every field by index, so one comparison checks both the count and the contents.
std::vector<std::string> Fields(const CDLDivString& d) {
  std::vector<std::string> out;
  for (int i = 0; i < d.GetCount(); ++i) out.push_back(d.GetAt(i));
  return out;
}

struct SplitCase {
  std::string text;
  std::string delimiter;
  int result;
  std::vector<std::string> fields;
};

TEST(DLDivString, SplitsFieldsAndQuotes) {
  // A trailing delimiter adds no empty field. Text after a closing quote joins the same field, a
  // quote inside an unquoted field stays literal, and an unclosed quote returns 0 while keeping
  // the fields before it.
  const SplitCase cases[] = {
      {"a,b,c", ",", 1, {"a", "b", "c"}},
      {"a,,b", ",", 1, {"a", "", "b"}},
      {",a", ",", 1, {"", "a"}},
      {"a,b,", ",", 1, {"a", "b"}},
      {"", ",", 1, {}},
      {"\"x,y\",z", ",", 1, {"x,y", "z"}},
      {"\"a\"\"b\"", ",", 1, {"a\"b"}},
      {"\"\"", ",", 1, {""}},
      {"\"ab\"cd,e", ",", 1, {"abcd", "e"}},
      {"ab\"cd,e", ",", 1, {"ab\"cd", "e"}},
      {"\"abc", ",", 0, {}},
      {"a,\"bc", ",", 0, {"a"}},
      {"a::b", "::", 1, {"a", "b"}},
      {"12345,1024,2,\"C:\\出力\\a,b.xml\"", ",", 1, {"12345", "1024", "2", "C:\\出力\\a,b.xml"}},
      {"a,b", "", 1, {"a,b"}},
  };
  for (const SplitCase& c : cases) {
    CDLDivString d;
    EXPECT_EQ(d.Divide(c.text, c.delimiter), c.result) << c.text;
    EXPECT_EQ(Fields(d), c.fields) << c.text;
  }
}

TEST(DLDivString, CallsAppendAndBadIndexThrows) {
  CDLDivString d;
  d.Divide("a,b", ",");
  d.Divide("c", ",");
  EXPECT_EQ(Fields(d), (std::vector<std::string>{"a", "b", "c"}));
  // Index 3 equals the count of the three appended fields, so it is the first index that fails.
  EXPECT_THROW(d.GetAt(3), std::invalid_argument);
  EXPECT_THROW(d.GetAt(-1), std::invalid_argument);
}

}  // namespace
