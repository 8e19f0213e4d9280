#pragma once

#include "data/ComObject.h"

// The small-amount asset calculator. Its mapping of the client's rounding kinds to rounding
// flags is shared by the asset calculator and the lump-sum tables.
class CShougakuSisanCalc : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CShougakuSisanCalc)

  // The rounding flag of a rounding kind: 1 (切捨て) 256, 2 (切上げ) 512, 3 (四捨五入) 1024;
  // any other kind throws "[ENZAN_HASUU_KUBUN]の値が不正です。". Uses no state.
  int ChangeBcdMode(int hasuuKubun) const;
};
