/*
 * Lays out a text field through _makestring and checks the strings, rule lines and boxes it
 * produces for marks and affixes, fill, masking, cram, equal spacing, repeated values, height
 * scaling, shading and proportional fonts. Field holds a CPCFieldChar at (1000, 2000), 2000 wide
 * in ten cells of pitch 200. Each table case changes it through setup before the value is put and
 * laid out. Texts keeps only string elements, so rule lines and boxes don't count there. The print
 * mask mode is global state that the masked case sets and the loop resets.
 */
#include <gtest/gtest.h>

#include <functional>

#include "formlib/fields/CPCFieldChar.h"
#include "formlib/text/CPCStringScale.h"
#include "platform/print/CPrnStringElement.h"
#include "platform/ui/MaskMode.h"

namespace {

// A text field at (1000, 2000), 20 mm × 5 mm, ten cells on one line, a 3.5 mm font.
struct Field {
  Field() {
    field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(2000, 500), 1);
    field.SetFieldSize(CSize{10, 1}, 1);
    CPCFont font;
    font.SetSize(350);
    field.SetFont(font, 1);
  }
  CPCFormat Format() const { return field.GetFormat(1); }
  CPCArrangement Arrangement() const { return field.GetArrangement(1); }
  CPCFont Font() const { return field.GetFont(1); }
  // Lays out the value of place 0.
  PrnElements Layout() {
    // The compare table is rebuilt on each call so that changes made after construction take
    // effect, and the layout must report 1.
    field._setcomparetable(1);
    PrnElements elements;
    EXPECT_EQ(field._makestring(elements, 0), 1);
    return elements;
  }
  CPCFieldChar field;
};

struct Shown {
  std::string text;
  int x, y, pitch;
};

std::vector<Shown> Texts(const PrnElements& elements) {
  std::vector<Shown> shown;
  for (const auto& e : elements) {
    if (const auto* s = dynamic_cast<const CPrnStringElement*>(e.get())) {
      shown.push_back(
          {s->GetString(), s->GetPos().GetX(), s->GetPos().GetY(), s->GetPitch().GetValue()});
    }
  }
  return shown;
}

struct LayoutCase {
  const char* name;
  std::function<void(Field&)> setup;
  std::string value;
  std::vector<Shown> expected;
};

// Sets the mark and affixes on a copy of the format and the arrangement on a copy of the
// arrangement, writing each back to set 1.
void SetMark(Field& f, int mark, const char* top, const char* bottom, int arrangement) {
  CPCFormat format = f.Format();
  format.SetMark(mark);
  format.SetTop(top);
  format.SetBottom(bottom);
  f.field.SetFormat(format, 1);
  CPCArrangement a = f.Arrangement();
  a.SetArrangement(arrangement);
  f.field.SetArrangement(a, 1);
}

// Shrinks the field to eight cells of 200 and uses mark 3 with no affixes, so the fill text pads
// the value; arrangement 0 puts the value right, 1 left and 2 centred.
void SetFill(Field& f, const char* fill, int arrangement) {
  f.field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(1600, 500), 1);
  f.field.SetFieldSize(CSize{8, 1}, 1);
  SetMark(f, 3, "", "", arrangement);
  CPCFormat format = f.Format();
  format.SetFill(fill);
  f.field.SetFormat(format, 1);
}

TEST(FieldLayout, ShapesTheTextByItsMark) {
  // With no mark, "abc" sits right-aligned at 1000 + 7 × 200; with mark 1 the affixes join it in
  // the ten cells. A centred fill puts the odd cell on the right, with 2 stars before "123" and 3
  // after. A two-byte fill takes two cells, so five spare cells hold two fills and a blank.
  const LayoutCase cases[] = {
      {"field mark",
       [](Field& f) { SetMark(f, 1, "[", "]", 0); },
       "abc",
       {{"[     abc]", 1000, 2000, 200}}},
      {"no mark drops the affixes",
       [](Field& f) { SetMark(f, 0, "[", "]", 0); },
       "abc",
       {{"abc", 1000 + 7 * 200, 2000, 200}}},
      {"fill right", [](Field& f) { SetFill(f, "*", 0); }, "123", {{"*****123", 1000, 2000, 200}}},
      {"fill left", [](Field& f) { SetFill(f, "*", 1); }, "123", {{"123*****", 1000, 2000, 200}}},
      {"fill centre", [](Field& f) { SetFill(f, "*", 2); }, "123", {{"**123***", 1000, 2000, 200}}},
      {"two-byte fill ends in a blank",
       [](Field& f) { SetFill(f, "＊", 0); },
       "123",
       {{"＊＊ 123", 1000, 2000, 200}}},
      {"two lines, the rest dropped",
       [](Field& f) {
         // Two lines of 500 each take 20 of the 25 characters, and the second line starts at y
         // 2500.
         f.field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(2000, 1000), 1);
         f.field.SetFieldSize(CSize{10, 2}, 1);
       },
       "abcdefghijklmnopqrstuvwxy",
       {{"abcdefghij", 1000, 2000, 200}, {"klmnopqrst", 1000, 2500, 200}}},
      {"masked",
       [](Field& f) {
         CPCFormat format = f.Format();
         format.SetMask(1);
         f.field.SetFormat(format, 1);
         // Turns the global mask mode on, which prints each digit as a star and the two-byte 4 as
         // two stars but keeps "-".
         SetPrintMaskMode(1);
       },
       "12-3４",
       {{"**-***", 1000, 2000, 200}}},
      {"equality",
       [](Field& f) { SetMark(f, 0, "", "", 3); },
       "甲乙丙",
       {{"甲乙", 1000, 2000, 400}, {"丙", 1000 + 2000 - 2 * 200, 2000, 200}}},
      {"equality between the affixes",
       [](Field& f) { SetMark(f, 1, "[", "]", 3); },
       "abc",
       {{"[", 1000, 2000, 200},
        {"ab", 1000 + 200, 2000, (2000 - 3 * 200) / 2},
        {"c]", 1000 + 2000 - 2 * 200, 2000, 200}}},
      {"equality between the affixes, two-byte",
       [](Field& f) { SetMark(f, 1, "[", "]", 3); },
       "甲乙",
       {{"[", 1000, 2000, 200},
        {"甲", 1000 + 200, 2000, (2000 - 4 * 200) / 2},
        {"乙]", 1000 + 2000 - 3 * 200, 2000, 200}}},
      {"equality of one character",
       [](Field& f) { SetMark(f, 0, "", "", 3); },
       "甲",
       {{"甲", 1000 + (2000 - 2 * 200) / 2, 2000, 200}}},
  };
  // Equal spacing (arrangement 3) pins the last character and the closing affix to the right end
  // and spreads the rest. "甲乙" at pitch 400 fills 1000 to 2600, and "ab" between the affixes gets
  // pitch (2000 − 3 × 200) / 2 = 700. A single character is centred at 1000 + (2000 − 400) / 2.
  for (const LayoutCase& c : cases) {
    Field f;
    c.setup(f);
    f.field.PutRecordMemberData(c.value);
    const std::vector<Shown> shown = Texts(f.Layout());
    // Reset before any ASSERT can leave the loop, so the mask mode never carries into the next
    // case or test.
    SetPrintMaskMode(0);
    ASSERT_EQ(shown.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].text, c.expected[i].text) << c.name;
      EXPECT_EQ(shown[i].x, c.expected[i].x) << c.name;
      EXPECT_EQ(shown[i].y, c.expected[i].y) << c.name;
      EXPECT_EQ(shown[i].pitch, c.expected[i].pitch) << c.name;
    }
  }
}

// A mask in the format alone, with the print mask mode off, prints the value unmasked.
TEST(FieldLayout, TheMaskOffPrintsTheValue) {
  Field f;
  CPCFormat format = f.Format();
  format.SetMask(1);
  f.field.SetFormat(format, 1);
  f.field.PutRecordMemberData("12-3４");
  EXPECT_EQ(Texts(f.Layout()).at(0).text, "12-3４");
}

// Twenty characters in ten cells of 200: cram shrinks the size from 350 to 200 and the pitch to
// 100, so all twenty fit on the line.
TEST(FieldLayout, CramShrinksTheFontUntilTheTextFits) {
  Field f;
  CPCArrangement a = f.Arrangement();
  a.SetCram(1);
  f.field.SetArrangement(a, 1);
  f.field.PutRecordMemberData("abcdefghijklmnopqrst");
  const PrnElements elements = f.Layout();
  ASSERT_EQ(elements.size(), 1u);
  const auto& s = dynamic_cast<const CPrnStringElement&>(*elements[0]);
  EXPECT_EQ(s.GetPoint().GetValue(), 200);
  EXPECT_EQ(s.GetPitch().GetValue(), 100);
  EXPECT_EQ(s.GetString(), "abcdefghijklmnopqrst");
}

// Even with cram on, a one-cell field given a thousand characters yields a single string element.
TEST(FieldLayout, NeverMakesMoreLinesThanTheField) {
  Field f;
  f.field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(200, 500), 1);
  f.field.SetFieldSize(CSize{1, 1}, 1);
  CPCArrangement a = f.Arrangement();
  a.SetCram(1);
  f.field.SetArrangement(a, 1);
  f.field.PutRecordMemberData(std::string(1000, 'a'));
  EXPECT_EQ(Texts(f.Layout()).size(), 1u);
}

// With cram 2 the line count follows the height, and a height of 100 under a 350 font holds no
// line, so not even the "[" affix is laid out.
TEST(FieldLayout, NoLinesLayNothingOut) {
  Field f;
  f.field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(2000, 100), 1);
  SetMark(f, 0, "[", "", 0);
  CPCArrangement a = f.Arrangement();
  a.SetCram(2);
  f.field.SetArrangement(a, 1);
  f.field.PutRecordMemberData("");
  EXPECT_TRUE(f.Layout().empty());
}

// The same text prints only for a record value equal to the previous one; clearing place 0 still
// leaves the earlier value to compare against.
TEST(FieldLayout, ARecordValueEqualToThePreviousPrintsTheSameText) {
  Field f;
  CPCFormat format = f.Format();
  format.SetSame("〃");
  f.field.SetFormat(format, 1);
  f.field.PutRecordMemberData("abc");
  EXPECT_EQ(Texts(f.Layout()).at(0).text, "abc");
  f.field.ClearMemberData(0);
  f.field.PutRecordMemberData("abc");
  EXPECT_EQ(Texts(f.Layout()).at(0).text, "〃");
  // A file member never prints it.
  f.field.ClearMemberData(0);
  f.field.PutFileMemberData("abc", 1);
  EXPECT_EQ(Texts(f.Layout()).at(0).text, "abc");
}

// Height −1 scales the text to the field's height of 500, given as a per cent of the 350 size: 500
// × 100 / 350 = 142.
TEST(FieldLayout, TheFieldHeightScalesTheText) {
  Field f;
  CPCFont font = f.Font();
  font.SetHeight(-1);
  f.field.SetFont(font, 1);
  f.field.PutRecordMemberData("a");
  const PrnElements elements = f.Layout();
  EXPECT_EQ(dynamic_cast<const CPrnStringElement&>(*elements.at(0)).GetHSize(), 500 * 100 / 350);
}

TEST(FieldLayout, RuleLinesRunAcrossEachLineAndTheBoxComesLast) {
  Field f;
  f.field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(2000, 1000), 1);
  f.field.SetFieldSize(CSize{10, 2}, 1);
  CPCRuleline rule;
  rule.SetUnder(0x200000);
  rule.SetOver(0x100000);
  f.field.SetRuleLine(rule, 1);
  f.field.SetCustBrush(0x10000, 1);  // the field shaded 50 %
  f.field.PutRecordMemberData("abc");
  const PrnElements elements = f.Layout();
  ASSERT_EQ(elements.size(), 6u);
  const int ys[] = {2350, 2850, 2000, 2500};  // under at y0 + S + i × LH, over at y0 + i × LH
  // S is the font size 350, so each under line sits 350 below its line's top.
  for (int i = 0; i < 4; ++i) {
    const auto& line = dynamic_cast<const CPrnLineElement&>(*elements[1 + i]);
    EXPECT_EQ(line.GetStartEnd().GetStart().GetY(), ys[i]);
    EXPECT_EQ(line.GetStartEnd().GetStart().GetX(), 1000);
    EXPECT_EQ(line.GetStartEnd().GetEnd().GetX(), 3000);
  }
  const auto& box = dynamic_cast<const CPrnBoxElement&>(*elements[5]);
  EXPECT_EQ(box.GetBrush().GetShade(), 50);
  EXPECT_EQ(box.GetPos().GetEnd().GetY(), 3000);
}

// A shade on the string itself goes onto the string element, with attribute bit 1 set, and no box
// is added, so only one element is made.
TEST(FieldLayout, AStringShadeGivesNoBackground) {
  Field f;
  f.field.SetCustBrush(0x2000200, 1);  // the text shaded fully
  f.field.PutRecordMemberData("abc");
  const PrnElements elements = f.Layout();
  ASSERT_EQ(elements.size(), 1u);
  const auto& s = dynamic_cast<const CPrnStringElement&>(*elements[0]);
  EXPECT_EQ(s.GetBrush().GetShade(), 100);
  EXPECT_EQ(s.GetAttribute() & 1, 1);
}

// Skipped when CPCStringScale has no fonts. An uncut proportional text ends 25 inside the right
// edge at 3000, by the width that CPCStringScale measures; a cut text starts at the left edge,
// 1000.
TEST(FieldLayout, AProportionalTextSitsInsideTheRightEdgeUnlessCut) {
  if (CPCStringScale::GetInstance()->Initialize() != 1) GTEST_SKIP() << "no fonts";
  for (const char* value : {"ABC", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOP"}) {
    Field f;
    CPCFont font = f.Font();
    font.SetProportional(1);
    font.SetFace("ＭＳ Ｐ明朝");
    f.field.SetFont(font, 1);
    SetMark(f, 0, "", "", 0);
    f.field.PutRecordMemberData(value);
    const PrnElements elements = f.Layout();
    const auto& s = dynamic_cast<const CPrnStringElement&>(*elements.at(0));
    CPCStringScale* scale = CPCStringScale::GetInstance();
    // The measuring font is set after the layout to the field's face and its 350 size, so the
    // measured width matches the printed text.
    scale->SetFont("ＭＳ Ｐ明朝", 350, 128);
    const bool cut = s.GetString() != value;
    EXPECT_EQ(s.GetPos().GetX(), cut ? 1000 : 3000 - scale->GetStringWidth(value) - 25) << value;
    EXPECT_EQ(s.GetFontKind(), PRN_FONT_PROPORTIONAL);
  }
}

}  // namespace
