#pragma once
#include <string>
#include <vector>

#include "schedules/builders/JVBeppyouAsset.h"
#include "schedules/settings/BepInfoBlock.h"

// What the one-list fixed-asset builders share: the calculator set-up, the copies of the
// fixed assets, the selection by retirement state or by category, the sort, the totals and
// the paging. A form adds its methods, its method groups and captions, and its row.
class CJVBeppyouSisan : public CJVBeppyouAsset {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyouSisan)
  ~CJVBeppyouSisan() override;

  int MeisaihyouUsedCheck(BeppyouItem* row, int list) override;
  void ClearData() override;
  void DataCopy() override;
  int DataCopyCheck(const void* source) override;
  void ReCalcItem() override;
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

  // The sort key of a row, as the form builds it (kept for the tests of the sort).
  std::string MakeSortKey(const BeppyouItem* row);

  // The form's settings block (family A).
  BepInfoBlockA* GetBlock();

 protected:
  // ---- What a form gives ----
  // Whether the form groups its rows by method at all (the older 16(2) never does); with it,
  // the option word 7 decides.
  virtual bool HasMethodGroups() const { return true; }
  bool ByMethod(const BepInfoBlockA& block) const {
    return HasMethodGroups() && block.OptionA[7] == 1;
  }
  virtual const RowLayout& GetLayout() const = 0;
  // Whether the depreciation method is one of the form's methods.
  virtual bool IsFormMethod(int method) const = 0;
  // The key part of the method group of a row, from its key fields; throws "Program Logic Error(
  // 償却方法不正 )" for a method outside the form's.
  virtual std::string MethodKey(const BeppyouItem* row) = 0;
  // The record the sort and total keys are read from: the source before H19, the copy in H19.
  virtual const SisanData& KeyData(const BeppyouItem* row) const;
  // Reads a row's key fields from KeyData, once its copy is recalculated.
  void ReadKeyFields(BeppyouItem* row) const;
  // The method group keys of the form in their order, and the captions of their totals.
  virtual std::string GetMethodKey(int group) const = 0;
  virtual const char* GetMethodCaption(int group) const = 0;
  // Writes a total row's caption (10005000) and its second text (10006000), and marks a
  // method total (HouhouGoukeiFlag, where the row has it).
  void SetGoukeiCaption(BeppyouItem* row, const std::string& caption, const std::string& second);
  void SetHouhouGoukeiFlag(BeppyouItem* row);

  // ---- Helpers of the fills ----
  // The months of the period that the months texts compare with: the business year's, unless
  // an interim calculation (with the interim method 1) counts up to the interim date. Some
  // fields skip the test of the interim method; the older 16(2) first takes the year's
  // months whenever the calculation date is the business-year end.
  static constexpr int kKikanCyukanTest = 1;
  static constexpr int kKikanCalcDateTest = 2;
  int GetKikanTukisuu(int tests = kKikanCyukanTest) const;
  // The year's depreciation as booked: the impairment loss of this period added once the
  // impairment date is reached.
  double ToukiShoukyakuKeijou(const SisanData& data) const;
  // The special-depreciation and acquired-in-the-period categories by the retirement state:
  // 1 unless the asset was retired (or retired in place and disposed of) by the calculation
  // date.
  int HeldInThePeriod(BeppyouItem* row);
  // The total key of a row's kind: the method part when grouping by method, then the kind's
  // record (two kinds of one code are two subtotals).
  std::string SyuruiKey(const BeppyouItem* row);
  // The same, from the method part already made for the row.
  std::string SyuruiKey(const BeppyouItem* row, const std::string& methodPart);
  // "Program Logic Error( 償却方法不正 )".
  [[noreturn]] void ThrowHouhouError() const;

 private:
  // Adds the page-break blanks of the rows and fills the last page; the option words for the
  // grand total and the blanks in front of a method total come from the detail or the
  // summary row of options.
  void Paginate(int list, int sougoukeiOption, int frontOption);
  void AppendSpace(ItemList& rows, int count, int list);
  int _fnUsedCheckShoukyauHouhou(int list);
  BeppyouItem* LookupGoukei(int list, const std::string& key);
  BepInfoBlockA* m_pBlock = nullptr;
};

// The method group of the H19 asset forms: the method × 10, plus 1 for an acquisition
// before 2007-04-01.
int ShinkyuKubunCode(const SisanData& data);
int ShinkyuKubunCode(int houhou, int syutokuYMD);

// The H19 asset forms: one method, split into the new method (group method × 10) and the old
// method (method × 10 + 1); keys read from the recalculated copy.
class CJVBeppyouSisanH19 : public CJVBeppyouSisan {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyouSisanH19)
  // 1 when the copy is retired on or before the calculation date in this period.
  int _fnIsHjJyokyakubiJyokyaku(BeppyouItem* row);

 protected:
  // The form's one depreciation method.
  virtual int GetFormMethod() const = 0;
  bool IsFormMethod(int method) const override { return method == GetFormMethod(); }
  std::string MethodKey(const BeppyouItem* row) override;
  const SisanData& KeyData(const BeppyouItem* row) const override { return *row->Sisan; }
  std::string GetMethodKey(int group) const override;
};
