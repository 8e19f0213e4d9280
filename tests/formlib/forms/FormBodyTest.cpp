/*
 * Reads one-form definitions written inline and checks what the reader builds. The tests cover
 * form keys, a FIX window's grid and block start, spread and nest blocks, field keys with blanks,
 * flag marks, conditions, and the sample text added on request. Each test reads with
 * ReadDefinitionText, checks the status through ReadOk, then looks the built objects up through
 * the form. Positions in grid units become cell edges: column times width, plus the sum of the
 * heights of the rows above, with the last height repeating past the listed rows.
 */
#include <gtest/gtest.h>

#include "../DefinitionFiles.h"
#include "formlib/definition/CPCCustFile.h"
#include "formlib/fields/CPCFieldKinds.h"

namespace {

// A failed read is recorded but not fatal: the form is still returned, so the test goes on and
// reports further mismatches.
const CPCCustForm& ReadOk(const DefinitionRead& read) {
  EXPECT_EQ(read.status, 1) << "at line " << read.line;
  return read.Form();
}

TEST(FormBody, ReadsTheFormKeys) {
  // FORMATKIND comes twice and the kind read is FIX; OFFSET=1,2,3 is expected to give an even
  // offset of x 3 and y 2.
  const DefinitionRead read = ReadDefinitionText(
      OneForm("FORMATKIND=FIX\nFORMATKIND=OTHER\nPAPER=PRN_B5X\nPAPERWIDTH=1000\nPAPERLENGTH=2000\n"
              "OFFSET=1,2,3\nOFFTYPE=PRN_POS_LOMETRIC\nNODATA=0\n"));
  const CPCCustForm& form = ReadOk(read);
  EXPECT_EQ(form.GetFormatKind(), PC_FORM_FIX);
  EXPECT_EQ(form.GetPaperName(), "B5X");
  EXPECT_EQ(form.GetPaperSize().cx, 1000);
  EXPECT_EQ(form.GetPaperSize().cy, 2000);
  EXPECT_EQ(form.GetEvenOffset().GetX(PRN_POS_LOMETRIC), 3);
  EXPECT_EQ(form.GetEvenOffset().GetY(PRN_POS_LOMETRIC), 2);
  EXPECT_EQ(form.GetNoData(), 0u);
}

TEST(FormBody, BuildsTheGridOfAWindow) {
  const DefinitionRead read = ReadDefinitionText(
      OneForm("&FIX\nXWIDTH=100\nYWIDTH=50,50,60\nBLOCKSTART=2,1\nSTARTTYPE=PRN_LINE_CLM\n"
              "%STRING\nSTART=2,4,\nSTARTTYPE=PRN_LINE_CLM\nVALUE=a,b,,c\n%END\n"
              "XWIDTH=7\n&END\n"));
  const CPCCustForm& form = ReadOk(read);
  const CPCBaseWindow* fix = form.GetBaseWindow();
  ASSERT_NE(fix, nullptr);
  const PCGrid* grid = fix->GetGrid(1);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->widths.size(), 42000u);  // one width: 42000 columns; the later line is ignored
  EXPECT_EQ(grid->widths.back(), 100);
  EXPECT_EQ(fix->GetGrid(2), nullptr);
  // BLOCKSTART=2,1 with PRN_LINE_CLM is column 2, row 1: x is 2 * 100 = 200 and y is the first
  // height, 50.
  EXPECT_EQ(fix->GetBlockStart(1).GetX(), 200);
  EXPECT_EQ(fix->GetBlockStart(1).GetY(), 50);
  const auto& text = static_cast<const CPCStringFixedField&>(*fix->GetFixedFields().at(0));
  // VALUE keeps its commas and its empty part.
  EXPECT_EQ(text.Set(1).text, "a,b,,c");
  // START=2,4, gives x 2 * 100 = 200 and y 50 + 50 + 60 + 60 = 220; the trailing comma after 4 is
  // accepted.
  EXPECT_EQ(text.Set(1).position.GetX(), 200);
  EXPECT_EQ(text.Set(1).position.GetY(), 220);  // past the last row: the last height repeats
}

TEST(FormBody, PutsAnchoredPointsOnGridCells) {
  PCGrid grid;
  grid.pos.PutRowHeights({50}, PRN_POS_HIMETRIC);
  grid.pos.PutColumnWidths({100}, PRN_POS_HIMETRIC);
  const struct {
    int anchor, x, y;
  } cases[] = {{0, 200, 150}, {8, 250, 175}, {128, 300, 200}, {2, 300, 150}, {32, 200, 200}};
  for (const auto& c : cases) {
    const CPrnPos p = CPCCustFile::PointOf(2, 3, PRN_LINE_CLM, c.anchor, &grid);
    EXPECT_EQ(p.GetX(), c.x) << c.anchor;
    EXPECT_EQ(p.GetY(), c.y) << c.anchor;
  }
  // With PRN_POS_LOMETRIC neither the grid nor anchor 8 is applied: x comes out as 20, not a cell
  // position.
  const CPrnPos plain = CPCCustFile::PointOf(2, 3, PRN_POS_LOMETRIC, 8, &grid);
  EXPECT_EQ(plain.GetX(), 20);
}

// Widths keep 32 bits: 400 mm in 0.01 mm is no negative 16-bit value.
TEST(FormBody, KeepsWideColumnsWhole) {
  // START=1,0 lies one 40000-wide column in and WIDTH=1,1 spans one column, so x and width are
  // both 40000.
  const DefinitionRead read = ReadDefinitionText(
      OneForm("FORMATKIND=SPREAD\n&BLOCK B\nXWIDTH=40000,40000\nYWIDTH=500\n!A\nATR=1\nSTART=1,0\n"
              "WIDTH=1,1\n!END\n&END\n"));
  const CPCCustForm& form = ReadOk(read);
  ASSERT_EQ(form.GetSpread().size(), 1u);
  const CPCFieldChar& field = *form.GetSpread()[0]->GetFields().at(0);
  EXPECT_EQ(field.GetValues(1).x, 40000);
  EXPECT_EQ(field.GetValues(1).width, 40000);
}

TEST(FormBody, ReadsASpreadBlock) {
  const DefinitionRead read = ReadDefinitionText(OneForm(
      "FORMATKIND=SPREAD\n&BLOCK B\nREP_X=3,2\nREP_Y=2\nPRIORITY=x\nLEVEL=4\n!A\nATR=1\n!END\n"
      "!B\nATR=2\n!END\n&END\n"));
  const CPCCustForm& form = ReadOk(read);
  ASSERT_EQ(form.GetSpread().size(), 1u);
  const CPCSpread& spread = *form.GetSpread()[0];
  EXPECT_EQ(spread.GetFields().size(), 2u);
  EXPECT_EQ(spread.GetBlockName(), "B");
  // REP_X=3,2 gives 3 across with a column step of 2; the unknown PRIORITY value leaves order 0.
  EXPECT_EQ(spread.Current().across, 3);
  EXPECT_EQ(spread.Current().columnStep, 2);
  EXPECT_EQ(spread.Current().down, 1);  // REP_Y needs both values
  EXPECT_EQ(spread.Current().order, 0);
  EXPECT_EQ(spread.GetConditionResult(), 1);
}

TEST(FormBody, ALineAfterEndIfMakesTheBlockUnconditional) {
  const DefinitionRead read = ReadDefinitionText(
      OneForm("FORMATKIND=SPREAD\n&BLOCK B\nJUNC=PRN_ON\n$IF X == 1\n$TRUE\nREP_X=2,1\n$END\n"
              "$FALSE\nREP_X=5,1\n$END\n$ENDIF\nXWIDTH=10\n!A\nATR=1\n!END\n&END\n"));
  const CPCCustForm& form = ReadOk(read);
  // The line after $ENDIF makes the block unconditional again.
  EXPECT_EQ(form.GetSpread()[0]->GetModeBranch().GetJunc(), 0);
  EXPECT_EQ(form.GetSpread()[0]->GetBlockName(), "B");
}

TEST(FormBody, PlacesNestItemsInTheirLines) {
  const DefinitionRead read = ReadDefinitionText(OneForm(
      "FORMATKIND=NEST\n&BLOCK N\nREP=10\nREP_X=3,1\nXWIDTH=100\nYWIDTH=50\n#RECORDMEMBER\nLEVEL=1\n"
      "LINE=2,0\nUNDER=PRN_UNDER_LINE\nUNDERSTART=2\nUNDEREND=5\nOVERSTART=3\nOVEREND=2\n"
      "%STRING\nSTART=1,A2\nVALUE=x\n%END\n%DATAMEMBER\n!A\nATR=1\nSTART=2,A2\nWIDTH=1,1\n!END\n"
      "!B\nATR=1\nSTART=3,B2\nWIDTH=2,1\n!END\n%END\n#END\n&END\n"));
  const CPCCustForm& form = ReadOk(read);
  const CPCNest* nest = form.GetNest();
  ASSERT_NE(nest, nullptr);
  ASSERT_EQ(nest->GetLevels().size(), 1u);
  const CPCLevel& level = *nest->GetLevels()[0];
  ASSERT_EQ(level.GetAfterTexts().size(), 1u);
  // With 100 by 50 cells the text at 1,A2 lands at (100, 100). The A2 items go to the after lists
  // and the B2 field to the before list, at column 3, x 300, two columns wide, 200.
  EXPECT_EQ(level.GetAfterTexts()[0]->Set(1).position.GetX(), 100);
  EXPECT_EQ(level.GetAfterTexts()[0]->Set(1).position.GetY(), 100);
  ASSERT_EQ(level.GetAfterFields().size(), 1u);
  ASSERT_EQ(level.GetBeforeFields().size(), 1u);
  EXPECT_EQ(level.GetAfterFields()[0]->GetValues(1).y, 100);
  EXPECT_EQ(level.GetBeforeFields()[0]->GetValues(1).x, 300);
  EXPECT_EQ(level.GetBeforeFields()[0]->GetValues(1).width, 200);
  // Under, strike-out and band; the over line's END below its START makes none. With no
  // after lines the rules lie on row -1, the last printed row above.
  const auto& rules = level.GetRuleElements();
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0].kind, PCRuleElement::Kind::kUnder);
  EXPECT_EQ(rules[0].blanks, 4);
  EXPECT_EQ(rules[0].attribute, 4);
  // x 200 is UNDERSTART=2 times the 100 width; y -50 is row -1 times the 50 height.
  EXPECT_EQ(rules[0].position.GetX(), 200);
  EXPECT_EQ(rules[0].position.GetY(), -50);
  EXPECT_EQ(rules[0].pitch, 100);
  EXPECT_EQ(rules[0].point, 50);
}

TEST(FormBody, EvaluatesASpreadConditionOnceAtTheRead) {
  const std::string body =
      "FORMATKIND=SPREAD\n&BLOCK B\nJUNC=PRN_ON\n$IF X == 1\n$TRUE\nREP_X=2,1\n$END\n"
      "$ENDIF\n!A\nATR=1\n!END\n&END\n&BLOCK C\n!A\nATR=1\n!END\n&END\n";
  const DefinitionRead read = ReadDefinitionText(OneForm(body));
  const CPCCustForm& form = ReadOk(read);
  ASSERT_EQ(form.GetSpread().size(), 2u);
  // No value X when the definition is read: the false set, whose block name is empty.
  EXPECT_EQ(form.GetSpread()[0]->GetConditionResult(), 0);
  EXPECT_EQ(form.GetSpread()[0]->GetBlockName(), "");
  // The block name is empty, yet Values(1) still carries the $TRUE set's REP_X of 2.
  EXPECT_EQ(form.GetSpread()[0]->Values(1).across, 2);
  EXPECT_EQ(form.GetSpread()[1]->GetBlockName(), "C");
}

TEST(FormBody, IgnoresFixAttributesAfterTheFirstItem) {
  const DefinitionRead read =
      ReadDefinitionText(OneForm("&FIX\n%LINE\nPOS=0,0,1,1\n%END\nBLOCKSTART=9,9\n&END\n"));
  const CPCCustForm& form = ReadOk(read);
  // BLOCKSTART comes after the %LINE item and is not applied, so the block start stays at x 0.
  EXPECT_EQ(form.GetBaseWindow()->GetBlockStart(1).GetX(), 0);
}

TEST(FormBody, ReadsFieldKeysWithBlanksAroundThem) {
  const DefinitionRead read = ReadDefinitionText(
      OneForm("&FIX\n%FILEMEMBER\n!A\nATR=3\n FONTNAME = GOTHIC\n TOP = a , b \nSYOUSU=2\n"
              "NET_KIND=PRN_FIELD_DARK\nNET_KIND=NOTHING\nARRAY=0\n01=甲\nELSE=他\n!END\n"
              "!N\nATR=2\nSYOUSU=PRN_OFF\nCRAM=PRN_OFF\n!END\n%END\n&END\n"));
  const CPCCustForm& form = ReadOk(read);
  const auto& fields = form.GetBaseWindow()->GetFields();
  ASSERT_EQ(fields.size(), 2u);
  // The test takes ATR=3 as a code field and ATR=2 as a number field. Of the two NET_KIND lines
  // the brush is 0x8000, from PRN_FIELD_DARK. The line "01=甲" becomes the one code and is also
  // kept, unparsed, as the WYSIWYG info.
  const auto& code = static_cast<const CPCCodeField&>(*fields[0]);
  EXPECT_EQ(code.GetFont(1).GetFace(), "ＭＳ 明朝");  // the last value keeps its blanks
  EXPECT_EQ(code.GetFormat(1).GetTop(), "a");         // a middle value loses them
  EXPECT_EQ(code.GetCustBrush(1), 0x8000);
  EXPECT_EQ(code.GetArray(1), 1);
  ASSERT_EQ(code.GetCodeCount(1), 1);
  EXPECT_EQ(code.Code(1).texts[0], "甲");
  EXPECT_EQ(code.Code(1).elseText, "他");
  EXPECT_EQ(*code.GetWysiwygInfo(), std::vector<std::string>{"01=甲"});
  const auto& number = static_cast<const CPCNumberField&>(*fields[1]);
  // SYOUSU=PRN_OFF and CRAM=PRN_OFF both read as 0.
  EXPECT_EQ(number.Number(1).syousu, 0);
  EXPECT_EQ(number.GetArrangement(1).GetCram(), 0);
}

TEST(FormBody, ReadsAFlagFieldsMark) {
  const DefinitionRead read = ReadDefinitionText(OneForm(
      "&FIX\n%FILEMEMBER\n!F\nATR=5\nSTART=1,2\n$IF F == \"1\"\n$TRUE\nSTART=1000,2000\n"
      "WIDTH=400,400\nFLG=PRN_RETEN\n$END\n$FALSE\nSTART=10,20\nFLG=PRN_BATU\n$END\n$ENDIF\n"
      "!END\n%END\n&END\n"));
  const CPCCustForm& form = ReadOk(read);
  const auto& flag = static_cast<const CPCFlgField&>(*form.GetBaseWindow()->GetFields().at(0));
  const PCFlagMark& mark = flag.Mark(1);
  // Each set's FLG gives its mark number: 12 for PRN_RETEN and 13 for PRN_BATU. The true set's
  // START and WIDTH become the true mark's place and size, and the false set's START the false
  // mark's.
  EXPECT_EQ(mark.trueMark, 12);
  EXPECT_EQ(mark.falseMark, 13);
  EXPECT_EQ(mark.trueX, 1000);
  EXPECT_EQ(mark.trueHeight, 400);
  EXPECT_EQ(mark.falseY, 20);
  EXPECT_EQ(mark.condition.GetJunc(), 1);
  // The quoted "1" in the condition is kept without its quotes.
  EXPECT_EQ(mark.condition.GetFirst().value, "1");
  EXPECT_EQ(flag.GetValues(1).x, 0);  // a flag field's own START has no effect
}

TEST(FormBody, AFieldWithoutIndexTestsTheIndexBeingDrawn) {
  DefinitionRead read = ReadDefinitionText(
      OneForm("&FIX\n%FILEMEMBER\n!COUNT\nJUNC=PRN_ON\n$IF COUNT > 10\n$TRUE\nATR=1\n$END\n$ENDIF\n"
              "!END\n%END\n&END\n"));
  ASSERT_EQ(read.status, 1);
  read.job->GetValControl()->PutFileMember("COUNT", 20, 2);
  const CPCFieldChar& field = *read.Form().GetBaseWindow()->GetFields().at(0);
  // COUNT is 20 only at index 2, so COUNT > 10 holds there and fails at index 1, where nothing was
  // put.
  EXPECT_EQ(field.GetModeBranch().IsTrueFileMember("COUNT", 2), 1);
  EXPECT_EQ(field.GetModeBranch().IsTrueFileMember("COUNT", 1), 0);
}

TEST(FormBody, AddsTheSampleTextOnlyToAFormWithAFixWindow) {
  const DefinitionRead with = ReadDefinitionText(OneForm("PAPER=PRN_A4Y\n&FIX\n&END\n"), true);
  const auto& figures = ReadOk(with).GetBaseWindow()->GetFixedFields();
  ASSERT_EQ(figures.size(), 1u);
  const auto& text = static_cast<const CPCStringFixedField&>(*figures[0]).Set(1);
  EXPECT_EQ(text.text, "SAMPLE");
  // The second argument to the read asks for the sample text. On PRN_A4Y it is expected at x (2100
  // - 1080) / 2 = 510 and y (2970 - 180) / 2 = 1395 in PRN_POS_LOMETRIC.
  EXPECT_EQ(text.position.GetX(PRN_POS_LOMETRIC), (2100 - 1080) / 2);
  EXPECT_EQ(text.position.GetY(PRN_POS_LOMETRIC), (2970 - 180) / 2);
  EXPECT_EQ(text.face, "ＭＳ 明朝");
  const DefinitionRead without = ReadDefinitionText(OneForm("PAPER=PRN_A4Y\n"), true);
  EXPECT_EQ(without.status, 1);
  // Without a FIX window the read still succeeds, but there is no base window to hold the text.
  EXPECT_EQ(without.Form().GetBaseWindow(), nullptr);
}

}  // namespace
