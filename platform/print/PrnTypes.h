#pragma once
#include <cstdint>
#include <string>

// Constants of the print layer: units, pen and brush styles, text attribute bits and the
// status codes that the layer answers (1 is success everywhere).

// The form library's public header defines these same types under the same guard, so that
// its callers need no header of the print layer.
#ifndef VELLPRN_BASIC_TYPES_DEFINED
#define VELLPRN_BASIC_TYPES_DEFINED
using COLORREF = std::uint32_t;  // 0x00BBGGRR
struct RECT {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};
// A named colour of a palette.
struct VELL_PRN_COLOR_PALETTE_TYPE {
  std::string name;
  COLORREF color = 0;
};
#endif

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

struct CSize {
  int cx = 0;
  int cy = 0;
};

// Units of positions and lengths. Unit 2 (0.01 mm) is the layer's own.
constexpr int PRN_POS_HIMETRIC = 2;   // 0.01 mm
constexpr int PRN_POS_TWIPS = 3;      // 1/1440 in
constexpr int PRN_POS_HIENGLISH = 4;  // 0.001 in
constexpr int PRN_POS_LOMETRIC = 5;   // 0.1 mm
constexpr int PRN_POS_LOENGLISH = 6;  // 0.01 in
constexpr int PRN_LINE_CLM = 7;       // cells of a grid of rows and columns

// Pen styles.
constexpr int PRN_NULL = 1;
constexpr int PRN_SOLID = 2;
constexpr int PRN_DASH = 3;
constexpr int PRN_DOUBLE = 4;
constexpr int PRN_DASH_SMALL = 5;
constexpr int PRN_DASH_BIG = 6;

// Pen widths in 0.01 mm.
constexpr int PRN_THIN = 10;
constexpr int PRN_MIDDLE = 20;
constexpr int PRN_THICK = 40;

// Hatch styles of a brush (the Windows numbers).
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

// Circle types.
constexpr int PRN_CIRCLE = 1;
constexpr int PRN_CHORD = 2;
constexpr int PRN_ARC = 3;

// Attribute bits of a string element.
constexpr int PRN_ATTR_BRUSH = 0x1;
constexpr int PRN_OVER_LINE = 0x2;
constexpr int PRN_UNDER_LINE = 0x4;
constexpr int PRN_UNDER_LINE2 = 0x8;
constexpr int PRN_STRUCK_OUT = 0x20;

// Font kinds of a string element.
constexpr int PRN_FONT_FIXED = 1;
constexpr int PRN_FONT_PROPORTIONAL = 2;

// Status codes.
constexpr int PRN_OK = 1;
constexpr int PRN_ABORTED = 3;
constexpr int PRN_ERR_OUTPUT = 101;  // the output cannot be opened or written
constexpr int PRN_ERR_FONT = 102;    // a font of the face table is missing or damaged
constexpr int PRN_ERR_BITMAP = 103;  // a bitmap is missing, unreadable, of no known kind or outside
                                     // its folder
constexpr int PRN_ERR_NO_PAGE = 104;  // no page was printed: nothing written, an earlier file stays
