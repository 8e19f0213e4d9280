/*
 * Turns pens and brushes into cairo drawing on a page measured in 0.01 mm. Every colour goes
 * through SetPrnColor, which greys it when the canvas draws without colour. ApplyPen sets colour,
 * width, butt caps and dashes before a stroke, and a double pen becomes two parallel strokes
 * spaced by DoubleLines. FillWithBrush clips to the figure's path, multiplies a shade over what
 * lies beneath and strokes hatch lines laid on a page-wide grid.
 */
#include "platform/print/PrnCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHatchWidth = 10;     // 0.1 mm
constexpr double kHatchSpacing = 100;  // 1.0 mm
constexpr double kThinnest = 10;       // a double pen's lines are at least 0.1 mm

void ApplyPen(const PrnCanvas& canvas, const CPrnPen& pen, double width) {
  cairo_t* cr = canvas.cr;
  SetPrnColor(canvas, pen.GetColor());
  // Never thinner than 0.01 mm, so a pen of width 0 still shows.
  cairo_set_line_width(cr, std::max(width, 1.0));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  std::vector<int> dashes = pen.GetDashes();
  std::vector<double> d(dashes.begin(), dashes.end());
  // An empty dash list gives a solid line.
  cairo_set_dash(cr, d.data(), static_cast<int>(d.size()), 0);
}

// For a double pen: the width of each line and the distance of each line's centre from the
// middle of the pen.
void DoubleLines(const CPrnPen& pen, double* lineWidth, double* offset) {
  // With width 60, the lines are 20 wide and centred 20 either side, spanning 10 to 30 with a gap
  // of 20; with width 15 the lines grow to 10 each and the pen to 25.
  double third = pen.GetWidth() / 3.0;
  *lineWidth = std::max(third, kThinnest);
  *offset = (third + *lineWidth) / 2;
}

void AddHatchLines(cairo_t* cr, int style, double x1, double y1, double x2, double y2) {
  auto horizontal = [&] {
    // Starting at a multiple of the spacing puts lines on the page grid, not at the figure's edge.
    for (double y = std::floor(y1 / kHatchSpacing) * kHatchSpacing; y <= y2; y += kHatchSpacing) {
      cairo_move_to(cr, x1, y);
      cairo_line_to(cr, x2, y);
    }
  };
  auto vertical = [&] {
    for (double x = std::floor(x1 / kHatchSpacing) * kHatchSpacing; x <= x2; x += kHatchSpacing) {
      cairo_move_to(cr, x, y1);
      cairo_line_to(cr, x, y2);
    }
  };
  // Diagonals 1.0 mm apart measured across the lines.
  const double step = kHatchSpacing * std::sqrt(2.0);
  auto falling = [&] {  // "\": x - y constant
    // c covers every x - y that the box's corners reach, so each line crossing the box is drawn,
    // from (y1 + c, y1) to (y2 + c, y2).
    double lo = x1 - y2, hi = x2 - y1;
    for (double c = std::floor(lo / step) * step; c <= hi; c += step) {
      cairo_move_to(cr, y1 + c, y1);
      cairo_line_to(cr, y2 + c, y2);
    }
  };
  auto rising = [&] {  // "/": x + y constant
    double lo = x1 + y1, hi = x2 + y2;
    for (double c = std::floor(lo / step) * step; c <= hi; c += step) {
      cairo_move_to(cr, c - y1, y1);
      cairo_line_to(cr, c - y2, y2);
    }
  };
  switch (style) {
    case HS_HORIZONTAL:
      horizontal();
      break;
    case HS_VERTICAL:
      vertical();
      break;
    case HS_FDIAGONAL:
      falling();
      break;
    case HS_BDIAGONAL:
      rising();
      break;
    case HS_CROSS:
      horizontal();
      vertical();
      break;
    case HS_DIAGCROSS:
      falling();
      rising();
      break;
    default:
      break;
  }
}

}  // namespace

COLORREF GreyOf(COLORREF color) {
  int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  // Luma weights with rounding: pure red 0x0000FF gives (299 * 255 + 500) / 1000 = 76.
  int grey = (299 * r + 587 * g + 114 * b + 500) / 1000;
  return RGB(grey, grey, grey);
}

void SetPrnColor(const PrnCanvas& canvas, COLORREF color) {
  if (!canvas.color) color = GreyOf(color);
  cairo_set_source_rgb(canvas.cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                       ((color >> 16) & 0xFF) / 255.0);
}

void StrokeSegment(const PrnCanvas& canvas, double x1, double y1, double x2, double y2,
                   const CPrnPen& pen) {
  if (pen.GetStyle() == PRN_NULL) return;
  cairo_t* cr = canvas.cr;
  if (pen.GetStyle() != PRN_DOUBLE) {
    ApplyPen(canvas, pen, pen.GetWidth());
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
    return;
  }
  double lineWidth = 0, offset = 0;
  DoubleLines(pen, &lineWidth, &offset);
  double len = std::hypot(x2 - x1, y2 - y1);
  // A zero-length segment has no direction for the two lines, so nothing is drawn.
  if (len == 0) return;
  // The unit normal times offset: from (0,0) to (100,0) with offset 20 it is (0, 20), giving lines
  // at y = -20 and y = 20.
  double nx = -(y2 - y1) / len * offset, ny = (x2 - x1) / len * offset;
  ApplyPen(canvas, pen, lineWidth);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, x1 + side * nx, y1 + side * ny);
    cairo_line_to(cr, x2 + side * nx, y2 + side * ny);
  }
  cairo_stroke(cr);
}

void AddEllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1,
                   bool whole) {
  if (rx <= 0 || ry <= 0) return;
  // The ellipse is a unit circle under a scaled matrix; restoring the matrix before the stroke
  // keeps the pen width unscaled.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  if (whole) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
  } else {
    // Counter-clockwise on the page is the negative direction of a y-down space.
    cairo_arc_negative(cr, 0, 0, 1, -a0 * kPi / 180, -a1 * kPi / 180);
  }
  cairo_restore(cr);
}

void StrokeEllipseArc(const PrnCanvas& canvas, double cx, double cy, double rx, double ry,
                      double a0, double a1, bool whole, const CPrnPen& pen) {
  if (pen.GetStyle() == PRN_NULL) return;
  cairo_t* cr = canvas.cr;
  cairo_new_path(cr);
  if (pen.GetStyle() != PRN_DOUBLE) {
    AddEllipseArc(cr, cx, cy, rx, ry, a0, a1, whole);
    ApplyPen(canvas, pen, pen.GetWidth());
    cairo_stroke(cr);
    return;
  }
  double lineWidth = 0, offset = 0;
  DoubleLines(pen, &lineWidth, &offset);
  for (int side : {-1, 1}) {
    // Concentric ellipses offset inwards and outwards; a new sub-path keeps them unjoined, and an
    // inner one without a positive radius is left out.
    cairo_new_sub_path(cr);
    AddEllipseArc(cr, cx, cy, rx + side * offset, ry + side * offset, a0, a1, whole);
  }
  ApplyPen(canvas, pen, lineWidth);
  cairo_stroke(cr);
}

void FillWithBrush(const PrnCanvas& canvas, const CPrnBrush& brush,
                   const std::function<void(cairo_t*)>& path) {
  if (brush.IsEmpty()) return;
  cairo_t* cr = canvas.cr;
  // save and restore confine the clip, operator and source to this fill.
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  COLORREF color = brush.GetColor();
  if (brush.GetShade() > 0) {
    int pct = std::min(brush.GetShade(), 100);
    // Mixes toward white: at 25 per cent a channel of 0 becomes 255 - 255 * 25 / 100 = 192, and
    // 100 keeps the colour.
    auto mix = [pct](int c) { return 255 - (255 - c) * pct / 100; };
    SetPrnColor(canvas,
                RGB(mix(color & 0xFF), mix((color >> 8) & 0xFF), mix((color >> 16) & 0xFF)));
    // A shade darkens what lies under it instead of covering it, as a halftone would: a
    // shaded field box drawn after its text leaves the text and rule lines readable.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  if (brush.GetStyle() >= HS_HORIZONTAL && brush.GetStyle() <= HS_DIAGCROSS) {
    double x1, y1, x2, y2;
    // Hatch lines cover the clip's bounding box, and the clip trims them to the figure in the
    // brush's unmixed colour.
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    AddHatchLines(cr, brush.GetStyle(), x1, y1, x2, y2);
    SetPrnColor(canvas, color);
    cairo_set_line_width(cr, kHatchWidth);
    // Clears any dash a pen left behind, so hatch lines are solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}
