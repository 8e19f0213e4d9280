#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/print/CPrnPage.h"
#include "platform/print/CPrnPrintElement.h"
#include "platform/print/PrnRender.h"
#include "support/TestHome.h"

namespace {

// The darkest and the lightest grey of a rectangle of pixels of a rendered PNG.
std::pair<int, int> GreyRange(const std::filesystem::path& png, int x1, int y1, int x2, int y2) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int darkest = 255, lightest = 0;
  for (int y = y1; y <= y2; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = x1; x <= x2; ++x) {
      const int grey = static_cast<int>((row[x] >> 8) & 0xFF);
      darkest = std::min(darkest, grey);
      lightest = std::max(lightest, grey);
    }
  }
  cairo_surface_destroy(s);
  return {darkest, lightest};
}

// A black line under a borderless box shaded 50 %, drawn after it.
TEST(PrnShade, AShadedBoxLeavesWhatLiesUnderItVisible) {
  CPrnPage page;
  page.SelectPaperByName("A4Y");
  CPrnLineElement line;
  CPrnPen pen;
  pen.PutWidth(100);
  line.PutPen(pen);
  line.PutStartEnd(CPrnRect(1000, 1500, 3000, 1500));
  page.AddElement(line);
  CPrnBoxElement box;
  const CPrnPen none(PRN_NULL, 0, 0);
  box.PutPen(&none);
  CPrnBrush brush;
  brush.PutShade(50);
  box.PutBrush(brush);
  box.PutPos(CPrnRect(1000, 1000, 3000, 2000));
  page.AddElement(box);
  const std::filesystem::path png = FreshTestHome() / "shade.png";
  ASSERT_EQ(RenderPagePng(page, 254, png), PRN_OK);
  // At 0.1 mm a pixel: the line's middle stays black, the box elsewhere is mid grey.
  EXPECT_LT(GreyRange(png, 150, 150, 250, 150).second, 40);
  const auto [darkest, lightest] = GreyRange(png, 150, 110, 250, 130);
  EXPECT_GT(darkest, 100);
  EXPECT_LT(lightest, 160);
}

}  // namespace
