#include "platform/number/WholeRounding.h"

#include <cmath>

std::optional<double> RoundWholeDirectly(double value, DecimalRounding rounding) {
  const double size = std::fabs(value);
  if (!(size < 4503599627370496.0)) return std::nullopt;
  // Below 2^52 every whole and half unit is a double itself, so it reads back as itself and
  // never as a neighbour: the shortest digits of a double lie on the same side of each such
  // unit as the double does, and on it only when the double is. The whole part, the fraction
  // and whole + 1 are exact.
  const double whole = std::floor(size);
  const double fraction = size - whole;
  const double rounded =
      fraction != 0 && RaisesLastPlace(rounding, fraction >= 0.5) ? whole + 1 : whole;
  if (rounded == 0) return 0.0;
  return value < 0 ? -rounded : rounded;
}
