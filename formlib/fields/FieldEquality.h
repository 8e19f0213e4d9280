#pragma once
#include <string>

// One step of an equality line of a field with MARK 1 (PRN_FIELD): the TOP text alone at the
// left edge, then the characters spread between the affixes, and the last character with the
// BOTTOM text flush right on the line of the spread.
struct PCEqualGeometry {
  long x0 = 0;
  int width = 0;    // of the field along the text
  int pitch = 0;    // the cell width P
  int average = 0;  // the font's own pitch p
};
struct PCEqualStep {
  std::string shown;
  long x = 0;
  int pitch = 0;
  int taken = 0;          // cells of the piece consumed
  int row = 0;            // 0 on this line, -1 on the line before
  bool again = false;     // the next step stays on this line
  bool afterTop = false;  // TOP was just printed alone
  bool heldBack = false;  // the last character is still to come, onto this line
};
// piece: the rest of the line; first: nothing consumed yet on the first line.
PCEqualStep FieldEqualityStep(const std::string& piece, const std::string& top,
                              const std::string& bottom, bool first, bool afterTop,
                              const PCEqualGeometry& g);
