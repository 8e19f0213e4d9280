/*
 * Draws box, line and circle elements and stores their per-side and per-part pens. Each figure
 * fills its path with FillWithBrush before stroking, so outlines lie over the fill; strokes go
 * through StrokeSegment and StrokeEllipseArc, which skip PRN_NULL pens.
 */
#include <algorithm>
#include <cmath>

#include "platform/print/CPrnPrintElement.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

int CPrnBoxElement::PutPen(const CPrnPen* top, const CPrnPen* right, const CPrnPen* bottom,
                           const CPrnPen* left) {
  const CPrnPen* given[4] = {top, right, bottom, left};
  for (int i = 0; i < 4; ++i) {
    // A missing side gets a PRN_NULL pen and is not drawn; it does not fall back to the box's own
    // pen.
    sides_[i] = given[i] != nullptr ? *given[i] : CPrnPen(PRN_NULL, 0, 0);
  }
  return PRN_OK;
}

void CPrnBoxElement::Draw(const PrnCanvas& canvas) const {
  double x1 = rect_.GetStart().GetX(), y1 = rect_.GetStart().GetY();
  double x2 = rect_.GetEnd().GetX(), y2 = rect_.GetEnd().GetY();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // A negative radius counts as 0, and a corner never exceeds half the width or height.
  double r = std::min(
      {static_cast<double>(std::max(radius_.GetLength(), 0)), (x2 - x1) / 2, (y2 - y1) / 2});
  // Corner bits: 1 is top left, 2 top right, 4 bottom left, 8 bottom right.
  auto round = [&](int bit) { return (cornerMask_ & bit) != 0 ? r : 0.0; };
  double tl = round(1), tr = round(2), bl = round(4), br = round(8);

  FillWithBrush(canvas, brush_, [&](cairo_t* cr) {
    // Runs clockwise on the page; each side stops short of its rounded corners, where the arcs
    // take over.
    cairo_move_to(cr, x1 + tl, y1);
    cairo_line_to(cr, x2 - tr, y1);
    if (tr > 0) cairo_arc(cr, x2 - tr, y1 + tr, tr, -kPi / 2, 0);
    cairo_line_to(cr, x2, y2 - br);
    if (br > 0) cairo_arc(cr, x2 - br, y2 - br, br, 0, kPi / 2);
    cairo_line_to(cr, x1 + bl, y2);
    if (bl > 0) cairo_arc(cr, x1 + bl, y2 - bl, bl, kPi / 2, kPi);
    cairo_line_to(cr, x1, y1 + tl);
    if (tl > 0) cairo_arc(cr, x1 + tl, y1 + tl, tl, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
  });

  // A side never set through PutPen uses the element's pen.
  auto pen = [&](int side) -> const CPrnPen& { return sides_[side] ? *sides_[side] : pen_; };
  const CPrnPen& top = pen(0);
  const CPrnPen& right = pen(1);
  const CPrnPen& bottom = pen(2);
  const CPrnPen& left = pen(3);
  StrokeSegment(canvas, x1 + tl, y1, x2 - tr, y1, top);
  StrokeSegment(canvas, x2, y1 + tr, x2, y2 - br, right);
  StrokeSegment(canvas, x2 - br, y2, x1 + bl, y2, bottom);
  StrokeSegment(canvas, x1, y2 - bl, x1, y1 + tl, left);
  // A rounded corner is drawn with the pen of its top or bottom side.
  if (tl > 0) StrokeEllipseArc(canvas, x1 + tl, y1 + tl, tl, tl, 90, 180, false, top);
  if (tr > 0) StrokeEllipseArc(canvas, x2 - tr, y1 + tr, tr, tr, 0, 90, false, top);
  if (bl > 0) StrokeEllipseArc(canvas, x1 + bl, y2 - bl, bl, bl, 180, 270, false, bottom);
  if (br > 0) StrokeEllipseArc(canvas, x2 - br, y2 - br, br, br, 270, 360, false, bottom);
}

void CPrnLineElement::Draw(const PrnCanvas& canvas) const {
  StrokeSegment(canvas, points_.GetStart().GetX(), points_.GetStart().GetY(),
                points_.GetEnd().GetX(), points_.GetEnd().GetY(), pen_);
}

int CPrnCircleElement::PutPenArray(int type, const CPrnPen* pen1, const CPrnPen* pen2,
                                   const CPrnPen* pen3) {
  type_ = type;
  const CPrnPen* given[3] = {pen1, pen2, pen3};
  for (int i = 0; i < 3; ++i) {
    if (given[i] != nullptr) {
      pens_[i] = *given[i];
    } else {
      // An empty first pen falls back to the element's pen; empty second and third pens leave
      // their lines undrawn.
      pens_[i].reset();
    }
  }
  return PRN_OK;
}

void CPrnCircleElement::Draw(const PrnCanvas& canvas) const {
  double cx = centre_.GetX(), cy = centre_.GetY();
  double rx = std::abs(radii_.GetX()), ry = std::abs(radii_.GetY());
  const CPrnPen& pen1 = pens_[0] ? *pens_[0] : pen_;
  auto point = [&](double degrees, double* x, double* y) {
    *x = cx + rx * std::cos(degrees * kPi / 180);
    *y = cy - ry * std::sin(degrees * kPi / 180);
  };
  double sx, sy, ex, ey;
  point(start_, &sx, &sy);
  point(end_, &ex, &ey);

  // Any other type is drawn as the whole ellipse, with the first pen only.
  if (type_ != PRN_CHORD && type_ != PRN_ARC) {
    FillWithBrush(canvas, brush_,
                  [&](cairo_t* cr) { AddEllipseArc(cr, cx, cy, rx, ry, 0, 360, true); });
    StrokeEllipseArc(canvas, cx, cy, rx, ry, 0, 360, true, pen1);
    return;
  }
  FillWithBrush(canvas, brush_, [&](cairo_t* cr) {
    // With PRN_ARC the path starts at the centre, so the fill is the wedge between the radii; a
    // chord fills up to the straight line joining the ends.
    if (type_ == PRN_ARC) cairo_move_to(cr, cx, cy);
    AddEllipseArc(cr, cx, cy, rx, ry, start_, end_, false);
    cairo_close_path(cr);
  });
  StrokeEllipseArc(canvas, cx, cy, rx, ry, start_, end_, false, pen1);
  if (type_ == PRN_CHORD) {
    // The chord runs from the arc's end back to its start.
    if (pens_[1]) StrokeSegment(canvas, ex, ey, sx, sy, *pens_[1]);
    return;
  }
  if (pens_[1]) StrokeSegment(canvas, cx, cy, sx, sy, *pens_[1]);
  if (pens_[2]) StrokeSegment(canvas, cx, cy, ex, ey, *pens_[2]);
}
