#pragma once
#include "data/base/ComObject.h"

class CJVData;

// The base of the Schedule 16 builders: each selects, recalculates, sorts, totals and pages
// the rows of one form and edition. The container creates the fifteen builders and gives
// each its owner; their rows come with the schedules.
class CJVBeppyou : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou)
  void SetOwner(CJVData* owner) { m_pOwner = owner; }
  CJVData* GetOwner() const { return m_pOwner; }

 private:
  CJVData* m_pOwner = nullptr;
};

#define QUENBY_BEPPYOU(name)       \
  class name : public CJVBeppyou { \
   public:                         \
    QUENBY_RUNTIME_CLASS(name)     \
  };

QUENBY_BEPPYOU(CJVBeppyou1601)
QUENBY_BEPPYOU(CJVBeppyou1602)
QUENBY_BEPPYOU(CJVBeppyou1605)
QUENBY_BEPPYOU(CJVBeppyou1606)
QUENBY_BEPPYOU(CJVBeppyou1601H18)
QUENBY_BEPPYOU(CJVBeppyou1602H18)
QUENBY_BEPPYOU(CJVBeppyou1605H18)
QUENBY_BEPPYOU(CJVBeppyou1606H18)
QUENBY_BEPPYOU(CJVBeppyou1607H18)
QUENBY_BEPPYOU(CJVBeppyou1601H19)
QUENBY_BEPPYOU(CJVBeppyou1602H19)
QUENBY_BEPPYOU(CJVBeppyou1604H19)
QUENBY_BEPPYOU(CJVBeppyou1606H19)
QUENBY_BEPPYOU(CJVBeppyou1607H19)
QUENBY_BEPPYOU(CJVBeppyou1608H19)

#undef QUENBY_BEPPYOU
