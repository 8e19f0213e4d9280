#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/print/CPrnPos.h"
#include "platform/print/PrnGrid.h"
#include "platform/print/PrnUnits.h"

namespace {

struct Conversion {
  int value;
  int unit;
  int himetric;
};

TEST(PrnUnits, ConvertToHundredthsOfMillimetreRoundingHalvesAway) {
  const Conversion cases[] = {
      {1, PRN_POS_TWIPS, 2},        {3, PRN_POS_TWIPS, 5},      {-1, PRN_POS_TWIPS, -2},
      {1440, PRN_POS_TWIPS, 2540},  {1, PRN_POS_HIENGLISH, 3},  {-1, PRN_POS_HIENGLISH, -3},
      {5, PRN_POS_LOMETRIC, 50},    {1, PRN_POS_LOENGLISH, 25}, {3, PRN_POS_LOENGLISH, 76},
      {-3, PRN_POS_LOENGLISH, -76}, {7, PRN_POS_HIMETRIC, 7},
  };
  for (const Conversion& c : cases) {
    EXPECT_EQ(ToHimetric(c.value, c.unit), c.himetric) << c.value << " in unit " << c.unit;
    EXPECT_EQ(CPrnLength(c.value, c.unit).GetLength(), c.himetric);
  }
  EXPECT_EQ(CPrnLength(2540).GetLength(PRN_POS_TWIPS), 1440);
  EXPECT_EQ(CPrnPos(5, -3, PRN_POS_LOMETRIC).GetY(), -30);
}

// A grid of 42,000 columns whose widths vary, as one XWIDTH line of a wide form gives them.
TEST(PrnGrid, FindsAnyCellFromPrefixSums) {
  std::vector<int> widths;
  long long sum = 0;
  for (int i = 0; i < 42000; ++i) {
    widths.push_back(10 + i % 7);
    if (i < 41999) sum += widths.back();
  }
  CPrnPos grid;
  grid.PutColumnWidths(widths);
  grid.PutRowHeights({500, 400, 300}, PRN_POS_LOMETRIC);
  CPrnPos cell = grid.GetGyouKeta(2, 41999);
  EXPECT_EQ(cell.GetX(), sum);
  EXPECT_EQ(cell.GetY(), 9000);
}

// A definition may name any cell of a grid of huge cells: the corner saturates instead of
// overflowing.
TEST(PrnGrid, FarCellsOfHugeCellsSaturate) {
  const std::int64_t huge = std::int64_t{1} << 40;
  PrnGridAxis axis(std::vector<std::int64_t>{huge, huge});
  EXPECT_EQ(axis.Start(std::int64_t{1} << 31), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(axis.Start(-(std::int64_t{1} << 31)), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(axis.Start(3), 3 * huge);
}

// A cell whose corner lies beyond the 32-bit range of a place stays at the end of the range,
// on the side it lies: it is never cut into a place on the page.
TEST(PrnGrid, CornersBeyondThe32BitRangeStayAtItsEnd) {
  CPrnPos grid;
  grid.PutColumnWidths({1000000});
  grid.PutRowHeights({1000000});
  EXPECT_EQ(grid.GetGyouKeta(0, 2147).GetX(), 2147000000);
  EXPECT_EQ(grid.GetGyouKeta(0, 42000).GetX(), std::numeric_limits<int>::max());
  EXPECT_EQ(grid.GetGyouKeta(-42000, 0).GetY(), std::numeric_limits<int>::min());
  EXPECT_EQ(grid.GetGyouKeta(4295, 4295).GetY(), std::numeric_limits<int>::max());
}

TEST(PrnGrid, CellsOutsideTheGridContinueWithTheEdgeSizes) {
  CPrnPos grid;
  grid.PutRowHeights({500, 400, 300});
  grid.PutColumnWidths({100, 200});
  struct Case {
    int row, column, x, y;
  } cases[] = {
      {3, 2, 300, 1200},     // just past both ends
      {5, 4, 700, 1800},     // further on with the last height and width
      {-1, -2, -200, -500},  // before the first: the first height and width backwards
  };
  for (const Case& c : cases) {
    CPrnPos cell = grid.GetGyouKeta(c.row, c.column);
    EXPECT_EQ(cell.GetX(), c.x) << c.row << "," << c.column;
    EXPECT_EQ(cell.GetY(), c.y) << c.row << "," << c.column;
  }
  CPrnPos columnsOnly;
  columnsOnly.PutColumnWidths({100});
  EXPECT_EQ(columnsOnly.GetGyouKeta(7, 3).GetY(), 0);
  EXPECT_EQ(columnsOnly.GetGyouKeta(7, 3).GetX(), 300);
  // A position in grid cells reads as the cell's corner.
  CPrnPos inCells = grid.GetGyouKeta(0, 0);
  inCells.PutPos(1, 2, PRN_LINE_CLM);
  EXPECT_EQ(inCells.GetX(), 100);
  EXPECT_EQ(inCells.GetY(), 900);
}

}  // namespace
