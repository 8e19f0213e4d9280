// Rates, remaining life and base that the impairment path depreciates with: the rate of the
// figures before this period's impairment, the remaining life after it, the rates in force
// after this period's and after an earlier impairment, and the base an old-rule
// declining-balance asset carries from an earlier impairment to this period.
#include <cmath>
#include <cstdlib>

#include "calc/MonthRate.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "platform/date/Calendar.h"
#include "platform/number/VellNumber.h"

namespace {

bool InLife(int life) { return life >= 1 && life <= 100; }

int YearsBefore(int ymd, int years) { return calendar::AddYearsYMD(ymd, -years); }

int DayBefore(int ymd) { return calendar::AddDaysYMD(ymd, -1); }

}  // namespace

// What differs between the rate after this period's impairment (T) and after an earlier one
// (K).
struct CSisanCalc::GensonRateTerms {
  bool kanendo = false;
  bool applies = false;
  bool entered = false;
  int enteredRate = 0;
  int life = 0;         // N
  int changedLife = 0;  // the life of the tables: N, or the changed life where it replaces it
  int oldLife = 0;      // the life of an old-rule asset's computed rate
  double base = 0;      // b
  double zanzon = 0;    // Z
  bool kaiteiTrigger = false;
};

// ---- The rate of the figures before this period's impairment ----

void CSisanCalc::_CalcShoukyakuritu_2298(SisanData* data) {
  Traced("_CalcShoukyakuritu_2298()", [&] {
    data->GensonMaeShoukyakuritu = 0;
    if (data->SisanSyuruiPtr == nullptr || !InLife(data->TaiyouNennsuu) || !IsHojin()) return;
    switch (DataCase(data)) {
      case 1:
        _CalcGensonMaeRituTeiritu(data);
        break;
      case 2:
        _CalcGensonMaeRituTeigaku(data);
        break;
      case 5:
        _CalcGensonMaeRituKihon(data);
        break;
      case 3:
      case 4:
      case 6:
      case 7:
      case 8:
      case 9:
      case 10:
        break;
      default:
        ThrowBadCase();
    }
  });
}

void CSisanCalc::_CalcGensonMaeRituTeigaku(SisanData* data) {
  if (IsOldAsset(data)) {
    _CalcGensonMaeRituGendo(data);
  } else {
    _CalcGensonMaeRituKihon(data);
  }
}

void CSisanCalc::_CalcGensonMaeRituTeiritu(SisanData* data) {
  if (IsOldAsset(data)) {
    _CalcGensonMaeRituGendo(data);
  } else if (_GetAsyukuKingaku(data, 25) > _GetAsyukuKingaku(data, 24) ||
             (data->TaiyouNennsuuHenkouKubun == 1 && _GetAsyukuKubun(data, 28) == 1)) {
    _CalcGensonMaeRituKaitei(data);
  } else {
    _CalcGensonMaeRituKihon(data);
  }
}

void CSisanCalc::_CalcGensonMaeRituGendo(SisanData* data) {
  // An old-rule asset at its depreciable limit has no rate: the five-year write-off applies.
  if (End() >= kNewRulesYMD && _GetAsyukuKubun(data, 21) == 1) return;
  _CalcGensonMaeRituKihon(data);
}

void CSisanCalc::_CalcGensonMaeRituKihon(SisanData* data) {
  const int c = DataCase(data);
  const int life = data->TaiyouNennsuu;
  const bool old = IsOldAsset(data);
  const int p = m_Nendo.ToukiTukisuu;
  auto teiritu = [&](int l) {
    return m_Rates.GetTeirituShoukyakuritu(l, data->SyutokuNengappi, data->KeikasotiKubun,
                                           data->Keikasoti);
  };
  auto teigaku = [&](int l) {
    return old ? m_Rates.GetKyuTeigakuShoukyakuritu(l) : m_Rates.GetTeigakuShoukyakuritu(l);
  };
  if (IsRegularYear()) {
    data->KeisanTaiyouNennsuu = life;
    if (c == 1) {
      data->GensonMaeShoukyakuritu = old ? m_Rates.GetKyuTeirituShoukyakuritu(life) : teiritu(life);
    } else if (c == 2 || c == 5) {
      data->GensonMaeShoukyakuritu = teigaku(life);
    }
    return;
  }
  if (c == 2 || c == 5) {
    data->GensonMaeShoukyakuritu = CeilByMonths(teigaku(life), p);
  } else if (c == 1) {
    if (old) {
      const int stretched = p == 0 ? 0 : life * 12 / p;
      data->KeisanTaiyouNennsuu = stretched;
      data->GensonMaeShoukyakuritu =
          m_Rates.GetKyuTeirituShoukyakuritu(stretched <= 100 ? stretched : life);
    } else {
      data->GensonMaeShoukyakuritu = CeilByMonths(teiritu(life), p);
    }
  }
}

void CSisanCalc::_CalcGensonMaeRituKaitei(SisanData* data) {
  const int life = data->TaiyouNennsuu;
  const int p = m_Nendo.ToukiTukisuu;
  if (data->TaiyouNennsuuHenkouKubun == 1 && _GetAsyukuKubun(data, 28) == 1) {
    data->GensonMaeShoukyakuritu = CalcGetuwariShoukyakuritu(p, life);
    return;
  }
  const int kaitei = m_Rates.GetKaiteiShoukyakuritu(life, data->SyutokuNengappi,
                                                    data->KeikasotiKubun, data->Keikasoti);
  data->GensonMaeShoukyakuritu = IsRegularYear() ? kaitei : CeilByMonths(kaitei, p);
}

// ---- Remaining life after this period's impairment ----

int CSisanCalc::GensonYearsBack(int ymd, int life) const {
  for (int k = 0; k <= life - 2; ++k) {
    const int from = YearsBefore(Start(), k);
    const int to = k == 0 ? End() : YearsBefore(DayBefore(Start()), k - 1);
    if (from <= ymd && ymd <= to) return k;
  }
  return -1;
}

void CSisanCalc::_CalcGensonTTaiyou(SisanData* data) {
  int life = 0;
  if (IsToukiGenson(data)) {
    const int n = data->TaiyouNennsuu;
    if (data->GensonTTaiyouFlag == 1) {
      life = data->GensonTTaiyou;
    } else if (data->ShoukyakuHouhou == 1 || data->ShoukyakuHouhou == 2) {
      // The whole years already run since the acquisition, the impaired year among them
      // unless the impairment is taken as from the period start.
      const int k = GensonYearsBack(Syutoku(data), n);
      if (k < 0) {
        life = 1;
      } else {
        life = data->GensonThouhou == 2 ? n - k : n - k - 1;
      }
    } else if (data->ShoukyakuHouhou == 5) {
      // A life in months: what is left of it at the reference date.
      const int d = data->GensonThouhou == 2 ? DayBefore(Start()) : data->GensonTNengappi.YMD;
      const int used = Syutoku(data) > d ? 0 : CalcKikanTukisuu(Syutoku(data), d);
      life = std::max(n - used, 0);
    }
  }
  data->GensonTTaiyouSaiyou = life;
}

// ---- Rates after an impairment ----

int CSisanCalc::GensonComputedRate(double zanzon, double base, int life) const {
  if (zanzon == 0) return m_Rates.GetKyuTeirituShoukyakuritu(life);
  if (base == 0 || life <= 0) return 0;
  // The rate that brings the base down to the residual value over the life.
  const double rate = (1.0 - std::pow(zanzon / base, 1.0 / life)) * 1000.0;
  if (!std::isfinite(rate)) return 0;
  const int value = std::atoi(CVellNumber(rate).GetString(VN_FIXED_HALF_UP, -1, 0).c_str());
  return value >= 1 && value <= 1000 ? value : 0;
}

CSisanCalc::GensonRateTerms CSisanCalc::GensonTerms(SisanData* data, bool kanendo) {
  GensonRateTerms t;
  t.kanendo = kanendo;
  const bool changed = data->GensonTaiyouNennsuuHenkouKubun == 1;
  if (kanendo) {
    t.applies = IsKanendoGenson(data) && data->GensonKTaiyou != 0;
    t.entered = data->GensonKShoukyakuFlag == 1;
    t.enteredRate = data->GensonKShoukyaku;
    t.life = data->GensonKTaiyou;
    const bool keikasoti200 = data->GensonKeikasotiKubun == 1 && data->GensonKeikasoti == 2;
    t.changedLife = (changed || keikasoti200) ? data->GensonTaiyouNennsuuKeisan : t.life;
    t.oldLife = changed ? data->GensonTaiyouNennsuuKeisan : t.life;
    t.base = changed ? data->GensonKisyubokaKeisan : data->GensonKAtochoubo;
    t.zanzon = data->GensonKZanzonSaiyou;
    t.kaiteiTrigger = data->GensonKShoukyakuHosyougaku > data->GensonKChouseiMaeShoukyakugaku ||
                      (changed && data->GensonHoshougakuUnderKubun == 1);
  } else {
    t.applies = IsToukiGenson(data) != 0;
    t.entered = data->GensonTShoukyakuFlag == 1;
    t.enteredRate = data->GensonTShoukyaku;
    t.life = data->GensonTTaiyouSaiyou;
    t.changedLife = t.life;
    t.oldLife = t.life;
    t.base = data->GensonTAtochoubo;
    t.zanzon = data->GensonTZanzonSaiyou;
    t.kaiteiTrigger = data->GensonTShoukyakuHosyougaku > data->GensonTChouseiMaeShoukyakugaku;
  }
  return t;
}

void CSisanCalc::_CalcGensonTShoukyakuritu(SisanData* data) {
  data->GensonTShoukyakuSaiyou = GensonRate(data, GensonTerms(data, false));
}

void CSisanCalc::_CalcGensonKShoukyakuritu(SisanData* data) {
  data->GensonKShoukyakuSaiyou = GensonRate(data, GensonTerms(data, true));
}

int CSisanCalc::GensonRate(SisanData* data, const GensonRateTerms& t) {
  if (!t.applies) return 0;
  if (t.entered) return t.enteredRate;
  const bool old = IsOldAsset(data);
  const int bunrui = BunriuKubun(data);
  switch (data->ShoukyakuHouhou) {
    case 1:
      if (bunrui != 1) return 0;
      if (old) return GensonOldRuleRate(data, t);
      return t.kaiteiTrigger ? GensonKaiteiRate(data, t) : GensonKihonRate(data, t);
    case 2:
      if (bunrui == 1) return old ? GensonOldRuleRate(data, t) : GensonKihonRate(data, t);
      return bunrui == 2 ? GensonKihonRate(data, t) : 0;
    default:
      return 0;
  }
}

int CSisanCalc::GensonOldRuleRate(SisanData* data, const GensonRateTerms& t) {
  if (End() < kNewRulesYMD) return GensonKihonRate(data, t);
  if (CalcKessannKubun == 1 || (CalcKessannKubun == 2 && Cyuukan() >= kNewRulesYMD)) {
    int reached = 0;
    if (t.kanendo || IsKanendoGenson(data)) {
      reached = IsGendoToutatuKisyuboka(data);
    } else {
      reached = _GetAsyukuKubun(data, 21);
    }
    return reached > (t.kanendo ? 0 : 1) ? 0 : GensonKihonRate(data, t);
  }
  return CalcKessannKubun == 2 ? GensonKihonRate(data, t) : 0;
}

int CSisanCalc::GensonKihonRate(SisanData* data, const GensonRateTerms& t) {
  if (!InLife(t.life)) return 0;
  const bool old = IsOldAsset(data);
  const bool declining = data->ShoukyakuHouhou == 1;
  auto teigaku = [&](int l) {
    return old ? m_Rates.GetKyuTeigakuShoukyakuritu(l) : m_Rates.GetTeigakuShoukyakuritu(l);
  };
  auto teiritu = [&](int l) {
    return m_Rates.GetTeirituShoukyakuritu(l, data->SyutokuNengappi, data->GensonKeikasotiKubun,
                                           data->GensonKeikasoti);
  };
  // The straight-line tables take the changed life only when the life itself was changed.
  const int teigakuLife = t.kanendo ? t.oldLife : t.life;
  if (IsFullYearRate()) {
    if (!declining) return teigaku(teigakuLife);
    if (!old) return teiritu(t.changedLife);
    return GensonComputedRate(t.zanzon, t.base, t.oldLife);
  }
  const int mm = CalcPeriodMonths();
  if (!declining) return FirstDecimalByMonths(teigaku(teigakuLife), mm);
  if (!old) return FirstDecimalByMonths(teiritu(t.changedLife), mm);
  const int stretched = mm == 0 ? 0 : t.oldLife * 12 / mm;
  if (stretched <= 100) return GensonComputedRate(t.zanzon, t.base, stretched);
  // Tested against 0 on the book value after the earlier impairment as it was booked.
  const double base = t.kanendo ? data->GensonKAtochoubo : t.base;
  if (base == 0 && t.zanzon != 0) return 0;
  return GensonComputedRate(t.zanzon, t.base, t.oldLife);
}

int CSisanCalc::GensonKaiteiRate(SisanData* data, const GensonRateTerms& t) {
  if (!InLife(t.life)) return 0;
  auto kaitei = [&](int l) {
    return m_Rates.GetKaiteiShoukyakuritu(l, data->SyutokuNengappi, data->GensonKeikasotiKubun,
                                          data->GensonKeikasoti);
  };
  const bool undercut = t.kanendo && data->GensonTaiyouNennsuuHenkouKubun == 1 &&
                        data->GensonHoshougakuUnderKubun == 1;
  const int mm = CalcPeriodMonths();
  if (!t.kanendo) {
    if (IsFullYearRate()) {
      data->KeisanTaiyouNennsuu = t.life;
      return kaitei(t.life);
    }
    return FirstDecimalByMonths(kaitei(t.life), mm);
  }
  if (IsRegularYear() && CalcKessannKubun == 1) {
    data->KeisanTaiyouNennsuu = t.life;
    return undercut
               ? CalcGetuwariShoukyakuritu(data->ShoukyakuTukisuu, data->GensonTaiyouNennsuuKeisan)
               : kaitei(t.changedLife);
  }
  if (CalcKessannKubun == 2 && CyukanCalcKubun == 2) {
    data->KeisanTaiyouNennsuu = t.life;
    return kaitei(t.changedLife);
  }
  return undercut ? CalcGetuwariShoukyakuritu(mm, data->GensonTaiyouNennsuuKeisan)
                  : FirstDecimalByMonths(kaitei(t.changedLife), mm);
}

// ---- Base of an old-rule declining-balance asset after an earlier impairment ----

void CSisanCalc::_CalcGensonKKiso(SisanData* data) {
  data->GensonKKisoSaiyou = 0;
  if (data->ShoukyakuHouhou != 1 || !IsOldAsset(data) || data->GensonKZanzonSaiyou != 0) return;
  if (data->GensonKKisoFlag == 1) {
    data->GensonKKisoSaiyou = data->GensonKKiso;
    return;
  }
  const int impaired = data->GensonKNengappi.YMD;
  int months = 0;  // j: the months depreciated in the impaired year after the impairment
  if (data->GensonKhouhou == 2) {
    months = 12;
  } else if (data->GensonKhouhou == 1) {
    if (impaired > End()) return;
    months = CalcKikanTukisuu(impaired, End()) % 12 - 1;
    if (months < 0) months = 11;
  } else {
    return;
  }
  const int rate = data->GensonKShoukyakuSaiyou;
  const double start = data->GensonTaiyouNennsuuHenkouKubun == 1 ? data->GensonKisyubokaKeisan
                                                                 : data->GensonKAtochoubo;
  double value = start - RoundShoukyaku(CVellNumber(months) * CVellNumber(start) *
                                        CVellNumber(rate) / CVellNumber(12 * 1000));
  const int k = GensonYearsBack(impaired, data->TaiyouNennsuu);
  if (k < 0) return;
  // Each whole year between the impaired year and this period at the rate in force.
  for (int year = 1; year < k; ++year) {
    value -= RoundShoukyaku(CVellNumber(rate) * CVellNumber(value) / CVellNumber(1000));
  }
  data->GensonKKisoSaiyou = value;
}
