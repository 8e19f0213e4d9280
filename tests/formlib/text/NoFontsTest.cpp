#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "formlib/job/CPCCust.h"
#include "formlib/text/CPCStringScale.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnOutput.h"
#include "support/FontCopies.h"
#include "support/TestHome.h"

namespace {

// Runs the body in a child process whose fontconfig knows no font; its exit status.
int WithoutFonts(const std::filesystem::path& home, const std::function<int()>& body) {
  const std::filesystem::path config = home / "fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  return UnderFontConfig(config, body);
}

// Measuring cannot start and documents refuse.
TEST(NoFonts, InitializeAnswers0AndStartAnswers102) {
  const std::filesystem::path home = FreshTestHome();
  const int failures = WithoutFonts(home, [] {
    int failures = 0;
    if (CPCStringScale::GetInstance()->Initialize("PDF", "FILE:") != 0) failures |= 1;
    CPrnDoc doc(1, "nofont", 0, nullptr);
    if (doc.Start() != PRN_ERR_FONT) failures |= 2;
    return failures;
  });
  EXPECT_EQ(failures, 0) << "1: Initialize did not answer 0; 2: Start not 102";
  EXPECT_FALSE(std::filesystem::exists(home / "print"));
}

// Without fonts a print cannot lay out its fields and its read fails; a data file needs none.
TEST(NoFonts, APrintJobFailsItsReadAndADataFileJobRuns) {
  const std::filesystem::path home = FreshTestHome();
  const std::string definition = std::string(QUENBY_FIXTURES) + "/formlib/spread.TPT";
  const std::string ini = (home / "out.ini").string();
  const int failures = WithoutFonts(home, [&] {
    int failures = 0;
    {
      CPCCust job;
      job.StartPcust(definition.c_str(), "", 2, 1, -1, 1, "", -99, 0, nullptr);
      if (job.StartBlock("BL_01") != PRN_ERR_FONT) failures |= 1;
    }
    CPCCust job;
    job.SetOutFilePath(ini.c_str());
    job.StartPcust(definition.c_str(), "", 3, 1, -1, 1, "", -99, 0, nullptr);
    if (job.StartBlock("BL_01") != 1 || job.EndBlock() != 1) failures |= 2;
    if (job.EndPcust(nullptr) != 1) failures |= 4;
    return failures;
  });
  EXPECT_EQ(failures, 0) << "1: the print read; 2, 4: the data-file job";
  EXPECT_TRUE(std::filesystem::exists(home / "out.ini"));
}

}  // namespace
