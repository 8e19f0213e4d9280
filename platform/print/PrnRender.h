#pragma once
#include <cairo.h>

#include <filesystem>

class CPrnPage;

// Draws a page's elements on a context whose user space has `unitsPerHimetric` units to
// 0.01 mm, with the page's scale.
void DrawPrnPage(cairo_t* cr, const CPrnPage& page, double unitsPerHimetric, bool color);
// The page's paper in PostScript points.
double PageWidthPoints(const CPrnPage& page);
double PageHeightPoints(const CPrnPage& page);
// Renders one page on white paper into a PNG file (see WritePngFile); PRN_OK, or
// PRN_ERR_OUTPUT with the failure noted.
int RenderPagePng(const CPrnPage& page, int dpi, const std::filesystem::path& path,
                  bool color = true);
