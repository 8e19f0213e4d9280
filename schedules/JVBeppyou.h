#pragma once
// The fifteen Schedule 16 builders, one per form and edition.
#include "schedules/builders/JVBeppyou.h"
#include "schedules/builders/JVBeppyou1601.h"
#include "schedules/builders/JVBeppyou1602.h"
#include "schedules/settings/BepInfoBlock.h"

// A form whose rows are not built yet: its build yields no rows.
template <int Kubun>
class CJVBeppyouPending : public CJVBeppyou {
 public:
  void ReCalcData() override {}
  int MeisaihyouUsedCheck(BeppyouItem*, int) override { return 0; }
  void SetKeisanSiteibi() override {}
  void ClearData() override {}
  void DataCopy() override {}
  int DataCopyCheck(const void*) override { return 0; }
  void ReCalcItem() override {}
  void AddMeisaihyou(BeppyouItem*, int) override {}
  void SortMeisaihyou(int) override {}
  void MakeGoukeiMap(int) override {}
  void InsertMeisaiGoukei(int) override {}
  void AjustMeisaihyou(int) override {}
  void AjustGoukeihyou(int) override {}
  int GetSonotaKubunUmu(BeppyouItem*) override { return 0; }
  int GetTokubetuUmu(BeppyouItem*) override { return 0; }
  int GetCyutoSisanUmu(BeppyouItem*) override { return 0; }
  int GetJyokyakuUmu(BeppyouItem*) override { return 0; }
  int GetOutPutCase() override { return 0; }
  void InsertSpace(int, int, int) override {}
  void AddSpace(int, int) override {}
  int GetBeppyouKubun() const override { return Kubun; }
  bool IsBuilt() const override { return false; }
};

#define QUENBY_PENDING_BEPPYOU(name, kubun)      \
  class name : public CJVBeppyouPending<kubun> { \
   public:                                       \
    QUENBY_RUNTIME_CLASS(name)                   \
  };

QUENBY_PENDING_BEPPYOU(CJVBeppyou1605, BK_1605)
QUENBY_PENDING_BEPPYOU(CJVBeppyou1606, BK_1606)
QUENBY_PENDING_BEPPYOU(CJVBeppyou1605H18, BK_1605H18)
QUENBY_PENDING_BEPPYOU(CJVBeppyou1606H18, BK_1606H18)
QUENBY_PENDING_BEPPYOU(CJVBeppyou1607H18, BK_1607H18)
QUENBY_PENDING_BEPPYOU(CJVBeppyou1606H19, BK_1606H19)
QUENBY_PENDING_BEPPYOU(CJVBeppyou1607H19, BK_1607H19)
QUENBY_PENDING_BEPPYOU(CJVBeppyou1608H19, BK_1608H19)

#undef QUENBY_PENDING_BEPPYOU
