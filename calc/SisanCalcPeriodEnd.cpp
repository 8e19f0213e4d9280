// The period-end columns of the depreciation schedule: excess and shortfall against the limit
// and what is carried on, the book value at the period end, the accumulated depreciation,
// the increase and decrease of the year; for an individual the business-use share, the
// amount taken into expenses and its split over three headings; and the acquisition cost
// declared for the fixed-asset tax.
#include <algorithm>
#include <initializer_list>

#include "calc/DataKubunCodes.h"
#include "calc/Rounding.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "data/base/NumberMulDiv.h"
#include "platform/number/VellNumber.h"

namespace {

using datakubun::IsRetiredDepreciated;
using datakubun::IsRetiredUndepreciated;
using datakubun::OneOf;

// Zeroes the nine excess and shortfall columns, so that every early return in CalcKafusoku leaves
// them all at nothing.
void ClearKafusoku(SisanData* data) {
  data->KisyuShoukyakuChouka = 0;
  data->KisyuShoukyakuFusoku = 0;
  data->ToukiShoukyakuFusoku = 0;
  data->ToukiShoukyakuChouka = 0;
  data->ToukiNinyougaku = 0;
  data->TorikuzusiNinyougaku = 0;
  data->FusokuKurikosiTaishou = 0;
  data->FusokuKirisute = 0;
  data->YokukiShoukyakuKafusoku = 0;
}

}  // namespace

// An asset not acquired in the year starts from its opening book value. An asset acquired in the
// year starts from its ledger acquisition cost, unless it belongs to an individual who entered an
// opening value. The period-end value, the increase and the decrease all build on this.
double CSisanCalc::AcquisitionValue(SisanData* data) {
  if (GetDataKubunSyutoku(data) != 2) return data->Kisyuchoubokakaku;
  if (IsKojin() && data->KisyuchoubokakakuInputKubun == 1) return data->SyutokuKisyuChoubokakaku;
  return data->ChouboSyutokukakaku;
}

void CSisanCalc::CalcKafusoku(SisanData* data, int dataCase) {
  Traced("CalcKafusoku()", [&] {
    ClearKafusoku(data);
    // Cases outside 1 to 10, and case 4, keep all figures at zero. So do kinds other than 10000,
    // 20000 and the two retired kinds.
    if (dataCase < 1 || dataCase > 10 || dataCase == 4) return;
    const int kubun = DataKubun(data);
    if (!OneOf(kubun, {10000, 20000}) && !IsRetiredUndepreciated(kubun) &&
        !IsRetiredDepreciated(kubun)) {
      return;
    }
    const bool genson = IsToukiGenson(data) != 0;
    // Retired without depreciation: only an impairment of the period leaves figures.
    const bool keptByGenson = IsRetiredUndepreciated(kubun);
    if (keptByGenson && !genson) return;

    // The carried-in figure is signed: positive is an excess and negative a shortfall. For
    // example, -300 gives a shortfall of 300 and an excess of 0.
    const double carried = data->KisyuShoukyakuKafusoku;
    data->KisyuShoukyakuChouka = carried >= 0 ? carried : 0;
    data->KisyuShoukyakuFusoku = carried < 0 ? -carried : 0;
    const double loss = genson ? data->GensonTSonsitu : 0;
    // The impairment loss counts as depreciation of the year. With a limit of 1000, depreciation
    // of 700 and a loss of 100, the shortfall is max(1000-700-100, 0) = 200 and the excess is
    // max(700-1000+100, 0) = 0.
    data->ToukiShoukyakuFusoku =
        std::max(data->ShoukyakuGendogaku - data->ToukiShoukyakugaku - loss, 0.0);
    data->ToukiShoukyakuChouka =
        std::max(data->ToukiShoukyakugaku - data->ShoukyakuGendogaku + loss, 0.0);
    const double kisyuChouka = data->KisyuShoukyakuChouka;
    const double toukiChouka = data->ToukiShoukyakuChouka;

    // With an excess this year, the whole excess (carried in plus this year's) may be reversed.
    // Without one, only the carried-in excess left after covering this year's shortfall may be.
    // Either way it is capped by AssyukuTorikuzushigaku and floored at zero.
    double t = 0;
    if (toukiChouka != 0) {
      t = kisyuChouka + toukiChouka;
    } else if (kisyuChouka - data->ToukiShoukyakuFusoku > 0) {
      t = kisyuChouka - data->ToukiShoukyakuFusoku;
    }
    data->TorikuzusiNinyougaku = std::max(std::min(t, data->AssyukuTorikuzushigaku), 0.0);

    // Normally the carried-in excess is allowed only up to this year's shortfall. A retired asset
    // (depreciated, or undepreciated with an impairment) takes all the excess the reversal leaves.
    double ninyou = std::min(kisyuChouka, data->ToukiShoukyakuFusoku);
    if (IsRetiredDepreciated(kubun) || keptByGenson) {
      ninyou = kisyuChouka + toukiChouka - data->TorikuzusiNinyougaku;
    }
    data->ToukiNinyougaku = std::max(ninyou, 0.0);

    // Excess left after both allowances carries to the next year as a positive figure. A non-zero
    // carry returns here, and the carried shortfall fields stay zero.
    if (toukiChouka + kisyuChouka > 0) {
      const double excess =
          toukiChouka + kisyuChouka - data->ToukiNinyougaku - data->TorikuzusiNinyougaku;
      data->YokukiShoukyakuKafusoku = excess > 0 ? excess : 0;
      if (data->YokukiShoukyakuKafusoku != 0) return;
    }

    // A shortfall of booked special depreciation may be carried on, up to that amount.
    const double special = data->TokubetuJissiKubun == 1 && data->TokubetuKeiriKubun == 1
                               ? data->TokubetuShoukyakugaku
                               : 0;
    // For example, an unused shortfall a = 500, booked special depreciation of 200 and a
    // carried-in shortfall of 100 give b = 300. The carry target is then 300, the cut-off part is
    // 300-200 = 100, and the next-year figure is -200.
    const double a = std::max(data->ToukiShoukyakuFusoku - data->ToukiNinyougaku, 0.0);
    const double b = std::max(special + data->KisyuShoukyakuFusoku, 0.0);
    data->FusokuKurikosiTaishou = std::min(a, b);
    data->FusokuKirisute = std::max(data->FusokuKurikosiTaishou - special, 0.0);
    data->YokukiShoukyakuKafusoku = -(data->FusokuKurikosiTaishou - data->FusokuKirisute);
  });
}

// Held kinds take the acquisition value less the valuation loss, the year's depreciation and any
// impairment, floored at zero. The listed sale kinds take YuushiShobunkagaku, and every other kind
// takes 0.
void CSisanCalc::CalcKimatuChouboKagaku(SisanData* data, int) {
  Traced("CalcKimatuChouboKagaku()", [&] {
    const int kubun = DataKubun(data);
    double value = 0;
    if (OneOf(kubun, {0, 10000, 20000})) {
      value = AcquisitionValue(data) - data->HyoukasonTouki - data->ToukiShoukyakugaku;
      if (IsToukiGenson(data)) value -= data->GensonTSonsitu;
      value = std::max(value, 0.0);
    } else if (OneOf(kubun, {11011, 11012, 21011, 21012, 22000})) {
      value = data->YuushiShobunkagaku;
    }
    data->KimatuChouboKagaku = value;
  });
}

void CSisanCalc::CalcToukiZoukaGaku(SisanData* data, int) {
  Traced("CalcToukiZoukaGaku()", [&] {
    // Only an asset acquired in the year counts as an increase, at its acquisition value.
    data->ToukiZoukaGaku = GetDataKubunSyutoku(data) == 2 ? AcquisitionValue(data) : 0;
  });
}

void CSisanCalc::CalcToukiGenshouGaku(SisanData* data, int dataCase) {
  Traced("CalcToukiGenshouGaku()", [&] {
    // In case 4 a decrease exists only when JyokyakuKubun is 1, and no valuation loss or
    // impairment is applied to it.
    if (dataCase == 4) {
      double value = 0;
      if (data->JyokyakuKubun == 1) {
        value =
            GetDataKubunSyutoku(data) == 2 ? data->ChouboSyutokukakaku : data->Kisyuchoubokakaku;
      }
      data->ToukiGenshouGaku = value;
      return;
    }
    const int kubun = DataKubun(data);
    const double a = AcquisitionValue(data);
    const double d = data->ToukiShoukyakugaku;
    const double y = data->YuushiShobunkagaku;
    const double kisyu = data->Kisyuchoubokakaku;
    double value = 0;
    // Kinds starting 1 take the acquisition value and kinds starting 2 the opening book value. The
    // depreciation and the disposal price come off where the kind lists them.
    switch (kubun) {
      case 0:
        break;
      case 10011:
      case 11111:
        value = a;
        break;
      case 10012:
      case 11112:
        value = a - d;
        break;
      case 11011:
        value = a - y;
        break;
      case 11012:
        value = a - d - y;
        break;
      case 20011:
      case 21111:
        value = kisyu;
        break;
      case 20012:
      case 21112:
        value = kisyu - d;
        break;
      case 21011:
        value = kisyu - y;
        break;
      case 21012:
        value = kisyu - d - y;
        break;
      case 22100:
        value = y;
        break;
      default:
        // An unlisted kind takes the valuation loss alone, with no impairment and no floor.
        data->ToukiGenshouGaku = data->HyoukasonTouki;
        return;
    }
    value += data->HyoukasonTouki;
    if (IsToukiGenson(data)) value -= data->GensonTSonsitu;
    data->ToukiGenshouGaku = std::max(value, 0.0);
  });
}

void CSisanCalc::CalcShoukyakuRuikeiGaku(SisanData* data, int dataCase) {
  Traced("CalcShoukyakuRuikeiGaku()", [&] {
    data->ShoukyakuRuikeiGaku = 0;
    if (dataCase == 4) return;
    const int kubun = DataKubun(data);
    if (!OneOf(kubun, {0, 10000, 10011, 10012, 11011, 11012, 11111, 11112, 20000, 20011, 20012,
                       20020, 21011, 21012, 21111, 21112, 22000, 22100})) {
      return;
    }
    // Reads KimatuChouboKagaku and ToukiGenshouGaku, so those must be computed first in the run.
    // Past and present impairments and earlier valuation losses are kept out of the accumulated
    // depreciation.
    double value = data->ChouboSyutokukakaku - data->KimatuChouboKagaku - data->ToukiGenshouGaku -
                   data->HyoukasonZenkiRuikei;
    if (IsToukiGenson(data)) value -= data->GensonTSonsitu;
    if (IsKanendoGenson(data)) value -= data->GensonKSonsituRui;
    data->ShoukyakuRuikeiGaku = std::max(value, 0.0);
  });
}

void CSisanCalc::CalcJigyouSenyouWariai(SisanData* data) {
  Traced("CalcJigyouSenyouWariai()", [&] {
    // A corporation has no business-use share: its inputs and text are cleared.
    if (IsHojin()) {
      data->JigyouSenyouWariaiBunsi.clear();
      data->JigyouSenyouWariaiBunbo.clear();
      data->JigyouSenyouWariaiMoji.clear();
      data->JigyouSenyouWariai = 0;
      return;
    }
    const CVellNumber numerator(data->JigyouSenyouWariaiBunsi);
    const CVellNumber denominator(data->JigyouSenyouWariaiBunbo);
    // A zero or negative denominator gives no share (nothing divides by zero).
    if (denominator <= CVellNumber(0)) {
      data->JigyouSenyouWariai = 0;
      data->JigyouSenyouWariaiMoji.clear();
      return;
    }
    const CVellNumber fraction = numerator / denominator;
    const CVellNumber percent = fraction * CVellNumber(100);
    // A share outside 0 to 100 percent returns without writing, so the earlier stored share and
    // text stay as they were.
    if (percent < CVellNumber(0) || percent > CVellNumber(100)) return;
    data->JigyouSenyouWariai = ReadNumberText(fraction.GetString(VN_PLAIN_TRUNCATE, -1, 10));
    // The text keeps the decimals its seven characters can hold.
    const std::string whole = percent.GetString(VN_TRUNCATE);
    // For example, 33.3333… percent has the whole part "33", so a width of seven leaves 7-2-1 = 4
    // decimals, giving "33.3333".
    const int decimals = kJigyouSenyouWariaiMojiWidth - static_cast<int>(whole.size()) - 1;
    data->JigyouSenyouWariaiMoji =
        percent.GetString(VN_PLAIN_TRUNCATE, -1, decimals > 0 ? decimals : 0);
  });
}

void CSisanCalc::CalcKeihiSannyuugaku(SisanData* data, int) {
  Traced("CalcKeihiSannyuugaku()", [&] {
    data->KeihiSannyuugaku = 0;
    if (!IsKojin()) return;
    // Only an individual has an expensed amount: the depreciation limit times the business-use
    // fraction, rounded.
    data->KeihiSannyuugaku = RoundShoukyaku(NumberMulDiv(
        data->ShoukyakuGendogaku, data->JigyouSenyouWariaiBunsi, data->JigyouSenyouWariaiBunbo));
  });
}

void CSisanCalc::CalcKeihiAnbun(SisanData* data) {
  Traced("CalcKeihiAnbun()", [&] {
    if (data == nullptr) Throw("SISANDATA POINTER NULL");
    // A corporation splits its year's depreciation and an individual the expensed amount, over
    // three headings by their fractions. A null pointer throws.
    const double amount = IsKojin() ? data->KeihiSannyuugaku : data->ToukiShoukyakugaku;
    SplitExpense(amount, data->HanbaikanrihiBunsi, data->HanbaikanrihiBunbo, data->SeizougenkaBunsi,
                 data->SeizougenkaBunbo, data->EigyougaihiyouBunsi, data->EigyougaihiyouBunbo,
                 &data->HanbaikanrihiGaku, &data->SeizouKeihiGaku, &data->EigyougaihiyouGaku);
  });
}

void CSisanCalc::CalcSyutokukakakuSinkoku(SisanData* data) {
  Traced("CalcSyutokukakakuSinkoku()", [&] {
    const double cost = data->AssyukuMaeSyutokukakaku;
    // An entered amount wins. A corporation, or an individual whose numerator equals the
    // denominator, declares the pre-compression cost. Otherwise that cost is scaled by the
    // business-use share and rounded.
    if (data->ShoukyakuSyutokugakuInput == 1) {
      data->SinkokuSyutokukakaku = data->ShoukyakuSyutokugaku;
    } else if (!IsKojin() || CVellNumber(data->JigyouSenyouWariaiBunsi) ==
                                 CVellNumber(data->JigyouSenyouWariaiBunbo)) {
      data->SinkokuSyutokukakaku = cost;
    } else {
      data->SinkokuSyutokukakaku = RoundShoukyaku(
          NumberMulDiv(cost, data->JigyouSenyouWariaiBunsi, data->JigyouSenyouWariaiBunbo));
    }
  });
}
