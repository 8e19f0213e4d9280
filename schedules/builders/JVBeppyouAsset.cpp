/*
 * Supplies what the fixed-asset builders share: the calculator prepared from the client and
 * schedule settings, the first test every asset must pass, copies taken from the owner's copy
 * store, and the tail of the sort key. SetKeisanSiteibi has to run before TakeCopy, because the
 * set-up it stores in m_SetUp is what the store recalculates copies under. Every settings accessor
 * goes through m_pOwner, so each call reads the settings as they stand at that moment.
 */
#include "schedules/builders/JVBeppyouAsset.h"

#include "data/JVData.h"
#include "data/assets/AssetCodes.h"
#include "data/assets/JVSisan.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/SisanSyuruiData.h"
#include "schedules/builders/SortKeys.h"
#include "schedules/settings/JVHoujinzei.h"

// The calculator gets its data source first, then the business year, then the calculation date.
// The returned set-up carries those same values for the store.
CSisanCopyStore::SetUp PrepareSisanCalc(CSisanCalc& calc, CJVData* owner) {
  const KanyosakiData& client = *owner->GetKanyosaki()->GetData();
  const HoujinzeiJyouken& jyouken = *owner->GetHoujinzei()->GetJyouken();
  const int calcDate = jyouken.KeisanSiteibi.YMD;
  calc.SetDataSource(owner);
  calc.SetJigyounendoData(client.JigyonendoFrom, client.JigyonendoTo, client.SeturituYMD,
                          client.CyuukannYMD);
  calc.SetKeisanSiteibi(calcDate, client.CyukanCalcKubun, jyouken.CalcKessannKubun);
  return {calcDate,
          client.CyukanCalcKubun,
          jyouken.CalcKessannKubun,
          client.JigyonendoFrom,
          client.JigyonendoTo,
          client.SeturituYMD,
          client.CyuukannYMD};
}

int RetiredByCalcDate(CSisanCalc& calc, SisanData* data, int calcDate) {
  const int state = calc.GetJyokyakuKubun(data);
  // States 2 and 3 are judged by the retirement date and state 5 by YuushiJyokyaku; any other
  // state gives 0 whatever dates are set. For example, state 2 retired 20240331 with calculation
  // date 20240331 gives 1, because the day itself counts.
  if ((state == 2 || state == 3) && data->JyokyakuNengappi.YMD <= calcDate) return 1;
  if (state == 5 && data->YuushiJyokyaku.YMD <= calcDate) return 1;
  return 0;
}

CJVBeppyouAsset::~CJVBeppyouAsset() = default;

const KanyosakiData& CJVBeppyouAsset::Kanyosaki() const {
  return *m_pOwner->GetKanyosaki()->GetData();
}

const HoujinzeiJyouken& CJVBeppyouAsset::Jyouken() const {
  return *m_pOwner->GetHoujinzei()->GetJyouken();
}

int CJVBeppyouAsset::CalcDate() const { return Jyouken().KeisanSiteibi.YMD; }

CSisanCopyStore& CJVBeppyouAsset::Store() const { return *m_pOwner->GetSisanCopyStore(); }

bool CJVBeppyouAsset::IsPrivateCopies() const { return Store().IsPrivateCopies(); }

void CJVBeppyouAsset::ThrowStatusError(const BeppyouItem* row) const {
  const SisanData& data = *row->Sisan;
  Throw("DATA STATUS ERROR [DEFAULT] 資産コード " +
        AssetCodeText(data.SisanCode, data.SisanBukatuCode));
}

std::shared_ptr<SisanData> CJVBeppyouAsset::TakeCopy(std::size_t index, const SisanRecord* record) {
  return Store().Take(index, record, m_Calc, m_SetUp);
}

void CJVBeppyouAsset::SetKeisanSiteibi() {
  Traced("SetKeisanSiteibi()", [&] { m_SetUp = PrepareSisanCalc(m_Calc, m_pOwner); });
}

std::string CJVBeppyouAsset::GetSourceText(const BeppyouItem& row) const {
  // A row with no source record gives an empty text.
  return row.MotoData != nullptr ? static_cast<const SisanRecord*>(row.MotoData)->Code : "";
}

void PrefetchSelectionFields(const CJVSisan* table, int index) {
  // Indexes past the end are ignored, so callers can ask for records ahead of the last one without
  // checking.
  if (index >= table->GetDataCount()) return;
  const SisanData& data = table->GetDataFromIndex(index)->Data;
  __builtin_prefetch(&data.ShoukyakuHouhou);
  __builtin_prefetch(&data.SyutokuNengappi);
  __builtin_prefetch(&data.Shoukyakukubun);
  __builtin_prefetch(&data.SisanSyuruiPtr);
}

int CJVBeppyouAsset::ComUsedCheck(const SisanData* data) {
  return Traced("ComUsedCheck()", [&] {
    // The tests run in order and the first one that fails gives 0. An asset acquired after the
    // calculation date is out whatever its other fields hold.
    if (data->SyutokuNengappi.YMD > CalcDate()) return 0;
    if (data->SihontekiSisyutuKubun == 2) return 0;
    if (data->ZenkiJyokyakuKubun == 1) return 0;
    if (data->Shoukyakukubun != 1) return 0;
    // Only YuushiUmn 1 assets are compared with the business-year start, and the comparison is
    // strict: one retired in place exactly on the start date still passes.
    if (data->YuushiUmn == 1 && data->YuushiJyokyaku.YMD < Kanyosaki().JigyonendoFrom.YMD) {
      return 0;
    }
    return 1;
  });
}

int CJVBeppyouAsset::JyokyakuKubun(BeppyouItem* row) {
  return m_Calc.GetJyokyakuKubun(row->Sisan.get());
}

void CJVBeppyouAsset::AppendKindDateCode(const OptionRow& optionA, const SisanData& data,
                                         std::string* key) {
  if (optionA[3] == 1) {
    const SisanSyuruiData* kind = data.SisanSyuruiPtr;
    // A missing kind still appends its part, with empty code texts, so keys with and without a
    // kind keep the same layout.
    AppendKindPart(key, kind != nullptr ? kind->Code : "", kind != nullptr ? kind->NaibuCode : "");
  }
  // Subtracting from 40000000 reverses the order. 20240401 gives 19759599 and 20230401 gives
  // 19769599, so the later date sorts first. Any value of word 2 other than 2 or 3 adds no date
  // part.
  if (optionA[2] == 2) {
    *key += EightDigits(40000000L - data.SyutokuNengappi.YMD);
  } else if (optionA[2] == 3) {
    *key += EightDigits(data.SyutokuNengappi.YMD);
  }
  AppendAssetCodePart(key, data.SisanCode, data.SisanBukatuCode);
}
