#pragma once
#include "data/codes/JVCodeMaster.h"

// The head and branch offices of the client (table JvHonsiten), read in their stored order;
// codes of 4 to 8 characters.
class CJVHonsiten : public CJVCodeMaster {
 public:
  QUENBY_RUNTIME_CLASS(CJVHonsiten)
  CJVHonsiten();
};
