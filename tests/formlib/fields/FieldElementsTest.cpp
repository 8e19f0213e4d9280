/*
 * Lays out text and number fields set up by ThreePlaces and checks the positions of array places,
 * which places store or print values, the half-pitch split of a sign, and the vertical direction.
 */
#include <gtest/gtest.h>

#include "formlib/fields/CPCFieldKinds.h"
#include "platform/print/CPrnStringElement.h"

namespace {

// A field of three places 10 mm apart across and 5 mm apart down.
void ThreePlaces(CPCFieldChar& field, int priority) {
  field.SetFieldPos(CPrnPos(1000, 2000), CPrnSize(2000, 500), 1);
  field.SetFieldSize(CSize{10, 1}, 1);
  CPCFont font;
  font.SetSize(350);
  field.SetFont(font, 1);
  field.SetArray(3, 1);
  // An X increment of 100 of type PRN_POS_LOMETRIC moves each place 1000, while the Y increment of
  // 500, with no type set, moves it 500, as ArrayPlacesFollowThePriority expects.
  field.SetXInc(100, 1);
  field.SetXIncType(PRN_POS_LOMETRIC, 1);
  field.SetYInc(500, 1);
  field.SetPriority(priority, 1);
  // The compare table is built after all the setters, and ACountBelowOneHoldsOnePlace builds it
  // again after it changes the array count.
  field._setcomparetable(1);
}

// Priority 0 steps x by 1000 per place and keeps y fixed; priority 1 steps y by 500 and keeps x
// fixed.
TEST(FieldElements, ArrayPlacesFollowThePriority) {
  const struct {
    int priority;
    int x[3], y[3];
  } cases[] = {{0, {1000, 2000, 3000}, {2000, 2000, 2000}},
               {1, {1000, 1000, 1000}, {2000, 2500, 3000}}};
  for (const auto& c : cases) {
    CPCFieldChar field;
    ThreePlaces(field, c.priority);
    for (int p = 1; p <= 3; ++p) {
      int x = 0, y = 0;
      field._getfieldpos(x, y, p);
      EXPECT_EQ(x, c.x[p - 1]) << c.priority << " " << p;
      EXPECT_EQ(y, c.y[p - 1]) << c.priority << " " << p;
    }
  }
}

// With the array count set to 0, place 2 gets the base position (1000, 2000), as if the field held
// a single place.
TEST(FieldElements, ACountBelowOneHoldsOnePlace) {
  CPCFieldChar field;
  ThreePlaces(field, 0);
  field.SetArray(0, 1);
  field._setcomparetable(1);
  int x = 0, y = 0;
  field._getfieldpos(x, y, 2);
  EXPECT_EQ(x, 1000);
  EXPECT_EQ(y, 2000);
}

TEST(FieldElements, FileMembersLayOutOnlyThePlacesTheArrayHolds) {
  CPCFieldChar field;
  ThreePlaces(field, 0);
  field.SetID("F");
  for (int i = 1; i <= 3; ++i) field.PutFileMemberData("v" + std::to_string(i), i);
  field.SetArray(2, 1);
  PrnElements elements;
  EXPECT_EQ(field.MakeElemFileMember(elements), 1);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(dynamic_cast<const CPrnStringElement&>(*elements[1]).GetString(), "v2");
}

// PutFileMemberData reports 1 even for place 1000000, but the stored values stay at the three that
// the array count allows; place 3 lands in index 2, so places count from 1.
TEST(FieldElements, APlaceBeyondEveryArrayCountIsNotStored) {
  CPCFieldChar field;
  ThreePlaces(field, 0);
  EXPECT_EQ(field.PutFileMemberData("x", 1000000), 1);
  EXPECT_EQ(field.GetMemberData().size(), 3u);
  EXPECT_EQ(field.PutFileMemberData("x", 3), 1);
  EXPECT_EQ(field.GetMemberData().at(2), "x");
}

TEST(FieldElements, RecordValuesLayOutEveryNonEmptyPlace) {
  CPCFieldChar field;
  ThreePlaces(field, 0);
  PrnElements elements;
  // MakeElem returns 0 while no value is set, and 1 once a record value gives it something to lay
  // out.
  EXPECT_EQ(field.MakeElem(elements), 0);  // nothing to lay out
  field.PutRecordMemberData("abc");
  EXPECT_EQ(field.MakeElem(elements), 1);
  EXPECT_EQ(elements.size(), 1u);
}

// Sign texts as a number field sets them.
class SignedField : public CPCFieldChar {
 public:
  SignedField() {
    plusText_ = "＋";
    minusText_ = "−";
  }
};

// Positions advance by the pitch per byte. "円1" takes three bytes, so the sign starts at 1000 + 3
// × 200 = 1600 at half pitch 100, and its two bytes end at 1800, where "50" begins; each width is
// half its pitch.
TEST(FieldElements, TheHalfWidthSignIsFoundByCharacter) {
  SignedField field;
  CPrnStringElement element;
  element.PutPos(CPrnPos(1000, 2000));
  element.PutPitch(CPrnLength(200));
  element.PutString("円1|50");  // a two-byte character whose CP932 trail byte is "~"
  PrnElements elements;
  field._fugouHalfOut(elements, element);
  ASSERT_EQ(elements.size(), 3u);
  const struct {
    const char* text;
    int x, pitch, width;
  } want[] = {{"円1", 1000, 200, 100}, {"＋", 1600, 100, 50}, {"50", 1800, 200, 100}};
  for (size_t i = 0; i < 3; ++i) {
    const auto& s = dynamic_cast<const CPrnStringElement&>(*elements[i]);
    EXPECT_EQ(s.GetString(), want[i].text);
    EXPECT_EQ(s.GetPos().GetX(), want[i].x) << i;
    EXPECT_EQ(s.GetPitch().GetValue(), want[i].pitch) << i;
    EXPECT_EQ(s.GetWSize(), want[i].width) << i;
  }
}

// Direction 1 turns the text field to run down, with escapement 90, an "@" face and x at the right
// edge 3000. The number field stays across at x 1000.
TEST(FieldElements, AVerticalFieldRunsDownExceptANumber) {
  CPCFieldChar text;
  CPCNumberField number;
  for (CPCFieldChar* field : {&text, static_cast<CPCFieldChar*>(&number)}) {
    ThreePlaces(*field, 0);
    field->SetArray(1, 1);
    CPCArrangement a;
    a.SetDirection(1);
    field->SetArrangement(a, 1);
    field->PutRecordMemberData("12");
    field->_setcomparetable(1);
    PrnElements elements;
    field->_makestring(elements, 0);
    ASSERT_EQ(elements.size(), 1u);
    const auto& s = dynamic_cast<const CPrnStringElement&>(*elements[0]);
    const bool down = field == &text;
    EXPECT_EQ(s.GetEscapement(), down ? 90 : 0);
    EXPECT_EQ(s.GetFontFaceName(), down ? "@ＭＳ 明朝" : "ＭＳ 明朝");
    EXPECT_EQ(s.GetPos().GetX(), down ? 3000 : 1000);
  }
}

}  // namespace
