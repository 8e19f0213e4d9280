/*
 * Turns dialog-unit layouts and point sizes into pixels and maps template font faces to installed
 * families.
 */
#include "platform/ui/DialogUnits.h"

#include <cstdint>
#include <cstdlib>

DialogBaseUnits BaseUnitsFromMetrics(int width52Letters, int height) {
  // Dividing by 26 gives twice the average letter width; adding 1 and halving rounds it: 364
  // pixels give 14, then 15 / 2 = 7; 390 give 15, then 16 / 2 = 8 (7.5 rounds up).
  return {(width52Letters / 26 + 1) / 2, height};
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // The product is taken in 64 bits so large a and b cannot overflow.
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t half = std::llabs(c) / 2;
  const bool negative = (product < 0) != (c < 0);
  // Adding half the divisor before dividing rounds half up in magnitude, and the sign is applied
  // afterwards: 9 × 96 / 72 gives (864 + 36) / 72 = 12.
  const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int DluToPixelsX(int x, const DialogBaseUnits& units) { return MulDiv(x, units.x, 4); }

int DluToPixelsY(int y, const DialogBaseUnits& units) { return MulDiv(y, units.y, 8); }

int PointsToPixels(int points) { return MulDiv(points, 96, 72); }

std::string DialogFaceFamily(const std::string& face) {
  if (face == "ＭＳ Ｐゴシック" || face == "MS Shell Dlg") return "IPAPGothic";
  if (face == "ＭＳ ゴシック") return "IPAGothic";
  if (face == "ＭＳ 明朝") return "IPAMincho";
  if (face == "ＭＳ Ｐ明朝") return "IPAPMincho";
  return face;
}
