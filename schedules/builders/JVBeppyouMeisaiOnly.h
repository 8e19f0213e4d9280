#pragma once
#include <string>

#include "schedules/builders/JVBeppyou.h"
#include "schedules/settings/BepInfoBlock.h"

struct KanyosakiData;
struct HoujinzeiJyouken;

// What the lump-sum and small-amount forms share: one list of detail and blank rows, sorted
// by a key of the form, with no totals and no options beyond the output case. Their summary
// keeps the detail rows unpadded, so the page count takes in a last, partial page.
class CJVBeppyouMeisaiOnly : public CJVBeppyou {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyouMeisaiOnly)
  ~CJVBeppyouMeisaiOnly() override;

  int GetPageCount() override;
  void ClearData() override;
  int DataCopyCheck(const void*) override { return 1; }
  void ReCalcItem() override {}
  void SortMeisaihyou(int list) override;
  void MakeGoukeiMap(int) override {}
  void InsertMeisaiGoukei(int) override {}
  void AjustGoukeihyou(int) override {}
  int GetSonotaKubunUmu(BeppyouItem*) override { return 1; }
  int GetTokubetuUmu(BeppyouItem*) override { return 1; }
  int GetCyutoSisanUmu(BeppyouItem*) override { return 1; }
  int GetJyokyakuUmu(BeppyouItem*) override { return 1; }
  int GetOutPutCase() override;
  void InsertSpace(int count, int position, int list) override;
  void AddSpace(int count, int list) override;

  // The sort key of a row, as the form makes it.
  virtual std::string MakeSortKey(const BeppyouItem* row) = 0;

 protected:
  virtual const RowLayout& GetLayout() const = 0;
  const KanyosakiData& Kanyosaki() const;
  const HoujinzeiJyouken& Jyouken() const;
  BepInfoBlock* GetBlock();

 private:
  BepInfoBlock* m_pBlock = nullptr;
};
