#pragma once
#include <cairo.h>

#include <functional>

#include "platform/print/CPrnPen.h"

// What a page element draws on: a cairo context whose user space is in 0.01 mm, and whether
// colours are drawn as they are (else each as its grey).
struct PrnCanvas {
  cairo_t* cr = nullptr;
  bool color = true;
};

// The colour, or its grey when the canvas draws without colour.
void SetPrnColor(const PrnCanvas& canvas, COLORREF color);
COLORREF GreyOf(COLORREF color);

// Strokes with a pen (nothing for PRN_NULL; a double pen draws two lines a third of the width
// each, at least 0.1 mm, a third of the width apart).
void StrokeSegment(const PrnCanvas& canvas, double x1, double y1, double x2, double y2,
                   const CPrnPen& pen);
// An arc of the ellipse centred at (cx, cy) from angle a0 to a1 in degrees, counter-clockwise
// from 3 o'clock; the whole ellipse when `whole`.
void StrokeEllipseArc(const PrnCanvas& canvas, double cx, double cy, double rx, double ry,
                      double a0, double a1, bool whole, const CPrnPen& pen);
// Adds that arc to the current path.
void AddEllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1,
                   bool whole);

// Fills the path that `path` builds with the brush: the shade first, then the hatch lines
// (0.1 mm wide, 1.0 mm apart, laid on the page so that neighbouring figures line up).
void FillWithBrush(const PrnCanvas& canvas, const CPrnBrush& brush,
                   const std::function<void(cairo_t*)>& path);
