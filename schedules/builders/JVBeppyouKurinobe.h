#pragma once
#include <string>

#include "schedules/builders/JVBeppyouAsset.h"
#include "schedules/rows/RowsKurinobe.h"
#include "schedules/settings/BepInfoBlock.h"

struct SisanSyuruiData;

// The deferred-asset form: the assets of an asset kind of class 4 in two lists, those
// amortised in equal amounts (method 3) in list 0 and those amortised at once (methods 4 and
// 6) in list 1. The page data prints row j of both lists on one line, so a build ends with
// both lists equally long. Each list has its own options, total map, subtotals and paging;
// the selection reads the options of list 0 for both.
class CJVBeppyouKurinobe : public CJVBeppyouAsset {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyouKurinobe)
  static const RowLayout kLayout;

  CJVBeppyouKurinobe();
  ~CJVBeppyouKurinobe() override;

  int MeisaihyouUsedCheck(BeppyouItem* row, int list) override;
  void ClearData() override;
  void DataCopy() override;
  int DataCopyCheck(const void* source) override;
  void ReCalcItem() override;
  void AddMeisaihyou(BeppyouItem* row, int list) override;
  void SortMeisaihyou(int list) override;
  void MakeGoukeiMap(int list) override;
  void InsertMeisaiGoukei(int list) override;
  void AjustMeisaihyou(int list) override;
  void AjustGoukeihyou(int list) override;
  int GetSonotaKubunUmu(BeppyouItem* row) override;
  int GetTokubetuUmu(BeppyouItem* row) override;
  int GetCyutoSisanUmu(BeppyouItem* row) override;
  int GetJyokyakuUmu(BeppyouItem* row) override;
  int GetOutPutCase() override;
  void InsertSpace(int count, int position, int list) override;
  void AddSpace(int count, int list) override;

  // The sort key of a row of list i.
  std::string MakeSortKey(const BeppyouItem* row, int list);
  // The form's settings block (family B).
  BepInfoBlockB* GetBlock();

  // The name of an asset in up to three pieces of at most 16 CP932 bytes, each cut without
  // splitting a character: a name of 16 bytes or less stays whole in the first.
  struct NameParts {
    std::string First, Second, Third;
  };
  static NameParts SplitName(const std::string& name);

 private:
  void _fnAddMeisaihyouIndex0(BeppyouItem* row);
  void _fnAddMeisaihyouIndex1(BeppyouItem* row);
  void _fnInsertMeisaiGoukei(int list);
  // The detail and summary paging of one list; the grand-total option gives whether the
  // blanks of the last page go in front of the last row.
  void _fnAjustMeisaihyou(int list);
  void _fnAjustGoukeihyou(int list);
  void Paginate(int list, int sougoukeiOption);
  // Pads the shorter list with blank rows to the length of the other.
  void _fnAjustPage();
  BeppyouItem* NewSpace(int list);
  // The kind record of a row's source (null without one).
  static const SisanSyuruiData* Syurui(const BeppyouItem* row);
  // The key of the kind subtotal of a row in the total map.
  static std::string SyuruiKey(const BeppyouItem* row);
  const OptionRow& OptionA(int list) { return GetBlock()->OptionA[list == 1 ? 1 : 0]; }
  const OptionRow& OptionB(int list) { return GetBlock()->OptionB[list == 1 ? 1 : 0]; }

  BepInfoBlockB* m_pBlock = nullptr;
};

// Schedule 16(5) before H18.
class CJVBeppyou1605 : public CJVBeppyouKurinobe {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1605)
  int GetBeppyouKubun() const override { return BK_1605; }
};

// Schedule 16(5) H18.
class CJVBeppyou1605H18 : public CJVBeppyouKurinobe {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1605H18)
  int GetBeppyouKubun() const override { return BK_1605H18; }
};

// Schedule 16(6) H19.
class CJVBeppyou1606H19 : public CJVBeppyouKurinobe {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyou1606H19)
  int GetBeppyouKubun() const override { return BK_1606H19; }
};
