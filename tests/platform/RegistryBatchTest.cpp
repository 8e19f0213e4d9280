/*
 * Checks RegistryWriteBatch, which holds back writes made through RegistryFiles::Change while a
 * batch is open. RegistryFiles::Load already sees these writes, but they reach the file only when
 * the outermost batch commits or leaves its scope. A commit merges the held-back changes into what
 * the file holds at that moment, and a failed commit leaves the file as it was. Each test starts
 * in a fresh test home with the machine registry file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/registry/RegistryStore.h"
#include "support/TestHome.h"

namespace {

class RegistryBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshTestHome();
    file_ = RegistryFilePath(RegistryFolder(), RegistryRoot::kMachine);
  }

  RegistryFiles::Update Set(const std::string& name, int32_t number) {
    // Set answers kWritten, kUnchanged when the value is already there, or kFailed.
    return RegistryFiles::Change(file_, [name, number](RegistryFile& file) {
      return file.SetValue("K", name, RegistryValue::Number(number));
    });
  }

  // The value as the file on disk holds it, -1 when missing.
  int OnDisk(const std::string& name) {
    // Reads the file directly instead of through RegistryFiles, so writes a batch still holds show
    // as missing.
    std::ifstream in(file_);
    std::stringstream text;
    text << in.rdbuf();
    RegistryFile file = RegistryFile::Parse(text.str());
    const RegistryValue* value = file.FindValue("K", name);
    return value != nullptr ? value->number : -1;
  }

  int Loaded(const std::string& name) {
    std::shared_ptr<const RegistryFile> file = RegistryFiles::Load(file_);
    const RegistryValue* value = file->FindValue("K", name);
    return value != nullptr ? value->number : -1;
  }

  std::filesystem::path file_;
};

TEST_F(RegistryBatchTest, HeldBackWritesAreReadAndReachTheFileOnceAtCommit) {
  ASSERT_EQ(Set("Before", 1), RegistryFiles::Update::kWritten);
  struct stat before {};
  ASSERT_EQ(stat(file_.c_str(), &before), 0);
  {
    RegistryWriteBatch batch;
    for (int i = 0; i < 50; ++i)
      ASSERT_EQ(Set("V" + std::to_string(i), i), RegistryFiles::Update::kWritten);
    EXPECT_EQ(Set("V3", 3), RegistryFiles::Update::kUnchanged);
    EXPECT_EQ(Loaded("V49"), 49);
    EXPECT_EQ(OnDisk("V49"), -1);
    {
      RegistryWriteBatch inner;
      ASSERT_EQ(Set("Inner", 7), RegistryFiles::Update::kWritten);
      EXPECT_TRUE(inner.Commit());  // only the outermost batch writes
    }
    EXPECT_EQ(OnDisk("Inner"), -1);
    struct stat during {};
    ASSERT_EQ(stat(file_.c_str(), &during), 0);
    // An unchanged inode shows the file was neither rewritten in place by a new file nor replaced
    // while the batch held its writes.
    EXPECT_EQ(during.st_ino, before.st_ino);
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(OnDisk("V49"), 49);
    EXPECT_EQ(OnDisk("Inner"), 7);
    ASSERT_EQ(Set("After", 2), RegistryFiles::Update::kWritten);  // straight to the file
    EXPECT_EQ(OnDisk("After"), 2);
  }
  // A value written before the batch survives the batch's commit.
  EXPECT_EQ(OnDisk("Before"), 1);
}

TEST_F(RegistryBatchTest, CommitKeepsWhatOthersWroteMeanwhile) {
  ASSERT_EQ(Set("Shared", 1), RegistryFiles::Update::kWritten);
  RegistryWriteBatch batch;
  ASSERT_EQ(Set("Mine", 2), RegistryFiles::Update::kWritten);
  // Another process rewrites the file while the batch is open.
  std::ofstream(file_) << "[K]\n\"Shared\"=dword:5\n\"Theirs\"=dword:6\n";
  // The commit reads the file again and applies only the batch's own change, so the other writer's
  // Shared=5 and Theirs=6 stay beside Mine.
  ASSERT_TRUE(batch.Commit());
  EXPECT_EQ(OnDisk("Shared"), 5);
  EXPECT_EQ(OnDisk("Theirs"), 6);
  EXPECT_EQ(OnDisk("Mine"), 2);
}

TEST_F(RegistryBatchTest, EndOfScopeCommitsAndAFailedCommitLeavesTheOldFile) {
  {
    RegistryWriteBatch batch;
    ASSERT_EQ(Set("Kept", 1), RegistryFiles::Update::kWritten);
  }
  EXPECT_EQ(OnDisk("Kept"), 1);

  RegistryWriteBatch batch;
  ASSERT_EQ(Set("Lost", 2), RegistryFiles::Update::kWritten);
  ScopedRegistryFaultForTesting fault;
  EXPECT_EQ(Set("Refused", 3), RegistryFiles::Update::kFailed);
  // With the fault in place, the commit fails and Lost never reaches the file, while Kept from the
  // earlier batch remains.
  EXPECT_FALSE(batch.Commit());
  EXPECT_EQ(OnDisk("Lost"), -1);
  EXPECT_EQ(OnDisk("Kept"), 1);
}

}  // namespace
