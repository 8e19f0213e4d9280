/*
 * Checks each wizard page template, ids 129 to 133, for its fixed size and font and for more than
 * one control. Every control must sit inside the page, and every control other than a picture must
 * start at or right of kWizardSideImageWidth.
 */
#include "app/templates/WizardPageTemplates.h"

#include <gtest/gtest.h>

namespace {

TEST(WizardPageTemplates, EveryControlLiesInsideItsPageAndRightOfTheSideImage) {
  for (int id = 129; id <= 133; ++id) {
    const DialogTemplate page = WizardPageTemplate(id);
    EXPECT_EQ(page.cx, 271);
    EXPECT_EQ(page.cy, 153);
    EXPECT_EQ(page.face, "ＭＳ Ｐゴシック");
    ASSERT_GT(page.controls.size(), 1u) << id;
    for (const ControlTemplate& control : page.controls) {
      const std::string what =
          std::to_string(id) + "/" + std::to_string(control.id) + " " + control.text.substr(0, 24);
      EXPECT_GE(control.x, 0) << what;
      EXPECT_GE(control.y, 0) << what;
      EXPECT_LE(control.x + control.cx, page.cx) << what;
      // A drop-down list's height holds its opened list, which may pass the page's edge.
      if (control.kind != ControlKind::kDropList) {
        EXPECT_LE(control.y + control.cy, page.cy) << what;
      }
      if (control.kind != ControlKind::kPicture) {
        // Only picture controls may lie in the side image strip.
        EXPECT_GE(control.x, kWizardSideImageWidth) << what;
      }
    }
  }
}

}  // namespace
