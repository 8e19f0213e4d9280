/*
 * Tests the system helpers the program relies on: where its home folder comes from, owner-only
 * folders and temporary files, the list of failed writes, and the host name, error text and
 * version lookups. ScopedEnv changes an environment variable for one scope only, so each test sees
 * the HOME, QUENBY_HOME or TMPDIR it sets and later tests get the old values back. Objects made
 * later in a scope are destroyed first, so nested ones restore in reverse order. ModeOf reads
 * permission bits for the folder and file checks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/files/TempFile.h"
#include "platform/files/WriteFailures.h"
#include "platform/sys/QuenbyHome.h"
#include "platform/sys/SystemInfo.h"
#include "support/TestHome.h"

namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before any change, because the pointer getenv returns may not
    // survive a later setenv or unsetenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name passed in must outlive the object; every use here passes
  // a string literal.
  const char* name_;
  std::optional<std::string> old_;
};

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  // Keeps only the read, write and execute bits for owner, group and others, dropping the file
  // type. If stat fails, the failure is recorded and the zeroed struct gives 0.
  return st.st_mode & 0777;
}

TEST(QuenbyHome, ComesFromTheEnvironmentOrTheUsersDataFolder) {
  ScopedEnv home("HOME", "/home/someone");
  {
    ScopedEnv quenby("QUENBY_HOME", "/srv/quenby");
    EXPECT_EQ(QuenbyHome(), "/srv/quenby");
  }
  // An unset variable and one set to an empty string both fall back to HOME followed by
  // .local/share/quenby.
  for (std::optional<std::string> unset :
       {std::optional<std::string>(), std::optional(std::string())}) {
    ScopedEnv quenby("QUENBY_HOME", unset);
    EXPECT_EQ(QuenbyHome(), "/home/someone/.local/share/quenby");
  }
}

TEST(QuenbyHome, PrivateFoldersAreMadeOwnerOnlyWithTheirParents) {
  std::filesystem::path base = FreshTestHome();
  std::filesystem::path folder = base / "a" / "b" / "c";
  ASSERT_TRUE(CreatePrivateFolder(folder));
  // The intermediate folder a, made on the way to c, also gets 0700, not just the last folder.
  EXPECT_EQ(ModeOf(base / "a"), 0700u);
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_TRUE(CreatePrivateFolder(folder));  // already there
  std::ofstream(base / "file") << "x";
  // A regular file at the path fails, and so does a file standing where a parent folder should be.
  EXPECT_FALSE(CreatePrivateFolder(base / "file"));
  EXPECT_FALSE(CreatePrivateFolder(base / "file" / "below"));
}

TEST(TempFile, IsNewUniqueOwnerOnlyAndStartsWithThePrefix) {
  std::filesystem::path folder = FreshTestHome();
  // TMPDIR points at a fresh folder, so the new files land where the test can check their parent.
  ScopedEnv tmpdir("TMPDIR", folder.string());
  std::filesystem::path first = CreateTempFile("JV");
  std::filesystem::path second = CreateTempFile("JV");
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  for (const auto& path : {first, second}) {
    EXPECT_EQ(path.parent_path(), folder);
    // rfind with a start of 0 can only match at position 0, so this checks that the name begins
    // with the prefix.
    EXPECT_EQ(path.filename().string().rfind("JV", 0), 0u) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(ModeOf(path), 0600u);
  }
  // A slash in the prefix becomes an underscore, so the file cannot land in a subfolder.
  std::filesystem::path slash = CreateTempFile("a/b");
  EXPECT_EQ(slash.parent_path(), folder);
  EXPECT_EQ(slash.filename().string().rfind("a_b", 0), 0u);

  // A TMPDIR that does not exist gives an empty path. This object is destroyed before tmpdir, so
  // the fresh folder comes back first and then the original TMPDIR.
  ScopedEnv missing("TMPDIR", (folder / "missing").string());
  EXPECT_TRUE(CreateTempFile("JV").empty());
}

TEST(TempFile, DefaultsToTmp) {
  ScopedEnv tmpdir("TMPDIR", std::nullopt);
  EXPECT_EQ(TempFolder(), "/tmp");
  std::filesystem::path path = CreateTempFile("quenby-test");
  EXPECT_EQ(path.parent_path(), "/tmp");
  // /tmp is shared with everything else, so the file is removed here.
  std::filesystem::remove(path);
}

// Failures come back in their order with the system's text, once; a failure without an errno
// still reads as one of the disk, and a program that never asks keeps a bounded number.
TEST(WriteFailures, AreTakenOnceInOrderAndBounded) {
  // Drains any failures left by earlier tests, so the checks below start from none.
  TakeWriteFailures();
  NoteWriteFailure("a.pdf", ENOENT);
  // An errno of 0 carries no reason of its own and is reported with the input/output error text.
  NoteWriteFailure("b.png", 0);
  NoteWriteFailure("c.png", std::string("invalid size"));
  const std::vector<WriteFailure> taken = TakeWriteFailures();
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].path, "a.pdf");
  EXPECT_EQ(taken[0].reason, "No such file or directory");
  EXPECT_EQ(taken[1].reason, "Input/output error");
  EXPECT_EQ(taken[2].reason, "invalid size");
  EXPECT_TRUE(TakeWriteFailures().empty());

  // The loop runs kMaxWriteFailures + 1 times, one past the bound, and only kMaxWriteFailures are
  // handed back.
  for (std::size_t i = 0; i <= kMaxWriteFailures; ++i) NoteWriteFailure("page.png", EACCES);
  EXPECT_EQ(TakeWriteFailures().size(), kMaxWriteFailures);
}

TEST(SystemInfo, ComputerNameIsTheHostName) {
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  EXPECT_EQ(GetComputerName(), names.nodename);
  EXPECT_FALSE(GetComputerName().empty());
}

TEST(SystemInfo, ErrorTextIsTheSystemsText) {
  EXPECT_EQ(GetSystemErrorText(ENOENT), "No such file or directory");
  EXPECT_EQ(GetSystemErrorText(EACCES), "Permission denied");
  EXPECT_FALSE(GetSystemErrorText(99999).empty());
}

TEST(SystemInfo, ProductVersionOfThisProgramAndOfOthers) {
  // The /proc link and the file it points to both give the build's QUENBY_VERSION.
  EXPECT_EQ(GetFileProductVersion("/proc/self/exe"), QUENBY_VERSION);
  EXPECT_EQ(GetFileProductVersion(std::filesystem::read_symlink("/proc/self/exe")), QUENBY_VERSION);

  std::filesystem::path folder = FreshTestHome();
  std::ofstream(folder / "zest") << "#!/bin/sh\n";
  EXPECT_EQ(GetFileProductVersion(folder / "zest"), "");
  // A file beside it with .version appended supplies the version. Only its first line is used,
  // with the leading spaces and the trailing tab and carriage return trimmed, which gives 2.3.4.
  std::ofstream(folder / "zest.version") << "  2.3.4\t\r\nsecond line\n";
  EXPECT_EQ(GetFileProductVersion(folder / "zest"), "2.3.4");
  EXPECT_EQ(GetFileProductVersion(folder / "missing"), "");
}

}  // namespace
