#pragma once
#include <cairo.h>

#include <filesystem>

class CPrnPage;
class PrnOutputFile;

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
// Renders one page into an open PNG file, which takes its place only at its Commit; false
// (noted, the file dropped) when it failed.
bool RenderPagePngInto(const CPrnPage& page, int dpi, PrnOutputFile& file, bool color = true);
// Renders a written page as the next page file of the pages folder, when one is set
// (SetPngPagesFolder), kept until the run ends (KeepPngPage, FinishPngPages).
void RenderNextPngPage(const CPrnPage& page, bool color);
