// A float put into a number field prints the decimal it stands for (its shortest decimal
// text, not the longer figure of its binary value), cut to the field's decimals; the data
// file of print type 3 writes that same decimal.
#include <gtest/gtest.h>

#include "../JobFiles.h"
#include "platform/print/PrnOutput.h"

namespace fs = std::filesystem;

namespace {

// A SPREAD form whose block B holds the number fields N0, N1 and N2 of 0, 1 and 2 decimals,
// a minus sign before a negative figure.
fs::path NumberFields() {
  std::string body =
      "FORMATKIND=SPREAD\nPAPER=PRN_A4Y\n&FIX\n&END\n&BLOCK B\nREP_Y=1,1\n"
      "BLOCKSTART=1000,3000\nXWIDTH=1000\nYWIDTH=600\n";
  for (int decimals = 0; decimals < 3; ++decimals) {
    const std::string d = std::to_string(decimals);
    body += "!N" + d + "\nATR=2\nSTART=0," + d +
            "\nWIDTH=4,1\nWIDTHFIELD=12,1\nNMARK=PRN_STRING\nSYOUSU=" + d + "\n!END\n";
  }
  return WriteForms({{"F", body + "&END\n"}});
}

struct FloatCase {
  float value;
  std::string printed[3];  // with 0, 1 and 2 decimals
  std::string entry;       // in the data file
};

const FloatCase kCases[] = {
    {0.29f, {"0", "0.2", "0.29"}, "0.290000"},
    {0.1f, {"0", "0.1", "0.10"}, "0.100000"},
    {1.005f, {"1", "1.0", "1.00"}, "1.005000"},
    {123456.78f, {"123456", "123456.7", "123456.78"}, "123456.780000"},
    {-0.29f, {"0", "-0.2", "-0.29"}, "-0.290000"},
    {-123.45f, {"-123", "-123.4", "-123.45"}, "-123.450000"},
};

template <class T>
void PutBlock(CPCCust& job, T value) {
  ASSERT_EQ(job.StartBlock("B"), 1);
  for (const char* member : {"N0", "N1", "N2"}) ASSERT_EQ(job.PutData(member, value), 1);
  ASSERT_EQ(job.EndBlock(), 1);
}

TEST(JobFloatValues, AFloatPrintsItsDecimalCutToTheFieldsDecimals) {
  SetPrintOutputDiscard(true);
  const fs::path definition = NumberFields();
  auto printed = [&](auto value) {
    CPCCust job;
    EXPECT_EQ(StartJob(job, definition, 2), 1);
    job.GetPrnDoc()->KeepPages(true);
    PutBlock(job, value);
    EXPECT_EQ(job.EndPcust(nullptr), 1);
    const auto& pages = job.GetPrnDoc()->GetKeptPages();
    return pages.size() == 1 ? JoinedTexts(*pages[0]) : "pages: " + std::to_string(pages.size());
  };
  for (const FloatCase& c : kCases) {
    SCOPED_TRACE(c.entry);
    const std::string expected = c.printed[0] + "|" + c.printed[1] + "|" + c.printed[2] + "|";
    EXPECT_EQ(printed(c.value), expected);
    // The double of the same decimal prints alike.
    EXPECT_EQ(printed(std::stod(c.entry)), expected);
  }
  SetPrintOutputDiscard(false);
}

TEST(JobFloatValues, TheDataFileWritesTheDecimalAFloatStandsFor) {
  const fs::path definition = NumberFields();
  for (const FloatCase& c : kCases) {
    SCOPED_TRACE(c.entry);
    const fs::path ini = FreshFolder() / "out.ini";
    CPCCust job;
    job.SetOutFilePath(ini.c_str());
    ASSERT_EQ(StartJob(job, definition, 3), 1);
    PutBlock(job, c.value);
    ASSERT_EQ(job.EndPcust(nullptr), 1);
    const std::string quoted = "=\"" + c.entry + "\"\r\n";
    EXPECT_EQ(ReadFileBytes(ini), "[FixMember]\r\nPAGE[1]=\"1\"\r\n[BlockMember]\r\nB[1].N0" +
                                      quoted + "B[1].N1" + quoted + "B[1].N2" + quoted);
  }
}

}  // namespace
