#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/print/PrnTypes.h"

class CPCFixedField;
struct PCGrid;

// What applying an item's lines needs to know of where the item stands.
struct DefinitionContext {
  const PCGrid* grid = nullptr;  // the window's grid of set 1, for unit 7 positions
  bool nest = false;             // a START row carries a letter: "A" for the after lines
  std::function<COLORREF(const std::string&)> colour;  // a colour value: 0x number or name
};

// The row of a START's y value: in a NEST window the first character is a letter, "A" for
// the after lines, and the rest the row; elsewhere the integer reading. None when the row
// lies outside the bound of a place.
std::optional<int> StartRowOf(const std::string& value, bool nest, bool* afterLines);

// Applies one line set of a fixed figure into its attribute set. 1, 15 for a key line with
// too few values (14 for a bitmap's START or LENGTH, for a font size outside 0 to 1 m and for
// a number outside its bound).
// afterLines (when given) tells whether a text's START row put it into the after lines.
int ApplyFigureLines(CPCFixedField* figure, const std::vector<std::string>& lines, int set,
                     const DefinitionContext& context, bool* afterLines);

class CPrnBrush;
// A brush word of a figure: a hatch or a shade changes the brush, any other word nothing.
void ApplyFigureBrush(CPrnBrush& brush, const std::string& word);

// True when a font size in its unit lies outside 0 to 1 m.
bool FontSizeOutOfRange(int size, int unit);
