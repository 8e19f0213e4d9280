// A data file that reads back as it was put: conditions that see the caller's values, names
// that an INI reader keeps as they are, and texts that CP932 holds.
#include <gtest/gtest.h>

#include <fstream>

#include "../JobFiles.h"
#include "platform/print/PrnOutput.h"

namespace fs = std::filesystem;

namespace {

// A SPREAD form with the block A and the block BL_B, which has its name only while the junc
// member SHOWB is 1.
fs::path Definition() {
  const std::string member = "!x\nATR=1\nSTART=0,0\nWIDTH=100,100\n!END\n";
  return WriteForms(
      {{"F", "FORMATKIND=SPREAD\n&FIX\n&END\n&BLOCK A\nREP_X=9,1\nREP_Y=1,1\n" + member +
                 "&END\n&BLOCK BL_B\nJUNC=PRN_ON\n$IF SHOWB == 1\n$TRUE\nREP_X=9,1\nREP_Y=1,1\n"
                 "$END\n$ENDIF\n" +
                 member + "&END\n"}});
}

class StrictDataFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ini_ = FreshFolder() / "out.ini";
    std::ofstream(ini_, std::ios::binary) << "old";
    SetPrintOutputDiscard(true);
  }
  void TearDown() override { SetPrintOutputDiscard(false); }
  std::string Written() const { return ReadFileBytes(ini_); }
  fs::path ini_;
};

TEST_F(StrictDataFile, ConditionsSeeTheCallersValuesInEveryPrintType) {
  const fs::path def = Definition();
  for (const int type : {2, 3}) {
    SCOPED_TRACE(type);
    CPCCust job;
    job.SetOutFilePath(ini_.c_str());
    ASSERT_EQ(StartJob(job, def, type), 1);
    ASSERT_EQ(job.PutJuncMember("SHOWB", 1), 1);
    EXPECT_EQ(job.StartBlock("BL_B"), 1);
    EXPECT_EQ(job.PutData("x", "shown"), 1);
    EXPECT_EQ(job.EndBlock(), 1);
    EXPECT_EQ(job.EndPcust(nullptr), 1);
  }
  EXPECT_EQ(Written(),
            "[FixMember]\r\nPAGE[1]=\"1\"\r\n[BlockMember]\r\nBL_B[1].x=\"shown\"\r\n"
            "[JuncMember]\r\nSHOWB=\"1\"\r\n");
}

// Names that an INI reader would read otherwise: empty (a file member's key would open a
// section), opening a comment or a section, or with blanks that a reader trims.
TEST_F(StrictDataFile, NamesThatDoNotReadBackWriteNothing) {
  const struct {
    const char* family;
    const char* name;
  } cases[] = {{"file", ""},   {"file", ";x"},  {"file", "[x"}, {"file", " x"},
               {"file", "x "}, {"file", "\tx"}, {"junc", ""},   {"junc", ";x"},
               {"junc", "[x"}, {"junc", "x\t"}, {"junc", " x"}, {"data", "x "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " '" + c.name + "'");
    CPCCust job;
    job.SetOutFilePath(ini_.c_str());
    ASSERT_EQ(StartJob(job, Definition(), 3), 1);
    const std::string family = c.family;
    if (family == "file") ASSERT_EQ(job.PutFileMember(c.name, "v", 1), 1);
    if (family == "junc") ASSERT_EQ(job.PutJuncMember(c.name, "v"), 1);
    if (family == "data") {
      ASSERT_EQ(job.StartBlock("A"), 1);
      ASSERT_EQ(job.PutData(c.name, "v"), 1);
      ASSERT_EQ(job.EndBlock(), 1);
    }
    EXPECT_EQ(job.EndPcust(nullptr), 5);
    EXPECT_EQ(Written(), "old");
  }
  // The same marks inside a name read back.
  CPCCust job;
  job.SetOutFilePath(ini_.c_str());
  ASSERT_EQ(StartJob(job, Definition(), 3), 1);
  ASSERT_EQ(job.PutFileMember("a;[ b", "v", 1), 1);
  ASSERT_EQ(job.PutJuncMember("c d;", "w"), 1);
  ASSERT_EQ(job.EndPcust(nullptr), 1);
  EXPECT_EQ(Written(),
            "[FixMember]\r\nPAGE[1]=\"1\"\r\na;[ b[1]=\"v\"\r\n[JuncMember]\r\nc d;=\"w\"\r\n");
}

// "€" and "𠮷" have no CP932 code: the put answers 5, which stays the job's result, and the
// earlier file is kept. "①" is CP932's own.
TEST_F(StrictDataFile, ATextThatCp932CannotHoldAnswers5) {
  const struct {
    const char* family;
    const char* name;
    const char* value;
  } cases[] = {
      {"data", "NAME", "€ 𠮷 ①"}, {"data", "€", "x"}, {"file", "T", "𠮷"}, {"junc", "J", "€"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.name + " " + c.value);
    CPCCust job;
    job.SetOutFilePath(ini_.c_str());
    ASSERT_EQ(StartJob(job, Definition(), 3), 1);
    const std::string family = c.family;
    int put = 0;
    if (family == "data") {
      ASSERT_EQ(job.StartBlock("A"), 1);
      ASSERT_EQ(job.PutData("ok", "①"), 1);
      put = job.PutData(c.name, c.value);
    }
    if (family == "file") put = job.PutFileMember(c.name, c.value, 1);
    if (family == "junc") put = job.PutJuncMember(c.name, c.value);
    EXPECT_EQ(put, 5);
    EXPECT_EQ(job.GetJobResult(), 5);
    EXPECT_EQ(job.EndPcust(nullptr), 5);
    EXPECT_EQ(Written(), "old");
  }
}

}  // namespace
