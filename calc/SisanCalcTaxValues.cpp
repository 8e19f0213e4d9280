// The fixed-asset-tax values of the declaration year the period serves and of the year
// before: the assessed value (reduced by the tax's residual rates, with its 5 % floor) and
// the book value on the declaration (declining balance counted in calendar months).
#include <algorithm>

#include "calc/RatedAmount.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "data/client/KanyosakiData.h"

namespace {

// Only cases 1, 2, 8 and 9 get a tax value; CalcTaxValue leaves the others at 0.
bool IsValuedCase(int dataCase) {
  return dataCase == 1 || dataCase == 2 || dataCase == 8 || dataCase == 9;
}

double Truncate(const RatedAmount& amount) { return amount.Truncated(); }

// Months of the first declaration year: from the acquisition month to December; an asset
// acquired on 1 January counts one.
int FirstYearMonths(int ymd) { return ymd % 10000 == 101 ? 1 : 13 - ymd / 100 % 100; }

// amount x (1 - rate x months / 12), the rate per mille: the first declaration year.
RatedAmount FirstYear(double amount, int rate, int months) {
  // For 1,000,000 at rate 250, acquired on 20230415 (9 months): 1,000,000 × (12000 − 2250) / 12000
  // = 812,500.
  return RatedAmount(amount).Times(12000 - rate * months, 12000);
}

}  // namespace

// Uses the local-tax life, even when it is 0, if the method or life was changed or KeikasotiKubun
// is 1 with Keikasoti 2. Otherwise it uses the local-tax life when nonzero, else TaiyouNennsuu. A
// life of 0 makes CalcTaxValue report 0.
int CSisanCalc::TaxLife(const SisanData* data) {
  const bool changed = data->ShoukyakuHouhouHenkouKubun == 1 ||
                       data->TaiyouNennsuuHenkouKubun == 1 ||
                       (data->KeikasotiKubun == 1 && data->Keikasoti == 2);
  if (changed || data->TaiyouNennsuuCihouzei != 0) return data->TaiyouNennsuuCihouzei;
  return data->TaiyouNennsuu;
}

int CSisanCalc::TaxClass(SisanData* data, const std::string& tiiki, bool thisYear) {
  // The previous year's class is taken just as GetSikokubunruiZenki gives it; only this year's
  // class is adjusted.
  if (!thisYear) return GetSikokubunruiZenki(data, tiiki);
  int k = GetSikokubunrui(data, tiiki);
  const int ymd = Syutoku(data);
  // A moved asset counts as held in its own region whenever it was acquired.
  if (data->IdouUmu == 1 && tiiki == data->TiikiNaibuCode &&
      (ymd < m_Nendo.SikokuKaishiYMD || ymd > m_Nendo.SikokuSyuuryouYMD)) {
    // For an acquisition outside the window, this overrides whatever class GetSikokubunrui gave, 0
    // and 2 included.
    k = 1;
  }
  return k;
}

// The four entry points differ only in the TaxStep, which picks the output field and whether this
// or the previous declaration year is valued.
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

// Zeroes the chosen output, then values it only for a life up to 100, a valued case and class 1 or
// 3. Entered amounts are used as given. Computed ones start from the declared acquisition cost C.
// The rates q1 (first-year residual), q (yearly residual) and r (old declining balance) are all
// per mille; m is the first-year months and n the years held.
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
  // A life above 100 also zeroes the residual rate; the other early exits leave the rate as it
  // was.
  if (life > 100) {
    data->SikokuZanzonritu = 0;
    return;
  }
  if (!IsValuedCase(DataCase(data))) return;
  const bool thisYear = step == TaxStep::kHyouka || step == TaxStep::kChoubo;
  const int k = TaxClass(data, tiiki, thisYear);
  // Classes 0 and 2 keep the zero value.
  if (k != 1 && k != 3) return;
  const double c = data->SinkokuSyutokukakaku;
  const int q1 = CSisanRateTables::GetZanzonrituSyonendo(life);
  const int q = CSisanRateTables::GetZanzonritu(life);
  const int r = CSisanRateTables::GetKyuTeirituShoukyakuritu(life);
  const int m = FirstYearMonths(Syutoku(data));
  const int n = GetSisanKeikaNensuu(&data->SyutokuNengappi);
  const bool kojinGiven = IsKojin() && data->KisyuchoubokakakuInputKubun == 1;

  bool given = false;  // a value the user entered takes no floor
  double result = 0;
  switch (step) {
    case TaxStep::kHyouka:
      // The reported residual rate is q1 for a first-year asset, else q. It becomes q when the
      // previous assessed value is used.
      data->SikokuZanzonritu = k == 3 ? q1 : q;
      if (data->ToukiHyoukaInputKubun == 1) {
        given = true;
        result = data->ToukiHyoukaInputKingaku;
      } else if (k == 3 && !(kojinGiven && data->ZenHyoukaInputKubun == 1)) {
        // First year: C × q1 / 1000, so 1,000,000 with q1 900 gives 900,000.
        result = Truncate(RatedAmount(c).Times(q1, 1000));
      } else if (data->ZenHyoukaInputKubun == 1) {
        data->SikokuZanzonritu = q;
        result = Truncate(RatedAmount(data->ZenHyoukaInputKingaku).Times(q, 1000));
      } else {
        // Later years: C × q1 × q^(n − 1), per mille. With n 3, q1 900 and q 800, 1,000,000 × 0.9
        // × 0.8 × 0.8 = 576,000.
        result = Truncate(RatedAmount(c).Times(q1, 1000).Times(q, 1000, n - 1));
      }
      break;
    case TaxStep::kHyoukaZenki:
      if (data->ZenHyoukaInputKubun == 1) {
        given = true;
        result = data->ZenHyoukaInputKingaku;
      } else {
        // The previous year lies one year earlier, so class 1 compounds n − 2 times and class 3
        // takes the first-year value.
        result = Truncate(RatedAmount(c).Times(q1, 1000).Times(q, 1000, k == 1 ? n - 2 : 0));
      }
      break;
    case TaxStep::kChoubo:
      // Under the newer book rules ChouboKagakuH19 decides the whole value, entered amounts
      // included.
      if (UsesNewBookRules(data, m_Nendo.SikokuNendo)) {
        result = ChouboKagakuH19(data, k, life, false, &given);
      } else if (data->ToukiChouboInputKubun == 1) {
        given = true;
        result = data->ToukiChouboInputKingaku;
      } else if (k == 3) {
        const bool fromZen = kojinGiven && data->ZenChouboInputKubun == 1;
        result = Truncate(FirstYear(fromZen ? data->ZenChouboInputKingaku : c, r, m));
      } else if (data->ZenChouboInputKubun == 1) {
        // The previous year's entered book value is carried forward with the assessed residual
        // rate q rather than with 1 − r.
        result = Truncate(RatedAmount(data->ZenChouboInputKingaku).Times(q, 1000));
      } else {
        // C × (1 − r × m / 12000) × ((1000 − r) / 1000)^(n − 1).
        result = Truncate(FirstYear(c, r, m).Times(1000 - r, 1000, n - 1));
      }
      break;
    case TaxStep::kChouboZenki:
      if (UsesNewBookRules(data, m_Nendo.ZenSikokuNendo)) {
        result = ChouboKagakuH19(data, k, life, true, &given);
      } else if (data->ZenChouboInputKubun == 1) {
        given = true;
        result = data->ZenChouboInputKingaku;
      } else {
        result = Truncate(FirstYear(c, r, m).Times(1000 - r, 1000, k == 1 ? n - 2 : 0));
      }
      break;
  }
  // Unless entered, an assessed value never falls below 5 % of the declared cost. A book value
  // takes that floor only under the older book rules; under the newer ones, ChouboKagakuH19 floors
  // its own results.
  if (!given && step != TaxStep::kChoubo && step != TaxStep::kChouboZenki) {
    result = std::max(result, ChouboHyoukaLimit(data));
  } else if (!given &&
             !UsesNewBookRules(data, thisYear ? m_Nendo.SikokuNendo : m_Nendo.ZenSikokuNendo)) {
    result = std::max(result, ChouboHyoukaLimit(data));
  }
  *value = result;
  // A life of 0 zeroes the result after the floor has been applied, so no floor survives.
  if (life == 0) {
    *value = 0;
    data->SikokuZanzonritu = 0;
  }
}

// Needs the client's ShokyakuSisanCalcH19 flag at 1. Then any declaration year above 20 qualifies,
// and year 20 only for an asset that is not old.
bool CSisanCalc::UsesNewBookRules(const SisanData* data, int nendo) const {
  if (Kanyosaki().ShokyakuSisanCalcH19 != 1) return false;
  return nendo > 20 || (nendo == 20 && !IsOldAsset(data));
}

double CSisanCalc::_CalcSinkokuHosyougaku(const SisanData* data, int life) {
  const int rate = CSisanRateTables::GetHosyouritu(life, data->SyutokuNengappi,
                                                   data->KeikasotiKubun, data->Keikasoti);
  // Declared cost × guarantee rate / 100000, truncated: 1,000,000 at rate 10000 gives 100,000.
  return Truncate(RatedAmount(data->SinkokuSyutokukakaku).Times(rate, 100000));
}

double CSisanCalc::_CalcSinkokuKaiteiSyutokukakaku(const SisanData* data, int life) {
  const int t = CSisanRateTables::GetTeirituShoukyakuritu(life, data->SyutokuNengappi,
                                                          data->KeikasotiKubun, data->Keikasoti);
  const int m = FirstYearMonths(Syutoku(data));
  const double c = data->SinkokuSyutokukakaku;
  // The first year of m months, then whole years (each takes t per mille of the book value,
  // unrounded) while a year's amount reaches the guarantee amount. As in the books, an amount
  // of nothing never falls below a guarantee amount of nothing, and a book value that comes
  // down to its memorandum value of 1 yen first never switches: no revised cost.
  RatedAmount book(c - Truncate(RatedAmount(c).Times(t * m, 12000)));
  const double guarantee = _CalcSinkokuHosyougaku(data, life);
  // Each pass tests the year's amount on the book value at that year's start. The loop stops at
  // the first year below the guarantee and returns that start value. Take C 1,000,000, t 250, m 12
  // and a guarantee of 100,000. Amounts of 187,500, 140,625 and 105,468.75 pass, taking the book
  // from 750,000 to 562,500, 421,875 and 316,406.25. Then 79,101.56 stops the loop, giving
  // 316,406.
  for (RatedAmount x = RatedAmount(book).Times(t, 1000); x.Compare(guarantee) >= 0;
       x = RatedAmount(book).Times(t, 1000)) {
    book.Times(1000 - t, 1000);
    if (x.Compare(0) <= 0 || book.Compare(1) <= 0) return 0;
  }
  return Truncate(book);
}

double CSisanCalc::_CalcSinkoku5Per(const SisanData* data) {
  // 5 % of the declared cost, truncated; unlike ChouboHyoukaLimit it has no RoundZanzon step and
  // no zero floor.
  return Truncate(RatedAmount(data->SinkokuSyutokukakaku).Times(5, 100));
}

// Book value on the declaration under the newer rules. An entered amount for the year is returned
// as given and flagged. Otherwise class 3 is valued as a first year, and this year continues from
// an entered previous-year value. Failing those, the value is built year by year from C, and
// floor1 keeps most computed results at or above GetBibouKagaku.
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
  const int r = isNew ? teiritu : CSisanRateTables::GetKyuTeirituShoukyakuritu(life);
  const int m = FirstYearMonths(Syutoku(data));
  const int n = GetSisanKeikaNensuu(&data->SyutokuNengappi);
  const double c = data->SinkokuSyutokukakaku;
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
    // This year's first-year value uses the new declining-balance rate even for an old asset; the
    // previous year's value uses r.
    return floor1(Truncate(FirstYear(b, zenki ? r : teiritu, m)));
  }
  if (!zenki && data->ZenChouboInputKubun == 1) {
    const double v = data->ZenChouboInputKingaku;
    if (isNew) {
      const double kaitei = _CalcSinkokuKaiteiSyutokukakaku(data, life);
      // The residual rate follows the asset's own declining-balance rate.
      if (v > kaitei) return floor1(Truncate(RatedAmount(v).Times(1000 - teiritu, 1000)));
      // At or below the revised cost, the book value drops by the revised cost's yearly amount
      // instead.
      return floor1(v - Truncate(RatedAmount(kaitei).Times(kaiteiRate, 1000)));
    }
    const double x = _CalcSinkoku5Per(data);
    if (v > x) {
      return std::max(Truncate(RatedAmount(v).Times(CSisanRateTables::GetZanzonritu(life), 1000)),
                      ChouboHyoukaLimit(data));
    }
    // At or below 5 %, the value drops by one fifth of (5 % − 1) per year: C 1,000,000 gives x
    // 50,000 and a drop of 9,999.
    return floor1(v - Truncate(RatedAmount(x - 1).Times(12, 60)));
  }
  // C x (1 - m r / 12) x (1 - r)^i, the book value after the first year and i more.
  RatedAmount book = FirstYear(c, r, m);
  // With years of 0 or fewer, both loops are skipped and the first-year value is returned.
  if (isNew) {
    const double guarantee = _CalcSinkokuHosyougaku(data, life);
    double a = Truncate(book);
    // Year i compares its drop a − b with the guarantee. At the first year whose drop is smaller,
    // each of the remaining years − i years takes the revised cost's yearly amount off a instead.
    // With years 5 and the switch at i 3, two yearly amounts come off a.
    for (int i = 0; i < years; ++i) {
      const double b = Truncate(book.Times(1000 - r, 1000));
      if (guarantee > a - b) {
        const double kaitei = _CalcSinkokuKaiteiSyutokukakaku(data, life);
        const double yearly = Truncate(RatedAmount(kaitei).Times(kaiteiRate, 1000));
        double value = a;
        for (int j = i; j < years; ++j) value -= yearly;
        return floor1(value);
      }
      a = b;
    }
    return floor1(a);
  }
  const double x = _CalcSinkoku5Per(data);
  double value = Truncate(book);
  for (int i = 0; i < years; ++i) {
    value = Truncate(book.Times(1000 - r, 1000));
    // Once the value reaches 5 %, it is x when that was the last year. Otherwise it is x less one
    // fifth of (x − 1) for each later year, counting at most nendo − 20 years.
    if (value <= x) {
      if (i + 1 == years) return x;
      const int t = std::min(nendo - 20, years - i - 1);
      return floor1(x - t * Truncate(RatedAmount(x - 1).Times(12, 60)));
    }
  }
  return value;
}
