/*
 * Gives a paper's size: the form's own for FREE and PROPERTY, a default CSize for a name the
 * lookup lacks.
 */
#include "formlib/CPCCustForm.h"

#include "platform/print/PrnPaper.h"

CSize CPCCustForm::GetResourceSize(const std::string& paper) const {
  CSize size;
  if (paper == "FREE" || paper == "PROPERTY") return CSize{paperWidth_, paperLength_};
  if (!LookupPaper(paper, &size.cx, &size.cy)) return CSize{};
  return size;
}
