/*
 * Converts the caller's dashes to 0.01 mm once, at PutStyle. GetDashes returns those dashes or
 * else the style's fixed pattern.
 */
#include "platform/print/CPrnPen.h"

int CPrnPen::PutStyle(int style, const std::vector<int>* dashes, int unit) {
  style_ = style;
  // A call without dashes also clears any dashes set earlier.
  dashes_.clear();
  if (dashes != nullptr) {
    for (int d : *dashes) dashes_.push_back(CPrnLength(d, unit).GetLength());
  }
  return PRN_OK;
}

int CPrnPen::PutWidth(int width, const CPrnLength* length) {
  width_ = length != nullptr ? length->GetLength() : width;
  return PRN_OK;
}

std::vector<int> CPrnPen::GetDashes() const {
  if (!dashes_.empty()) return dashes_;
  switch (style_) {
    case PRN_DASH:
      // The values are 0.01 mm, so 200 and 100 mean a 2.0 mm dash and a 1.0 mm gap.
      return {200, 100};
    case PRN_DASH_SMALL:
      return {50, 50};
    case PRN_DASH_BIG:
      return {400, 150};
    default:
      return {};
  }
}
