#pragma once
#include <string>
#include <vector>

#include "platform/print/CPrnLength.h"
#include "platform/print/PrnTypes.h"

// A pen: style (PRN_NULL draws nothing, PRN_SOLID, PRN_DASH 2.0/1.0 mm, PRN_DASH_SMALL
// 0.5/0.5 mm, PRN_DASH_BIG 4.0/1.5 mm, PRN_DOUBLE two lines), width in 0.01 mm and colour.
class CPrnPen {
 public:
  CPrnPen() = default;
  CPrnPen(int style, int width, COLORREF color) : style_(style), width_(width), color_(color) {}

  // Dashes of the caller (lengths in the unit given) replace the style's own.
  int PutStyle(int style, const std::vector<int>* dashes = nullptr, int unit = PRN_POS_HIMETRIC);
  // The width in 0.01 mm, or the length when one is given.
  int PutWidth(int width, const CPrnLength* length = nullptr);
  int PutColor(COLORREF color) {
    color_ = color;
    return PRN_OK;
  }

  int GetStyle() const { return style_; }
  int GetWidth() const { return width_; }
  COLORREF GetColor() const { return color_; }
  // Dash and gap lengths in 0.01 mm; empty for an unbroken line.
  std::vector<int> GetDashes() const;

 private:
  int style_ = PRN_SOLID;
  int width_ = PRN_THIN;
  COLORREF color_ = 0;
  std::vector<int> dashes_;  // the caller's own, in 0.01 mm
};

// A brush: a hatch style (HS_HORIZONTAL to HS_DIAGCROSS, -1 none) and a shade in per cent of
// its colour over white (0 none).
class CPrnBrush {
 public:
  CPrnBrush() = default;
  int PutStyle(int style) {
    style_ = style;
    return PRN_OK;
  }
  int PutShade(int percent) {
    shade_ = percent;
    return PRN_OK;
  }
  int PutColor(COLORREF color) {
    color_ = color;
    return PRN_OK;
  }
  int GetStyle() const { return style_; }
  int GetShade() const { return shade_; }
  COLORREF GetColor() const { return color_; }
  bool IsEmpty() const { return (style_ < HS_HORIZONTAL || style_ > HS_DIAGCROSS) && shade_ <= 0; }

 private:
  int style_ = -1;
  int shade_ = 0;
  COLORREF color_ = 0;
};
