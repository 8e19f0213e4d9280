/*
 * Checks RegistryFile, an in-memory set of keys holding named number and text values. Serialize
 * writes them as bracketed sections with one quoted name=type:value line per value, and Parse
 * reads that text back. Key paths and value names match without ASCII case or empty path
 * components, and the first spelling is kept. Parse skips lines it cannot read and keeps the rest,
 * and serializing keeps unread sections in place. DeleteKey removes a key with all its subkeys.
 */
#include <gtest/gtest.h>

#include "platform/registry/RegistryFile.h"

namespace {

// Serializes and parses again, so equality with the input shows that Serialize loses nothing Parse
// can read.
RegistryFile RoundTrip(const RegistryFile& file) { return RegistryFile::Parse(file.Serialize()); }

TEST(RegistryFile, AwkwardNamesAndValuesSurviveWriteAndRead) {
  struct Case {
    std::string key;
    std::string name;
    RegistryValue value;
  };
  // The names and values carry tabs, line breaks, quotes, backslashes, brackets, control bytes, an
  // embedded NUL and non-ASCII text. Some are text that looks like a section or value line, and
  // the numbers include both int32 limits. The first two names differ only by a trailing tab and
  // must stay two values.
  const std::vector<Case> cases = {
      {"A\\#0001", "SyoukyakuKubun\t", RegistryValue::Number(1)},
      {"A\\#0001", "SyoukyakuKubun", RegistryValue::Number(2)},
      {"A", "Memo", RegistryValue::Text("line one\nline two\r\n")},
      {"A", "Quote \"and\" back\\slash", RegistryValue::Text("C:\\dir\\\"x\"")},
      {"A", "減価償却", RegistryValue::Text("固定資産　台帳")},
      {"A", "", RegistryValue::Text("")},
      {"A", "controls", RegistryValue::Text(std::string("\x01\x1f\x7f\0z", 5))},
      {"A", "=text:\"x\"", RegistryValue::Text("]\n[B]\n\"y\"=dword:1")},
      {"A", "min", RegistryValue::Number(INT32_MIN)},
      {"A", "max", RegistryValue::Number(INT32_MAX)},
      {"Key\twith tab\\100%\\%41", "v", RegistryValue::Number(3)},
      {" leading space\\trailing ]", "v", RegistryValue::Number(4)},
      {"line\nbreak\\;not a comment", "v", RegistryValue::Number(5)},
  };
  RegistryFile file;
  for (const Case& c : cases) EXPECT_TRUE(file.SetValue(c.key, c.name, c.value)) << c.name;
  RegistryFile read = RoundTrip(file);
  EXPECT_EQ(read, file);
  for (const Case& c : cases) {
    const RegistryValue* value = read.FindValue(c.key, c.name);
    ASSERT_NE(value, nullptr) << c.key << " / " << c.name;
    EXPECT_EQ(*value, c.value) << c.name;
  }
  // Serializing the read-back file gives the same text, so repeated round trips change nothing.
  EXPECT_EQ(read.Serialize(), file.Serialize());
}

TEST(RegistryFile, TextIsReadableAndOneValuePerLine) {
  RegistryFile file;
  file.SetValue("SOFTWARE\\Velquor\\Ostra\\MORVA\\Vi13", "ProgramTitle",
                RegistryValue::Text("償却"));
  file.SetValue("SOFTWARE\\Velquor\\Ostra\\MORVA\\Vi13", "Tab\t", RegistryValue::Number(-7));
  std::string text = file.Serialize();
  // Non-ASCII text is written as it is, while the tab in a name is written as the escape \t.
  EXPECT_NE(text.find("\n[SOFTWARE\\Velquor\\Ostra\\MORVA\\Vi13]\n"
                      "\"ProgramTitle\"=text:\"償却\"\n"
                      "\"Tab\\t\"=dword:-7\n"),
            std::string::npos)
      << text;
}

TEST(RegistryFile, BadLinesAreSkippedAndTheRestIsRead) {
  const std::string text =
      "\xEF\xBB\xBF garbage before any section\n"
      "\"orphan\"=text:\"no section\"\n"
      "[Good]\r\n"
      "  \"kept\" = dword:12  \r\n"
      "\"too big\"=dword:2147483648\n"
      "\"not a number\"=dword:12abc\n"
      "\"unknown type\"=binary:00\n"
      "\"bad escape\"=text:\"\\q\"\n"
      "\"short hex\"=text:\"\\x4\"\n"
      "\"unterminated\"=text:\"abc\n"
      "\"trailing\"=text:\"a\" junk\n"
      "; \"comment\"=dword:1\n"
      "[Unclosed\n"
      "\"lost\"=dword:1\n"
      "[good]\n"
      "\"Second\"=text:\"b\"\n"
      "\"KEPT\"=dword:13\n";
  // Only two values survive. kept is read despite spaces around = and a trailing CR, then
  // overwritten by KEPT=13 from the later [good] section, which merges into Good. The BOM line,
  // the orphan, oversized and malformed numbers, the unknown type, bad escapes, unterminated or
  // trailing text, the comment, and lost under the unclosed bracket are all dropped.
  RegistryFile file = RegistryFile::Parse(text);
  ASSERT_EQ(file.keys().size(), 1u);
  const RegistryFile::Values& values = file.keys().begin()->second;
  EXPECT_EQ(file.keys().begin()->first, "Good");  // the first spelling of a name stays
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(*file.FindValue("GOOD", "kept"), RegistryValue::Number(13));
  EXPECT_EQ(*file.FindValue("Good", "second"), RegistryValue::Text("b"));
}

TEST(RegistryFile, DeletingASectionKeepsTheUnreadSectionBelowIt) {
  const std::string broken = "[B\n\"b\"=dword:2\n";
  RegistryFile file = RegistryFile::Parse("[0]\n\"z\"=dword:0\n[A]\n\"a\"=dword:1\n\"junk\n" +
                                          broken + "[C]\n\"c\"=dword:3\n");
  // Deleting A removes its unreadable "junk line. The unread [B text must still appear after
  // deleting A and then 0, even though B holds no values.
  for (const char* key : {"A", "0"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(file.DeleteKey(key));
    std::string text = file.Serialize();
    EXPECT_EQ(text.find("junk"), std::string::npos);  // the deleted section's own lines go
    EXPECT_NE(text.find(broken), std::string::npos) << text;
    RegistryFile read = RegistryFile::Parse(text);
    EXPECT_EQ(read, file);
    EXPECT_EQ(read.FindValue("B", "b"), nullptr);
    EXPECT_EQ(*read.FindValue("C", "c"), RegistryValue::Number(3));
  }
}

TEST(RegistryFile, ArbitraryBytesNeverBreakTheReader) {
  std::string bytes;
  // A fixed byte pattern that ends in an unfinished escape; whatever Parse makes of it must
  // survive a round trip unchanged.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) % 256);
  bytes += "[\\\\]\n\"\\x\"=text:\"\\";
  RegistryFile file = RegistryFile::Parse(bytes);
  EXPECT_EQ(RoundTrip(file), file);
}

TEST(RegistryFile, PathsIgnoreEmptyComponentsAndAsciiCase) {
  // Leading, trailing and doubled backslashes are dropped.
  EXPECT_EQ(RegistryFile::NormalizePath("\\A\\\\B\\"), "A\\B");
  EXPECT_EQ(RegistryFile::NormalizePath(""), "");
  RegistryFile file;
  file.SetValue("\\Software\\X\\", "Value", RegistryValue::Number(1));
  // SetValue answers false when the same value is already stored under another spelling, and true
  // when the value changes.
  EXPECT_FALSE(file.SetValue("SOFTWARE\\x", "VALUE", RegistryValue::Number(1)));
  EXPECT_TRUE(file.SetValue("SOFTWARE\\x", "VALUE", RegistryValue::Number(2)));
  EXPECT_EQ(file.keys().size(), 1u);
  EXPECT_EQ(*file.FindValue("software\\X", "value"), RegistryValue::Number(2));
  // Case folding is ASCII only; a full-width letter or a TAB makes another name.
  EXPECT_EQ(file.FindValue("software\\X", "value\t"), nullptr);
  EXPECT_EQ(file.FindValue("software\\Ｘ", "value"), nullptr);
}

TEST(RegistryFile, DeleteRemovesTheSubtreeOnlyAndKeepsTheParent) {
  RegistryFile file;
  // #10000 starts with the text #1000, so the checks show that HasSubkeys and DeleteKey go by
  // whole path components.
  for (const char* row : {"#1000", "#1000\\Sub", "#10000", "#0999"}) {
    file.SetValue(std::string("T\\Houjin\\") + row, "Code", RegistryValue::Text(row));
  }
  EXPECT_TRUE(file.KeyExists("T\\Houjin"));  // a key with subkeys exists without a section
  EXPECT_TRUE(file.HasSubkeys("t\\houjin\\#1000"));
  EXPECT_FALSE(file.HasSubkeys("T\\Houjin\\#10000"));

  EXPECT_TRUE(file.DeleteKey("t\\HOUJIN\\#1000"));
  EXPECT_FALSE(file.KeyExists("T\\Houjin\\#1000"));
  EXPECT_FALSE(file.KeyExists("T\\Houjin\\#1000\\Sub"));
  EXPECT_NE(file.FindValue("T\\Houjin\\#10000", "Code"), nullptr);
  EXPECT_NE(file.FindValue("T\\Houjin\\#0999", "Code"), nullptr);
  // Deleting a key that is already gone answers false.
  EXPECT_FALSE(file.DeleteKey("T\\Houjin\\#1000"));

  EXPECT_TRUE(file.DeleteKey("T\\Houjin\\#10000"));
  EXPECT_TRUE(file.DeleteKey("T\\Houjin\\#0999"));
  EXPECT_TRUE(file.KeyExists("T\\Houjin"));  // deleting its last subkey leaves the parent
  // The emptied parent still exists after a write and read.
  EXPECT_TRUE(RoundTrip(file).KeyExists("T\\Houjin"));
  EXPECT_FALSE(file.HasSubkeys("T\\Houjin"));
}

}  // namespace
