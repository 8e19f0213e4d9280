// The calculation base (the amount the period's rate applies to) and the ordinary
// depreciation computed from it, cut so the book value keeps its floor.
#include <algorithm>

#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "platform/number/VellNumber.h"

namespace {

// True when either the depreciation-method change flag or the useful-life change flag is 1; such
// an asset starts from its book value at the change instead of its acquisition cost.
bool IsChanged(const SisanData* data) {
  return data->ShoukyakuHouhouHenkouKubun == 1 || data->TaiyouNennsuuHenkouKubun == 1;
}

// Only these data codes get an ordinary amount: no retirement in place and no retirement, or a
// part ending in 12. Every other code, 0 included, leaves both amounts at 0.
bool IsDepreciatedKubun(int kubun) {
  switch (kubun) {
    case 10000:
    case 10012:
    case 11012:
    case 11112:
    case 20000:
    case 20012:
    case 21012:
    case 21112:
      return true;
    default:
      return false;
  }
}

}  // namespace

// For an asset acquired in the period, an individual's entered opening value wins over the book
// cost. A corporation's entered value is ignored.
double CSisanCalc::OpeningValue(SisanData* data) {
  if (GetDataKubunSyutoku(data) != 2) return KisyuBoka(data);
  if (IsKojin() && data->KisyuchoubokakakuInputKubun == 1) return data->SyutokuKisyuChoubokakaku;
  return data->KaiteiSyutokugaku;
}

void CSisanCalc::CalcKeisanKisogaku(SisanData* data, int dataCase) {
  // Traced wraps the body so that a thrown case error carries this method's name in its trace.
  Traced("CalcKeisanKisogaku()", [&] {
    const bool isNew = !IsOldAsset(data);
    const bool reached = IsGendoToutatu(data) != 0;
    double base = 0;
    switch (dataCase) {
      case 1:
        // A new-rule asset switches to the revised acquisition cost once the guarantee amount
        // exceeds the amount before adjustment, or when a changed life is flagged as under the
        // guarantee.
        if (isNew) {
          const bool undercut =
              data->ShoukyakuHosyougaku > data->ChouseiMaeShoukyakugaku ||
              (data->TaiyouNennsuuHenkouKubun == 1 && data->HoshougakuUnderKubun == 1);
          base = undercut ? data->KaiteiSyutokukakaku : OpeningValue(data);
        } else if (reached) {
          // An old-rule asset at its limit depreciates what lies above the one-yen floor.
          // Biological assets measure from the residual value, others from the 5 % amount.
          // Example: 5 % amount 50000 and floor 1 give a base of 49999.
          base =
              (IsSeibutu(data) ? data->ZanzonKakaku : data->Sashihikikagaku5Per) - data->Bibokagaku;
        } else {
          base = OpeningValue(data);
        }
        break;
      case 2:
      case 5:
        if (isNew) {
          base = IsChanged(data) ? data->HouhouhenkouKisyuboka : data->KaiteiSyutokugaku;
        } else if (reached) {
          if (IsSeibutu(data)) {
            base = data->ZanzonKakaku - data->Bibokagaku;
          } else {
            base = data->Sashihikikagaku5Per - (BunriuKubun(data) == 1 ? data->Bibokagaku : 0);
          }
        } else if (!IsChanged(data)) {
          base = data->KaiteiSyutokugaku - data->ZanzonKakaku;
        } else if (data->HouhouhenkouKisyuboka > data->ZanzonKakaku) {
          base = data->HouhouhenkouKisyuboka - data->ZanzonKakaku;
        } else {
          // The book value at the change is no longer above the residual value, so the base
          // becomes that value less 5 % of the cost instead. Example: cost 1000000 gives 50000,
          // and an opening 80000 gives a base of 30000.
          base = data->HouhouhenkouKisyuboka - RoundZanzon(CVellNumber(data->KaiteiSyutokugaku) *
                                                           CVellNumber(5) / CVellNumber(100));
        }
        break;
      case 3:
        base = data->KaiteiSyutokugaku - data->ZanzonKakaku;
        break;
      case 4:
      case 8:
        break;
      case 6:
        base = data->KaiteiSyutokugaku;
        break;
      case 7:
      case 9:
      case 10:
        base = OpeningValue(data);
        break;
      default:
        ThrowBadCase();
    }
    // A negative base, for instance a residual above the cost, is written as 0.
    base = std::max(base, 0.0);
    data->KeisanKisogaku = base;
    data->KeisanKisogakuBibo = base;
    // The figure with the floor adds the floor back only for an asset at its limit with something
    // left. Example: 49999 becomes 50000.
    if (base > 0 && reached) data->KeisanKisogakuBibo += data->Bibokagaku;
  });
}

void CSisanCalc::CalcKeisanKisogakuAsyuku(SisanData* data, int dataCase) {
  Traced("CalcKeisanKisogakuAsyuku()", [&] {
    // Cleared first, so kinds 0 and 1 end with 0 rather than an earlier run's base.
    data->KeisanKisogakuAsyuku = 0;
    if (!IsAsyukuMode(data)) return;
    // The range check stands before the switch because cases 4, 6, 7, 8 and 10 fall to the default
    // and leave 0 instead of throwing.
    if (dataCase < 1 || dataCase > 10) ThrowBadCase();
    const bool isNew = !IsOldAsset(data);
    const bool acquired = GetDataKubunSyutoku(data) == 2;
    const double cost = data->AssyukuMaeSyutokukakaku;
    const double zanzon = data->ZanzonKakakuAsyuku;
    double base = 0;
    switch (dataCase) {
      case 1:
        if (isNew &&
            (data->ShoukyakuHosyougakuAsyuku > data->ChouseiMaeShoukyakugakuAsyuku ||
             (data->TaiyouNennsuuHenkouKubun == 1 && data->HoshougakuUnderKubun_Asyuku == 1))) {
          base = data->KaiteiSyutokukakakuAsyuku;
        } else if (!isNew && IsGendoToutatuAsyuku(data)) {
          base = (IsSeibutu(data) ? zanzon : data->Sashihikikagaku5PerAsyuku) - data->Bibokagaku;
        } else {
          // Unlike the plain figures, an asset held before the period starts from
          // Kisyuchoubokakaku, not KisyuBoka.
          base = acquired ? cost : data->Kisyuchoubokakaku;
        }
        break;
      case 2:
      case 5: {
        const double changed = data->HouhouhenkouKisyuboka_Asyuku;
        if (isNew) {
          base = IsChanged(data) ? changed : cost;
        } else if (IsGendoToutatuAsyuku(data)) {
          if (IsSeibutu(data)) {
            base = zanzon - data->Bibokagaku;
          } else {
            base =
                data->Sashihikikagaku5PerAsyuku - (BunriuKubun(data) == 1 ? data->Bibokagaku : 0);
          }
        } else if (!IsChanged(data)) {
          base = cost - zanzon;
        } else if (changed > zanzon) {
          base = changed - zanzon;
        } else {
          base = changed - RoundZanzon(CVellNumber(cost) * CVellNumber(5) / CVellNumber(100));
        }
        break;
      }
      case 3:
        base = cost - zanzon;
        break;
      case 9:
        base = acquired ? cost : data->Kisyuchoubokakaku;
        break;
      default:
        break;
    }
    data->KeisanKisogakuAsyuku = std::max(base, 0.0);
  });
}

void CSisanCalc::CalcSansyutuShoukyakugaku(SisanData* data, int dataCase) {
  Traced("CalcSansyutuShoukyakugaku()", [&] {
    // Every way out leaves both amounts written, so a recalculated copy never keeps the
    // figures of an earlier run.
    data->SansyutuShoukyakugaku = 0;
    data->SansyutuShoukyakugakuMae = 0;
    // DataKubun may rewrite the record's method codes before the case is read.
    if (!IsDepreciatedKubun(DataKubun(data))) return;
    const bool acquired = GetDataKubunSyutoku(data) == 2;
    const double kiso = data->KeisanKisogaku;
    const int tukisuu = data->ShoukyakuTukisuu;
    const int life = data->TaiyouNennsuu;
    double amount = 0;
    // This is a straight-line spread over the changed life: months x base / (life x 12). Example:
    // 12 months, base 600000 and life 5 give 120000. A life outside 1..100 or no months leaves 0.
    if (!IsOldAsset(data) && data->ShoukyakuHouhou == 1 && data->TaiyouNennsuuHenkouKubun == 1 &&
        data->HoshougakuUnderKubun == 1) {
      if (tukisuu < 1 || life < 1 || life > 100) return;
      amount = RoundShoukyaku(CVellNumber(tukisuu) * CVellNumber(kiso) / CVellNumber(life * 12));
    } else {
      switch (dataCase) {
        case 1:
        case 2:
        case 5: {
          const CVellNumber rate(data->Shoukyakuritu);
          // Example: rate 200 per mille on 1000000 halved gives 100000, whatever the months.
          if (acquired && data->CyutoKeisanKubun == 2) {
            amount = RoundShoukyaku(rate * CVellNumber(kiso) / CVellNumber(1000) / CVellNumber(2));
            break;
          }
          // Individuals divide by 12. An interim run whose interim kind is not 2 divides by the
          // elapsed months, and everything else divides by the period's months.
          int divisor = m_Nendo.ToukiTukisuu;
          if (IsKojin()) {
            divisor = 12;
          } else if (CalcKessannKubun == 2 && CyukanCalcKubun != 2) {
            divisor = m_Nendo.KeikaTukisuu;
          }
          // No months to divide by: nothing for the span.
          if (divisor == 0) return;
          if (IsGendoToutatu(data)) {
            // The five-year write-off takes months/60 of the base. Example: 12 x 49999 / 60 =
            // 9999.8 before rounding.
            amount = RoundShoukyaku(CVellNumber(tukisuu) * CVellNumber(kiso) / CVellNumber(60));
            break;
          }
          const double opening = acquired ? OpeningValue(data) : KisyuBoka(data);
          // An old asset already at its 5 % remainder waits for the five-year write-off.
          if (IsOldAsset(data) && data->Sashihikikagaku5Per >= opening) return;
          const CVellNumber x = rate * CVellNumber(kiso) * CVellNumber(tukisuu) / CVellNumber(1000);
          // Example: rate 250, base 800000, 6 months and divisor 12 give 100000. A calculation
          // life above 100 always divides by 12.
          amount = RoundShoukyaku(x / CVellNumber(data->KeisanTaiyouNennsuu > 100 ? 12 : divisor));
          break;
        }
        case 3:
          if (life == 0) return;
          // The life is divided by directly, with no factor of 12.
          amount = RoundShoukyaku(CVellNumber(tukisuu) * CVellNumber(kiso) / CVellNumber(life));
          break;
        case 4:
        case 8:
          return;
        case 6: {
          if (life == 0) return;
          // months x base / life, shared by the months of use of the span when they differ:
          // one fraction, divided once, so an exact amount stays exact.
          CVellNumber x = CVellNumber(tukisuu) * CVellNumber(kiso);
          // Example: 12 months, base 120000 and life 36 give 40000. With months entered as 8 of a
          // 12-month span, 12 x 120000 x 8 / (36 x 12) = 26666.67 before rounding.
          CVellNumber divisor(life);
          if (data->ShoukyakuTukisuuInputKubun == 1) {
            const int k =
                GetKikanKubun(data, KeisanSiteibi, EffectiveStart(), End(), CalcKessannKubun);
            const int p = GetKikanTukisuu(k, data, EffectiveStart(), End(), Cyuukan());
            const int u = CalcSiyouTukisuu(data);
            if (u != p) {
              if (p == 0) return;
              x = x * CVellNumber(u);
              divisor = divisor * CVellNumber(p);
            }
          }
          amount = RoundShoukyaku(x / divisor);
          break;
        }
        case 7:
        case 9:
        case 10: {
          // Only a positive gap between the opening value and the depreciable limit is shared out,
          // through CalcKikanAnbun.
          const double y = (acquired ? OpeningValue(data) : data->Kisyuchoubokakaku) -
                           data->ShoukyakuKanouGendogaku;
          amount = y > 0 ? CalcKikanAnbun(data, y) : 0;
          break;
        }
        default:
          ThrowBadCase();
      }
    }
    data->SansyutuShoukyakugaku = amount;
    // The amount before the cuts below keeps the computed value, while SansyutuShoukyakugaku is
    // capped next.
    data->SansyutuShoukyakugakuMae = amount;

    // A discretionary amount counts only when the calculation reaches the calculation end;
    // otherwise it is set aside for this step and restored.
    const double opening = acquired ? OpeningValue(data) : KisyuBoka(data);
    // The cap for an asset acquired in the period is its whole opening value. For other assets the
    // one-yen floor comes off KisyuBoka first.
    if (data->NinniShoukyakuInputKubun == 1 && CalcEnd() == KeisanSiteibi) {
      double rest = acquired ? opening : KisyuBoka(data) - data->Bibokagaku;
      rest = std::max(rest, 0.0);
      data->SansyutuShoukyakugaku = std::max(std::min(data->NinniShoukyakuInput, rest), 0.0);
      return;
    }
    // Example: opening 10000, floor 1 and a computed 12000 give 9999.
    const double rest = std::max(opening - _GetKagengaku(data), 0.0);
    data->SansyutuShoukyakugaku = std::max(std::min(data->SansyutuShoukyakugaku, rest), 0.0);
  });
}
