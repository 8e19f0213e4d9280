#pragma once
#include "data/codes/JVCodeMaster.h"

// The departments of the client (table JvBumon), read in their stored order; codes of 2 to
// 5 characters.
class CJVBumon : public CJVCodeMaster {
 public:
  QUENBY_RUNTIME_CLASS(CJVBumon)
  CJVBumon();
};
