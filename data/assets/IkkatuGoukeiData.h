#pragma once

#include "data/era/WarekiYMD.h"

// One year row of the lump-sum totals: a business year of acquisition of one method group,
// what was entered for it and the amounts CJVIkkatuGoukei::CalcData computes into it.
struct IkkatuGoukeiData {
  int TuikaFlag = 0;         // 1 on the placeholder row appended to each group
  int ShoukyakuHousiki = 0;  // method group, 1 or 2
  WarekiYMD NendoFrom;
  WarekiYMD NendoTo;
  int SyutokukakakuInputKubun = 0;
  double SyutokukakakuGoukei = 0.0;        // calculated: acquisition costs of the year
  double SyutokukakakuKeisanGoukei = 0.0;  // calculated: the same after business use
  double SyutokukakakuInput = 0.0;
  int ShoukyakuTukisuuInputKubun = 0;
  int ShoukyakuTukisuuInput = 0;
  int ShoukyakuTukisuu = 0;  // calculated: months of the current year
  double KisyuMisannyugaku = 0.0;
  int ToukiGendogakuInputKubun = 0;
  double ToukiGendogaku = 0.0;  // calculated: deductible limit
  double ToukiGendogakuInput = 0.0;
  int ToukiSannyuugakuInputKubun = 0;
  double ToukiSannyuugaku = 0.0;  // calculated: amount charged
  double ToukiSannyuugakuInput = 0.0;
  double ChoukaFusokugaku = 0.0;  // calculated: charged less limit (excess > 0, shortfall < 0)
  double Zenkikurikosi = 0.0;
  int YouninngakuInputKubun = 0;
  double Youninngaku = 0.0;  // calculated: carried excess allowed this year
  double YouninngakuInput = 0.0;
  double Yokukikurikosi = 0.0;        // calculated: excess carried to the next year
  double KimatuMisannyugaku = 0.0;    // calculated
  double SannyuuRuikeigaku = 0.0;     // calculated
  double KurikosiSasihikigaku = 0.0;  // calculated
};
