#pragma once
#include <functional>
#include <string>

#include "data/base/JVException.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"

// The full era date of a yyyymmdd (0 gives the empty date).
inline WarekiYMD Ymd(int yyyymmdd) {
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

// A client with the business year 2007-04-01 to 2008-03-31 and the data set's date
// calculator set to it.
struct TestClient {
  explicit TestClient(int hojinKojinKubun = 1, int hasuuSyoukyaku = 1) {
    KanyosakiData& d = *kanyosaki.GetData();
    d.JigyonendoFrom = Ymd(20070401);
    d.JigyonendoTo = Ymd(20080331);
    d.HojinKojinKubun = hojinKojinKubun;
    d.HasuuSyoukyaku = hasuuSyoukyaku;
    Period();
  }
  KanyosakiData& Data() { return *kanyosaki.GetData(); }
  // Sets the calculator's period again after the dates changed.
  void Period() {
    KanyosakiData& d = Data();
    calc.SetNendoData(d.JigyonendoFrom, d.JigyonendoTo, d.SeturituYMD, d.CyuukannYMD);
  }

  CJVKanyosaki kanyosaki;
  CJVYMDCalc calc;
};
