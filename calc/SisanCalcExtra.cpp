// Depreciation on top of the ordinary amount: increased depreciation (a share of the
// ordinary amount), special depreciation (a share of the cost) and additional depreciation
// (a share of the ordinary limit), each computed or given and cut so the book value keeps its
// floor. A switched-off or inapplicable block of inputs is cleared.
#include <algorithm>
#include <initializer_list>

#include "calc/DataKubunCodes.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "platform/number/VellNumber.h"

namespace {

using datakubun::IsRetiredDepreciated;
using datakubun::IsRetiredUndepreciated;
using datakubun::OneOf;

bool IsExtraCase(int dataCase) {
  return dataCase == 1 || dataCase == 2 || dataCase == 3 || dataCase == 5;
}

void ClearZouka(SisanData* data) {
  data->ZoukaJissiKubun = 0;
  data->ZoukaWriai = 0;
  data->ZoukaInputKubun = 0;
  data->ZoukaShoukyakugaku = 0;
  data->ZoukaInput = 0;
}

void ClearTokubetu(SisanData* data) {
  data->TokubetuJissiKubun = 0;
  data->TokubetuKubun = 0;
  data->TokubetuTekiyouJyou.clear();
  data->TokubetuTekiyouKou.clear();
  data->TokubetuWariai = 0;
  data->TokubetuInputKubun = 0;
  data->TokubetuShoukyakugaku = 0;
  data->TokubetuInput = 0;
  data->TokubetuKeiriKubun = 0;
}

// An amount on top of the ordinary amount, cut so that both together stay within what
// remains.
double Cut(double amount, double ordinary, double rest) {
  if (amount + ordinary > rest) return std::max(rest - ordinary, 0.0);
  return amount;
}

}  // namespace

double CSisanCalc::ExtraRest(SisanData* data, bool withFloor, bool zouka) {
  const bool acquired = GetDataKubunSyutoku(data) == 2;
  double rest = data->Kisyuchoubokakaku;
  if (acquired) {
    rest = IsKojin() && data->KisyuchoubokakakuInputKubun == 1 ? data->SyutokuKisyuChoubokakaku
                                                               : data->KaiteiSyutokugaku;
  }
  if (withFloor) rest -= _GetKagengaku(data);
  rest -= data->HyoukasonTouki;
  if (zouka) {
    if (data->KisyuShoukyakuKafusoku > 0) rest += data->KisyuShoukyakuKafusoku;
    if (!acquired) rest -= data->AssyukuKisyuhikiatekiZandaka;
  }
  return std::max(rest, 0.0);
}

void CSisanCalc::CalcZouka(SisanData* data, int dataCase) {
  Traced("CalcZouka()", [&] {
    if (data->ZoukaJissiKubun == 0 || !IsExtraCase(dataCase)) {
      ClearZouka(data);
      return;
    }
    const int kubun = DataKubun(data);
    const bool retired = IsRetiredDepreciated(kubun);
    data->ZoukaShoukyakugaku = 0;
    if (IsRetiredUndepreciated(kubun)) return;
    if (!retired && !OneOf(kubun, {0, 10000, 20000})) {
      ClearZouka(data);
      return;
    }
    if (IsGendoToutatu(data)) return;
    const double ordinary = data->SansyutuShoukyakugaku;
    if (data->ZoukaInputKubun == 1) {
      if (!retired && CalcEnd() != KeisanSiteibi) return;
      data->ZoukaShoukyakugaku = Cut(data->ZoukaInput, ordinary, ExtraRest(data, false, true));
      return;
    }
    const double amount =
        RoundShoukyaku(CVellNumber(data->ZoukaWriai) * CVellNumber(ordinary) / CVellNumber(100));
    data->ZoukaInput = 0;
    data->ZoukaShoukyakugaku = Cut(amount, ordinary, ExtraRest(data, true, true));
  });
}

void CSisanCalc::CalcTokubetuKind(SisanData* data, int dataCase, int kind) {
  if (data->TokubetuJissiKubun == 0) {
    ClearTokubetu(data);
    return;
  }
  if (data->TokubetuKubun != 1 && data->TokubetuKubun != 2) Throw("特別償却の区分が不正です。");
  if (data->TokubetuKubun != kind) return;
  if (kind == 1 && dataCase == 8) {
    // Written off at once: the amount given is booked as special depreciation.
    data->TokubetuJissiKubun = 1;
    data->TokubetuKubun = 1;
    data->TokubetuTekiyouJyou.clear();
    data->TokubetuTekiyouKou.clear();
    data->TokubetuShoukyakugaku = data->TokubetuInput;
    data->TokubetuWariai = 0;
    data->TokubetuInputKubun = 1;
    data->TokubetuKeiriKubun = 1;
  } else if (!IsExtraCase(dataCase)) {
    ClearTokubetu(data);
    return;
  }
  const int kubun = DataKubun(data);
  const bool given = data->TokubetuInputKubun == 1;
  if (IsRetiredUndepreciated(kubun)) {
    data->TokubetuShoukyakugaku = 0;
    return;
  }
  if (!IsRetiredDepreciated(kubun)) {
    if (!OneOf(kubun, {0, 10000, 20000})) {
      ClearTokubetu(data);
      return;
    }
    // Held at the calculation date: counted only at the calculation end (an additional
    // amount by rate counts at any date).
    if ((kind == 1 || given) && CalcEnd() != KeisanSiteibi) {
      data->TokubetuShoukyakugaku = 0;
      return;
    }
  }
  const double ordinary = data->FutuuShoukyakuGendogaku;
  if (given) {
    data->TokubetuShoukyakugaku = Cut(data->TokubetuInput, ordinary, ExtraRest(data, false, false));
    return;
  }
  const double base = kind == 1 ? data->KaiteiSyutokugaku : ordinary;
  const double amount =
      RoundShoukyaku(CVellNumber(data->TokubetuWariai) * CVellNumber(base) / CVellNumber(100));
  data->TokubetuInput = 0;
  data->TokubetuShoukyakugaku = Cut(amount, ordinary, ExtraRest(data, true, false));
}

void CSisanCalc::CalcTokubetuShoukyakugaku(SisanData* data, int dataCase) {
  Traced("CalcTokubetuShoukyakugaku()", [&] { CalcTokubetuKind(data, dataCase, 1); });
}

void CSisanCalc::CalcWarimasiShoukyakugaku(SisanData* data, int dataCase) {
  Traced("CalcWarimasiShoukyakugaku()", [&] { CalcTokubetuKind(data, dataCase, 2); });
}
