#pragma once
#include <memory>
#include <vector>

#include "platform/print/CPrnLength.h"
#include "platform/print/PrnGrid.h"
#include "platform/print/PrnTypes.h"

// A point with its unit. A position may carry a grid (row heights and column widths, each
// with its unit); a point in unit 7 (PRN_LINE_CLM) is a column (x) and a row (y) of it.
class CPrnPos {
 public:
  CPrnPos() = default;
  CPrnPos(int x, int y, int unit = PRN_POS_HIMETRIC) : x_(x), y_(y), unit_(unit) {}

  void PutPos(int x, int y, int unit = PRN_POS_HIMETRIC) {
    x_ = x;
    y_ = y;
    unit_ = unit;
  }
  // Sets one coordinate; the other is converted into the new unit first.
  void PutX(int x, int unit = PRN_POS_HIMETRIC);
  void PutY(int y, int unit = PRN_POS_HIMETRIC);
  int GetX(int unit = PRN_POS_HIMETRIC) const;
  int GetY(int unit = PRN_POS_HIMETRIC) const;
  int GetUnit() const { return unit_; }

  // The grid: row heights and column widths, each list in its unit.
  void PutRowHeights(const std::vector<int>& heights, int unit = PRN_POS_HIMETRIC);
  void PutColumnWidths(const std::vector<int>& widths, int unit = PRN_POS_HIMETRIC);
  bool HasGrid() const { return grid_ != nullptr; }
  // The top-left corner of the cell at (row, column) in the unit asked for (row first).
  CPrnPos GetGyouKeta(int row, int column, int unit = PRN_POS_HIMETRIC) const;

  // This position moved by a size, in 0.01 mm.
  CPrnPos Shifted(const CPrnSize& by) const;

 private:
  struct Grid {
    PrnGridAxis rows;
    PrnGridAxis columns;
  };
  Grid& OwnGrid();

  int x_ = 0;
  int y_ = 0;
  int unit_ = PRN_POS_HIMETRIC;
  std::shared_ptr<const Grid> grid_;  // shared between copies; replaced, never changed
};

// Two positions: the corners of a rectangle, or the start and end of a line.
class CPrnRect {
 public:
  CPrnRect() = default;
  CPrnRect(int x1, int y1, int x2, int y2, int unit = PRN_POS_HIMETRIC)
      : start_(x1, y1, unit), end_(x2, y2, unit) {}
  CPrnRect(const CPrnPos& start, const CPrnPos& end) : start_(start), end_(end) {}

  const CPrnPos& GetStart() const { return start_; }
  const CPrnPos& GetEnd() const { return end_; }
  CPrnRect Shifted(const CPrnSize& by) const {
    return CPrnRect(start_.Shifted(by), end_.Shifted(by));
  }

 private:
  CPrnPos start_;
  CPrnPos end_;
};
