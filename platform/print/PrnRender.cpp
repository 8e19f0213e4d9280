/*
 * Turns a CPrnPage into cairo drawing, shared by the PDF writer and the PNG paths. DrawPrnPage
 * scales 0.01 mm to the caller's units, applies the page's own scale and draws each element in its
 * own saved state. The PNG functions rasterise the page on white at a dpi, then hand the surface
 * to the output layer. The output layer either writes a file, writes into an open file or keeps
 * the surface as the next page of the pages folder.
 */
#include "platform/print/PrnRender.h"

#include <cerrno>
#include <cmath>

#include "platform/print/CPrnPage.h"
#include "platform/print/PrnOutput.h"

namespace {

constexpr double kPointsPerHimetric = 72.0 / 2540.0;

}  // namespace

void DrawPrnPage(cairo_t* cr, const CPrnPage& page, double unitsPerHimetric, bool color) {
  cairo_save(cr);
  cairo_scale(cr, unitsPerHimetric, unitsPerHimetric);
  // The page scale is in ten-thousandths, so 10000 is 1:1; a zero or negative value on either axis
  // leaves the page unscaled.
  if (page.GetScaleX() > 0 && page.GetScaleY() > 0) {
    cairo_scale(cr, page.GetScaleX() / 10000.0, page.GetScaleY() / 10000.0);
  }
  PrnCanvas canvas{cr, color};
  for (const auto& element : page.GetElements()) {
    // Each element starts from the same state, so its colour, pen or clip cannot carry over into
    // the next.
    cairo_save(cr);
    element->Draw(canvas);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

double PageWidthPoints(const CPrnPage& page) {
  // Paper is in 0.1 mm, and ×10 gives 0.01 mm: a width of 2100 gives 21000 × 72/2540 ≈ 595.28
  // points.
  return page.GetPaperWidth() * 10 * kPointsPerHimetric;
}

double PageHeightPoints(const CPrnPage& page) {
  return page.GetPaperLength() * 10 * kPointsPerHimetric;
}

namespace {

// The page on white paper at the dpi; the caller destroys the surface.
cairo_surface_t* RenderPageSurface(const CPrnPage& page, int dpi, bool color) {
  const double perHimetric = dpi / 2540.0;
  // At 254 dpi perHimetric is 0.1, so a paper width of 2100 becomes 21000 × 0.1 = 2100 pixels.
  const int width = static_cast<int>(std::lround(page.GetPaperWidth() * 10 * perHimetric));
  const int height = static_cast<int>(std::lround(page.GetPaperLength() * 10 * perHimetric));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  // RGB24 has no alpha, so the white paint gives the page its paper colour before anything is
  // drawn.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  DrawPrnPage(cr, page, perHimetric, color);
  cairo_destroy(cr);
  return surface;
}

}  // namespace

int RenderPagePng(const CPrnPage& page, int dpi, const std::filesystem::path& path, bool color) {
  // A dpi of zero or below would give a surface of no size, so the call fails before rendering.
  if (dpi <= 0) return PRN_ERR_OUTPUT;
  cairo_surface_t* surface = RenderPageSurface(page, dpi, color);
  const bool written = WritePngFile(surface, path);
  cairo_surface_destroy(surface);
  return written ? PRN_OK : PRN_ERR_OUTPUT;
}

bool RenderPagePngInto(const CPrnPage& page, int dpi, PrnOutputFile& file, bool color) {
  if (dpi <= 0) {
    // Fail drops the file's content, so the target stays as it was.
    file.Fail(EINVAL);
    return false;
  }
  cairo_surface_t* surface = RenderPageSurface(page, dpi, color);
  const bool written = WritePngInto(surface, file);
  cairo_surface_destroy(surface);
  return written;
}

void RenderNextPngPage(const CPrnPage& page, bool color) {
  int dpi = 0;
  const std::filesystem::path path = NextPngPagePath(&dpi);
  // Nothing is rendered when no pages folder is set; a page that cannot be kept is noted by
  // KeepPngPage and drawing goes on.
  if (path.empty() || dpi <= 0) return;
  cairo_surface_t* surface = RenderPageSurface(page, dpi, color);
  KeepPngPage(surface, path);
  cairo_surface_destroy(surface);
}
