// The impairment path of the fixed-asset calculator: which of its three variants computes the
// year, the impairment figures around it, and the variants themselves. An impaired asset is
// depreciated up to the impairment date on the figures before it, and afterwards on the book
// value left after the loss, with the life, rate and residual value in force after it.
#include <algorithm>

#include "calc/DataKubunCodes.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "platform/number/VellNumber.h"

namespace {

bool IsPathKubun(int kubun) {
  return datakubun::IsBooked(kubun) || datakubun::IsRetiredUndepreciated(kubun);
}

}  // namespace

// Case 4 only refreshes the current-impairment figures. Cases 1, 2, 3 and 5 compute the year's
// depreciation through one variant, and other cases do nothing. Kubun 0 leaves everything as it
// is, and a kubun outside IsPathKubun zeroes the year.
void CSisanCalc::_CalcToukiShoukyakuGaku(SisanData* data) {
  Traced("_CalcToukiShoukyakuGaku()", [&] {
    const int c = DataCase(data);
    if (c == 4) {
      if (IsToukiGenson(data)) {
        _CalcGensonTMaechoubo(data);
        _CalcGensonTAtochoubo(data);
        _CalcGensonSonsituGoukei(data);
      }
      return;
    }
    if (c != 1 && c != 2 && c != 3 && c != 5) return;
    const int k = DataKubun(data);
    if (k == 0) return;
    if (!IsPathKubun(k)) {
      data->ToukiShoukyakugaku = 0;
      return;
    }
    const bool t = IsToukiGenson(data) != 0;
    const bool kk = IsKanendoGenson(data) != 0;
    // With no impairment, the amount stored by the ordinary steps stays.
    if (!t && !kk) return;
    // The past-impairment residual value comes first because _CalcGensonTZanzon reads it when both
    // impairments apply.
    _CalcGensonKZanzon(data);
    if (kk) {
      _CalcGensonKChouseiMaeShoukyakugaku(data);
      _CalcGensonKShoukyakuHosyougaku(data);
      _CalcGensonKKaitei(data);
      _CalcGensonKShoukyakuritu(data);
      _CalcGensonKKiso(data);
    }
    if (t) {
      _CalcGensonTMaeTukisuu(data);
      _CalcGensonTAtoTukisuu(data);
      // Both impairments take the TK variant, a current one alone T, and a past one alone K.
      if (kk) {
        _CalcGensonToukiShoukyakugakuTK(data);
      } else {
        _CalcGensonToukiShoukyakugakuT(data);
      }
      _CalcGensonSonsituGoukei(data);
    } else {
      _CalcGensonToukiShoukyakugakuK(data);
    }
    data->ToukiShoukyakugaku = data->GensonToukiShoukyakugaku;
    // Retired in the year without depreciation for it: the figures stand, the year has none.
    if (datakubun::IsRetiredUndepreciated(DataKubun(data))) data->ToukiShoukyakugaku = 0;
  });
}

// ---- Impairment figures ----

void CSisanCalc::_CalcGensonTMaechoubo(SisanData* data) {
  // The book value before the current impairment: the given value, or the opening value less the
  // depreciation before the impairment. The opening value is the booked cost when acquired in the
  // period. The result never goes below 0. Example: 1,000,000 less 200,000 gives 800,000.
  double value = 0;
  if (IsToukiGenson(data)) {
    if (data->GensonTMaechouboFlag == 1) {
      value = data->GensonTMaechoubo;
    } else {
      const double opening =
          GetDataKubunSyutoku(data) == 2 ? data->ChouboSyutokukakaku : data->Kisyuchoubokakaku;
      const double before = data->GensonKanendoFlag == 1 ? data->GensonTKMaeShoukyakugaku
                                                         : data->GensonTMaeShoukyakugaku;
      value = std::max(opening - before, 0.0);
    }
  }
  data->GensonTMaechouboSaiyou = value;
}

void CSisanCalc::_CalcGensonTAtochoubo(SisanData* data) {
  // Needs GensonTMaechouboSaiyou from the step above. Example: 800,000 less a loss of 300,000
  // gives 500,000.
  data->GensonTAtochoubo = IsToukiGenson(data)
                               ? std::max(data->GensonTMaechouboSaiyou - data->GensonTSonsitu, 0.0)
                               : 0.0;
}

void CSisanCalc::_CalcGensonSonsituGoukei(SisanData* data) {
  double total = 0;
  if (IsToukiGenson(data)) total += data->GensonTSonsitu;
  if (IsKanendoGenson(data)) total += data->GensonKSonsituRui;
  data->GensonSonsituGoukei = total;
}

void CSisanCalc::_CalcGensonTMaeTukisuu(SisanData* data) {
  int months = 0;
  // Only method 1 splits the months at the impairment date. It counts from the later of the period
  // start and acquisition, never beyond ShoukyakuTukisuu.
  if (IsToukiGenson(data) && data->GensonThouhou == 1) {
    const int from = std::max(Start(), Syutoku(data));
    months = std::min(data->ShoukyakuTukisuu, CalcKikanTukisuu(from, data->GensonTNengappi.YMD));
  }
  data->GensonTMaeTukisuu = months;
}

// Must follow _CalcGensonTMaeTukisuu. Method 1 gives the months after the split, such as 12 − 7 =
// 5, method 2 gives every month, and any other method gives 0.
void CSisanCalc::_CalcGensonTAtoTukisuu(SisanData* data) {
  int months = 0;
  if (IsToukiGenson(data)) {
    if (data->GensonThouhou == 1) {
      months = data->ShoukyakuTukisuu - data->GensonTMaeTukisuu;
    } else if (data->GensonThouhou == 2) {
      months = data->ShoukyakuTukisuu;
    }
  }
  data->GensonTAtoTukisuu = std::max(months, 0);
}

namespace {

// Methods whose residual value after an impairment is kept: the old declining balance and
// straight line, and equal amounts over the life.
bool KeepsZanzon(const SisanData* data, bool oldAsset) {
  const int houhou = data->ShoukyakuHouhou;
  return (oldAsset && (houhou == 1 || houhou == 2)) || houhou == 5;
}

}  // namespace

void CSisanCalc::_CalcGensonTZanzon(SisanData* data) {
  // Without a current impairment the stored value is left as it was, not cleared. Otherwise it is
  // the given value, else the past-impairment value, else item 30.
  if (!IsToukiGenson(data)) return;
  double value = 0;
  if (KeepsZanzon(data, IsOldAsset(data))) {
    if (data->GensonTZanzonFlag == 1) {
      value = data->GensonTZanzon;
    } else if (IsKanendoGenson(data)) {
      value = data->GensonKZanzonSaiyou;
    } else {
      value = _GetAsyukuKingaku(data, 30);
    }
  }
  data->GensonTZanzonSaiyou = value;
}

void CSisanCalc::_CalcGensonKZanzon(SisanData* data) {
  double value = 0;
  if (IsKanendoGenson(data) && KeepsZanzon(data, IsOldAsset(data))) {
    value = data->GensonKZanzonFlag == 1 ? data->GensonKZanzon : _GetAsyukuKingaku(data, 30);
  }
  data->GensonKZanzonSaiyou = value;
}

void CSisanCalc::_CalcGensonTChouseiMaeShoukyakugaku(SisanData* data) {
  double value = 0;
  // Needs GensonTTaiyouSaiyou and GensonTAtochoubo set first. The rate is divided by 1000, so rate
  // 200 on 500,000 gives 100,000.
  if (data->ShoukyakuHouhou == 1 && !IsOldAsset(data) && IsToukiGenson(data)) {
    const int rate =
        m_Rates.GetTeirituShoukyakuritu(data->GensonTTaiyouSaiyou, data->SyutokuNengappi,
                                        data->GensonKeikasotiKubun, data->GensonKeikasoti);
    value =
        RoundShoukyaku(CVellNumber(rate) * CVellNumber(data->GensonTAtochoubo) / CVellNumber(1000));
  }
  data->GensonTChouseiMaeShoukyakugaku = value;
}

void CSisanCalc::_CalcGensonTShoukyakuHosyougaku(SisanData* data) {
  double value = 0;
  if (data->ShoukyakuHouhou == 1 && !IsOldAsset(data) && IsToukiGenson(data)) {
    // This rate is divided by 100,000, so 6,000 on 500,000 gives 30,000.
    const int rate = m_Rates.GetHosyouritu(data->GensonTTaiyouSaiyou, data->SyutokuNengappi,
                                           data->GensonKeikasotiKubun, data->GensonKeikasoti);
    value = RoundShoukyaku(CVellNumber(rate) * CVellNumber(data->GensonTAtochoubo) /
                           CVellNumber(100000));
  }
  data->GensonTShoukyakuHosyougaku = value;
}

void CSisanCalc::_CalcGensonKChouseiMaeShoukyakugaku(SisanData* data) {
  double value = 0;
  // Gives 0 when GensonTaiyouNennsuuHenkouKubun and GensonHoshougakuUnderKubun are both 1.
  if (data->ShoukyakuHouhou == 1 && !IsOldAsset(data) && IsKanendoGenson(data) &&
      !(data->GensonTaiyouNennsuuHenkouKubun == 1 && data->GensonHoshougakuUnderKubun == 1)) {
    value = CalcGensonChouseiMaeShoukyakugaku(data);
  }
  data->GensonKChouseiMaeShoukyakugaku = value;
}

void CSisanCalc::_CalcGensonKShoukyakuHosyougaku(SisanData* data) {
  double value = 0;
  if (data->ShoukyakuHouhou == 1 && !IsOldAsset(data) && IsKanendoGenson(data)) {
    value = CalcGensonShoukyakuHosyougaku(data);
  }
  data->GensonKShoukyakuHosyougaku = value;
}

void CSisanCalc::_CalcGensonKKaitei(SisanData* data) {
  // The first year whose amount before adjustment falls below the guarantee amount is the year
  // of the switch: its opening book value is the revised acquisition cost, which the year end
  // then stores (with GensonHoshougakuUnderKubun 1) for the years after it. Worked out again
  // in a later year it would be that year's book value, so a stored one is kept. An opening
  // book value of nothing has no revised cost.
  if (data->ShoukyakuHouhou != 1 || IsOldAsset(data) || !IsKanendoGenson(data)) return;
  if (data->GensonHoshougakuUnderKubun == 1) return;
  if (!(data->GensonKShoukyakuHosyougaku > data->GensonKChouseiMaeShoukyakugaku)) return;
  data->GensonKKaitei = std::max(data->Kisyuchoubokakaku, 0.0);
}

// ---- Values the path shares ----

double CSisanCalc::_GetGensonKisyuKagaku(SisanData* data) {
  if (GetDataKubunSyutoku(data) != 2) return data->Kisyuchoubokakaku;
  // When acquired in the period, the value is the cost by AssyukuKeiriKubun. Here an unknown kind
  // gives 0 instead of throwing.
  switch (data->AssyukuKeiriKubun) {
    case 0:
    case 1:
      return data->KaiteiSyutokugaku;
    case 2:
    case 3:
      return data->ChouboSyutokukakaku;
    default:
      return 0.0;
  }
}

double CSisanCalc::_GetKisyuFusokugaku(const SisanData* data) {
  // Only a negative KisyuShoukyakuKafusoku counts: −3,000 gives 3,000, and +2,000 gives 0.
  return data->KisyuShoukyakuKafusoku < 0 ? -data->KisyuShoukyakuKafusoku : 0.0;
}

double CSisanCalc::_GetGensonTokubetuGaku(const SisanData* data) {
  double amount = data->TokubetuShoukyakugaku;
  // Adds the given ZoukaInput, not the computed ZoukaShoukyakugaku.
  if (data->ZoukaJissiKubun == 1) amount += data->ZoukaInput;
  return amount;
}

int CSisanCalc::_IsToukiShoukyakuInput(SisanData* data) {
  // Under an annual run a given year's amount counts unless the period code is 9 and KeisanSiteibi
  // is not End(). Under an interim run the rule is the same with code 10 and Cyuukan(). Any other
  // kind gives 0.
  const int c = GetKikanKubun(data, KeisanSiteibi, EffectiveStart(), End(), CalcKessannKubun);
  switch (CalcKessannKubun) {
    case 1:
      return c != 9 || KeisanSiteibi == End() ? 1 : 0;
    case 2:
      return c != 10 || KeisanSiteibi == Cyuukan() ? 1 : 0;
    default:
      return 0;
  }
}

// ---- The three variants ----

void CSisanCalc::_CalcGensonToukiShoukyakugakuT(SisanData* data) {
  GensonVariantRun(data, GensonVariant::kT);
}

void CSisanCalc::_CalcGensonToukiShoukyakugakuTK(SisanData* data) {
  GensonVariantRun(data, GensonVariant::kTK);
}

void CSisanCalc::_CalcGensonToukiShoukyakugakuK(SisanData* data) {
  GensonVariantRun(data, GensonVariant::kK);
}

void CSisanCalc::GensonVariantRun(SisanData* data, GensonVariant variant) {
  const bool withT = variant != GensonVariant::kK;
  const bool kintou = data->ShoukyakuHouhou == 5;
  double before = 0;  // S: the depreciation before this period's impairment (or the year's)
  double floor = 0;   // F
  if (withT) {
    _CalcShoukyakuritu_2298(data);
    if (variant == GensonVariant::kT) {
      // These steps set GensonTMaeShoukyakugaku or GensonTKMaeShoukyakugaku, which
      // _CalcGensonTMaechoubo reads next, so they must come first.
      _CalcFutuuuShoukyakugaku_2172(data);
      before = data->GensonTMaeShoukyakugaku;
    } else {
      _CalcFutuuuShoukyakugaku_2176(data);
      before = data->GensonTKMaeShoukyakugaku;
    }
    _CalcGensonTMaechoubo(data);
    _CalcGensonTAtochoubo(data);
    // The remaining life comes first: the amounts below are taken at it.
    _CalcGensonTTaiyou(data);
    _CalcGensonTChouseiMaeShoukyakugaku(data);
    _CalcGensonTShoukyakuHosyougaku(data);
    _CalcGensonTZanzon(data);
    _CalcGensonTShoukyakuritu(data);
    // This step stores the after-impairment amount GensonTAtoShoukyakugaku, read below as A.
    _CalcFutuuuShoukyakugaku_2174(data);
    // Method 5 floors at its kept residual value. The others floor at the plain floor (item 20)
    // under T, else at _GetGensonKagengaku.
    if (kintou) {
      floor = data->GensonTZanzonSaiyou;
    } else {
      floor =
          variant == GensonVariant::kT ? _GetAsyukuKingaku(data, 20) : _GetGensonKagengaku(data);
    }
  } else {
    _CalcFutuuuShoukyakugaku_2173(data);
    before = data->GensonKShoukyakugaku;
    floor = kintou ? data->GensonKZanzonSaiyou : _GetGensonKagengaku(data);
  }
  const double after = withT ? data->GensonTAtoShoukyakugaku : 0.0;  // A
  const double loss = withT ? data->GensonTSonsitu : 0.0;            // L

  const double opening = _GetGensonKisyuKagaku(data);  // B
  const double extra = _GetGensonTokubetuGaku(data);   // X
  const double shortfall = _GetKisyuFusokugaku(data);  // Y
  double rest = 0;                                     // R
  if (withT) {
    const double left = opening - loss;
    // Example: B 1,000,000, L 300,000, S 100,000, X 0, Y 0 and F 50,000 give a left of 700,000.
    // Since 600,000 ≥ 50,000, R is 650,000. When the deductions would pass F, the rest runs only
    // down to the memorandum value.
    rest = (left - before - extra - shortfall >= floor || kintou) ? left - floor
                                                                  : left - data->Bibokagaku;
  } else {
    rest = opening - floor;
  }
  rest = std::max(rest, 0.0);

  double result = 0;
  // A given amount is used as is while R exceeds it. Otherwise the result is the given amount or
  // what remains after the loss, by the checks below.
  if (data->ToukishoukyakugakuInputKubun == 1 && _IsToukiShoukyakuInput(data) == 1) {
    const double input = ProratedToukiInput(data);  // I
    if (rest > input) {
      result = input;
    } else if (withT) {
      if (opening < rest) {
        result = opening - loss;
      } else if (opening >= loss + input) {
        result = input;
      } else {
        result = opening - loss;
      }
    } else {
      result = opening < rest ? opening : input;
    }
  } else {
    // The computed amount includes the before-impairment part unless method 2 applies. Example: A
    // 150,000 plus S 100,000 gives D 250,000. The lesser of R 650,000 and D, taken at
    // ShoukyakuJishiritu 100, gives 250,000.
    double amount = withT ? after + extra + shortfall : before + extra + shortfall;  // D
    if (withT && data->GensonThouhou != 2) amount += before;
    if (amount >= 0) {
      result = RoundShoukyaku(CVellNumber(data->ShoukyakuJishiritu) *
                              CVellNumber(std::min(rest, amount)) / CVellNumber(100));
    }
  }
  data->GensonToukiShoukyakugaku = result;
}

// Zeroes the path's computed figures. GensonKKaitei and the input fields are not among them.
void CSisanCalc::ClearGensonResults(SisanData* data) {
  data->GensonTMaechouboSaiyou = 0;
  data->GensonTAtochoubo = 0;
  data->GensonSonsituGoukei = 0;
  data->GensonTTaiyouSaiyou = 0;
  data->GensonMaeShoukyakuritu = 0;
  data->GensonTShoukyakuSaiyou = 0;
  data->GensonTZanzonSaiyou = 0;
  data->GensonTMaeTukisuu = 0;
  data->GensonTAtoTukisuu = 0;
  data->GensonToukiShoukyakugaku = 0;
  data->GensonTMaeShoukyakugaku = 0;
  data->GensonTMaeKikanGaku = 0;
  data->GensonTMaeTukiwariGaku = 0;
  data->GensonTAtoShoukyakugaku = 0;
  data->GensonTAtoKikanGaku = 0;
  data->GensonTAtoTukiwariGaku = 0;
  data->GensonTKMaeShoukyakugaku = 0;
  data->GensonTKMaeKikanGaku = 0;
  data->GensonTKMaeTukiwariGaku = 0;
  data->GensonKShoukyakugaku = 0;
  data->GensonTChouseiMaeShoukyakugaku = 0;
  data->GensonTShoukyakuHosyougaku = 0;
  data->GensonKShoukyakuSaiyou = 0;
  data->GensonKZanzonSaiyou = 0;
  data->GensonKKisoSaiyou = 0;
  data->GensonKChouseiMaeShoukyakugaku = 0;
  data->GensonKShoukyakuHosyougaku = 0;
}
