#pragma once
#include <span>

#include "schedules/pages/ItemDefs.h"
#include "schedules/pages/JVOutPutB60S6XXX.h"
#include "schedules/settings/BepInfoBlock.h"

// What a form class is besides its build: its schedule code, the lines a page holds (the
// builder's rows a page) and the definitions its owner registers.
template <int Kubun, int PageRows, std::span<const PRItemDef> (*Defs)()>
class CJVOutPutForm : public CJVOutPutB60S6XXX {
 public:
  CJVOutPutForm() : CJVOutPutB60S6XXX(PageRows) {}
  int GetBeppyouKubun() const override { return Kubun; }
  std::span<const PRItemDef> GetFormItemDefs() const override { return Defs(); }
};

// Schedule 16(1), straight-line methods: before H18, H18 and H19. The editions before H19
// recalculate the output base after their lines, H19 before them.
class CJVOutPutB60S1610 : public CJVOutPutForm<BK_1601, 5, ItemDefs1601> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1610)
  void MakePrintData() override;
};
class CJVOutPutB60S1610H18 : public CJVOutPutForm<BK_1601H18, 5, ItemDefs1601> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1610H18)
  void MakePrintData() override;
};
class CJVOutPutB60S1610H19 : public CJVOutPutForm<BK_1601H19, 5, ItemDefs1601H19> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1610H19)
  void MakePrintData() override;
};

// Schedule 16(2), the declining-balance method. The H19 form reads the output base's asset
// calculator as an earlier form of the same run prepared it.
class CJVOutPutB60S1620 : public CJVOutPutForm<BK_1602, 5, ItemDefs1602> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1620)
  void MakePrintData() override;
};
class CJVOutPutB60S1620H18 : public CJVOutPutForm<BK_1602H18, 5, ItemDefs1602> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1620H18)
  void MakePrintData() override;
};
class CJVOutPutB60S1620H19 : public CJVOutPutForm<BK_1602H19, 5, ItemDefs1602H19> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1620H19)
  void MakePrintData() override;
};

// Schedule 16(4) H19, the lease methods; recalculates the output base after its lines.
class CJVOutPutB60S1640H19 : public CJVOutPutForm<BK_1604H19, 5, ItemDefs1604H19> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1640H19)
  void MakePrintData() override;
};

// The deferred-asset forms: two lists on one line.
class CJVOutPutB60S1650 : public CJVOutPutForm<BK_1605, 5, ItemDefsKurinobe> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1650)
  void MakePrintData() override;
};
class CJVOutPutB60S1650H18 : public CJVOutPutForm<BK_1605H18, 5, ItemDefsKurinobe> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1650H18)
  void MakePrintData() override;
};
class CJVOutPutB60S1660H19 : public CJVOutPutForm<BK_1606H19, 5, ItemDefsKurinobe> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1660H19)
  void MakePrintData() override;
};

// The lump-sum forms.
class CJVOutPutB60S1660 : public CJVOutPutForm<BK_1606, 6, ItemDefsIkkatu> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1660)
  void MakePrintData() override;
};
class CJVOutPutB60S1670H18 : public CJVOutPutForm<BK_1607H18, 6, ItemDefsIkkatu> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1670H18)
  void MakePrintData() override;
};
class CJVOutPutB60S1680H19 : public CJVOutPutForm<BK_1608H19, 6, ItemDefsIkkatu> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1680H19)
  void MakePrintData() override;
};

// The small-amount forms.
class CJVOutPutB60S1660H18 : public CJVOutPutForm<BK_1606H18, 15, ItemDefsShougaku> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1660H18)
  void MakePrintData() override;
};
class CJVOutPutB60S1670H19 : public CJVOutPutForm<BK_1607H19, 15, ItemDefsShougaku> {
 public:
  QUENBY_RUNTIME_CLASS(CJVOutPutB60S1670H19)
  void MakePrintData() override;
};
