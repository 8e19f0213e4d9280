/*
 * Computes one step of an equality line: the text shown, its x, its pitch and the cells it
 * consumes. The first step shows TOP alone at x0. Later steps either put the short remainder flush
 * right, or show all but BOTTOM and the held-back character, spread across the field.
 */
#include "formlib/fields/FieldEquality.h"

#include <algorithm>

#include "formlib/fields/FieldText.h"
#include "formlib/text/CJString.h"

PCEqualStep FieldEqualityStep(const std::string& piece, const std::string& top,
                              const std::string& bottom, bool first, bool afterTop,
                              const PCEqualGeometry& g) {
  PCEqualStep step;
  step.pitch = g.pitch;
  const int lt = FieldTextLength(top), lb = FieldTextLength(bottom);
  if (first) {
    step.shown = top;
    step.x = g.x0;
    step.taken = lt;
    step.again = true;
    step.afterTop = true;
    return step;
  }
  const CJString text(piece);
  const int n = text.GetLength();
  // The held-back character is the last before BOTTOM.
  const int end = n > lb ? n - lb : n;
  const int b = end >= 2 && text.GetCharType(end - 1) == 2 ? 2 : 1;
  if (n <= lb + b) {
    // The last character and BOTTOM, flush right on the line of the spread.
    step.shown = piece;
    step.taken = n;
    step.row = -1;
    step.x = g.x0 - static_cast<long>(n == lb + b ? lb + b : lb) * g.pitch + g.width;
    return step;
  }
  int count = n - lb - b;
  step.shown = text.Mid(0, count);
  step.taken = count;
  step.heldBack = true;
  const int wide = std::max(g.average, g.pitch);
  const int before = afterTop ? lt : 0;
  step.x = g.x0 + static_cast<long>(before) * g.pitch;
  // Example: width 3000, lb 1, before 2, b 1, wide 200 and count 4 give (3000 − 800) / 4 = 550.
  // The pitch never drops below 1.
  step.pitch = std::max((g.width - (lb + before + b) * wide) / std::max(count, 1), 1);
  return step;
}
