#include <gtest/gtest.h>

#include <string>

#include "../DefinitionFiles.h"
#include "formlib/definition/CPCCustFile.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// The layout-information lines of the first form: the body lines the reader kept whole.
std::vector<std::string> InfoLines(const std::string& body) {
  const DefinitionRead read = ReadDefinitionText(OneForm(body));
  EXPECT_EQ(read.status, 1) << body;
  if (read.status != 1) return {};
  return read.Form().GetWysiwygInfo();
}

TEST(DefinitionReader, DeliversTheSignificantLines) {
  using V = std::vector<std::string>;
  EXPECT_EQ(InfoLines("  ;X=1\n;C=1\n\n\tK=1\n"), (V{";X=1", "K=1"}));
  // $REM blocks leave no trace; their lines still count.
  EXPECT_EQ(InfoLines("$REM\nA=1\n$ENDREM\nB=1\n"), V{"B=1"});
  const std::string longValue(507, 'v');
  EXPECT_EQ(InfoLines("K=" + longValue + "\n"), V{"K=" + longValue});
}

TEST(DefinitionReader, ABlankLineInABodyIsDeliveredEmpty) {
  const DefinitionRead read = ReadDefinitionText(OneForm("   \n"));
  EXPECT_EQ(read.status, 15);  // an empty body line has no key
  EXPECT_EQ(read.line, 10);
}

TEST(DefinitionReader, CountsALongLineOnce) {
  const std::string line511 = "K=" + std::string(509, 'x');
  const DefinitionRead read = ReadDefinitionText(OneForm(line511 + "\nFOO\n"));
  EXPECT_EQ(read.status, 15);
  EXPECT_EQ(read.line, 11);
}

// Line ends and bytes at the file's edge: only a real line end is removed (LF line ends, a
// last line without LF, a one-character line), and a byte that is not CP932 becomes U+FFFD.
TEST(DefinitionReader, ReadsTheBytesAtTheFilesEdge) {
  const struct {
    const char* what;
    std::string bytes;
    std::string user;
  } cases[] = {
      {"LF line ends",
       "/MACROINF\n/END\n/USERINF\nU\n/END\n/FILEINF\nFILECNT=1\n1=F\n/END\n/PAGEINF F\n"
       "K=1\n/END",
       "U"},
      {"stray bytes",
       "/MACROINF\r\n/END\r\n/USERINF\r\n; \x80 comment\r\nU\xFF\r\n/END\r\n/FILEINF\r\n"
       "FILECNT=1\r\n1=F\r\n/END\r\n/PAGEINF F\r\nK=1\r\n/END\r\n",
       "U\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    const fs::path path = FreshTestHome() / "edge.TPT";
    WriteBytes(path, c.bytes);
    const DefinitionRead read = ReadDefinitionFile(path);
    ASSERT_EQ(read.status, 1) << c.what;
    std::vector<std::string> user;
    read.job->GetUseInf(&user);
    EXPECT_EQ(user, std::vector<std::string>{c.user}) << c.what;
    EXPECT_EQ(read.Form().GetWysiwygInfo(), std::vector<std::string>{"K=1"}) << c.what;
  }
}

TEST(DefinitionReader, ExpandsMacroCalls) {
  const std::string text =
      "/MACROINF\n$MACRO $M\nA=1\n$REM\nX=9\n$ENDREM\n  $M X\nB=2\n$ENDMACRO\n"
      "$MACRO $ORDER\nO=1\n$ENDMACRO\n$MACRO $E\n$ENDMACRO\n/END\n"
      "/USERINF\n/END\n/FILEINF\nFILECNT=1\n1=F\n/END\n/PAGEINF F\n$M rest\nC=3\n$ORDER x\n"
      "$E x\n$NONE x\n/END\n";
  const DefinitionRead read = ReadDefinitionText(text);
  ASSERT_EQ(read.status, 1);
  // The call inside the body is kept as stored; a line beginning with a condition word is
  // no call; an empty macro is dropped and an unknown call is delivered unchanged.
  EXPECT_EQ(read.Form().GetWysiwygInfo(),
            (std::vector<std::string>{"A=1", "$M X", "B=2", "C=3", "$ORDER x", "$E x", "$NONE x"}));
  ASSERT_EQ(read.job->GetReader()->GetMacros().size(), 2u);
}

TEST(DefinitionReader, ReadsTheFileSection) {
  const std::string text =
      "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\nFILECNT=2\nDEFAULTCOLORMODE=1\n"
      "COLOR=RED, 0xff0000 \nCOLOR=BAD,0x12345\nCOLOR=GOOD,0XaBcDeF\nCOLOR=RED,0x00FF00\n"
      "20=B\n10=A\n/END\n/PAGEINF A\n/END\n/PAGEINF B\n/END\n";
  const DefinitionRead read = ReadDefinitionText(text);
  ASSERT_EQ(read.status, 1);
  ASSERT_EQ(read.job->GetForms().size(), 2u);
  EXPECT_EQ(read.Form(0).GetFormatId(), 10);
  EXPECT_EQ(read.Form(1).GetFormatId(), 20);
  std::vector<VELL_PRN_COLOR_PALETTE_TYPE> palette;
  read.job->GetColorPalette(palette, 1);
  ASSERT_EQ(palette.size(), 2u);
  // Kept in the order of the names.
  EXPECT_EQ(palette[0].name, "GOOD");
  EXPECT_EQ(palette[0].color, 0xABCDEFu);
  EXPECT_EQ(palette[1].name, "RED");
  EXPECT_EQ(palette[1].color, 0xFF0000u);  // the second RED leaves the first
  EXPECT_EQ(read.job->IsEnableColorMode(), 1);

  // A colour mode set before (by the caller or an earlier definition) stays.
  CPCCust job;
  job.EnableColorMode(0);
  const fs::path folder = FreshTestHome();
  WriteDefinition(folder / "c.TPT", text);
  job.SetDefinitionPath((folder / "c.TPT").string());
  EXPECT_EQ(job._read(), 1);
  EXPECT_EQ(job.IsEnableColorMode(), 0);
}

TEST(DefinitionReader, ResolvesEncodedPaths) {
  const fs::path folder = FreshTestHome();
  const std::string plain = OneForm("K=plain\n");
  const std::string encoded = OneForm("K=encoded\n");
  auto info = [](const fs::path& path) {
    const DefinitionRead read = ReadDefinitionFile(path);
    return read.status == 1 ? read.Form().GetWysiwygInfo().at(0)
                            : "status " + std::to_string(read.status);
  };
  WriteEncodedDefinition(folder / "a.tptX", encoded);
  EXPECT_EQ(info(folder / "a.tpt"), "K=encoded");
  WriteEncodedDefinition(folder / "b.TPTx", encoded);
  EXPECT_EQ(info(folder / "b.TPT"), "K=encoded");
  WriteDefinition(folder / "c.tpt", plain);
  WriteEncodedDefinition(folder / "c.tptX", encoded);
  EXPECT_EQ(info(folder / "c.tpt"), "K=plain");
  WriteEncodedDefinition(folder / "d.def", encoded);
  EXPECT_EQ(info(folder / "d.def"), "status 14");  // another extension is plain
  WriteEncodedDefinition(folder / "e.Tptx", encoded);
  EXPECT_EQ(info(folder / "e.Tptx"), "K=encoded");
}

TEST(DefinitionReader, GetsTheUserLinesWithAReaderOfItsOwn) {
  const fs::path folder = FreshTestHome();
  WriteDefinition(folder / "u.TPT", "/MACROINF\n/END\n/USERINF\nA=1\nB=2\n/END\n");
  CPCCust job;
  job.SetDefinitionPath((folder / "u.TPT").string());
  std::vector<std::string> lines{"kept"};
  job.GetUseInf(&lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"A=1", "B=2"}));
  CPCCust missing;
  missing.SetDefinitionPath((folder / "none.TPT").string());
  std::vector<std::string> unchanged{"kept"};
  missing.GetUseInf(&unchanged);
  EXPECT_EQ(unchanged, std::vector<std::string>{"kept"});
}

}  // namespace
