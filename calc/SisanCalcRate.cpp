// The depreciation rate of the period (per mille) for the declining-balance and straight-line
// cases: the old or the new tables by the acquisition date, the revised rate once the
// guarantee amount is undercut, and a yearly rate turned into one for a shorter period.
#include "calc/MonthRate.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"

namespace {

bool InLife(int life) { return life >= 1 && life <= 100; }

}  // namespace

int CSisanCalc::CalcGetuwariShoukyakuritu(int months, int life) {
  if (months < 1 || !InLife(life)) return 0;
  const int yearMonths = 12 * life;
  int rate = 1000 * months / yearMonths;
  if ((10000 * months / yearMonths) % 10 != 0) ++rate;
  return rate;
}

bool CSisanCalc::IsFullYearRate() const {
  return (IsRegularYear() && CalcKessannKubun == 1) ||
         (CalcKessannKubun == 2 && CyukanCalcKubun == 2);
}

void CSisanCalc::CalcShoukyakuritu(SisanData* data) {
  Traced("CalcShoukyakuritu()", [&] {
    data->KeisanTaiyouNennsuu = 0;
    data->Shoukyakuritu = 0;
    if (data->SisanSyuruiPtr == nullptr || !InLife(data->TaiyouNennsuu)) return;
    data->Shoukyakuritu = RateOf(data, false);
  });
}

void CSisanCalc::CalcShoukyakurituAsyuku(SisanData* data) {
  Traced("CalcShoukyakurituAsyuku()", [&] {
    data->ShoukyakurituAsyuku = 0;
    if (!IsAsyukuMode(data)) return;
    if (data->SisanSyuruiPtr == nullptr || !InLife(data->TaiyouNennsuu)) return;
    data->ShoukyakurituAsyuku = RateOf(data, true);
  });
}

int CSisanCalc::RateOf(SisanData* data, bool asyuku) {
  const int c = DataCase(data);
  switch (c) {
    case 1:
    case 2:
      break;
    case 5:
      return BasicRate(data, c, asyuku);
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return 0;
    default:
      ThrowBadCase();
  }
  if (!IsOldAsset(data)) {
    if (c == 2) return BasicRate(data, c, asyuku);
    const double hosyou = asyuku ? data->ShoukyakuHosyougakuAsyuku : data->ShoukyakuHosyougaku;
    const double mae = asyuku ? data->ChouseiMaeShoukyakugakuAsyuku : data->ChouseiMaeShoukyakugaku;
    const int under = asyuku ? data->HoshougakuUnderKubun_Asyuku : data->HoshougakuUnderKubun;
    if (hosyou > mae || (data->TaiyouNennsuuHenkouKubun == 1 && under == 1)) {
      return KaiteiRate(data, asyuku);
    }
    return BasicRate(data, c, asyuku);
  }
  // An old asset: from a period under the 2007 rules, none once its limit is reached.
  if (End() < kNewRulesYMD) return BasicRate(data, c, asyuku);
  if (CalcKessannKubun == 1 || (CalcKessannKubun == 2 && Cyuukan() >= kNewRulesYMD)) {
    const int reached = asyuku ? IsGendoToutatuAsyuku(data) : IsGendoToutatu(data);
    return reached ? 0 : BasicRate(data, c, asyuku);
  }
  if (CalcKessannKubun == 2) return BasicRate(data, c, asyuku);
  return 0;
}

int CSisanCalc::BasicRate(SisanData* data, int dataCase, bool asyuku) {
  const int life = data->TaiyouNennsuu;
  const bool declining = dataCase == 1;
  const bool isNew = !IsOldAsset(data);
  auto teiritu = [&](int l) {
    return m_Rates.GetTeirituShoukyakuritu(l, data->SyutokuNengappi, data->KeikasotiKubun,
                                           data->Keikasoti);
  };
  auto tableRate = [&](int l) {
    if (declining) return isNew ? teiritu(l) : m_Rates.GetKyuTeirituShoukyakuritu(l);
    return isNew ? m_Rates.GetTeigakuShoukyakuritu(l) : m_Rates.GetKyuTeigakuShoukyakuritu(l);
  };
  // The compression-entry figures treat every client as a corporation.
  if (!asyuku && IsKojin()) return tableRate(life);
  if (IsFullYearRate()) {
    if (!asyuku) data->KeisanTaiyouNennsuu = life;
    return tableRate(life);
  }
  const int months = CalcPeriodMonths();
  if (declining && !isNew) {
    // The old declining balance takes the rate of the life stretched to a year. A period of
    // no months has no rate.
    if (months < 1) return 0;
    const int stretched = life * 12 / months;
    if (!asyuku) data->KeisanTaiyouNennsuu = stretched;
    return m_Rates.GetKyuTeirituShoukyakuritu(stretched <= 100 ? stretched : life);
  }
  return CeilByMonths(tableRate(life), months);
}

int CSisanCalc::KaiteiRate(SisanData* data, bool asyuku) {
  const int life = data->TaiyouNennsuu;
  const int under = asyuku ? data->HoshougakuUnderKubun_Asyuku : data->HoshougakuUnderKubun;
  const bool undercut = data->TaiyouNennsuuHenkouKubun == 1 && under == 1;
  const int kaitei = m_Rates.GetKaiteiShoukyakuritu(life, data->SyutokuNengappi,
                                                    data->KeikasotiKubun, data->Keikasoti);
  if (asyuku || !IsKojin()) {
    if (!IsFullYearRate()) {
      const int months = CalcPeriodMonths();
      return undercut ? CalcGetuwariShoukyakuritu(months, life) : CeilByMonths(kaitei, months);
    }
    if (!asyuku) data->KeisanTaiyouNennsuu = life;
  }
  return undercut ? CalcGetuwariShoukyakuritu(m_Nendo.ToukiTukisuu, life) : kaitei;
}
