#pragma once
#include "data/codes/JVCodeMaster.h"

// The impairment groups of the client (table JvGensonGroup), read in the order the store
// returns them; codes of 2 to 5 characters.
class CJVGensonGroup : public CJVCodeMaster {
 public:
  QUENBY_RUNTIME_CLASS(CJVGensonGroup)
  CJVGensonGroup();

  // Empties the table and sets the code length to the shortest allowed.
  void Reset() override;
};
