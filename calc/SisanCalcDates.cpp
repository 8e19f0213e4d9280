// The date checks of the asset calculator: each completes its date's yyyymmdd from the era
// parts (or clears it) and reports how the date sits against the period and the other dates.
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

// An empty date (1) or one whose parts make no date (99).
bool IsBad(int check) { return check == 1 || check == 99; }

// Completes the date's yyyymmdd unless it is empty or its parts make no date (false then,
// the yyyymmdd left as it was). A full date, nearly every date, is converted once.
bool Complete(const CJVYMDCalc& calc, WarekiYMD* date) {
  const int full = CJVYMDCalc::GetSeirekiYMD(date);
  if (full == 0 && IsBad(calc.GetYMDCheck(date))) return false;
  date->YMD = full != 0 ? full : calc.AjustYMD(date);
  return true;
}

bool IsRetired(const SisanData* data) { return data->JyokyakuKubun == 1; }
bool IsYuushi(const SisanData* data) { return data->YuushiUmn == 1; }

}  // namespace

int CSisanCalc::CheckYMDSyutoku(SisanData* data) {
  return Traced("CheckYMDSyutoku()", [&] {
    WarekiYMD& date = data->SyutokuNengappi;
    const int full = CJVYMDCalc::GetSeirekiYMD(&date);
    const int check = full != 0 ? 0 : m_YMDCalc.GetYMDCheck(&date);
    if (check == 1) {
      date.YMD = kNoAcquisitionYMD;
      if (Seturitu() != 0) date.YMD = Seturitu();
      return 0;
    }
    if (check == 99) {
      date.YMD = 0;
      return 1;
    }
    date.YMD = full != 0 ? full : m_YMDCalc.AjustYMD(&date);
    if (Seturitu() == 0) return 0;
    return date.YMD < Seturitu() ? 2 : 0;
  });
}

int CSisanCalc::CheckYMDJyokyaku(SisanData* data) {
  return Traced("CheckYMDJyokyaku()", [&] {
    WarekiYMD& date = data->JyokyakuNengappi;
    if (!(data->JyokyakuKubun == 1 && data->ZenkiJyokyakuKubun != 1)) {
      date.YMD = 0;
      return 0;
    }
    if (!Complete(m_YMDCalc, &date)) return 3;
    const int syutoku = data->SyutokuNengappi.YMD;
    if (date.YMD < Start()) return 4;
    if (date.YMD > End()) return 5;
    if (Start() <= syutoku && syutoku <= End() && date.YMD < syutoku) return 6;
    return 0;
  });
}

int CSisanCalc::CheckYMDYuusiJyokyaku(SisanData* data) {
  return Traced("CheckYMDYuusiJyokyaku()", [&] {
    WarekiYMD& date = data->YuushiJyokyaku;
    if (data->YuushiUmn != 1) {
      date.YMD = 0;
      return 0;
    }
    if (!Complete(m_YMDCalc, &date)) return 7;
    if (date.YMD < data->SyutokuNengappi.YMD) return 8;
    if (date.YMD > End()) return 9;
    return 0;
  });
}

int CSisanCalc::CheckYMDYuusiShobun(SisanData* data) {
  return Traced("CheckYMDYuusiShobun()", [&] {
    WarekiYMD& date = data->YuushiShobun;
    if (!(data->YuushiUmn == 1 && data->YuushiShobunUmn == 1)) {
      date.YMD = 0;
      return 0;
    }
    if (!Complete(m_YMDCalc, &date)) return 10;
    if (date.YMD < data->SyutokuNengappi.YMD) return 11;
    if (date.YMD > End()) return 12;
    if (date.YMD < data->YuushiJyokyaku.YMD) return 13;
    if (date.YMD < Start()) return 14;
    return 0;
  });
}

int CSisanCalc::CheckYMDGensonTouki(SisanData* data) {
  return Traced("CheckYMDGensonTouki()", [&] {
    WarekiYMD& date = data->GensonTNengappi;
    if (data->GensonToukiFlag != 1) {
      date.YMD = 0;
      return 0;
    }
    if (!Complete(m_YMDCalc, &date)) return 15;
    if (date.YMD < data->SyutokuNengappi.YMD) return 16;
    if (date.YMD > End()) return 17;
    if (IsRetired(data) && date.YMD > data->JyokyakuNengappi.YMD) return 18;
    if (IsYuushi(data) && date.YMD > data->YuushiJyokyaku.YMD) return 19;
    if (date.YMD < Start()) return 20;
    return 0;
  });
}

int CSisanCalc::CheckYMDGensonKanendo(SisanData* data) {
  return Traced("CheckYMDGensonKanendo()", [&] {
    WarekiYMD& date = data->GensonKNengappi;
    if (data->GensonKanendoFlag != 1) {
      date.YMD = 0;
      return 0;
    }
    if (!Complete(m_YMDCalc, &date)) return 21;
    if (date.YMD < data->SyutokuNengappi.YMD) return 22;
    if (date.YMD > End()) return 23;
    if (IsRetired(data) && date.YMD > data->JyokyakuNengappi.YMD) return 24;
    if (IsYuushi(data) && date.YMD > data->YuushiJyokyaku.YMD) return 25;
    if (date.YMD >= Start()) return 26;
    return 0;
  });
}
