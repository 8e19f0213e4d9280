// A name is taken as the entry its folder opens under it. On a folder that respects case (the
// test's own) every name is its own entry, also where another spelling of it is an entry too;
// names compare ignoring case as a folder that ignores case compares them, beyond ASCII.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files/FolderEntries.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

TEST(FolderEntries, NamesCompareIgnoringCaseAsSuchAFolderDoes) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"SAMPLE.BMP", "sample.bmp", true},
      {"Äpfel.txt", "äPFEL.TXT", true},
      {"ＡＢ.txt", "ａｂ.TXT", true},
      {"Σ.pdf", "σ.PDF", true},
      {"申告.xml", "申告.XML", true},
      {"out.xml", "out.xm", false},
      {"out.xml", "out.xmll", false},
      {"a\xff.txt", "A\xff.TXT", true},  // a byte that is no character, only as itself
      {"a\xff.txt", "a\xfe.txt", false},
      {"", "", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
}

TEST(FolderEntries, OnAFolderThatRespectsCaseEveryNameIsItsOwnEntry) {
  const fs::path folder = FreshTestHome() / "Forms";
  fs::create_directories(folder / "Sub");
  for (const char* name : {"sample.bmp", "Both.txt", "both.txt"}) std::ofstream(folder / name);
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(handle, 0);
  // Missing, its own, and one of two spellings that are both entries (the folder is listed).
  for (const char* name : {"SAMPLE.BMP", "sample.bmp", "Both.txt", "both.txt", "BOTH.TXT", "..",
                           "12345"}) {
    EXPECT_EQ(EntryOpenedBy(handle, name), name);
  }
  close(handle);
  EXPECT_EQ(EntryPath(folder / "Sub" / "both.txt"), folder / "Sub" / "both.txt");
  EXPECT_EQ(EntryPath(folder / "SUB" / "x"), folder / "SUB" / "x");
  EXPECT_EQ(EntryPath(fs::path("a/../b/")), fs::path("a/../b/"));
}

}  // namespace
