/*
 * Shared calculation base. ReCalc prepares the asset and small-amount calculators for the
 * settings' calculation date, then sums the qualifying small-amount assets into m_ShougakuGoukei.
 * MakePRItemB160X stores items on a line's own item list, one per code. The base's own line array
 * is freed by ClearData, which the destructor calls.
 */
#include "schedules/pages/JVOutPutBase.h"

#include "data/JVData.h"
#include "data/assets/JVShougakuSisan.h"
#include "data/client/JVKanyosaki.h"
#include "schedules/builders/JVBeppyouAsset.h"
#include "schedules/pages/LineData.h"
#include "schedules/settings/JVHoujinzei.h"

CJVOutPutBase::~CJVOutPutBase() { ClearData(); }

LineData* CJVOutPutBase::GetLineDataPtr(int index) const {
  return Traced("GetLineDataPtr()", [&] {
    // Both ends are checked; a negative index throws as well.
    if (index < 0 || index >= GetLineDataCount()) Throw("指定のインデックスが不正です。");
    return m_LineData[static_cast<std::size_t>(index)];
  });
}

void CJVOutPutBase::ClearData(LineData* line) {
  // A line refers to what it shows and owns only its text map and its own items.
  *line = LineData{};
}

void CJVOutPutBase::ClearData() {
  for (LineData* line : m_LineData) {
    ClearData(line);
    delete line;
  }
  m_LineData.clear();
}

CJVOutPutBaseB60::CJVOutPutBaseB60() { SetOutputMode(4); }

void CJVOutPutBaseB60::SetKeisanSitenbi() {
  Traced("SetKeisanSitenbi()", [&] {
    // The asset calculator is prepared before the small-amount settings are built.
    PrepareSisanCalc(m_SisanCalc, m_pData);
    const KanyosakiData& client = *m_pData->GetKanyosaki()->GetData();
    ShougakuJigyounendo settings{client.SeturituYMD, client.JigyonendoFrom, client.JigyonendoTo,
                                 m_pData->GetHoujinzei()->GetJyouken()->KeisanSiteibi, m_pData};
    m_ShougakuCalc.SetJigyounendoData(&settings);
  });
}

void CJVOutPutBaseB60::CalcShougakuGoukei() {
  Traced("CalcShougakuGoukei()", [&] {
    // Reset so repeated ReCalc calls do not add up across runs.
    m_ShougakuGoukei = ShougakuSisanData{};
    CJVShougakuSisan* table = m_pData->GetShougakuSisan();
    for (int i = 0; i < table->GetDataCount(); ++i) {
      // A copy, so the calculator's writes leave the table's row unchanged.
      ShougakuSisanData work = *table->GetDataFromIndex(i);
      if (m_ShougakuCalc.GetDataKubunSyutoku(&work) != 2) continue;
      // Dates compare as integers in year, month, day order.
      if (work.SyutokuNengappi.YMD >= kShougakuGoukeiEndYMD) continue;
      m_ShougakuCalc.CalcJigyouSenyouWariai(&work);
      m_ShougakuCalc.CalcToukiShoukyakugaku(&work);
      m_ShougakuGoukei.Syutokukakaku += work.Syutokukakaku;
      m_ShougakuGoukei.ToukiShoukyakugaku += work.ToukiShoukyakugaku;
    }
  });
}

void CJVOutPutBaseB60::ReCalc() {
  Traced("ReCalc()", [&] {
    SetKeisanSitenbi();
    CalcShougakuGoukei();
  });
}

void CJVOutPutBaseB60::MakePRItemB160X(LineData* line, int32_t code, int32_t type,
                                       const void* value, int keepZero) {
  Traced("MakePRItemB160X()", [&] {
    // keepZero decides how a zero value is stored; the converted item is then stored by code.
    const PRItem item = MakeKeptItem(code, type, value, keepZero != 0);
    MakePRItem(line, item.ItemCode, item.DataType, item.pValue);
  });
}

void CJVOutPutBaseB60::MakePRItem(LineData* line, int32_t code, int32_t type, const void* value) {
  Traced("MakePRItem()", [&] {
    // The own item list is created on first use.
    if (line->pOwnItems == nullptr) line->pOwnItems = std::make_unique<std::vector<PRItem>>();
    for (PRItem& item : *line->pOwnItems) {
      // A code already on the line is overwritten, so each code appears once.
      if (item.ItemCode == code) {
        item = {type, code, value};
        return;
      }
    }
    line->pOwnItems->push_back({type, code, value});
  });
}
