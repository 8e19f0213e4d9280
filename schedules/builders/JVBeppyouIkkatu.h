#pragma once
#include <string>

#include "calc/SisanCalc.h"
#include "schedules/builders/JVBeppyouMeisaiOnly.h"
#include "schedules/rows/RowsIkkatu.h"

// The lump-sum form: the year rows of the lump-sum totals of both method groups, each a copy
// recalculated by the lump-sum table, in order of their year; the rows of the current business
// year are marked as such and close the last page. Six rows a page.
class CJVBeppyouIkkatu : public CJVBeppyouMeisaiOnly {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyouIkkatu)
  static const RowLayout kLayout;

  CJVBeppyouIkkatu();
  ~CJVBeppyouIkkatu() override;

  int MeisaihyouUsedCheck(BeppyouItem* row, int list) override;
  void SetKeisanSiteibi() override;
  void DataCopy() override;
  void AddMeisaihyou(BeppyouItem* row, int list) override;
  void AjustMeisaihyou(int list) override;
  int GetPageRows() const override { return 6; }
  // "<group>:<year start yyyymmdd>" of a year row.
  std::string GetSourceText(const BeppyouItem& row) const override;
  // "%08ld%d" of the year start and the group: by year, group 1 before group 2.
  std::string MakeSortKey(const BeppyouItem* row) override;

  // The rows of list 0 that belong to the current business year.
  int _fnToukiDataCount();
  // The date text of a year row: the era character is always 平.
  static std::string NendoText(const WarekiYMD& date);

 protected:
  const RowLayout& GetLayout() const override { return kLayout; }

 private:
  bool IsTouki(const BeppyouItem* row) const;
  // Prepared as every asset builder prepares its calculator; the lump-sum build does not use
  // it.
  CSisanCalc m_Calc;
};

// Schedule 16(6) before H18.
class CJVBeppyou1606 : public CJVBeppyouIkkatu {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1606)
  int GetBeppyouKubun() const override { return BK_1606; }
};

// Schedule 16(7) H18.
class CJVBeppyou1607H18 : public CJVBeppyouIkkatu {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1607H18)
  int GetBeppyouKubun() const override { return BK_1607H18; }
};

// Schedule 16(8) H19.
class CJVBeppyou1608H19 : public CJVBeppyouIkkatu {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1608H19)
  int GetBeppyouKubun() const override { return BK_1608H19; }
};
