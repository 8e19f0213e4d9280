/*
 * Turns a field's kind bits into the hatch styles and shades of its text brush and of its
 * background box. FirstMatch walks a table in order and answers the value of the first row whose
 * bits are all set in kind, so earlier rows win. Both box lookups return the given value unchanged
 * when the text shade bit is set.
 */
#include "formlib/fields/FieldBrush.h"

#include <cstddef>

namespace {

struct BitValue {
  int bits;
  int value;
};

// The value of the first row whose bits are all present.
template <std::size_t N>
int FirstMatch(const BitValue (&rows)[N], int kind, int otherwise) {
  for (const BitValue& row : rows) {
    if ((kind & row.bits) == row.bits) return row.value;
  }
  return otherwise;
}

constexpr int kTextShadeBit = 0x2000000;

constexpr BitValue kStringHatch[] = {{1, 3}, {2, 4}, {4, 5}, {8, 2}, {16, 0}, {32, 1}};
// Combined rows come before the bare 0x2000000 row. For example, kind 0x2000040 fails the
// 0x2000200 row, matches the next and gives 15, while 0x2000000 alone gives 20.
constexpr BitValue kStringShade[] = {{0x2000200, 100}, {0x2000040, 15}, {0x2000080, 10},
                                     {0x2000100, 5},   {0x2000000, 20}, {0x40, 75},
                                     {0x80, 50},       {0x100, 25}};
constexpr BitValue kBoxHatch[] = {{0x200, 3},  {0x400, 4},  {0x800, 5},
                                  {0x1000, 2}, {0x2000, 0}, {0x4000, 1}};
constexpr BitValue kBoxShade[] = {{0x1080000, 5},  {0x1040000, 10}, {0x1020000, 15},
                                  {0x1010000, 20}, {0x8000, 75},    {0x10000, 50},
                                  {0x20000, 25},   {0x1100000, 100}};

}  // namespace

int FieldStringHatch(int kind, int style) { return FirstMatch(kStringHatch, kind, style); }
int FieldStringShade(int kind, int shade) { return FirstMatch(kStringShade, kind, shade); }
int FieldBoxHatch(int kind, int style) {
  if ((kind & kTextShadeBit) != 0) return style;
  return FirstMatch(kBoxHatch, kind, style);
}
int FieldBoxShade(int kind, int shade) {
  if ((kind & kTextShadeBit) != 0) return shade;
  return FirstMatch(kBoxShade, kind, shade);
}
