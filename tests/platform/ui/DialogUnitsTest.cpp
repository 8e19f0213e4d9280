#include "platform/ui/DialogUnits.h"

#include <gtest/gtest.h>

#include "platform/ui/SaveFileDialog.h"

namespace {

// The base units of the two dialog fonts on the IPA faces, as the window tests measure them.
constexpr DialogBaseUnits kPGothic9{7, 13};  // "ＭＳ Ｐゴシック" 9 points: the wizard pages
constexpr DialogBaseUnits kGothic9{6, 13};   // "ＭＳ ゴシック" 9 points: the filter dialogs

TEST(DialogUnits, BaseUnitsComeFromTheLettersAverageAndTheHeight) {
  EXPECT_EQ(BaseUnitsFromMetrics(338, 13).x, 7);  // 13.0 → (13 + 1) / 2
  EXPECT_EQ(BaseUnitsFromMetrics(337, 13).x, 6);  // 12.96 → (12 + 1) / 2
  EXPECT_EQ(BaseUnitsFromMetrics(312, 13).y, 13);
}

TEST(DialogUnits, TemplatesConvertWithTheirFontsUnits) {
  struct Case {
    DialogBaseUnits units;
    int x, y;
    int px, py;
  } cases[] = {
      {kPGothic9, 271, 153, 474, 249},                           // a wizard page
      {kPGothic9, 70, 18, 123, 29},    {kPGothic9, 1, 1, 2, 2},  // 1.75 and 1.625 round to 2
      {kGothic9, 377, 425, 566, 691},                            // the filter dialog
      {kGothic9, 345, 360, 518, 585},                            // its tab pages
      {kGothic9, 9, 8, 14, 13},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DluToPixelsX(c.x, c.units), c.px) << c.x;
    EXPECT_EQ(DluToPixelsY(c.y, c.units), c.py) << c.y;
  }
  EXPECT_EQ(PointsToPixels(9), 12);
  EXPECT_EQ(PointsToPixels(8), 11);
  EXPECT_EQ(MulDiv(-3, 3, 2), -5);
}

TEST(DialogUnits, DialogFacesMapToTheIpaFaces) {
  EXPECT_EQ(DialogFaceFamily("ＭＳ Ｐゴシック"), "IPAPGothic");
  EXPECT_EQ(DialogFaceFamily("ＭＳ ゴシック"), "IPAGothic");
  EXPECT_EQ(DialogFaceFamily("MS Shell Dlg"), "IPAPGothic");
}

TEST(SaveFileFilter, MfcFilterStringsBecomeEntries) {
  const std::vector<FileFilter> entries =
      ParseFileFilter("エクスポート ファイル(*.xml)|*.xml|All Files (*.*)|*.*||");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].description, "エクスポート ファイル(*.xml)");
  EXPECT_EQ(entries[0].patterns, std::vector<std::string>{"*.xml"});
  EXPECT_EQ(entries[1].description, "All Files (*.*)");
  EXPECT_EQ(entries[1].patterns, std::vector<std::string>{"*"});

  const std::vector<FileFilter> several = ParseFileFilter("Text|*.txt;*.csv|Empty||");
  ASSERT_EQ(several.size(), 1u);
  EXPECT_EQ(several[0].patterns, (std::vector<std::string>{"*.txt", "*.csv"}));
  EXPECT_TRUE(ParseFileFilter("").empty());
}

}  // namespace
