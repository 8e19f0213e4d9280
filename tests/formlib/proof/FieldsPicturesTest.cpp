// `vellform fields` on a page whose pictures cannot all be used: each one left out is named,
// and the exit status says the page is not the one the definition describes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../JobFiles.h"
#include "support/BuiltTool.h"
#include "support/Command.h"

namespace fs = std::filesystem;

namespace {

std::string Figure(const std::string& file, int y) {
  return "%BITMAP\nSTART=1000," + std::to_string(y) + "\nLENGTH=2000,1000\nBITMAPFILE=" + file +
         "\n%END\n";
}

// Runs the tool on the definition's form F with the field PIC given a value; stderr and the
// exit status.
std::string RunFields(const fs::path& definition) {
  // A sanitizer build counts the suppressed font-library bytes on stderr at exit; the test
  // reads only what the tool says.
  std::string command = "LSAN_OPTIONS=\"${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0\" '";
  command += BuiltTool("vellform").string();
  command += "' fields '" + definition.string() + "' --form F --member PIC=x --pdf '";
  command += (definition.parent_path() / "out.pdf").string();
  command += "' 2>&1 >/dev/null; echo \"exit $?\"";
  return CommandOutput(command);
}

TEST(FieldsPictures, EachPictureLeftOutIsNamedAndTheToolFails) {
  const std::string body = "FORMATKIND=FIX\nPAPER=PRN_A4Y\n&FIX\n" + Figure("good.bmp", 1000) +
                           Figure("none.bmp", 2500) + Figure("notes.txt", 4000) +
                           Figure("../outside.bmp", 5500) +
                           "%FILEMEMBER\n!PIC\nATR=4\nSTART=1000,7000\nWIDTH=1000,500\n"
                           "WIDTHFIELD=1,1\nBITMAP=broken.bmp\n!END\n%END\n&END\n";
  const fs::path definition = WriteForms({{"F", body}});
  const fs::path folder = definition.parent_path();
  fs::copy_file(FormFixtures() / "sample.bmp", folder / "good.bmp");
  fs::copy_file(FormFixtures() / "sample.bmp", folder.parent_path() / "outside.bmp",
                fs::copy_options::overwrite_existing);
  std::ofstream(folder / "notes.txt") << "not a picture\n";
  std::ofstream(folder / "broken.bmp", std::ios::binary) << "BM\x10\0\0\0";
  const std::string out = RunFields(definition);
  for (const char* name : {"none.bmp", "notes.txt", "../outside.bmp", "broken.bmp"}) {
    EXPECT_NE(out.find(std::string("picture ") + name + " left out"), std::string::npos)
        << name << "\n"
        << out;
  }
  EXPECT_EQ(out.find("good.bmp"), std::string::npos) << out;
  EXPECT_TRUE(out.ends_with("exit 1\n")) << out;
  EXPECT_EQ(PdfPageCount((folder / "out.pdf").string()), 1);  // printed all the same, without them
}

TEST(FieldsPictures, APageWhosePicturesAllServeExitsZero) {
  const fs::path definition =
      WriteForms({{"F", "FORMATKIND=FIX\nPAPER=PRN_A4Y\n&FIX\n" + Figure("good.bmp", 1000) +
                            "%FILEMEMBER\n!PIC\nATR=1\nSTART=1000,7000\nWIDTH=1000,500\n"
                            "WIDTHFIELD=1,1\n!END\n%END\n&END\n"}});
  fs::copy_file(FormFixtures() / "sample.bmp", definition.parent_path() / "good.bmp");
  EXPECT_EQ(RunFields(definition), "exit 0\n");
}

}  // namespace
