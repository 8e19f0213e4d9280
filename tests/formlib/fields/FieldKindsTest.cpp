/*
 * Lays out code, flag and bitmap fields and checks what each one draws. A code field maps its
 * value through its code table, or else text, inside the format's affixes. A flag field draws the
 * mark of whichever state its condition gives into the rectangle set for that state. A bitmap
 * field places its image by the array increments.
 */
#include <gtest/gtest.h>

#include "formlib/fields/CPCFieldKinds.h"
#include "platform/print/CPrnImageElement.h"
#include "platform/print/CPrnStringElement.h"

namespace {

void Place(CPCFieldChar& field) {
  field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(2000, 500), 1);
  field.SetFieldSize(CSize{10, 1}, 1);
  CPCFont font;
  font.SetSize(350);
  field.SetFont(font, 1);
}

// Builds the compare table before each layout and requires _makestring to report 1, even where
// nothing is laid out.
PrnElements LayOut(CPCFieldChar& field, int index = 0) {
  field._setcomparetable(1);
  PrnElements elements;
  EXPECT_EQ(field._makestring(elements, index), 1);
  return elements;
}

std::string TextOf(const PrnElements& elements) {
  return elements.empty() ? "" : dynamic_cast<const CPrnStringElement&>(*elements[0]).GetString();
}

TEST(FieldKinds, ACodePrintsItsTextOrTheElseText) {
  const struct {
    bool codes;
    const char* elseText;
    const char* value;
    const char* prints;
  } cases[] = {{true, "他", "2", "<乙>"},
               {true, "他", "3", "<他>"},
               {true, "", "3", "<>"},  // only the affixes
               {false, "", "3", "<3>"}};
  for (const auto& c : cases) {
    CPCCodeField field;
    Place(field);
    CPCFormat format;
    format.SetMark(2);
    format.SetTop("<");
    format.SetBottom(">");
    field.SetFormat(format, 1);
    // Without codes the value itself prints between the affixes; with codes, an unknown value
    // takes the else text, and an empty else text leaves only "<>".
    if (c.codes) {
      field.AddCode("1", "甲", 1);
      field.AddCode("2", "乙", 1);
    }
    field.SetElse(c.elseText, 1);
    field.PutRecordMemberData(c.value);
    EXPECT_EQ(TextOf(LayOut(field)), c.prints) << c.value;
  }
}

struct Segment {
  int x1, y1, x2, y2;
};

std::vector<Segment> Lines(const PrnElements& elements) {
  std::vector<Segment> lines;
  for (const auto& e : elements) {
    const auto& l = dynamic_cast<const CPrnLineElement&>(*e);
    lines.push_back({l.GetStartEnd().GetStart().GetX(), l.GetStartEnd().GetStart().GetY(),
                     l.GetStartEnd().GetEnd().GetX(), l.GetStartEnd().GetEnd().GetY()});
  }
  return lines;
}

// A flag whose condition holds (none) or fails (one on a member nobody put).
CPCFlgField Flag(bool holds, int mark, int width, int height) {
  CPCFlgField field;
  CPCModeBranch branch;
  // The condition tests member FLAG, which nothing puts, so it fails; with no condition set, the
  // flag holds.
  if (!holds) {
    branch.SetJunc(1);
    branch.SetFirstCondition("FLAG", "==", "\"1\"");
  }
  field.SetFlagCondition(branch, 1);
  // Only the mark of the expected state is set and the other is 0, so a drawn mark shows which
  // state was chosen.
  field.SetTrueMark(holds ? mark : 0, 1);
  field.SetFalseMark(holds ? 0 : mark, 1);
  // The last argument picks the rectangle of the true (1) or false (0) state, the one that the
  // mark is drawn in.
  field.SetFlagRect(CPrnPos(1000, 2000), CPrnSize(width, height), 1, holds ? 1 : 0);
  field.PutFileMemberData("1", 1);
  return field;
}

TEST(FieldKinds, FlagsDrawTheirMarkInTheRectangleOfTheirState) {
  const struct {
    bool holds;
    int mark;
    std::vector<int> segments;  // x1 y1 x2 y2 per line
  } cases[] = {
      {true, 12, {1000, 2100, 1133, 2400, 1133, 2400, 1400, 2000}},   // check mark
      {false, 13, {1000, 2000, 1400, 2400, 1000, 2400, 1400, 2000}},  // cross
      {true, 11, {1000, 2200, 1400, 2200}},
      {true, 4, {1000, 2200, 1400, 2200}},
  };
  // In the 400 × 400 square at (1000, 2000), the check mark starts a quarter of the way down at y
  // 2100 and bends at x 1000 + 400 / 3 = 1133. Marks 11 and 4 draw one line at mid height 2200,
  // mark 4 with a double pen.
  for (const auto& c : cases) {
    CPCFlgField field = Flag(c.holds, c.mark, 400, 400);
    const PrnElements elements = LayOut(field);
    const std::vector<Segment> lines = Lines(elements);
    ASSERT_EQ(lines.size() * 4, c.segments.size()) << c.mark;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].x1, c.segments[4 * i]) << c.mark;
      EXPECT_EQ(lines[i].y1, c.segments[4 * i + 1]) << c.mark;
      EXPECT_EQ(lines[i].x2, c.segments[4 * i + 2]) << c.mark;
      EXPECT_EQ(lines[i].y2, c.segments[4 * i + 3]) << c.mark;
    }
    const auto& pen = dynamic_cast<const CPrnLineElement&>(*elements[0]).GetPen();
    EXPECT_EQ(pen.GetStyle(), c.mark == 4 ? PRN_DOUBLE : PRN_SOLID);
    EXPECT_EQ(pen.GetWidth(), 40);
  }
}

// The 400 × 200 rectangle is centred at (1200, 2100): mark 1 draws a circle of radius 100, half
// the shorter side, and mark 10 an ellipse of radii 200 by 100.
TEST(FieldKinds, CircleAndEllipseRadii) {
  for (int mark : {1, 10}) {
    CPCFlgField field = Flag(true, mark, 400, 200);
    const PrnElements elements = LayOut(field);
    ASSERT_EQ(elements.size(), 1u);
    const auto& circle = dynamic_cast<const CPrnCircleElement&>(*elements[0]);
    EXPECT_EQ(circle.GetSize().GetX(), mark == 1 ? 100 : 200);
    EXPECT_EQ(circle.GetSize().GetY(), 100);
    EXPECT_EQ(circle.GetPos().GetX(), 1200);
    EXPECT_EQ(circle.GetPos().GetY(), 2100);
  }
}

TEST(FieldKinds, ABitmapTakesItsIncrementsAsHundredthsOfAMillimetre) {
  CPCBitmapField field;
  Place(field);
  field.SetArray(2, 1);
  field.SetPriority(0, 1);
  field.SetXInc(100, 1);
  field.SetXIncType(PRN_POS_LOMETRIC, 1);
  field.PutRecordMemberData("x");
  EXPECT_TRUE(LayOut(field).empty());  // no BITMAP name
  field.SetBitmapName("sample.bmp", 1);
  field.PutFileMemberData("x", 2);
  const PrnElements elements = LayOut(field, 1);
  ASSERT_EQ(elements.size(), 1u);
  const auto& image = dynamic_cast<const CPrnBMPImageElement&>(*elements[0]);
  // Place 2 is index 1, and its x is 1000 + 100 = 1100, so the increment stays in hundredths of a
  // millimetre despite PRN_POS_LOMETRIC, where a text field would move 1000. The image width is
  // the field's 2000.
  EXPECT_EQ(image.GetPos().GetX(), 1100);
  EXPECT_EQ(image.GetSize().GetX(), 2000);
  EXPECT_EQ(image.GetDataName(), "sample.bmp");
}

}  // namespace
