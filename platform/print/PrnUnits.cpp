/*
 * Converts values between the layer's units and 0.01 mm by an exact integer ratio for each unit,
 * followed by a rounded division. Unit 2 and grid cells fall to the 1:1 default and pass through
 * unchanged.
 */
#include "platform/print/PrnUnits.h"

#include "platform/print/PrnTypes.h"

namespace {

// The size of one unit as a fraction of 0.01 mm.
struct Ratio {
  std::int64_t num;
  std::int64_t den;
};

Ratio UnitRatio(int unit) {
  switch (unit) {
    case PRN_POS_TWIPS:
      // Keeping 2540/1440 exact avoids a rounded factor, since 1440 twips make an inch and an inch
      // is 2540 hundredths of a mm.
      return {2540, 1440};
    case PRN_POS_HIENGLISH:
      return {254, 100};
    case PRN_POS_LOMETRIC:
      return {10, 1};
    case PRN_POS_LOENGLISH:
      return {254, 10};
    default:
      return {1, 1};
  }
}

}  // namespace

std::int64_t RoundDiv(std::int64_t num, std::int64_t den) {
  // Adding den to twice num rounds halves up: 7/2 gives (14 + 2) / 4 = 4.
  if (num >= 0) return (2 * num + den) / (2 * den);
  // Negatives round on their magnitude, so -7/2 gives -4, not -3.
  return -((-2 * num + den) / (2 * den));
}

std::int64_t ToHimetric(std::int64_t value, int unit) {
  Ratio r = UnitRatio(unit);
  return RoundDiv(value * r.num, r.den);
}

std::int64_t FromHimetric(std::int64_t himetric, int unit) {
  Ratio r = UnitRatio(unit);
  return RoundDiv(himetric * r.den, r.num);
}
