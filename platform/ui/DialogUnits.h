#pragma once
#include <string>

// Dialog base units of a font, in pixels: the average width of the 52 ASCII letters and the
// font's height. Templates are laid out in dialog units of their font: a pixel position is
// x × base x / 4 and y × base y / 8, rounded as the platform's MulDiv rounds.
struct DialogBaseUnits {
  int x = 0;
  int y = 0;
};

// The base units from the width of "A…Za…z" and the height of the font, in pixels.
DialogBaseUnits BaseUnitsFromMetrics(int width52Letters, int height);

int DluToPixelsX(int x, const DialogBaseUnits& units);
int DluToPixelsY(int y, const DialogBaseUnits& units);

// a × b / c rounded half away from zero; c 0 gives -1.
int MulDiv(int a, int b, int c);

// The pixel size of a font of the given points on a 96-dpi screen: 9 points are 12 pixels.
int PointsToPixels(int points);

// The installed family that stands for a face the templates name: "ＭＳ Ｐゴシック" and
// "MS Shell Dlg" are IPAPGothic, "ＭＳ ゴシック" IPAGothic, "ＭＳ 明朝" IPAMincho, "ＭＳ Ｐ明朝"
// IPAPMincho; any other face is its own name.
std::string DialogFaceFamily(const std::string& face);
