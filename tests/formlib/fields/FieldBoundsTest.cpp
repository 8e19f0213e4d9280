// Layout arithmetic on a definition's largest values: positions and counts that pass the
// range of an int are worked out in 64 bits and clamped, never wrapped.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "formlib/fields/CPCFieldKinds.h"
#include "formlib/fields/FieldCram.h"
#include "platform/print/CPrnStringElement.h"

namespace {

// A field of ten columns over the box at the font size.
void Place(CPCFieldChar& field, const CPrnPos& pos, const CPrnSize& size, int fontSize) {
  field.SetFieldPos(pos, size, 1);
  field.SetFieldSize(CSize{10, 1}, 1);
  CPCFont font;
  font.SetSize(fontSize);
  field.SetFont(font, 1);
}

// The value laid out at place 0 with set 1.
PrnElements LaidOut(CPCFieldChar& field, const std::string& value) {
  field.PutFileMemberData(value, 1);
  field._setcomparetable(1);
  PrnElements elements;
  field._makestring(elements, 0);
  return elements;
}

// The last place of an array with increments of 4 km lies off the page: at the end of the
// field's reach, not wrapped round to the other end of the coordinates.
TEST(FieldBounds, APlaceFarDownAnArrayIsClampedNotWrapped) {
  CPCFieldChar field;
  field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(500, 500), 1);
  field.SetArray(3, 1);
  field.SetXInc(400000000, 1);
  field.SetXIncType(PRN_POS_HIMETRIC, 1);
  field.SetPriority(0, 1);  // the places run across
  field._setcomparetable(1);
  int x = 0, y = 0;
  field._getfieldpos(x, y, 2);
  EXPECT_EQ(x, 400001000);
  field._getfieldpos(x, y, 3);
  EXPECT_EQ(x, kFieldReach);
  EXPECT_EQ(y, 2000);
}

// A number field far out with a half-width sign and an under line: its sign, digits and
// line lie past the page, and no sum of its place and size wraps.
TEST(FieldBounds, AFieldAtTheEndOfTheCoordinatesLaysOutWithoutWrapping) {
  CPCNumberField field;
  Place(field, CPrnPos(2000000000, 2000000000), CPrnSize(2000000000, 2000000000), 350);
  field.Number(1).plus = "＋";
  field.Number(1).nmark = 2;
  CPCRuleline rule;
  rule.SetUnder(0x200000);
  field.SetRuleLine(rule, 1);
  const PrnElements elements = LaidOut(field, "5");
  ASSERT_GE(elements.size(), 2u);
  for (const auto& element : elements) {
    if (const auto* s = dynamic_cast<const CPrnStringElement*>(element.get())) {
      EXPECT_GT(s->GetPos().GetX(), 0) << s->GetString();
    }
  }
}

// Crammed by the height, a tall field at the smallest size has more lines than an int holds
// cells: the text still fits its first line.
TEST(FieldBounds, ACrammedFieldOfAHugeBoxStillPrintsItsText) {
  const PCCramResult r =
      CramFixedPitch({1000, INT_MAX, 10, 1, 1, 5, 2}, [](int size) { return size; });
  EXPECT_EQ(r.lines, INT_MAX);
  EXPECT_EQ(r.pitch, 100);

  CPCFieldChar field;
  Place(field, CPrnPos(0, 0), CPrnSize(2000000000, 2000000000), 1);
  CPCArrangement cram;
  cram.SetCram(2);
  field.SetArrangement(cram, 1);
  const PrnElements elements = LaidOut(field, "ABC");
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(dynamic_cast<const CPrnStringElement&>(*elements[0]).GetString(), "ABC");
}

// A text as tall as a field of 5.3 km over a font of 0.01 mm: the height in per cent of the
// size is counted without wrapping round to a negative one.
TEST(FieldBounds, TheHeightOfATallFieldOverASmallFontStaysPositive) {
  CPCFieldChar field;
  Place(field, CPrnPos(0, 0), CPrnSize(2000, 2000000000), 1);
  CPCFont font = field.GetFont(1);
  font.SetHeight(-1);  // the field's height
  field.SetFont(font, 1);
  const PrnElements elements = LaidOut(field, "A");
  ASSERT_FALSE(elements.empty());
  EXPECT_GT(dynamic_cast<const CPrnStringElement&>(*elements[0]).GetHSize(), 0);
}

}  // namespace
