// The fixed-asset-tax values of the declaration year the period serves and of the year
// before: the assessed value (reduced by the tax's residual rates, with its 5 % floor) and
// the book value on the declaration (declining balance counted in calendar months).
#include <algorithm>

#include "calc/Rounding.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "data/client/KanyosakiData.h"
#include "platform/number/VellNumber.h"

namespace {

bool IsValuedCase(int dataCase) {
  return dataCase == 1 || dataCase == 2 || dataCase == 8 || dataCase == 9;
}

double Truncate(double amount) { return RoundAmount(amount, VN_FIXED_TRUNCATE); }

// Months of the first declaration year: from the acquisition month to December; an asset
// acquired on 1 January counts one.
int FirstYearMonths(int ymd) { return ymd % 10000 == 101 ? 1 : 13 - ymd / 100 % 100; }

double Power(double base, int times) {
  double value = 1;
  for (int i = 0; i < times; ++i) value *= base;
  return value;
}

}  // namespace

int CSisanCalc::TaxLife(const SisanData* data) {
  const bool changed = data->ShoukyakuHouhouHenkouKubun == 1 ||
                       data->TaiyouNennsuuHenkouKubun == 1 ||
                       (data->KeikasotiKubun == 1 && data->Keikasoti == 2);
  if (changed || data->TaiyouNennsuuCihouzei != 0) return data->TaiyouNennsuuCihouzei;
  return data->TaiyouNennsuu;
}

int CSisanCalc::TaxClass(SisanData* data, const std::string& tiiki, bool thisYear) {
  if (!thisYear) return GetSikokubunruiZenki(data, tiiki);
  int k = GetSikokubunrui(data, tiiki);
  const int ymd = Syutoku(data);
  // A moved asset counts as held in its own region whenever it was acquired.
  if (data->IdouUmu == 1 && tiiki == data->TiikiNaibuCode &&
      (ymd < m_Nendo.SikokuKaishiYMD || ymd > m_Nendo.SikokuSyuuryouYMD)) {
    k = 1;
  }
  return k;
}

void CSisanCalc::CalcHyoukagaku(SisanData* data, const std::string& tiiki) {
  Traced("CalcHyoukagaku()", [&] { CalcTaxValue(data, tiiki, TaxStep::kHyouka); });
}

void CSisanCalc::CalcHyoukagakuZenki(SisanData* data, const std::string& tiiki) {
  Traced("CalcHyoukagakuZenki()", [&] { CalcTaxValue(data, tiiki, TaxStep::kHyoukaZenki); });
}

void CSisanCalc::CalcChouboKagaku(SisanData* data, const std::string& tiiki) {
  Traced("CalcChouboKagaku()", [&] { CalcTaxValue(data, tiiki, TaxStep::kChoubo); });
}

void CSisanCalc::CalcChouboKagakuZenki(SisanData* data, const std::string& tiiki) {
  Traced("CalcChouboKagakuZenki()", [&] { CalcTaxValue(data, tiiki, TaxStep::kChouboZenki); });
}

void CSisanCalc::CalcTaxValue(SisanData* data, const std::string& tiiki, TaxStep step) {
  double* value = nullptr;
  switch (step) {
    case TaxStep::kHyouka:
      value = &data->ToukiHyoukagaku;
      break;
    case TaxStep::kHyoukaZenki:
      value = &data->ZenHyoukagaku;
      break;
    case TaxStep::kChoubo:
      value = &data->ToukiChouboKagaku;
      break;
    case TaxStep::kChouboZenki:
      value = &data->ZenChouboKagaku;
      break;
  }
  *value = 0;
  const int life = TaxLife(data);
  if (life > 100) {
    data->SikokuZanzonritu = 0;
    return;
  }
  if (!IsValuedCase(DataCase(data))) return;
  const bool thisYear = step == TaxStep::kHyouka || step == TaxStep::kChoubo;
  const int k = TaxClass(data, tiiki, thisYear);
  if (k != 1 && k != 3) return;
  const double c = data->SinkokuSyutokukakaku;
  const int q1 = CSisanRateTables::GetZanzonrituSyonendo(life);
  const int q = CSisanRateTables::GetZanzonritu(life);
  const double r = CSisanRateTables::GetKyuTeirituShoukyakuritu(life) / 1000.0;
  const int m = FirstYearMonths(Syutoku(data));
  const int n = GetSisanKeikaNensuu(&data->SyutokuNengappi);
  const double firstYear = c * (1 - r * m / 12);
  const bool kojinGiven = IsKojin() && data->KisyuchoubokakakuInputKubun == 1;

  bool given = false;  // a value the user entered takes no floor
  double result = 0;
  switch (step) {
    case TaxStep::kHyouka:
      data->SikokuZanzonritu = k == 3 ? q1 : q;
      if (data->ToukiHyoukaInputKubun == 1) {
        given = true;
        result = data->ToukiHyoukaInputKingaku;
      } else if (k == 3 && !(kojinGiven && data->ZenHyoukaInputKubun == 1)) {
        result = Truncate(q1 * c / 1000);
      } else if (data->ZenHyoukaInputKubun == 1) {
        data->SikokuZanzonritu = q;
        result = Truncate(q * data->ZenHyoukaInputKingaku / 1000);
      } else {
        double v = q1 * c / 1000;
        for (int i = 0; i < n - 1; ++i) v = q * v / 1000;
        result = Truncate(v);
      }
      break;
    case TaxStep::kHyoukaZenki:
      if (data->ZenHyoukaInputKubun == 1) {
        given = true;
        result = data->ZenHyoukaInputKingaku;
      } else {
        double v = q1 * c / 1000;
        if (k == 1) {
          for (int i = 0; i < n - 2; ++i) v = q * v / 1000;
        }
        result = Truncate(v);
      }
      break;
    case TaxStep::kChoubo:
      if (UsesNewBookRules(data, m_Nendo.SikokuNendo)) {
        result = ChouboKagakuH19(data, k, life, false, &given);
      } else if (data->ToukiChouboInputKubun == 1) {
        given = true;
        result = data->ToukiChouboInputKingaku;
      } else if (k == 3) {
        const bool fromZen = kojinGiven && data->ZenChouboInputKubun == 1;
        result = Truncate((fromZen ? data->ZenChouboInputKingaku : c) * (1 - r * m / 12));
      } else if (data->ZenChouboInputKubun == 1) {
        result = Truncate(q * data->ZenChouboInputKingaku / 1000);
      } else {
        result = Truncate(firstYear * Power(1 - r, n - 1));
      }
      break;
    case TaxStep::kChouboZenki:
      if (UsesNewBookRules(data, m_Nendo.ZenSikokuNendo)) {
        result = ChouboKagakuH19(data, k, life, true, &given);
      } else if (data->ZenChouboInputKubun == 1) {
        given = true;
        result = data->ZenChouboInputKingaku;
      } else {
        result = Truncate(firstYear * (k == 1 ? Power(1 - r, n - 2) : 1.0));
      }
      break;
  }
  if (!given && step != TaxStep::kChoubo && step != TaxStep::kChouboZenki) {
    result = std::max(result, ChouboHyoukaLimit(data));
  } else if (!given &&
             !UsesNewBookRules(data, thisYear ? m_Nendo.SikokuNendo : m_Nendo.ZenSikokuNendo)) {
    result = std::max(result, ChouboHyoukaLimit(data));
  }
  *value = result;
  if (life == 0) {
    *value = 0;
    data->SikokuZanzonritu = 0;
  }
}

bool CSisanCalc::UsesNewBookRules(const SisanData* data, int nendo) const {
  if (Kanyosaki().ShokyakuSisanCalcH19 != 1) return false;
  return nendo > 20 || (nendo == 20 && !IsOldAsset(data));
}

double CSisanCalc::_CalcSinkokuHosyougaku(const SisanData* data, int life) {
  const int rate = CSisanRateTables::GetHosyouritu(life, data->SyutokuNengappi,
                                                   data->KeikasotiKubun, data->Keikasoti);
  return Truncate(rate * data->SinkokuSyutokukakaku / 100000);
}

double CSisanCalc::_CalcSinkokuKaiteiSyutokukakaku(const SisanData* data, int life) {
  const double t = CSisanRateTables::GetTeirituShoukyakuritu(life, data->SyutokuNengappi,
                                                             data->KeikasotiKubun, data->Keikasoti);
  const int m = FirstYearMonths(Syutoku(data));
  double b = data->SinkokuSyutokukakaku;
  b -= Truncate(t * b / 1000 * m / 12);
  const double guarantee = _CalcSinkokuHosyougaku(data, life);
  double x = t * b / 1000;
  while (x >= guarantee) {
    if (x <= 1) return 0;
    b -= x;
    x = t * b / 1000;
  }
  return Truncate(b);
}

double CSisanCalc::_CalcSinkoku5Per(const SisanData* data) {
  return Truncate(data->SinkokuSyutokukakaku * 5 / 100);
}

double CSisanCalc::ChouboKagakuH19(SisanData* data, int k, int life, bool zenki, bool* given) {
  const int dataCase = DataCase(data);
  if (dataCase < 1 || dataCase > 10) ThrowBadCase();
  const double bibou = GetBibouKagaku(data);
  auto floor1 = [&](double v) { return std::max(v, bibou); };
  const bool isNew = !IsOldAsset(data);
  const int teiritu = CSisanRateTables::GetTeirituShoukyakuritu(
      life, data->SyutokuNengappi, data->KeikasotiKubun, data->Keikasoti);
  const int kaiteiRate = CSisanRateTables::GetKaiteiShoukyakuritu(
      life, data->SyutokuNengappi, data->KeikasotiKubun, data->Keikasoti);
  const double r = (isNew ? teiritu : CSisanRateTables::GetKyuTeirituShoukyakuritu(life)) / 1000.0;
  const int m = FirstYearMonths(Syutoku(data));
  const int n = GetSisanKeikaNensuu(&data->SyutokuNengappi);
  const double c = data->SinkokuSyutokukakaku;
  const double f1 = 1 - m * r / 12;
  const int givenKubun = zenki ? data->ZenChouboInputKubun : data->ToukiChouboInputKubun;
  const double givenValue = zenki ? data->ZenChouboInputKingaku : data->ToukiChouboInputKingaku;
  const int years = zenki ? n - 2 : n - 1;
  const int nendo = zenki ? m_Nendo.ZenSikokuNendo : m_Nendo.SikokuNendo;

  if (givenKubun == 1) {
    *given = true;
    return givenValue;
  }
  if (k == 3) {
    const double b =
        IsKojin() && data->KisyuchoubokakakuInputKubun == 1 && data->ZenChouboInputKubun == 1
            ? data->ZenChouboInputKingaku
            : c;
    const double rate = zenki ? r : teiritu / 1000.0;
    return floor1(Truncate(b * (1 - m * rate / 12)));
  }
  if (!zenki && data->ZenChouboInputKubun == 1) {
    const double v = data->ZenChouboInputKingaku;
    if (isNew) {
      const double kaitei = _CalcSinkokuKaiteiSyutokukakaku(data, life);
      // The residual rate follows the asset's own declining-balance rate.
      if (v > kaitei) return floor1(Truncate((1000 - teiritu) * v / 1000));
      return floor1(v - Truncate(kaiteiRate * kaitei / 1000));
    }
    const double x = _CalcSinkoku5Per(data);
    if (v > x) {
      return std::max(Truncate(CSisanRateTables::GetZanzonritu(life) * v / 1000),
                      ChouboHyoukaLimit(data));
    }
    return floor1(v - Truncate((x - 1) * 12 / 60));
  }
  if (isNew) {
    double p = 1;
    for (int i = 0; i < years; ++i) {
      const double a = Truncate(c * f1 * p);
      p *= 1 - r;
      const double b = Truncate(c * f1 * p);
      if (_CalcSinkokuHosyougaku(data, life) > a - b) {
        const double kaitei = _CalcSinkokuKaiteiSyutokukakaku(data, life);
        double value = a;
        for (int j = i; j < years; ++j) value -= Truncate(kaiteiRate * kaitei / 1000);
        return floor1(value);
      }
    }
    return floor1(Truncate(c * f1 * p));
  }
  const double x = _CalcSinkoku5Per(data);
  double p = 1;
  double value = Truncate(c * f1);
  for (int i = 0; i < years; ++i) {
    p *= 1 - r;
    value = Truncate(c * f1 * p);
    if (value <= x) {
      if (i + 1 == years) return x;
      const int t = std::min(nendo - 20, years - i - 1);
      return floor1(x - t * Truncate((x - 1) * 12 / 60));
    }
  }
  return value;
}
