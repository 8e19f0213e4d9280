// The new declining balance (calculation case 1, acquired from 2007-04-01): the depreciation
// before adjustment (rate x book value), the guarantee amount (cost x guarantee rate), and
// the revised acquisition cost, the book value at the start of the first year whose amount
// before adjustment falls below the guarantee amount.
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "platform/number/VellNumber.h"

namespace {

bool InLife(int life) { return life >= 1 && life <= 100; }

bool IsNewTeiritu(const SisanData* data, int dataCase) {
  return dataCase == 1 && data->SyutokuNengappi.YMD >= CSisanCalc::kNewRulesYMD;
}

// The useful life or the transitional measure was changed: the base is the book value at
// the start of the period of the change.
bool IsChanged(const SisanData* data) {
  return data->TaiyouNennsuuHenkouKubun == 1 || (data->KeikasotiKubun == 1 && data->Keikasoti == 2);
}

bool IsUndercut(const SisanData* data, bool asyuku) {
  const int under = asyuku ? data->HoshougakuUnderKubun_Asyuku : data->HoshougakuUnderKubun;
  return data->TaiyouNennsuuHenkouKubun == 1 && under == 1;
}

// rate (per mille or per hundred thousand) x amount / scale, exact.
CVellNumber Rated(int rate, double amount, int scale) {
  return CVellNumber(rate) * CVellNumber(amount) / CVellNumber(scale);
}

}  // namespace

void CSisanCalc::CalcChouseiMaeShoukyakugaku(SisanData* data, int dataCase) {
  Traced("CalcChouseiMaeShoukyakugaku()", [&] {
    data->ChouseiMaeShoukyakugaku = 0;
    if (IsUndercut(data, false)) return;
    const int life = data->TaiyouNennsuu;
    if (!IsNewTeiritu(data, dataCase) || !InLife(life)) return;
    double base = KisyuBoka(data);
    if (GetDataKubunSyutoku(data) == 2) {
      if (IsKojin()) {
        base = data->KisyuchoubokakakuInputKubun == 1 ? data->SyutokuKisyuChoubokakaku
                                                      : data->KaiteiSyutokugaku;
      } else {
        base = IsChanged(data) ? data->HouhouhenkouKisyuboka : data->KaiteiSyutokugaku;
      }
    }
    const int rate = m_Rates.GetTeirituShoukyakuritu(life, data->SyutokuNengappi,
                                                     data->KeikasotiKubun, data->Keikasoti);
    data->ChouseiMaeShoukyakugaku = RoundShoukyaku(Rated(rate, base, 1000));
  });
}

void CSisanCalc::CalcChouseiMaeShoukyakugakuAsyuku(SisanData* data, int dataCase) {
  Traced("CalcChouseiMaeShoukyakugakuAsyuku()", [&] {
    data->ChouseiMaeShoukyakugakuAsyuku = 0;
    if (!IsAsyukuMode(data) || IsUndercut(data, true)) return;
    const int life = data->TaiyouNennsuu;
    if (!IsNewTeiritu(data, dataCase) || !InLife(life)) return;
    double base = data->Kisyuchoubokakaku;
    if (GetDataKubunSyutoku(data) == 2) {
      base = IsChanged(data) ? data->HouhouhenkouKisyuboka_Asyuku : data->AssyukuMaeSyutokukakaku;
    }
    const int rate = m_Rates.GetTeirituShoukyakuritu(life, data->SyutokuNengappi,
                                                     data->KeikasotiKubun, data->Keikasoti);
    data->ChouseiMaeShoukyakugakuAsyuku = RoundShoukyaku(Rated(rate, base, 1000));
  });
}

void CSisanCalc::CalcShoukyakuHosyougaku(SisanData* data, int dataCase) {
  Traced("CalcShoukyakuHosyougaku()", [&] {
    data->ShoukyakuHosyougaku = 0;
    const int life = data->TaiyouNennsuu;
    // Lives 1 and 2 have no guarantee amount.
    if (!IsNewTeiritu(data, dataCase) || IsUndercut(data, false) || life < 3 || life > 100) {
      return;
    }
    const double cost = IsChanged(data) ? data->HouhouhenkouKisyuboka : data->KaiteiSyutokugaku;
    const int rate =
        m_Rates.GetHosyouritu(life, data->SyutokuNengappi, data->KeikasotiKubun, data->Keikasoti);
    data->ShoukyakuHosyougaku = RoundShoukyaku(Rated(rate, cost, 100000));
  });
}

void CSisanCalc::CalcShoukyakuHosyougakuAsyuku(SisanData* data, int dataCase) {
  Traced("CalcShoukyakuHosyougakuAsyuku()", [&] {
    data->ShoukyakuHosyougakuAsyuku = 0;
    if (!IsAsyukuMode(data)) return;
    const int life = data->TaiyouNennsuu;
    if (!IsNewTeiritu(data, dataCase) || IsUndercut(data, true) || life < 3 || life > 100) {
      return;
    }
    const double cost =
        IsChanged(data) ? data->HouhouhenkouKisyuboka_Asyuku : data->AssyukuMaeSyutokukakaku;
    const int rate =
        m_Rates.GetHosyouritu(life, data->SyutokuNengappi, data->KeikasotiKubun, data->Keikasoti);
    data->ShoukyakuHosyougakuAsyuku = RoundShoukyaku(Rated(rate, cost, 100000));
  });
}

double CSisanCalc::KaiteiWalk(SisanData* data, double base, double guarantee) {
  const int life = data->TaiyouNennsuu;
  const int rate = m_Rates.GetTeirituShoukyakuritu(life, data->SyutokuNengappi,
                                                   data->KeikasotiKubun, data->Keikasoti);
  double amount = RoundShoukyaku(Rated(rate, base, 1000));
  if (guarantee > amount) return base;
  // An amount of nothing never falls below the guarantee amount: no switch.
  if (amount <= 0) return 0.0;

  // The first year: the rate of a shorter period, the months of use.
  int firstRate = rate;
  if (!IsRegularYear()) {
    const int months = CalcPeriodMonths();
    firstRate = months > 0 ? (rate * months + 11) / 12 : 0;
  }
  const int used = GetDataKubunSyutoku(data) == 2 ? CalcKikanTukisuu(Syutoku(data), End())
                                                  : m_Nendo.ToukiTukisuu;
  const int yearMonths = IsKojin() ? 12 : m_Nendo.ToukiTukisuu;
  // A year of no months depreciates nothing.
  double first = 0.0;
  if (yearMonths > 0) {
    first = RoundShoukyaku(CVellNumber(firstRate) * CVellNumber(base) / CVellNumber(1000) *
                           CVellNumber(used) / CVellNumber(yearMonths));
  }
  // Increased depreciation of the first year: a share of the year's own amount.
  if (data->ZoukaJissiKubun == 1) {
    first +=
        data->ZoukaInputKubun == 1
            ? data->ZoukaInput
            : RoundShoukyaku(CVellNumber(data->ZoukaWriai) * CVellNumber(first) / CVellNumber(100));
  }
  // Special (kind 1) or additional (kind 2) depreciation booked in the first year.
  if (data->TokubetuJissiKubun == 1 && data->TokubetuKeiriKubun == 1) {
    if (data->TokubetuKubun == 1) {
      first += data->TokubetuInputKubun != 0
                   ? data->TokubetuInput
                   : RoundShoukyaku(CVellNumber(data->TokubetuWariai) *
                                    CVellNumber(data->KaiteiSyutokugaku) / CVellNumber(100));
    } else if (data->TokubetuKubun == 2) {
      first += data->TokubetuInputKubun != 0
                   ? data->TokubetuInput
                   : RoundShoukyaku(CVellNumber(data->TokubetuWariai) * CVellNumber(first) /
                                    CVellNumber(100));
    }
  }

  // The later years are full years, until the amount falls below the guarantee amount. A
  // book value that reaches its memorandum value of 1 yen first, or an amount of nothing
  // (a guarantee amount of nothing), never switches.
  base -= first;
  amount = RoundShoukyaku(Rated(rate, base, 1000));
  while (amount >= guarantee) {
    if (amount <= 0 || base - amount <= 1) return 0.0;
    base -= amount;
    amount = RoundShoukyaku(Rated(rate, base, 1000));
  }
  return base;
}

void CSisanCalc::CalcKaiteiSyutokukakaku(SisanData* data, int dataCase) {
  Traced("CalcKaiteiSyutokukakaku()", [&] {
    if (!IsNewTeiritu(data, dataCase)) {
      data->TeirituKintougakuKubun = 0;
      data->KaiteiSyutokukakaku = 0;
      data->TeirituKintougakuInput = 0;
      return;
    }
    data->KaiteiSyutokukakaku = 0;
    if (!InLife(data->TaiyouNennsuu)) return;
    if (data->TeirituKintougakuKubun == 1) {
      data->KaiteiSyutokukakaku = data->TeirituKintougakuInput;
      return;
    }
    if (Syutoku(data) > End() || IsUndercut(data, false)) return;
    // The walk starts from the opening book value: the cost of an asset acquired in the year,
    // or the value an individual gives for it. One already below the guarantee amount is in
    // the year of its switch (had it switched earlier, the revised cost would be stored), and
    // the walk gives that book value; an opening book value of nothing has no revised cost.
    const bool held = Syutoku(data) < EffectiveStart();
    double base = held ? KisyuBoka(data) : data->KaiteiSyutokugaku;
    if (!held && IsKojin() && data->KisyuchoubokakakuInputKubun == 1) {
      base = data->SyutokuKisyuChoubokakaku;
    }
    if (held && base <= 0) return;
    data->KaiteiSyutokukakaku = KaiteiWalk(data, base, data->ShoukyakuHosyougaku);
  });
}

void CSisanCalc::CalcKaiteiSyutokukakakuAsyuku(SisanData* data, int dataCase) {
  Traced("CalcKaiteiSyutokukakakuAsyuku()", [&] {
    if (!IsAsyukuMode(data) || !IsNewTeiritu(data, dataCase)) {
      data->TeirituKintougakuKubun_Asyuku = 0;
      data->KaiteiSyutokukakakuAsyuku = 0;
      data->TeirituKintougakuInput_Asyuku = 0;
      return;
    }
    data->KaiteiSyutokukakakuAsyuku = 0;
    if (data->TeirituKintougakuKubun_Asyuku == 1) {
      data->KaiteiSyutokukakakuAsyuku = data->TeirituKintougakuInput_Asyuku;
      return;
    }
    if (IsUndercut(data, true)) return;
    if (!InLife(data->TaiyouNennsuu) || Syutoku(data) > End()) return;
    // As the plain step: a held asset starts from its opening book value.
    const bool held = Syutoku(data) < EffectiveStart();
    const double base = held ? data->Kisyuchoubokakaku : data->ChouboSyutokukakaku;
    if (held && base <= 0) return;
    data->KaiteiSyutokukakakuAsyuku = KaiteiWalk(data, base, data->ShoukyakuHosyougakuAsyuku);
  });
}

double CSisanCalc::CalcGensonChouseiMaeShoukyakugaku(const SisanData* data) {
  return Traced("CalcGensonChouseiMaeShoukyakugaku()", [&] {
    if (data->ShoukyakuHouhou != 1 || Syutoku(data) < kNewRulesYMD) return 0.0;
    if (data->GensonKTaiyou < 0 || data->GensonKTaiyou > 100) return 0.0;
    const bool changed = data->GensonTaiyouNennsuuHenkouKubun == 1 ||
                         (data->GensonKeikasotiKubun == 1 && data->GensonKeikasoti == 2);
    const int life = changed ? data->GensonTaiyouNennsuuKeisan : data->GensonKTaiyou;
    const int rate = m_Rates.GetTeirituShoukyakuritu(
        life, data->SyutokuNengappi, data->GensonKeikasotiKubun, data->GensonKeikasoti);
    return RoundShoukyaku(Rated(rate, data->Kisyuchoubokakaku, 1000));
  });
}

double CSisanCalc::CalcGensonShoukyakuHosyougaku(const SisanData* data) {
  return Traced("CalcGensonShoukyakuHosyougaku()", [&] {
    if (data->ShoukyakuHouhou != 1 || Syutoku(data) < kNewRulesYMD) return 0.0;
    if (data->GensonKTaiyou < 0 || data->GensonKTaiyou > 100) return 0.0;
    const bool changed = data->GensonTaiyouNennsuuHenkouKubun == 1 ||
                         (data->GensonKeikasotiKubun == 1 && data->GensonKeikasoti == 2);
    const int life = changed ? data->GensonTaiyouNennsuuKeisan : data->GensonKTaiyou;
    const double base = changed ? data->GensonKisyubokaKeisan : data->GensonKAtochoubo;
    const int rate = m_Rates.GetHosyouritu(life, data->SyutokuNengappi, data->GensonKeikasotiKubun,
                                           data->GensonKeikasoti);
    return RoundShoukyaku(Rated(rate, base, 100000));
  });
}
