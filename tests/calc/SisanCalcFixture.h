#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/SisanCalc.h"
#include "data/JVData.h"
#include "data/assets/SisanData.h"
#include "data/base/JVException.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/SisanSyuruiData.h"
#include "data/era/JVYMDCalc.h"

namespace sisancalc_test {

// The era date of a yyyymmdd as a user enters it: era, year, month and day, with the
// yyyymmdd left 0 for the calculator to complete (0 gives the empty date).
inline WarekiYMD Entered(int yyyymmdd) {
  WarekiYMD date;
  if (yyyymmdd == 0) return date;
  date.YMD = yyyymmdd;
  CJVYMDCalc::SetWareki(&date);
  date.YMD = 0;
  return date;
}

// The full era date of a yyyymmdd (0 gives the empty date).
inline WarekiYMD Full(int yyyymmdd) {
  WarekiYMD date;
  if (yyyymmdd == 0) return date;
  date.YMD = yyyymmdd;
  CJVYMDCalc::SetWareki(&date);
  return date;
}

// The message of the program's exception the action raises, "" when it raises none.
inline std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (CJVException& e) {
    return e.GetMessage();
  }
  return "";
}

// The published declining-balance rates of a life, written out in a test (per mille; the
// guarantee rate per hundred thousand).
struct Rates {
  int rate;
  int revised;
  int guarantee;
};

// A client period as the calculator takes it.
struct Period {
  int from = 20130401;
  int to = 20140331;
  int seturitu = 0;
  int cyuukan = 0;
  int keisanSiteibi = 0;  // 0: the period end
  int cyukanCalcKubun = 2;
  int kessannKubun = 1;
  long hojinKojinKubun = 1;
  int hasuuSyoukyaku = 1;
  int hasuuZanzon = 1;
};

// A real data container with its client settings filled by hand, asset kinds of every class
// and a calculator set up for one period.
class SisanCalcEnv {
 public:
  explicit SisanCalcEnv(const Period& period = Period()) {
    container.CreateClass();
    tangible.BunriuKubun = 1;
    intangible.BunriuKubun = 2;
    investment.BunriuKubun = 3;
    other.BunriuKubun = 4;
    living.BunriuKubun = 1;
    living.SeibutuKubun = 1;
    Setup(period);
  }

  // Sets the client settings and the calculator to the period.
  void Setup(const Period& p) {
    KanyosakiData& k = *container.GetKanyosaki()->GetData();
    k.JigyonendoFrom = Full(p.from);
    k.JigyonendoTo = Full(p.to);
    k.SeturituYMD = Full(p.seturitu);
    k.CyuukannYMD = Full(p.cyuukan);
    k.HojinKojinKubun = p.hojinKojinKubun;
    k.HasuuSyoukyaku = p.hasuuSyoukyaku;
    k.HasuuZanzon = p.hasuuZanzon;
    k.CyukanCalcKubun = p.cyukanCalcKubun;
    calc.SetDataSource(&container);
    calc.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
    calc.SetKeisanSiteibi(p.keisanSiteibi ? p.keisanSiteibi : p.to, p.cyukanCalcKubun,
                          p.kessannKubun);
  }

  KanyosakiData& Kanyosaki() { return *container.GetKanyosaki()->GetData(); }

  // A depreciable tangible asset of the method, acquired on the date (entered, not completed)
  // at the cost.
  SisanData Asset(int houhou, int syutoku, double cost = 1000000, int life = 10) {
    SisanData d;
    d.SisanSyuruiPtr = &tangible;
    d.Shoukyakukubun = 1;
    d.ShoukyakuHouhou = houhou;
    d.SyutokuNengappi = Entered(syutoku);
    d.KaiteiSyutokugaku = cost;
    d.TaiyouNennsuu = life;
    return d;
  }

  CJVData container;
  SisanSyuruiData tangible;
  SisanSyuruiData intangible;
  SisanSyuruiData investment;
  SisanSyuruiData other;
  SisanSyuruiData living;
  CSisanCalc calc;
};

}  // namespace sisancalc_test
