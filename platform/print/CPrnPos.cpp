/*
 * Converts positions between units through 0.01 mm, and resolves grid positions through the row
 * and column axes of a grid shared copy-on-write between copies. A shift and a cell lookup both
 * clamp to the int range instead of wrapping.
 */
#include "platform/print/CPrnPos.h"

#include <algorithm>
#include <climits>

#include "platform/print/PrnUnits.h"

namespace {

std::vector<std::int64_t> ToHimetricList(const std::vector<int>& values, int unit) {
  std::vector<std::int64_t> out;
  out.reserve(values.size());
  // The lengths are kept in 64 bits, so long grids sum without overflow.
  for (int v : values) out.push_back(ToHimetric(v, unit));
  return out;
}

}  // namespace

CPrnPos::Grid& CPrnPos::OwnGrid() {
  // The grid is copied into a new object before it is changed, so other positions that share the
  // old one are unaffected.
  auto copy = grid_ ? std::make_shared<Grid>(*grid_) : std::make_shared<Grid>();
  Grid& ref = *copy;
  grid_ = std::move(copy);
  return ref;
}

void CPrnPos::PutRowHeights(const std::vector<int>& heights, int unit) {
  OwnGrid().rows = PrnGridAxis(ToHimetricList(heights, unit));
}

void CPrnPos::PutColumnWidths(const std::vector<int>& widths, int unit) {
  OwnGrid().columns = PrnGridAxis(ToHimetricList(widths, unit));
}

CPrnPos CPrnPos::GetGyouKeta(int row, int column, int unit) const {
  // With no grid, every cell lies at 0, 0.
  std::int64_t x = grid_ ? grid_->columns.Start(column) : 0;
  std::int64_t y = grid_ ? grid_->rows.Start(row) : 0;
  // A cell far down a long grid lies beyond the 32-bit range: it stays at its end, never
  // cut into a place on the page.
  auto place = [unit](std::int64_t himetric) {
    return static_cast<int>(
        std::clamp<std::int64_t>(FromHimetric(himetric, unit), INT_MIN, INT_MAX));
  };
  CPrnPos out(place(x), place(y), unit);
  // The corner keeps the grid, so further cells can be looked up from it.
  out.grid_ = grid_;
  return out;
}

int CPrnPos::GetX(int unit) const {
  // In grid units, x_ is the column and y_ is the row. The unit argument then chooses only the
  // unit of the result.
  if (unit_ == PRN_LINE_CLM) return GetGyouKeta(y_, x_, unit).x_;
  if (unit == unit_) return x_;
  return static_cast<int>(FromHimetric(ToHimetric(x_, unit_), unit));
}

int CPrnPos::GetY(int unit) const {
  if (unit_ == PRN_LINE_CLM) return GetGyouKeta(y_, x_, unit).y_;
  if (unit == unit_) return y_;
  return static_cast<int>(FromHimetric(ToHimetric(y_, unit_), unit));
}

void CPrnPos::PutX(int x, int unit) {
  if (unit != unit_) {
    // The other coordinate is rewritten in the new unit so that both share one unit. Leaving a
    // grid unit turns it into the cell's coordinate.
    y_ = GetY(unit);
    unit_ = unit;
  }
  x_ = x;
}

void CPrnPos::PutY(int y, int unit) {
  if (unit != unit_) {
    x_ = GetX(unit);
    unit_ = unit;
  }
  y_ = y;
}

CPrnPos CPrnPos::Shifted(const CPrnSize& by) const {
  // Summed in 64 bits: a place shifted off the page stays at the end of the range.
  auto sum = [](int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
  };
  // The result is always in 0.01 mm, whatever the source unit was. For example, INT_MAX - 10
  // shifted by 100 gives INT_MAX.
  CPrnPos out(sum(GetX(), by.GetX()), sum(GetY(), by.GetY()), PRN_POS_HIMETRIC);
  out.grid_ = grid_;
  return out;
}
