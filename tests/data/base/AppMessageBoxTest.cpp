/*
 * Checks that each AfxMessageBox call, caught by a ScopedRecordingMessageBoxes, records one box
 * captioned with the application title. MB_OK and MB_OKCANCEL without an icon gain
 * MB_ICONEXCLAMATION, while boxes that have an icon, and MB_YESNO, keep their type.
 */
#include "data/base/AppMessageBox.h"

#include <gtest/gtest.h>

namespace {

TEST(AppMessageBox, FrameworkBoxesTakeTheApplicationTitleAndAnIconWhenTheyHaveNone) {
  struct Case {
    unsigned type;
    unsigned shown;
  } cases[] = {
      {MB_OK, MB_OK | MB_ICONEXCLAMATION},
      {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
      {MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION},
      {MB_YESNO, MB_YESNO},
      {MB_OKCANCEL | MB_ICONSTOP, MB_OKCANCEL | MB_ICONSTOP},
  };
  for (const Case& c : cases) {
    ScopedRecordingMessageBoxes boxes;
    AfxMessageBox("エクスポートするファイルを指定してください。", c.type);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].type, c.shown) << c.type;
    EXPECT_EQ(boxes.boxes[0].caption, "連結納税のベルモ[個社処理用]from減価償却のベルモ");
  }
}

}  // namespace
