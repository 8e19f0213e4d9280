#pragma once
#include <string>

#include "data/base/ComObject.h"
#include "data/era/JVYMDCalc.h"
#include "data/era/NendoData.h"
#include "data/era/WarekiYMD.h"

class CJVData;
struct KanyosakiData;
struct ShougakuSisanData;

// The settings a small-amount calculator works with: establishment date, period start and
// end, the calculation date and the client's data.
struct ShougakuJigyounendo {
  WarekiYMD SeturituYMD;
  WarekiYMD JigyonendoFrom;
  WarekiYMD JigyonendoTo;
  WarekiYMD KeisanSiteibi;
  CJVData* pData = nullptr;
};

// The small-amount asset calculator: the business-use ratio, the expense of the year and
// its split over three headings, the cost declared for the fixed-asset tax and the book and
// assessed values of this and the previous declaration year, each with the 5 % floor. Its
// mapping of the client's rounding kinds to rounding flags is shared by the asset calculator
// and the lump-sum tables.
class CShougakuSisanCalc : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CShougakuSisanCalc)

  // The rounding flag of a rounding kind: 1 (切捨て) 256, 2 (切上げ) 512, 3 (四捨五入) 1024;
  // any other kind throws "[ENZAN_HASUU_KUBUN]の値が不正です。". Uses no state.
  int ChangeBcdMode(int hasuuKubun) const;

  void SetJigyounendoData(const ShougakuJigyounendo* settings);
  void CalcAll(ShougakuSisanData* data);

  // 0 no usable acquisition date, 1 before the period start, 2 from the period start up to
  // the calculation date, 3 after the calculation date.
  int GetDataKubunSyutoku(ShougakuSisanData* data);
  int CheckYMDJyokyaku(ShougakuSisanData* data);
  int CheckYMDSyutoku(ShougakuSisanData* data);
  void CalcJigyouSenyouWariai(ShougakuSisanData* data);
  void CalcToukiShoukyakugaku(ShougakuSisanData* data);
  void CalcKeihiAnbun(ShougakuSisanData* data);
  void CalcSyutokukakakuSinkoku(ShougakuSisanData* data);
  void CalcChouboKagaku(ShougakuSisanData* data, const std::string& tiiki);
  void CalcChouboKagakuZenki(ShougakuSisanData* data, const std::string& tiiki);
  void CalcHyoukagaku(ShougakuSisanData* data, const std::string& tiiki);
  void CalcHyoukagakuZenki(ShougakuSisanData* data, const std::string& tiiki);

  int GetSikokubunrui(const ShougakuSisanData* data, const std::string& tiiki);
  int GetSikokubunruiZenki(const ShougakuSisanData* data, const std::string& tiiki);
  int GetZennenSyutokuKuKubun(const WarekiYMD* syutoku);
  double ChouboHyoukaLimit(const ShougakuSisanData* data);

  const NendoData& GetNendo() const { return m_Nendo; }

 private:
  const KanyosakiData& Kanyosaki() const;
  bool IsKojin() const;
  // The individual's business-use share of an amount, rounded in the depreciation mode.
  double BusinessShare(const ShougakuSisanData* data, double amount);
  // The value steps: returns the value for class k, before the floor.
  enum class ValueStep { kChoubo, kChouboZenki, kHyouka, kHyoukaZenki };
  void CalcValue(ShougakuSisanData* data, const std::string& tiiki, ValueStep step);

  ShougakuJigyounendo m_Settings;
  NendoData m_Nendo;
  CJVYMDCalc m_YMDCalc;
};
