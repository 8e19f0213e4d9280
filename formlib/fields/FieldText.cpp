/*
 * Counts, cuts and fills of field texts, each measured through CJString, so a double-byte
 * character counts as two cells.
 */
#include "formlib/fields/FieldText.h"

#include "formlib/text/CJString.h"

int FieldTextLength(const std::string& text) { return CJString(text).GetLength(); }

std::string FieldTextCut(const std::string& text, int n) {
  int count = n;
  return CJString(text).Mid(0, count);
}

std::string FieldFill(const std::string& fill, int k) {
  const std::string unit = fill.empty() ? std::string(" ") : fill;
  std::string repeated;
  while (FieldTextLength(repeated) < k) repeated += unit;
  return FieldTextCut(repeated, k);
}
