#include "platform/print/PrnRender.h"

#include <cmath>

#include "platform/print/CPrnPage.h"
#include "platform/print/PrnOutput.h"

namespace {

constexpr double kPointsPerHimetric = 72.0 / 2540.0;

}  // namespace

void DrawPrnPage(cairo_t* cr, const CPrnPage& page, double unitsPerHimetric, bool color) {
  cairo_save(cr);
  cairo_scale(cr, unitsPerHimetric, unitsPerHimetric);
  if (page.GetScaleX() > 0 && page.GetScaleY() > 0) {
    cairo_scale(cr, page.GetScaleX() / 10000.0, page.GetScaleY() / 10000.0);
  }
  PrnCanvas canvas{cr, color};
  for (const auto& element : page.GetElements()) {
    cairo_save(cr);
    element->Draw(canvas);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

double PageWidthPoints(const CPrnPage& page) {
  return page.GetPaperWidth() * 10 * kPointsPerHimetric;
}

double PageHeightPoints(const CPrnPage& page) {
  return page.GetPaperLength() * 10 * kPointsPerHimetric;
}

int RenderPagePng(const CPrnPage& page, int dpi, const std::filesystem::path& path, bool color) {
  if (dpi <= 0) return PRN_ERR_OUTPUT;
  const double perHimetric = dpi / 2540.0;
  const int width = static_cast<int>(std::lround(page.GetPaperWidth() * 10 * perHimetric));
  const int height = static_cast<int>(std::lround(page.GetPaperLength() * 10 * perHimetric));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  DrawPrnPage(cr, page, perHimetric, color);
  cairo_destroy(cr);
  const bool written = WritePngFile(surface, path);
  cairo_surface_destroy(surface);
  return written ? PRN_OK : PRN_ERR_OUTPUT;
}
