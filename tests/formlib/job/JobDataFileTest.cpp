// The INI data file of print type 3, byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "../JobFiles.h"
#include "platform/text/Cp932.h"

namespace fs = std::filesystem;

namespace {

// A SPREAD form with the blocks A, B, C and BL_01, each holding one member.
fs::path BlocksDefinition() {
  // An empty fixed window, then each block with the same single member x.
  std::string body = "FORMATKIND=SPREAD\n&FIX\n&END\n";
  for (const char* name : {"A", "B", "C", "BL_01"}) {
    body += std::string("&BLOCK ") + name +
            "\nREP_X=9,1\nREP_Y=1,1\n!x\nATR=1\nSTART=0,0\nWIDTH=100,100\n!END\n&END\n";
  }
  return WriteForms({{"F", body}});
}

class DataFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ini_ = FreshFolder() / "out.ini";
    // The path is set before the job starts, because print type 3 writes its INI file there when
    // EndPcust ends the job.
    job_.SetOutFilePath(ini_.c_str());
  }
  int Start(const fs::path& def = BlocksDefinition()) { return StartJob(job_, def, 3); }
  std::string Written() const { return ReadFileBytes(ini_); }
  // The bytes "old" let a test see that a failed job left the earlier file as it was.
  void WriteBytesTo() const { std::ofstream(ini_, std::ios::binary) << "old"; }
  CPCCust job_;
  fs::path ini_;
};

TEST_F(DataFile, TheExampleJobWritesExactlyItsLines) {
  ASSERT_EQ(Start(), 1);
  ASSERT_EQ(job_.PutFileMember("TITLE", "品目", 1), 1);
  for (int value : {5, 7}) {
    ASSERT_EQ(job_.StartBlock("BL_01"), 1);
    ASSERT_EQ(job_.PutData("10003000", value), 1);
    ASSERT_EQ(job_.EndBlock(), 1);
  }
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(Written(), "[FixMember]\r\nPAGE[1]=\"1\"\r\nTITLE[1]=\"" + Utf8ToCp932("品目") +
                           "\"\r\n[BlockMember]\r\nBL_01[1].10003000=\"5\"\r\n"
                           "BL_01[2].10003000=\"7\"\r\n");
}

TEST_F(DataFile, BlocksAreNumberedAndPlacedByName) {
  ASSERT_EQ(Start(), 1);
  // A is numbered 1 to 3 across the puts, even with B between them; the file then places C before
  // B, which is neither the put order nor alphabetical.
  for (const char* name : {"A", "A", "B", "A", "C"}) {
    ASSERT_EQ(job_.StartBlock(name), 1);
    ASSERT_EQ(job_.PutData("x", name), 1);
    ASSERT_EQ(job_.EndBlock(), 1);
  }
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(Written(),
            "[FixMember]\r\nPAGE[1]=\"1\"\r\n[BlockMember]\r\nA[1].x=\"A\"\r\nA[2].x=\"A\"\r\n"
            "A[3].x=\"A\"\r\nC[1].x=\"C\"\r\nB[1].x=\"B\"\r\n");
}

TEST_F(DataFile, ValuesAreWrittenAsTheirTypesFormatThem) {
  ASSERT_EQ(Start(), 1);
  // The junc member is put first yet is written last, under its own section; floats and doubles
  // get six decimals.
  ASSERT_EQ(job_.PutJuncMember("J", 2.25), 1);
  ASSERT_EQ(job_.StartBlock("A"), 1);
  EXPECT_EQ(job_.PutData("f", 1.5f), 1);
  EXPECT_EQ(job_.PutData("s", static_cast<short>(-2)), 1);
  EXPECT_EQ(job_.PutData("l", 70000L), 1);
  ASSERT_EQ(job_.EndBlock(), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(Written(),
            "[FixMember]\r\nPAGE[1]=\"1\"\r\n[BlockMember]\r\nA[1].f=\"1.500000\"\r\n"
            "A[1].s=\"-2\"\r\nA[1].l=\"70000\"\r\n[JuncMember]\r\nJ=\"2.250000\"\r\n");
}

TEST_F(DataFile, ALongIsWrittenWithAllItsDigits) {
  ASSERT_EQ(Start(), 1);
  // 5000000000 does not fit in 32 bits, so a narrowed value would show here.
  ASSERT_EQ(job_.PutFileMember("N", 5000000000L, 1), 1);
  ASSERT_EQ(job_.PutJuncMember("J", -9223372036854775807L), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(Written(),
            "[FixMember]\r\nPAGE[1]=\"1\"\r\nN[1]=\"5000000000\"\r\n[JuncMember]\r\n"
            "J=\"-9223372036854775807\"\r\n");
}

// Even with nothing put, the page-number entry is written.
TEST_F(DataFile, AJobWithoutPutsWritesOnlyThePageNumber) {
  ASSERT_EQ(Start(), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(Written(), "[FixMember]\r\nPAGE[1]=\"1\"\r\n");
}

TEST_F(DataFile, KeysThatDifferOnlyInCaseAreOneKey) {
  ASSERT_EQ(Start(), 1);
  // Title and TITLE are one key: the first spelling and position stay, and the last value, b,
  // wins.
  ASSERT_EQ(job_.PutFileMember("Title", "a", 1), 1);
  ASSERT_EQ(job_.PutFileMember("NOTE", "n", 1), 1);
  ASSERT_EQ(job_.PutFileMember("TITLE", "b", 1), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(Written(), "[FixMember]\r\nPAGE[1]=\"1\"\r\nTitle[1]=\"b\"\r\nNOTE[1]=\"n\"\r\n");
}

TEST_F(DataFile, AFormWithoutKindWritesItsFileToo) {
  ASSERT_EQ(Start(WriteForms({{"F", "&FIX\n&END\n"}})), 1);
  ASSERT_EQ(job_.PutFileMember("T", 3, 1), 1);
  ASSERT_EQ(job_.EndPcust(nullptr), 1);
  EXPECT_EQ(Written(), "[FixMember]\r\nPAGE[1]=\"1\"\r\nT[1]=\"3\"\r\n");
}

TEST_F(DataFile, AReadOnlyFileStaysAndTheJobAnswers5) {
  WriteBytesTo();
  // With the file read-only, EndPcust fails with 5, keeps the bytes and still ends the job.
  ASSERT_EQ(chmod(ini_.c_str(), 0444), 0);
  ASSERT_EQ(Start(), 1);
  EXPECT_EQ(job_.EndPcust(nullptr), 5);
  EXPECT_EQ(Written(), "old");
  EXPECT_FALSE(job_.IsStarted());
}

TEST_F(DataFile, ALineBreakInAnEntryWritesNothing) {
  const struct {
    const char* key;
    const char* value;
  } cases[] = {{"T", "a\nb"}, {"T", "a\rb"}, {"K=V", "a"}, {"K\n", "a"}};
  for (const auto& c : cases) {
    CPCCust job;
    job.SetOutFilePath(ini_.c_str());
    // Each case rewrites "old"; the put answers 1 and the failure only shows at EndPcust.
    WriteBytesTo();
    ASSERT_EQ(StartJob(job, BlocksDefinition(), 3), 1);
    ASSERT_EQ(job.PutFileMember(c.key, c.value, 1), 1);
    EXPECT_EQ(job.EndPcust(nullptr), 5) << c.key;
    EXPECT_EQ(Written(), "old") << c.key;
  }
}

}  // namespace
