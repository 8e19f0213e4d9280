#pragma once
#include <climits>
#include <optional>
#include <string_view>

// Every number a definition gives lies within a stated range, and the reader refuses one
// outside it with 14 at its line: nothing the printout counts, sizes or adds from them can
// overflow, nor grow past what a page can use. Sums and products of them are counted in 64
// bits, and the products that size a page are bounded as well.
struct NumberBound {
  long long least;
  long long most;
  constexpr bool Holds(long long value) const { return value >= least && value <= most; }
};

namespace number_bounds {
// A place, size, step, offset, grid width, pitch or grid cell in any unit: the largest paper
// (50800 x 0.1 mm) with as much again on each side, in its finest unit.
inline constexpr NumberBound kPlace{-1000000, 1000000};
// The width and length of a paper, in 0.1 mm: 5080 mm, the largest page a PDF holds.
inline constexpr NumberBound kPaper{0, 50800};
// The start and end of an arc, in degrees: one turn either way.
inline constexpr NumberBound kAngle{-360, 360};
// A field's columns, lines and decimal places (WIDTHFIELD, SYOUSU).
inline constexpr NumberBound kFieldCells{0, 1000};
// A field's places (ARRAY; 0 counts as 1).
inline constexpr NumberBound kArray{0, 10000};
// The lines of a record (LINE) and after a level (NEXTLINE), and the numbers of the levels
// (LEVEL, NEXTPAGE).
inline constexpr NumberBound kNestLines{0, 10000};
// The lines of a NEST page (REP): a page places at least one line of a record.
inline constexpr NumberBound kNestPage{1, 10000};
// The repetitions of a SPREAD block across or down (REP_X, REP_Y count) and the grid
// columns or rows between two of them (their step).
inline constexpr NumberBound kRepeats{1, 10000};
inline constexpr NumberBound kRepeatStep{0, 42000};
// A number that places and sizes nothing (a form's number, FILECNT, NODATA, DEFAULTCOLORMODE,
// ATR, CRAM, a field's LINE): the 32-bit range.
inline constexpr NumberBound kWord{INT_MIN, INT_MAX};

// The products that size a page: a field's columns x lines x places, a SPREAD block's
// repetitions across x down, and the cells of a SPREAD page.
inline constexpr long long kMaxFieldCells = 100000;
inline constexpr long long kMaxRepeats = 10000;
// The cells a SPREAD page lays out: its blocks x the cells of every field of the block, each
// rule of a field counted as a cell more.
inline constexpr long long kMaxPageCells = 100000;
}  // namespace number_bounds

// The number at the start of the text, read as ReadInt reads it (a text that does not begin
// with one is 0), when the bound holds it; none when it lies outside.
std::optional<int> ReadWithin(std::string_view text, NumberBound bound);
// The same into `out`, which stays as it was when the value lies outside: false then.
bool ReadWithin(std::string_view text, NumberBound bound, int& out);
