#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "calc/SisanCalc.h"
#include "schedules/builders/JVBeppyou.h"
#include "schedules/builders/SisanCopyStore.h"
#include "schedules/settings/BepInfoBlock.h"

struct SisanData;
struct SisanRecord;
struct KanyosakiData;
struct HoujinzeiJyouken;
class CJVSisan;

// Prepares an asset calculator as the load prepares its own, for the calculation date and
// settlement kind of the schedule settings; returns the set-up its copies depend on.
// The selections read a few fields of every fixed asset, whose records lie 2.7 KB apart in
// memory: a selection asks for those of the record at the index (some records ahead of the
// one it tests) so that the reads overlap.
void PrefetchSelectionFields(const CJVSisan* table, int index);

CSisanCopyStore::SetUp PrepareSisanCalc(CSisanCalc& calc, CJVData* owner);
// 1 when the calculator sees the asset retired (by either method) on or before the
// calculation date (yyyymmdd), or retired in place on or before it; else 0.
int RetiredByCalcDate(CSisanCalc& calc, SisanData* data, int calcDate);

// What the builders of fixed-asset forms share: their calculator, the test every asset passes
// first, the recalculated copies from the shared store, the retirement state of a copy and the
// client's settings.
class CJVBeppyouAsset : public CJVBeppyou {
 public:
  QUENBY_RUNTIME_CLASS(CJVBeppyouAsset)
  ~CJVBeppyouAsset() override;

  void SetKeisanSiteibi() override;
  // The test every asset builder applies first: acquired by the calculation date, not a
  // capital expenditure kind 2, not retired in an earlier year, depreciable, and not retired
  // in place before the business year.
  int ComUsedCheck(const SisanData* data);
  std::string GetSourceText(const BeppyouItem& row) const override;
  CSisanCalc* GetCalc() { return &m_Calc; }

 protected:
  // The parts of an asset's sort key after the method: the kind when the option word 3 asks
  // for it (its code and internal code, closed: see AppendKindPart), the acquisition date by
  // word 2 (2 newest first, 3 oldest first), then the asset's code and sub-number, closed (see
  // AppendAssetCodePart).
  static void AppendKindDateCode(const OptionRow& optionA, const SisanData& data, std::string* key);
  const KanyosakiData& Kanyosaki() const;
  const HoujinzeiJyouken& Jyouken() const;
  int CalcDate() const;  // the yyyymmdd of the calculation date
  // The retirement state of the row's copy (0..5).
  int JyokyakuKubun(BeppyouItem* row);
  // "DATA STATUS ERROR [DEFAULT]": the retirement state of the row's copy is none the form can
  // take. The message names the asset, so that the user knows which record to mend.
  [[noreturn]] void ThrowStatusError(const BeppyouItem* row) const;
  // The copy of the record at the index of the fixed-asset table, recalculated under the
  // calculator's set-up: shared, or private when the store hands out private copies.
  std::shared_ptr<SisanData> TakeCopy(std::size_t index, const SisanRecord* record);
  // Whether the copies are private: the builder's own recalculation pass runs them again.
  bool IsPrivateCopies() const;

  CSisanCalc m_Calc;

 private:
  CSisanCopyStore& Store() const;
  CSisanCopyStore::SetUp m_SetUp;
};
