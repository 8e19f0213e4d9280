// Layout arithmetic on a definition's largest values: positions and counts that pass the
// range of an int are worked out in 64 bits and clamped, never wrapped.
#include <gtest/gtest.h>

#include <climits>

#include "formlib/fields/CPCFieldChar.h"
#include "formlib/fields/FieldCram.h"
#include "platform/print/CPrnStringElement.h"

namespace {

// The last place of an array with increments of 20 km lies off the page: at the end of the
// coordinate range, not wrapped round to its other end.
TEST(FieldBounds, APlaceFarDownAnArrayIsClampedNotWrapped) {
  CPCFieldChar field;
  field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(500, 500), 1);
  field.SetArray(3, 1);
  field.SetXInc(2000000000, 1);
  field.SetXIncType(PRN_POS_HIMETRIC, 1);
  field.SetPriority(0, 1);  // the places run across
  field._setcomparetable(1);
  int x = 0, y = 0;
  field._getfieldpos(x, y, 2);
  EXPECT_EQ(x, 2000001000);
  field._getfieldpos(x, y, 3);
  EXPECT_EQ(x, INT_MAX);
  EXPECT_EQ(y, 2000);
}

// Crammed by the height, a tall field at the smallest size has more lines than an int holds
// cells: the text still fits its first line.
TEST(FieldBounds, ACrammedFieldOfAHugeBoxStillPrintsItsText) {
  const PCCramResult r =
      CramFixedPitch({1000, INT_MAX, 10, 1, 1, 5, 2}, [](int size) { return size; });
  EXPECT_EQ(r.lines, INT_MAX);
  EXPECT_EQ(r.pitch, 100);

  CPCFieldChar field;
  field.SetFieldPos(CPrnPos(0, 0), CPrnSize(2000000000, 2000000000), 1);
  field.SetFieldSize(CSize{10, 1}, 1);
  CPCFont font;
  font.SetSize(1);
  field.SetFont(font, 1);
  CPCArrangement cram;
  cram.SetCram(2);
  field.SetArrangement(cram, 1);
  field.PutFileMemberData(std::string("ABC"), 1);
  field._setcomparetable(1);
  PrnElements elements;
  field._makestring(elements, 0);
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(dynamic_cast<const CPrnStringElement&>(*elements[0]).GetString(), "ABC");
}

}  // namespace
