/*
 * Converts a length to another unit through 0.01 mm, and returns the stored value unchanged when
 * the units match.
 */
#include "platform/print/CPrnLength.h"

#include "platform/print/PrnUnits.h"

int CPrnLength::GetLength(int unit) const {
  if (unit == unit_) return value_;
  return static_cast<int>(FromHimetric(ToHimetric(value_, unit_), unit));
}
