// How far an asset may be depreciated: the residual value and depreciable limit of the old
// methods, the 5 % amount written off separately once an old asset reaches its limit in a
// period under the 2007 rules, the memorandum value of the new methods, and the one floor
// (_GetKagengaku) that the later steps must not cross.
#include <algorithm>

#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "platform/number/VellNumber.h"

namespace {

// The cases whose residual values and limits follow the old and new methods.
bool IsLimitCase(int dataCase) {
  // Each caller handles case 3 on its own. Every other case outside this list gets no residual
  // value, limit or floor.
  return dataCase == 1 || dataCase == 2 || dataCase == 5 || dataCase == 9 || dataCase == 10;
}

// Kept as CVellNumber so the caller rounds once, by RoundZanzon. Example: Percent(5, 1,000,000)
// gives 50,000.
CVellNumber Percent(double percent, double amount) {
  return CVellNumber(percent) * CVellNumber(amount) / CVellNumber(100);
}

}  // namespace

// Case 3 takes the given amount without a cap. Otherwise only an old asset in an old or new period
// has a residual value: a given amount capped at the cost, or the rate percent of the cost.
// Example: rate 10 on 1,000,000 gives 100,000.
double CSisanCalc::ZanzonOf(SisanData* data, int dataCase) {
  if (dataCase < 1 || dataCase > 10) ThrowBadCase();
  if (dataCase == 3) return _GetAsyukuKingaku(data, 34);
  if (!IsLimitCase(dataCase) || !IsOldAsset(data)) return 0.0;
  if (!IsOldPeriod() && !IsNewPeriod()) return 0.0;
  if (_GetAsyukuKubun(data, 33) == 1) {
    return std::min(data->KaiteiSyutokugaku, _GetAsyukuKingaku(data, 34));
  }
  return RoundZanzon(Percent(_GetAsyukuRitu(data, 32), data->KaiteiSyutokugaku));
}

// The compression-entry counterpart works on AssyukuMaeSyutokukakaku and the _Asyuku inputs. It
// needs compression mode and, unlike ZanzonOf, does not check the period.
double CSisanCalc::ZanzonAsyukuOf(SisanData* data, int dataCase) {
  if (dataCase < 1 || dataCase > 10) ThrowBadCase();
  if (dataCase == 3) return data->ZanzonInputKingaku_Asyuku;
  if (!IsLimitCase(dataCase) || !IsAsyukuMode(data) || !IsOldAsset(data)) return 0.0;
  if (data->ZanzonInputKubun_Asyuku == 1) {
    return std::min(data->AssyukuMaeSyutokukakaku, data->ZanzonInputKingaku_Asyuku);
  }
  return RoundZanzon(Percent(data->ZanzonInputRitu, data->AssyukuMaeSyutokukakaku));
}

void CSisanCalc::CalcZanzon(SisanData* data, int dataCase) {
  Traced("CalcZanzon()", [&] {
    // Cleared first so that a throw from ZanzonOf leaves the field at 0.
    data->ZanzonKakaku = 0;
    data->ZanzonKakaku = ZanzonOf(data, dataCase);
  });
}

void CSisanCalc::CalcZanzonAsyuku(SisanData* data, int dataCase) {
  Traced("CalcZanzonAsyuku()", [&] {
    data->ZanzonKakakuAsyuku = 0;
    data->ZanzonKakakuAsyuku = ZanzonAsyukuOf(data, dataCase);
  });
}

void CSisanCalc::CalcKanouGendogaku(SisanData* data, int dataCase) {
  Traced("CalcKanouGendogaku()", [&] {
    // Both outputs are cleared before the case check, so a bad case throws with them at 0.
    data->ShoukyakuKanouGendogaku = 0;
    data->Bibokagaku = 0;
    if (dataCase < 1 || dataCase > 10) ThrowBadCase();
    const bool tangible = BunriuKubun(data) == 1;
    // Only a tangible asset gets a memorandum value: ZanzonBoka when given, else 1. It is set for
    // a new asset, and for an old asset in a new period, where KagengakuOf reads it once the limit
    // is reached.
    auto bibo = [&] {
      if (tangible) data->Bibokagaku = data->ZanzonBokaInputKubun == 1 ? data->ZanzonBoka : 1.0;
    };
    if (dataCase == 3) {
      if (_GetAsyukuKubun(data, 33) == 1) {
        data->ShoukyakuKanouGendogaku =
            std::min(data->KaiteiSyutokugaku, _GetAsyukuKingaku(data, 34));
      }
      return;
    }
    if (!IsLimitCase(dataCase)) return;
    if (!IsOldAsset(data)) {
      bibo();
      return;
    }
    const double cost = data->KaiteiSyutokugaku;
    // For an old asset in an old period, the limit is one of three things: a given limit capped at
    // the cost, the interim case below, or the rate percent of the cost.
    if (IsOldPeriod()) {
      if (_GetAsyukuKubun(data, 36) == 1) {
        data->ShoukyakuKanouGendogaku = std::min(cost, _GetAsyukuKingaku(data, 37));
      } else if (tangible && CalcKessannKubun == 2 && Cyuukan() < kNewRulesYMD &&
                 End() >= kNewRulesYMD) {
        // An interim before 2007-04-01 of a period that ends after it: the limit is the 5 %
        // the period will end with (the residual value for a living asset).
        data->ShoukyakuKanouGendogaku =
            IsSeibutu(data) ? ZanzonOf(data, dataCase) : RoundZanzon(Percent(5, cost));
      } else {
        data->ShoukyakuKanouGendogaku = RoundZanzon(Percent(_GetAsyukuRitu(data, 35), cost));
      }
    } else if (IsNewPeriod()) {
      bibo();
    }
  });
}

void CSisanCalc::CalcKanouGendogakuAsyuku(SisanData* data, int dataCase) {
  Traced("CalcKanouGendogakuAsyuku()", [&] {
    data->ShoukyakuKanouGendogakuAsyuku = 0;
    if (dataCase < 1 || dataCase > 10) ThrowBadCase();
    if (dataCase == 3) {
      if (data->ZanzonInputKubun_Asyuku == 1) {
        data->ShoukyakuKanouGendogakuAsyuku =
            std::min(data->AssyukuMaeSyutokukakaku, data->ZanzonInputKingaku_Asyuku);
      }
      return;
    }
    if (!IsLimitCase(dataCase) || !IsAsyukuMode(data) || !IsOldAsset(data)) return;
    if (!IsOldPeriod()) return;
    const double cost = data->AssyukuMaeSyutokukakaku;
    // Unlike the plain limit, a given amount is taken as it is, without a cap at the cost.
    if (data->ShoukyakukanouInputKubun_Asyuku == 1) {
      data->ShoukyakuKanouGendogakuAsyuku = data->ShoukyakukanouInputKingaku_Asyuku;
    } else if (BunriuKubun(data) == 1 && CalcKessannKubun == 2 && Cyuukan() < kNewRulesYMD &&
               End() >= kNewRulesYMD) {
      data->ShoukyakuKanouGendogakuAsyuku =
          IsSeibutu(data) ? ZanzonAsyukuOf(data, dataCase) : RoundZanzon(Percent(5, cost));
    } else {
      data->ShoukyakuKanouGendogakuAsyuku =
          RoundZanzon(Percent(data->ShoukyakukanouInputRitu, cost));
    }
  });
}

// Applies only to cases 1 and 2, for an old non-living asset in a new period: 5 % of the cost,
// such as 50,000 on 1,000,000.
void CSisanCalc::CalcSashihikikagaku5Per(SisanData* data, int dataCase) {
  Traced("CalcSashihikikagaku5Per()", [&] {
    data->Sashihikikagaku5Per = 0;
    if (dataCase != 1 && dataCase != 2) return;
    if (!IsOldAsset(data) || IsSeibutu(data) || !IsNewPeriod()) return;
    data->Sashihikikagaku5Per = RoundZanzon(Percent(5, data->KaiteiSyutokugaku));
  });
}

void CSisanCalc::CalcSashihikikagaku5PerAsyuku(SisanData* data, int dataCase) {
  Traced("CalcSashihikikagaku5PerAsyuku()", [&] {
    data->Sashihikikagaku5PerAsyuku = 0;
    if (dataCase != 1 && dataCase != 2) return;
    if (!IsAsyukuMode(data)) return;
    if (!IsOldAsset(data) || IsSeibutu(data) || !IsNewPeriod()) return;
    data->Sashihikikagaku5PerAsyuku = RoundZanzon(Percent(5, data->AssyukuMaeSyutokukakaku));
  });
}

// Reads the stored figures, so the steps above must have run first for the same data and case. For
// an old asset starting on or after kNewRulesYMD, the floor is 0 when the end is before it and the
// memorandum value once the limit is reached. Start and end both before it give the limit.
// Otherwise a living asset keeps its residual value and any other the 5 % amount.
double CSisanCalc::KagengakuOf(SisanData* data, bool asyuku) {
  if (!IsOldAsset(data)) return data->Bibokagaku;
  const int start = EffectiveStart();
  // An interim run judges the period by the interim date.
  const int end = CalcKessannKubun == 2 ? Cyuukan() : End();
  if (start >= kNewRulesYMD) {
    if (end < kNewRulesYMD) return 0.0;
    const int reached = asyuku ? IsGendoToutatuAsyuku(data) : IsGendoToutatu(data);
    if (reached) return data->Bibokagaku;
  } else if (end < kNewRulesYMD) {
    return asyuku ? data->ShoukyakuKanouGendogakuAsyuku : data->ShoukyakuKanouGendogaku;
  }
  if (IsSeibutu(data)) return asyuku ? data->ZanzonKakakuAsyuku : data->ZanzonKakaku;
  return asyuku ? data->Sashihikikagaku5PerAsyuku : data->Sashihikikagaku5Per;
}

// Case 3 uses ZanzonKakaku, which holds the given amount. Cases outside IsLimitCase have no floor.
double CSisanCalc::_GetKagengaku(SisanData* data) {
  return Traced("_GetKagengaku()", [&] {
    const int c = DataCase(data);
    if (c == 3) return data->ZanzonKakaku;
    if (!IsLimitCase(c)) return 0.0;
    return KagengakuOf(data, false);
  });
}

double CSisanCalc::_GetKagengakuAsyuku(SisanData* data) {
  return Traced("_GetKagengakuAsyuku()", [&] {
    const int c = DataCase(data);
    // Case 3 uses the compression-entry limit here. Outside compression mode the floor is 0.
    if (c == 3) return data->ShoukyakuKanouGendogakuAsyuku;
    if (!IsLimitCase(c) || !IsAsyukuMode(data)) return 0.0;
    return KagengakuOf(data, true);
  });
}
