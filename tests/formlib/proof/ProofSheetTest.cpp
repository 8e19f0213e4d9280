/*
 * Prints the proof sheet once per test process into a PDF and a 254 dpi PNG, and keeps a grey copy
 * of the PNG's pixels in static fields. The tests then check the PDF's page size, embedded fonts
 * and text with pdfinfo, pdffonts and pdftotext. They check chosen pixels of the grey copy, and
 * compare the PNG with a stored golden image. Every test reads what SetUpTestSuite leaves behind.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/GoldenImage.h"
#include "formlib/proof/ProofSheet.h"
#include "platform/print/CPrnDoc.h"
#include "platform/print/PrnOutput.h"
#include "platform/print/PrnRender.h"
#include "support/Command.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// The proof sheet printed once into a PDF and rendered at 254 dpi (0.1 mm a pixel).
class ProofSheetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Each test process prints into its own home; the golden comparison keeps its output.
    out_ = FreshTestHome();
    const fs::path bitmaps = out_ / "bitmaps";
    fs::create_directories(bitmaps);
    ASSERT_TRUE(WriteProofBitmap(bitmaps / "proof.bmp"));
    SetPdfOutputPath(out_ / "sheet.pdf");
    CPrnDoc doc(1, "sheet", 0, nullptr);
    doc.SetBMPImageFileDir(bitmaps.c_str());
    ASSERT_EQ(doc.Start(), PRN_OK);
    auto page = BuildProofSheet();
    ASSERT_EQ(RenderPagePng(*page, 254, out_ / "sheet.png"), PRN_OK);
    // page.release() hands the raw pointer to PrintOutPage and leaves page empty, so the PNG has
    // to be rendered from it first.
    ASSERT_EQ(doc.PrintOutPage(page.release(), 0), PRN_OK);
    ASSERT_EQ(doc.End(), PRN_OK);
    SetPdfOutputPath("");

    // At 254 dpi each pixel is 0.1 mm, so A4 (210 x 297 mm) reads back as 2100 x 2970 pixels.
    cairo_surface_t* s = cairo_image_surface_create_from_png((out_ / "sheet.png").c_str());
    width_ = cairo_image_surface_get_width(s);
    height_ = cairo_image_surface_get_height(s);
    grey_.assign(static_cast<size_t>(width_) * height_, 255);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < height_; ++y) {
      auto* row =
          reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(s));
      for (int x = 0; x < width_; ++x) {
        const std::uint32_t p = row[x];
        // Each pixel is a 32-bit word with red, green and blue in bits 16-23, 8-15 and 0-7; their
        // mean gives the grey, from 0 black to 255 white.
        grey_[static_cast<size_t>(y) * width_ + x] =
            static_cast<int>((((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3);
      }
    }
    cairo_surface_destroy(s);
  }

  static int Grey(int x, int y) { return grey_[static_cast<size_t>(y) * width_ + x]; }
  // Finds the lowest grey in the inclusive rectangle; 255 means nothing in it is inked.
  static int Darkest(int x1, int y1, int x2, int y2) {
    int darkest = 255;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) darkest = std::min(darkest, Grey(x, y));
    }
    return darkest;
  }
  static inline fs::path out_;
  static inline int width_ = 0;
  static inline int height_ = 0;
  static inline std::vector<int> grey_;
};

TEST_F(ProofSheetTest, PdfHasTheA4PageTheFontsAndTheText) {
  const std::string pdf = (out_ / "sheet.pdf").string();
  const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
  double w = 0, h = 0;
  const size_t at = info.find("Page size:");
  ASSERT_NE(at, std::string::npos) << info;
  ASSERT_EQ(std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &w, &h), 2);
  // The page size is compared in hundredths of a point: 595.28 x 841.89 points is A4.
  EXPECT_EQ(std::lround(w * 100), 59528);
  EXPECT_EQ(std::lround(h * 100), 84189);

  const std::string fonts = CommandOutput("pdffonts '" + pdf + "'");
  for (const char* family : {"+IPAMincho ", "+IPAGothic ", "+IPAPMincho ", "+IPAPGothic "}) {
    const size_t line = fonts.find(family);
    ASSERT_NE(line, std::string::npos) << family << "\n" << fonts;
    // A " yes " anywhere on the font's own line of the table is taken as embedded.
    EXPECT_NE(fonts.substr(line, fonts.find('\n', line) - line).find(" yes "), std::string::npos)
        << family << " embedded";
  }
  EXPECT_NE(CommandOutput("pdftotext '" + pdf + "' -").find("別表十六（一）"), std::string::npos);
}

TEST_F(ProofSheetTest, PngShowsTheBoxCornersAndTheTextCells) {
  ASSERT_EQ(width_, 2100);
  ASSERT_EQ(height_, 2970);
  // The box's left edge sits at x = 200 (20 mm); the rows checked start at 225, below the rounded
  // corner.
  for (int y = 225; y <= 490; ++y) ASSERT_LT(Darkest(199, y, 201, y), 160) << "left edge at " << y;
  EXPECT_EQ(Darkest(199, 199, 201, 201), 255) << "the rounded corner leaves (200, 200) white";
  EXPECT_LT(Darkest(1899, 199, 1901, 201), 160) << "the square corner is drawn";

  // "ABC" with a 2.5 mm pitch at (20 mm, 184 mm), 3.5 mm high: three runs of inked columns,
  // each inside its own 25-pixel cell.
  std::vector<std::pair<int, int>> runs;
  // A column counts as inked when any pixel in rows 1838-1878 is darker than 128, and adjacent
  // inked columns join into one run.
  for (int x = 190; x < 300; ++x) {
    if (Darkest(x, 1838, x, 1878) >= 128) continue;
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.push_back({x, x});
    }
  }
  ASSERT_EQ(runs.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Run i must lie within [200 + 25i, 225 + 25i), e.g. the second character between x 225 and
    // 249.
    EXPECT_GE(runs[i].first, 200 + 25 * i);
    EXPECT_LT(runs[i].second, 225 + 25 * i);
  }

  // The vertical text's ink, right of 178 mm from 134 mm down, is a tall column.
  int left = width_, right = 0, top = height_, bottom = 0;
  // Grows the bounding box of every pixel darker than 128 between 178 and 188 mm across and 134
  // and 200 mm down.
  for (int y = 1340; y < 2000; ++y) {
    for (int x = 1780; x < 1880; ++x) {
      if (Grey(x, y) >= 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_LT(left, right);
  EXPECT_GT(bottom - top, 4 * (right - left));
}

TEST_F(ProofSheetTest, MatchesTheGoldenImage) {
  // CompareWithGolden answers an empty reason when the images match.
  const std::string why = CompareWithGolden(
      out_ / "sheet.png", fs::path(QUENBY_TESTS_DIR) / "formlib/golden/sheet.png");
  EXPECT_EQ(why, "");
}

}  // namespace
