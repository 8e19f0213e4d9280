/*
 * Reads definition texts and files that each break one rule, and checks the status and line that
 * the reader reports in the DefinitionRead returned by ReadDefinitionText or ReadDefinitionFile.
 * The case table pairs each text with its expected status and line. The last test writes a file
 * with WriteEncodedDefinition, corrupts one of its lines and reads it back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../DefinitionFiles.h"
#include "support/TestHome.h"

namespace {

// Malformed definitions: the status of the read and the line that the reader reached.
TEST(DefinitionStatus, MalformedDefinitionsFailAtTheirLine) {
  const std::string fixHead = "&FIX\n";
  struct Case {
    const char* what;
    std::string text;
    int status;
    // Lines count from 1: "FILECNT of 0" expects 6, the FILECNT line itself, and "a macro line of
    // eight characters" expects 2, the line "$MACRO $".
    int line;
  } cases[] = {
      {"user section first", "/USERINF\n/END\n/MACROINF\n/END\n/FILEINF\nFILECNT=1\n1=F\n/END\n",
       14, 8},
      {"FILECNT of 0", "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=0\n1=F\n/END\n", 15, 6},
      {"more form lines than FILECNT",
       "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=2\n1=A\n2=B\n3=C\n/END\n", 14, 10},
      {"a repeated form id",
       "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=2\n1=A\n1=B\n/END\n", 14, 8},
      {"a /PAGEINF line of three words",
       OneForm("").replace(OneForm("").find("/PAGEINF F"), 10, "/PAGEINF A B"), 14, 9},
      {"a macro line of eight characters", "/MACROINF\n$MACRO $\nX=1\n$ENDMACRO\n/END\n", 14, 2},
      {"a macro without its end", "/MACROINF\n$MACRO $M\nX=1\n/END\n", 14, 4},
      {"a form without a body",
       "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=1\n1=F\n/END\n; nothing\n", 14, 9},
      {"a body line of an unknown item", OneForm("%X\n"), 14, 10},
      {"a body line of one token", OneForm("FOO\n"), 15, 10},
      {"a level before FORMATKIND", OneForm("&BLOCK B\n#RECORDMEMBER\n"), 14, 11},
      {"a box with three numbers", OneForm(fixHead + "%BOX\nPOS=1,2,3\n%END\n&END\n"), 15, 13},
      {"a box with one anchor", OneForm(fixHead + "%BOX\nPOS=1,2,3,4,PAGE_TOP_LEFT\n%END\n&END\n"),
       15, 13},
      {"a bitmap with one length", OneForm(fixHead + "%BITMAP\nLENGTH=5\n%END\n&END\n"), 14, 13},
      {"a level LINE of one value",
       OneForm("FORMATKIND=NEST\n&BLOCK N\n#RECORDMEMBER\nLINE=2\n#END\n&END\n"), 15, 13},
      {"a field without ATR", OneForm(fixHead + "%FILEMEMBER\n!A\nSTART=1,1\n!END\n%END\n&END\n"),
       14, 14},
      {"a field of kind 6", OneForm(fixHead + "%FILEMEMBER\n!A\nATR=6\n!END\n%END\n&END\n"), 14,
       14},
      {"a condition in a text field",
       OneForm(fixHead +
               "%FILEMEMBER\n!A\nATR=1\n$IF X == \"1\"\n$TRUE\nSTART=1,1\n$END\n$ENDIF\n!END\n"),
       14, 19},
      {"$END between $IF and $TRUE",
       OneForm(fixHead + "%STRING\nJUNC=PRN_ON\n$IF A == 1\n$END\n$TRUE\n$END\n$ENDIF\n%END\n"), 14,
       14},
      {"ARRAY above 10000",
       OneForm(fixHead + "%FILEMEMBER\n!A\nATR=1\nARRAY=10001\n!END\n%END\n&END\n"), 14, 15},
      {"REP_X with a count of 0",
       OneForm("FORMATKIND=SPREAD\n&BLOCK B\nREP_X=0,1\n!A\nATR=1\n!END\n&END\n"), 14, 13},
      {"REP_Y with a negative step",
       OneForm("FORMATKIND=SPREAD\n&BLOCK B\nREP_Y=2,-1\n!A\nATR=1\n!END\n&END\n"), 14, 13},
      {"a PAPER of three characters", OneForm("PAPER=A4Y\n"), 15, 10},
      {"OFFSET with one value", OneForm("OFFSET=5\n"), 14, 10},
      {"a font size over 1 m", OneForm(fixHead + "%STRING\nFONTSIZE=100001\n%END\n&END\n"), 14, 13},
      {"a negative field font size",
       OneForm(fixHead + "%FILEMEMBER\n!A\nATR=1\nFONTSIZE=-1\n!END\n%END\n&END\n"), 14, 15},
      {"a body without its end",
       OneForm("&FIX\n&END\n").substr(0, OneForm("&FIX\n&END\n").size() - 5), 14, 11},
  };
  // Both checks run for every case instead of stopping at the first mismatch, and each failure
  // names its case through the what text.
  for (const Case& c : cases) {
    const DefinitionRead read = ReadDefinitionText(c.text);
    EXPECT_EQ(read.status, c.status) << c.what;
    EXPECT_EQ(read.line, c.line) << c.what;
  }
}

// With no file to open, no line has been read, so line stays 0 while status is the same 14 that
// the malformed texts give.
TEST(DefinitionStatus, AMissingFileFailsAtLineZero) {
  const DefinitionRead read = ReadDefinitionFile(FreshTestHome() / "none.TPT");
  EXPECT_EQ(read.status, 14);
  EXPECT_EQ(read.line, 0);
}

TEST(DefinitionStatus, AnEncodedLineThatIsNotBase64FailsAtThatLine) {
  const auto folder = FreshTestHome();
  WriteEncodedDefinition(folder / "bad.TPTX", OneForm(""));
  std::string bytes;
  {
    std::ifstream in(folder / "bad.TPTX", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The third line becomes "!!!!".
  size_t at = 0;
  // Each pass skips one CRLF, so after two passes at is the first byte of the third line; this
  // relies on the encoded file ending its lines with CRLF.
  for (int i = 0; i < 2; ++i) at = bytes.find("\r\n", at) + 2;
  bytes.replace(at, bytes.find("\r\n", at) - at, "!!!!");
  WriteBytes(folder / "bad.TPTX", bytes);
  const DefinitionRead read = ReadDefinitionFile(folder / "bad.TPTX");
  EXPECT_EQ(read.status, 14);
  EXPECT_EQ(read.line, 3);
}

}  // namespace
