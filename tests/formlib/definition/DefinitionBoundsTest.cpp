// Field sizes of a definition within bounds: a WIDTHFIELD or SYOUSU beyond them is refused
// when the definition is read, as an ARRAY or FONTSIZE beyond theirs, instead of making a
// print run for minutes, run out of memory or overflow.
#include <gtest/gtest.h>

#include <algorithm>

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
      {2, "WIDTHFIELD=1000,1000"},  // more cells than a field holds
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
       {"WIDTHFIELD=1000,100", "WIDTHFIELD=0,0", "SYOUSU=1000", "SYOUSU=PRN_OFF"}) {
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

// Every number a definition gives has its bound, refused with 14 at its item beyond it; so
// have the products that size a page. One row a number: the definition with "@" where it
// stands, the value just inside the bound and the value just outside it.
TEST(DefinitionBounds, EveryNumberHasItsBound) {
  const std::string fix = "&FIX\n%STRING\nSTART=0,0\nVALUE=x\n%END\n&END\n";
  auto head = [](const std::string& fileInf) {
    return "/MACROINF\n/END\n/USERINF\n/END\n/FILEINF\n" + fileInf + "\n/END\n/PAGEINF F\n/END\n";
  };
  auto body = [&](const std::string& line) { return OneForm(line + "\n" + fix); };
  auto window = [](const std::string& line) {
    return OneForm("&FIX\n" + line + "\n%STRING\nSTART=0,0\nVALUE=x\n%END\n&END\n");
  };
  auto figure = [](const std::string& kind, const std::string& line) {
    return OneForm("&FIX\n%" + kind + "\n" + line + "\n%END\n&END\n");
  };
  auto field = [](const std::string& line) { return OneField(2, line); };
  auto spread = [](const std::string& lines) {
    return OneForm("FORMATKIND=SPREAD\n&FIX\n&END\n&BLOCK B\nXWIDTH=100\nYWIDTH=100\n" + lines +
                   "\n!A\nATR=1\n!END\n&END\n");
  };
  // A SPREAD block of one field: the block's lines, the field's lines.
  auto spreadField = [](const std::string& block, const std::string& field) {
    return OneForm("FORMATKIND=SPREAD\n&FIX\n&END\n&BLOCK B\nXWIDTH=100\nYWIDTH=100\n" + block +
                   "\n!A\nATR=1\n" + field + "\n!END\n&END\n");
  };
  auto nest = [](const std::string& block, const std::string& level) {
    return OneForm("FORMATKIND=NEST\n&FIX\n&END\n&BLOCK N\nREP=60\n" + block +
                   "\n#RECORDMEMBER\nLEVEL=1\nLINE=1,0\n" + level + "\n#END\n&END\n");
  };
  const struct {
    std::string definition;
    const char* inside;
    const char* outside;
  } rows[] = {
      // The file's header: numbers that place and size nothing keep to 32 bits.
      {head("DEFAULTCOLORMODE=@\nFILECNT=1\n1=F"), "2147483647", "2147483648"},
      {head("DEFAULTCOLORMODE=@\nFILECNT=1\n1=F"), "-2147483648", "-2147483649"},
      {head("FILECNT=@\n1=F"), "1", "2147483648"},
      {head("FILECNT=1\n@=F"), "2147483647", "2147483648"},
      // The form: its paper (0.1 mm), offsets and NODATA.
      {body("PAPERWIDTH=@"), "50800", "50801"},
      {body("PAPERWIDTH=@"), "0", "-1"},
      {body("PAPERLENGTH=@"), "50800", "50801"},
      {body("OFFSET=@,0"), "1000000", "1000001"},
      {body("OFFSET=0,@"), "-1000000", "-1000001"},
      {body("NODATA=@"), "2147483647", "2147483648"},
      // A window's start and grid.
      {window("BLOCKSTART=@,0"), "1000000", "1000001"},
      {window("BLOCKSTART=0,@"), "-1000000", "-1000001"},
      {window("XWIDTH=@"), "1000000", "1000001"},
      {window("YWIDTH=100,@"), "-1000000", "-1000001"},
      // Figures: places, sizes, angles, font sizes and pitches.
      {figure("BOX", "POS=0,0,@,0"), "1000000", "1000001"},
      {figure("LINE", "POS=@,0,0,0"), "-1000000", "-1000001"},
      {figure("CIRCLE", "POS=@,0"), "1000000", "1000001"},
      {figure("CIRCLE", "RADIUS=0,@"), "1000000", "1000001"},
      {figure("CIRCLE", "STARTANGLE=@"), "360", "361"},
      {figure("CIRCLE", "ENDANGLE=@"), "-360", "-361"},
      {figure("STRING", "START=0,@"), "1000000", "1000001"},
      {figure("STRING", "FONTSIZE=@"), "100000", "100001"},
      {figure("STRING", "PITCH=@"), "1000000", "1000001"},
      {figure("BITMAP", "START=@,0"), "1000000", "1000001"},
      {figure("BITMAP", "LENGTH=0,@"), "1000000", "1000001"},
      // Fields.
      {field("START=@,0"), "1000000", "1000001"},
      {field("WIDTH=0,@"), "-1000000", "-1000001"},
      {field("XINC=@"), "1000000", "1000001"},
      {field("YINC=@"), "-1000000", "-1000001"},
      {field("FONTSIZE=@"), "100000", "100001"},
      {field("FONTHIGHT=@"), "1000000", "1000001"},
      {field("ARRAY=@"), "10000", "10001"},
      {field("ARRAY=@"), "0", "-1"},
      {field("WIDTHFIELD=@,1"), "1000", "1001"},
      {field("WIDTHFIELD=1,@"), "0", "-1"},
      {field("SYOUSU=@"), "1000", "1001"},
      {field("CRAM=@"), "2147483647", "2147483648"},
      {field("LINE=@"), "-2147483648", "-2147483649"},
      // A field's cells: columns x lines x places.
      {field("WIDTHFIELD=100,100\nARRAY=@"), "10", "11"},
      {field("WIDTHFIELD=1000,@"), "100", "101"},
      // SPREAD repetitions, their steps and their count on a page.
      {spread("REP_X=@,1"), "10000", "10001"},
      {spread("REP_Y=@,1"), "1", "0"},
      {spread("REP_X=1,@"), "42000", "42001"},
      {spread("REP_Y=1,@"), "0", "-1"},
      {spread("REP_X=100,1\nREP_Y=@,1"), "100", "101"},
      // The cells a SPREAD page lays out: blocks x the cells of the block's fields, a rule of
      // a field a cell more.
      {spreadField("REP_X=100,1\nREP_Y=10,1", "WIDTHFIELD=1,@"), "100", "101"},
      {spreadField("REP_X=100,1", "UNDER=PRN_FIELD_UNDER_LINE\nWIDTHFIELD=1,@"), "500", "501"},
      {spreadField("REP_X=10,1\nREP_Y=10,1", "ARRAY=@\nWIDTHFIELD=10,10"), "10", "11"},
      // NEST lines, levels, rules and places.
      {nest("REP=@", ""), "10000", "10001"},
      {nest("REP=@", ""), "1", "-1"},
      // A NEST page places a record: it has lines, and a record's lines each fit on it.
      {nest("REP=@", ""), "1", "0"},
      {nest("REP=5", "LINE=@,0"), "5", "6"},
      {nest("REP=5", "LINE=0,@"), "5", "6"},
      {nest("LEVEL=@", ""), "10000", "10001"},
      {nest("NEXTPAGE=@", ""), "10000", "10001"},
      {nest("", "NEXTLINE=@"), "10000", "10001"},
      {nest("", "NEXTLINE=@"), "0", "-1"},
      {nest("REP=10000", "LINE=@,0"), "10000", "10001"},
      {nest("", "LINE=0,@"), "0", "-1"},
      {nest("", "UNDERSTART=@\nUNDEREND=@"), "1000000", "1000001"},
      {nest("", "NETSTART=@\nNETEND=@"), "-1000000", "-1000001"},
      {nest("", "%DATAMEMBER\n!A\nATR=1\nSTART=1,B@\n!END\n%END"), "1000000", "1000001"},
  };
  auto with = [](const std::string& text, const std::string& value) {
    std::string out = text;
    for (size_t at = out.find('@'); at != std::string::npos; at = out.find('@', at)) {
      out.replace(at, 1, value);
      at += value.size();
    }
    return out;
  };
  for (const auto& row : rows) {
    const std::string& d = row.definition;
    const int line = 1 + static_cast<int>(std::count(d.begin(), d.begin() + d.find('@'), '\n'));
    EXPECT_EQ(ReadDefinitionText(with(d, row.inside)).status, 1) << with(d, row.inside);
    // Beyond the bound, and far beyond it: past 32 and 64 bits, where a reading clamps.
    const bool below = row.outside[0] == '-';
    for (const std::string outside :
         {std::string(row.outside), std::string(below ? "-2147483649" : "2147483648"),
          std::string(below ? "-9223372036854775809" : "9223372036854775808"),
          std::string(below ? "-" : "") + "99999999999999999999"}) {
      const DefinitionRead read = ReadDefinitionText(with(d, outside));
      EXPECT_EQ(read.status, 14) << with(d, outside);
      // At the item that holds the number: its line or the end of the item.
      EXPECT_GE(read.line, line) << with(d, outside);
      EXPECT_LE(read.line, line + 2) << with(d, outside);
    }
  }
}

}  // namespace
