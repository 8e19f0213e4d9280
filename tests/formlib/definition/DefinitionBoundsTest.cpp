// Field sizes of a definition within bounds: a WIDTHFIELD or SYOUSU beyond them is refused
// when the definition is read, as an ARRAY or FONTSIZE beyond theirs, instead of making a
// print run for minutes, run out of memory or overflow.
#include <gtest/gtest.h>

#include "../DefinitionFiles.h"

namespace {

// A FIX window with one field of the kind and the line; the !END of the field is line 15.
std::string OneField(int kind, const std::string& line) {
  return OneForm("&FIX\n%FILEMEMBER\n!A\nATR=" + std::to_string(kind) + "\n" + line +
                 "\n!END\n%END\n&END\n");
}

TEST(DefinitionBounds, SizesBeyondTheirBoundsFailAtTheField) {
  const struct {
    int kind;
    const char* line;
  } refused[] = {
      {2, "WIDTHFIELD=2000000000,1"},
      {1, "WIDTHFIELD=10,20000000"},
      {1, "WIDTHFIELD=10,2000000000"},
      {1, "WIDTHFIELD=1001,1"},
      {1, "WIDTHFIELD=1,1001"},
      {1, "WIDTHFIELD=-1,1"},
      {1, "WIDTHFIELD=1,-1"},
      {2, "SYOUSU=2000000000"},
      {2, "SYOUSU=1001"},
      {2, "SYOUSU=-1"},
  };
  for (const auto& c : refused) {
    const DefinitionRead read = ReadDefinitionText(OneField(c.kind, c.line));
    EXPECT_EQ(read.status, 14) << c.line;
    EXPECT_EQ(read.line, 15) << c.line;
  }
  for (const char* line :
       {"WIDTHFIELD=1000,1000", "WIDTHFIELD=0,0", "SYOUSU=1000", "SYOUSU=PRN_OFF"}) {
    EXPECT_EQ(ReadDefinitionText(OneField(2, line)).status, 1) << line;
  }
}

// The lines of a NEST page and of a record: at most 10000, none below 0 for a record; the
// cells of a record's rule or band.
TEST(DefinitionBounds, NestLinesBeyondTheirBoundsFail) {
  const struct {
    const char* rep;
    const char* line;
    int status;
  } cases[] = {
      {"60", "2,0", 1},           {"10000", "10000,10000", 1}, {"10001", "2,0", 14},
      {"60", "2000000000,1", 14}, {"60", "1,2000000000", 14},  {"60", "-1,0", 14},
  };
  auto level = [](const std::string& rep, const std::string& lines) {
    return OneForm("FORMATKIND=NEST\n&FIX\n&END\n&BLOCK N\nREP=" + rep +
                   "\n#RECORDMEMBER\nLEVEL=1\n" + lines + "\n#END\n&END\n");
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadDefinitionText(level(c.rep, std::string("LINE=") + c.line)).status, c.status)
        << c.rep << " " << c.line;
  }
  // A rule or band of a record over at most 1000 cells.
  for (const char* key : {"UNDER", "OVER", "STRUCK", "NET"}) {
    const std::string rule = std::string(key) + "START=5\n" + key + "END=";
    EXPECT_EQ(ReadDefinitionText(level("60", rule + "1004")).status, 1) << key;
    EXPECT_EQ(ReadDefinitionText(level("60", rule + "1005")).status, 14) << key;
    EXPECT_EQ(ReadDefinitionText(level("60", rule + "2000000000")).status, 14) << key;
  }
}

}  // namespace
