#pragma once
#include "calc/JVYMDCalc.h"
#include "calc/NendoData.h"
#include "calc/WarekiYMD.h"
#include "data/ComObject.h"
#include "data/JVUty.h"

class CJVData;
struct SisanData;

// The fixed-asset calculator: computes, in place, every figure of one fixed asset for one
// business year and one calculation date. The load pass runs it over every fixed asset as of
// the business-year end; the schedule builders recalculate copies as of the chosen date.
class CSisanCalc : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CSisanCalc)

  void SetDataSource(CJVData* data) { m_pData = data; }
  // Computes the period record through the calculator's own period calculator.
  void SetJigyounendoData(WarekiYMD from, WarekiYMD to, WarekiYMD seturitu, WarekiYMD cyuukan);
  void SetKeisanSiteibi(int keisanSiteibi, int cyukanCalcKubun, int calcKessannKubun);
  // Computes one asset; nothing for an asset without its kind.
  void CalcAll(SisanData* data);

  int IsReady() const { return m_Ready; }
  const NendoData& GetNendo() const { return m_Nendo; }
  int GetKeisanSiteibi() const { return KeisanSiteibi; }

 private:
  CJVUty m_Uty;
  int m_Ready = 0;
  CJVData* m_pData = nullptr;
  CJVYMDCalc m_YMDCalc;
  int KeisanSiteibi = 0;
  int CyukanCalcKubun = 0;
  int CalcKessannKubun = 0;
  NendoData m_Nendo;
};
