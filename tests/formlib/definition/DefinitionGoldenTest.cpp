/*
 * Reads each fixture definition and compares its dump, with the read status, to the fixture's
 * golden dump. Then it writes the same definition as a .TPTX file with each line Base64-encoded
 * and checks that asking for the .TPT name reads that file and gives the same dump.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "../DefinitionFiles.h"
#include "formlib/proof/DefinitionDump.h"
#include "platform/text/Base64.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(QUENBY_FIXTURES) / "formlib";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What "vellform check" prints for a definition.
std::string CheckDump(const fs::path& path) {
  DefinitionRead read = ReadDefinitionFile(path);
  std::vector<std::string> user;
  read.job->GetUseInf(&user);
  std::string dump = DumpDefinition(*read.job, user);
  // A failed read adds the line where it stopped, so a golden dump also fixes where reading
  // failed.
  dump += read.status == 1 ? "status 1\n"
                           : "status " + std::to_string(read.status) + " at line " +
                                 std::to_string(read.line) + "\n";
  return dump;
}

class DefinitionGolden : public testing::TestWithParam<const char*> {};

TEST_P(DefinitionGolden, DumpsAsItsGoldenDump) {
  const std::string name = GetParam();
  const std::string dump = CheckDump(kFixtures / (name + ".TPT"));
  EXPECT_EQ(dump, ReadAll(kFixtures / (name + ".dump")));

  // The same definition encoded dumps alike.
  const fs::path folder = FreshTestHome();
  std::string encoded;
  std::istringstream plain(ReadAll(kFixtures / (name + ".TPT")));
  for (std::string line; std::getline(plain, line);) {
    // A CR is stripped before encoding, so the line end is not encoded with the line; each encoded
    // line ends with CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    encoded += VellBpStringEncode64(line) + "\r\n";
  }
  WriteBytes(folder / (name + ".TPTX"), encoded);
  // The folder holds only the .TPTX file, so this read of the .TPT name must find the encoded
  // file.
  EXPECT_EQ(CheckDump(folder / (name + ".TPT")), dump);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DefinitionGolden, testing::Values("spread", "nest", "fields"));

}  // namespace
