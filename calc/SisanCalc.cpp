#include "calc/SisanCalc.h"

#include "data/SisanData.h"

void CSisanCalc::SetJigyounendoData(WarekiYMD from, WarekiYMD to, WarekiYMD seturitu,
                                    WarekiYMD cyuukan) {
  Traced("SetJigyounendoData()", [&] {
    m_Ready = 0;
    m_YMDCalc.SetNendoData(from, to, seturitu, cyuukan);
    m_Nendo = m_YMDCalc.GetNendo();
    m_Ready = 1;
  });
}

void CSisanCalc::SetKeisanSiteibi(int keisanSiteibi, int cyukanCalcKubun, int calcKessannKubun) {
  KeisanSiteibi = keisanSiteibi;
  CyukanCalcKubun = cyukanCalcKubun;
  CalcKessannKubun = calcKessannKubun;
}

void CSisanCalc::CalcAll(SisanData* data) {
  Traced("CalcAll()", [&] {
    if (data->SisanSyuruiPtr == nullptr) return;
    if (m_Ready == 0) Throw("[SetJigyounendoData()]関数が実行されていません。");
    // The steps of the year's figures come with the calculation engine; until then the run
    // completes the dates the steps test, as the date checks do.
    for (WarekiYMD* date : {&data->SyutokuNengappi, &data->JyokyakuNengappi, &data->YuushiJyokyaku,
                            &data->YuushiShobun, &data->GensonTNengappi, &data->GensonKNengappi}) {
      int check = m_YMDCalc.GetYMDCheck(date);
      date->YMD = (check == 1 || check == 99) ? 0 : m_YMDCalc.AjustYMD(date);
    }
  });
}
