#pragma once
#include <cstdint>
#include <string>

#include "data/base/ComObject.h"
#include "data/era/NendoData.h"
#include "data/era/WarekiYMD.h"

// The period and era-date calculator: conversions between era dates and yyyymmdd, checks and
// completion of dates entered with missing parts, month counts, and the period record of
// one business year. The operations that complete dates or count months read the period
// last set on this very instance.
class CJVYMDCalc : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVYMDCalc)

  void SetNendoData(WarekiYMD start, WarekiYMD end, WarekiYMD seturitu, WarekiYMD cyuukan);
  // Copies the period record (32 integers) into the buffer and returns it.
  int32_t* GetNendoData(int32_t* buffer) const;
  const NendoData& GetNendo() const { return m_Nendo; }

  int CalcYMDTukisuu(const WarekiYMD* from, const WarekiYMD* to) const;
  // The yyyymmdd a date of era, year and month stands for under this period; 0 when no
  // date results. The record is not changed.
  int AjustYMD(const WarekiYMD* ymd) const;
  // 0 valid full date, 1 empty, 2 era, year and month, 3 full date without era, 4 year and
  // month without era, 99 anything else.
  int GetYMDCheck(const WarekiYMD* ymd) const;
  // 1 empty or unusable date (yyyymmdd cleared), 2 before the establishment date, else 0.
  int CheckYMDIkkatuSyutoku(WarekiYMD* ymd) const;
  int SetSeireki(WarekiYMD* ymd, int complete) const;

  static void SetWareki(WarekiYMD* ymd);
  static int GetSeirekiYMD(const WarekiYMD* ymd);
  static int GetSeirekiYear(const WarekiYMD* ymd);
  static int GetFmDateGengou(int gengou);
  static std::string FormatYMD(const int* ymd, const std::string& format, int option);
  static std::string GetGengouName(const std::string& gengouCode);

 private:
  void _CalcNendo();
  void _CalcMatujituKubun();
  void _CalcKisyuYMD();
  void _CalcHnekouNnendoKubun();
  void _CalcSeturituKubun();
  void _CalcToukiTukisuu();
  void _CalcSikokuNendo();
  void _CalcSikokushoTaishouUmu();
  void _CalcKeikaTukisuu();

  WarekiYMD m_Start;
  WarekiYMD m_End;
  WarekiYMD m_Seturitu;
  WarekiYMD m_Cyuukan;
  NendoData m_Nendo;
};
