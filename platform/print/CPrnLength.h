/*
 * CPrnLength keeps a value with the unit it was given and converts it only when read. CPrnSize
 * pairs two such lengths, and each may carry its own unit.
 */
#pragma once
#include "platform/print/PrnTypes.h"

// A length with its unit.
class CPrnLength {
 public:
  CPrnLength() = default;
  // The constructor is not explicit, so a bare int converts to a length in 0.01 mm.
  CPrnLength(int value, int unit = PRN_POS_HIMETRIC) : value_(value), unit_(unit) {}

  void PutLength(int value, int unit = PRN_POS_HIMETRIC) {
    value_ = value;
    unit_ = unit;
  }
  // The length in the unit asked for (rounded as the units say).
  int GetLength(int unit = PRN_POS_HIMETRIC) const;
  // The raw value, in whatever unit it was stored.
  int GetValue() const { return value_; }
  int GetUnit() const { return unit_; }

 private:
  int value_ = 0;
  int unit_ = PRN_POS_HIMETRIC;
};

// Two lengths, across and down.
class CPrnSize {
 public:
  CPrnSize() = default;
  // Both lengths take the same unit.
  CPrnSize(int x, int y, int unit = PRN_POS_HIMETRIC) : x_(x, unit), y_(y, unit) {}
  CPrnSize(const CPrnLength& x, const CPrnLength& y) : x_(x), y_(y) {}

  void PutSize(int x, int y, int unit = PRN_POS_HIMETRIC) {
    x_.PutLength(x, unit);
    y_.PutLength(y, unit);
  }
  void PutX(const CPrnLength& x) { x_ = x; }
  void PutY(const CPrnLength& y) { y_ = y; }
  int GetX(int unit = PRN_POS_HIMETRIC) const { return x_.GetLength(unit); }
  int GetY(int unit = PRN_POS_HIMETRIC) const { return y_.GetLength(unit); }
  const CPrnLength& GetLengthX() const { return x_; }
  const CPrnLength& GetLengthY() const { return y_; }

  // The sum in 0.01 mm.
  CPrnSize operator+(const CPrnSize& other) const {
    // Both sides are read in 0.01 mm, so the sum is in 0.01 mm whatever units the operands had.
    return CPrnSize(GetX() + other.GetX(), GetY() + other.GetY());
  }

 private:
  CPrnLength x_;
  CPrnLength y_;
};
