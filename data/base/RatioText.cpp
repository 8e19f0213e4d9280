/*
 * Fits a truncated percentage into a field width.
 */
#include "data/base/RatioText.h"

std::string TruncatedRatioText(const CVellNumber& percent, int width) {
  std::string whole = percent.GetString(VN_TRUNCATE, -1, 0);
  // For 66.666… in width 7, the whole part "66" leaves 7-2-1 = 4 decimals, giving "66.6666".
  int decimals = width - static_cast<int>(whole.size()) - 1;  // one place for the point
  if (decimals < 1) return whole;
  return percent.GetString(VN_PLAIN_TRUNCATE, -1, decimals);
}
