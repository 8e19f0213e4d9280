/*
 * A condition result of 1 selects set 1; any other result selects set 2.
 */
#include "formlib/CPCCustWindow.h"

void CPCSpread::ApplyCondition() {
  conditionResult_ = GetModeBranch().IsTrue();
  SelectSet(conditionResult_ == 1 ? 1 : 2);
}
