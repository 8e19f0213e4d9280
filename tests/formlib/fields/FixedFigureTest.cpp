/*
 * Reads a form whose FIX window holds only the given figure items and checks the print element
 * each item makes. The tests cover box corners, a circle's second pen, a text's font kind, pitch
 * and size, a condition chosen again at each call, and a refused bitmap. FixItems keeps the read
 * and one list of elements that each Made call clears and refills.
 */
#include <gtest/gtest.h>

#include "../DefinitionFiles.h"
#include "formlib/fields/CPCFixedField.h"
#include "platform/print/CPrnImageElement.h"
#include "platform/print/CPrnStringElement.h"

namespace {

// Reads the FIX window's items and makes the element of item i.
struct FixItems {
  // Wraps the items in the FIX window of a one-form definition and expects the read to report
  // status 1, naming the failing line otherwise.
  explicit FixItems(const std::string& items)
      : read(ReadDefinitionText(OneForm("&FIX\n" + items + "&END\n"))) {
    EXPECT_EQ(read.status, 1) << "at line " << read.line;
  }
  CPCFixedField& Item(size_t i) const {
    return *read.Form().GetBaseWindow()->GetFixedFields().at(i);
  }
  // Makes item i's element into the shared list and expects exactly one element, of the given
  // type. The reference points into that list, so it must not be kept past the next Made call,
  // which clears it.
  template <class Element>
  const Element& Made(size_t i) {
    elements.clear();
    EXPECT_EQ(Item(i).MakeElem(elements), PRN_OK);
    EXPECT_EQ(elements.size(), 1u);
    const auto* made = dynamic_cast<const Element*>(elements.at(0).get());
    EXPECT_NE(made, nullptr);
    return *made;
  }
  DefinitionRead read;
  PrnElements elements;
};

TEST(FixedFigure, BoxesTakeTheirCornersAndSides) {
  FixItems fix("%BOX\nPOS=100,200,300,400\nTLCORNER=PRN_ON\nBRCORNER=PRN_ON\n%END\n");
  const auto& box = fix.Made<CPrnBoxElement>(0);
  EXPECT_EQ(box.GetCornerMask(), 9);
  EXPECT_EQ(box.GetPos().GetStart().GetX(), 100);
  EXPECT_EQ(box.GetPos().GetEnd().GetY(), 400);
}

TEST(FixedFigure, ACircleTakesItsSecondPenFromItsType) {
  FixItems fix(
      "%CIRCLE\nCIRCLETYPE=PRN_CHORD\nPOS=500,500\nRADIUS=100,50\nCHORDWIDTH=PRN_THICK\n"
      "STARTWIDTH=PRN_MIDDLE\n%END\n"
      "%CIRCLE\nCIRCLETYPE=PRN_ARC\nPOS=500,500\nRADIUS=100,50\nCHORDWIDTH=PRN_THICK\n"
      "STARTWIDTH=PRN_MIDDLE\n%END\n");
  // Both items set both pen keys, yet CHORDWIDTH gives the chord circle its second pen and
  // STARTWIDTH gives the arc's.
  const struct { int type, secondWidth; } cases[] = {{PRN_CHORD, PRN_THICK}, {PRN_ARC, PRN_MIDDLE}};
  for (size_t i = 0; i < 2; ++i) {
    const auto& circle = fix.Made<CPrnCircleElement>(i);
    EXPECT_EQ(circle.GetCircleType(), cases[i].type);
    EXPECT_EQ(circle.GetSize().GetX(), 100);
    EXPECT_EQ(circle.GetSize().GetY(), 50);
    const auto& v = static_cast<const CPCCircleFixedField&>(fix.Item(i)).Current();
    EXPECT_EQ(v.SecondPen().GetWidth(), cases[i].secondWidth) << i;
  }
}

TEST(FixedFigure, TextsTakeTheirFontKindAndPitch) {
  const struct {
    const char* proportional;
    int kind, pitch;
  } cases[] = {{"PRN_ON", 2, -1}, {"SOMETHING", 2, 300}, {"PRN_OFF", 1, 300}};
  for (const auto& c : cases) {
    FixItems fix(
        "%STRING\nSTART=10,20\nVALUE=abc\nFONTSIZE=350\nPITCH=300\nSIZE=PRN_FOUR\n"
        "PROPORTIONAL=" +
        std::string(c.proportional) + "\n%END\n");
    const auto& text = fix.Made<CPrnStringElement>(0);
    EXPECT_EQ(text.GetFontKind(), c.kind) << c.proportional;
    EXPECT_EQ(text.GetPitch().GetValue(), c.pitch) << c.proportional;
    EXPECT_EQ(text.GetHSize(), 200);
    EXPECT_EQ(text.GetWSize(), 200);
    EXPECT_EQ(text.GetString(), "abc");
    EXPECT_EQ(text.GetPoint().GetValue(), 350);
  }
}

TEST(FixedFigure, TheConditionChoosesTheSetEachTime) {
  FixItems fix(
      "%STRING\nJUNC=PRN_ON\n$IF X == 1\n$TRUE\nSTART=10,20\nVALUE=yes\n$END\n$FALSE\n"
      "START=10,20\nVALUE=no\n$END\n$ENDIF\n%END\n");
  // No X has been put yet, so the $FALSE set prints. After X becomes 1 the same item makes "yes",
  // since the condition is tested again at each MakeElem.
  EXPECT_EQ(fix.Made<CPrnStringElement>(0).GetString(), "no");
  fix.read.job->GetValControl()->PutBlockMember("X", 1);
  EXPECT_EQ(fix.Made<CPrnStringElement>(0).GetString(), "yes");
}

TEST(FixedFigure, ARefusedBitmapAddsNothing) {
  FixItems fix("%BITMAP\nSTART=10,20\nLENGTH=100,100\nBITMAPFILE=missing.bmp\n%END\n");
  PrnElements elements;
  // A missing bitmap file makes MakeElem answer PRN_ERR_BITMAP and leave the list empty.
  EXPECT_EQ(fix.Item(0).MakeElem(elements), PRN_ERR_BITMAP);
  EXPECT_TRUE(elements.empty());
}

}  // namespace
