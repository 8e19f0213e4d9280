#pragma once
#include <string>

#include "schedules/builders/JVBeppyouMeisaiOnly.h"
#include "schedules/rows/RowsShougaku.h"

// The small-amount form: every small-amount asset acquired from 2006-04-01 on, within the
// business year up to the calculation date, as loaded (no calculation), ordered by kind and
// code, fifteen rows a page. The sum of the costs of the assets taken is kept for the remark
// of the printed form.
class CJVBeppyouShougaku : public CJVBeppyouMeisaiOnly {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyouShougaku)
  static const RowLayout kLayout;
  // Acquisitions before this date are never listed.
  static constexpr int kFirstYMD = 20060401;

  CJVBeppyouShougaku();
  ~CJVBeppyouShougaku() override;

  int MeisaihyouUsedCheck(BeppyouItem* row, int list) override;
  void SetKeisanSiteibi() override {}
  void DataCopy() override;
  void AddMeisaihyou(BeppyouItem* row, int list) override;
  void AjustMeisaihyou(int list) override;
  int GetPageRows() const override { return 15; }
  std::string GetSourceText(const BeppyouItem& row) const override;
  // The kind (see AppendKindPart; an asset without a kind has the code "@@@@@" cut to the
  // length of kind codes, and no internal code), then the asset's code and its sub-number
  // (see AppendAssetCodePart).
  std::string MakeSortKey(const BeppyouItem* row) override;

  // The costs of the assets the last copy took, those later dropped for a cost of 0 included.
  double GetShougakuGoukei() const { return m_ShougakuGoukei; }
  // The acquisition date's text: the era character is always 平; without a day, year and
  // month only.
  static std::string SyutokuText(const WarekiYMD& date);

 protected:
  const RowLayout& GetLayout() const override { return kLayout; }

 private:
  double m_ShougakuGoukei = 0.0;
};

// Schedule 16(6) H18.
class CJVBeppyou1606H18 : public CJVBeppyouShougaku {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1606H18)
  int GetBeppyouKubun() const override { return BK_1606H18; }
};

// Schedule 16(7) H19.
class CJVBeppyou1607H19 : public CJVBeppyouShougaku {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1607H19)
  int GetBeppyouKubun() const override { return BK_1607H19; }
};
