// The depreciation booked for the year: the amount given by hand when it counts, else the
// limit of the year cut to what the book value still allows, and for a corporation the
// share of it that the asset's booking percentage asks for.
#include <algorithm>

#include "calc/DataKubunCodes.h"
#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "platform/number/VellNumber.h"

namespace {

using datakubun::IsBooked;

bool IsChanged(const SisanData* data) {
  return data->ShoukyakuHouhouHenkouKubun == 1 || data->TaiyouNennsuuHenkouKubun == 1;
}

}  // namespace

// The year's limit is the ordinary limit, plus special depreciation when TokubetuKeiriKubun is 1,
// plus any shortfall carried in, never below 0. Case 4, and a nonzero DataKubun that IsBooked
// rejects, keep the limit at 0.
void CSisanCalc::CalcShoukyakuGendogaku(SisanData* data, int dataCase) {
  Traced("CalcShoukyakuGendogaku()", [&] {
    data->ShoukyakuGendogaku = 0;
    if (dataCase == 4) return;
    const int kubun = DataKubun(data);
    if (kubun != 0 && !IsBooked(kubun)) return;
    double limit = data->FutuuShoukyakuGendogaku;
    if (data->TokubetuKeiriKubun == 1) limit += data->TokubetuShoukyakugaku;
    // A special-depreciation shortfall carried in raises the limit.
    if (data->KisyuShoukyakuKafusoku < 0) limit -= data->KisyuShoukyakuKafusoku;
    data->ShoukyakuGendogaku = std::max(limit, 0.0);
  });
}

// Resets the year's amounts and the impairment results. It then either hands the impairment case
// to _CalcToukiShoukyakuGaku, or books an entered amount or the limit cut to what the book value
// still allows.
void CSisanCalc::CalcToukiShoukyakugaku(SisanData* data, int dataCase) {
  Traced("CalcToukiShoukyakugaku()", [&] {
    data->ToukiShoukyakuGendogaku = 0;
    data->ToukiShoukyakugaku = 0;
    ClearGensonResults(data);
    ClearGensonInput(data);
    // Their results are not used here; IsToukiGenson and IsKanendoGenson call them again.
    CheckYMDGensonTouki(data);
    CheckYMDGensonKanendo(data);
    if ((data->GensonToukiFlag == 1 || data->GensonKanendoFlag == 1) &&
        (IsToukiGenson(data) || IsKanendoGenson(data))) {
      _CalcToukiShoukyakuGaku(data);
      // The revised cost after an earlier impairment is kept only while it is in use: the
      // guarantee amount undercut, now or before.
      const bool kaitei = data->ShoukyakuHouhou == 1 && !IsOldAsset(data) &&
                          data->GensonKShoukyakuHosyougaku > data->GensonKChouseiMaeShoukyakugaku;
      if (!kaitei && data->GensonHoshougakuUnderKubun != 1) data->GensonKKaitei = 0;
      return;
    }

    // Cases outside 1 to 10, and case 4, also drop any entered amount.
    if (dataCase < 1 || dataCase > 10 || dataCase == 4) {
      data->ToukishoukyakugakuInputKubun = 0;
      data->ToukishoukyakugakuInput = 0;
      return;
    }
    // Here every DataKubun must pass IsBooked, 0 included.
    if (!IsBooked(DataKubun(data))) return;

    double base = data->Kisyuchoubokakaku;
    // An acquisition of the period (GetDataKubunSyutoku 2) starts from its cost. Classes 0 and 1
    // take the individual's entered opening value or the revised cost, classes 2 and 3 the booked
    // acquisition cost, and any other class throws.
    if (GetDataKubunSyutoku(data) == 2) {
      switch (data->AssyukuKeiriKubun) {
        case 0:
        case 1:
          base = IsKojin() && data->KisyuchoubokakakuInputKubun == 1
                     ? data->SyutokuKisyuChoubokakaku
                     : data->KaiteiSyutokugaku;
          break;
        case 2:
        case 3:
          base = data->ChouboSyutokukakaku;
          break;
        default:
          Throw("圧縮記帳の区分が不正です。");
      }
    }
    const double floor = _GetAsyukuKingaku(data, 20);
    // What the book value still allows, never negative: a base of 500,000, a valuation loss of
    // 100,000 and a floor of 1 leave 399,999.
    const double rest = std::max(base - data->HyoukasonTouki - floor, 0.0);
    const double shortfall = data->KisyuShoukyakuKafusoku < 0 ? -data->KisyuShoukyakuKafusoku : 0;

    bool setAside = false;
    if (data->ToukishoukyakugakuInputKubun == 1) {
      const int start = EffectiveStart();
      const int k = GetKikanKubun(data, KeisanSiteibi, start, End(), CalcKessannKubun);
      bool counts = true;
      // An entered amount counts on the period end for kind 9 and on the interim date for kind 10;
      // retirement and disposal kinds always count. Otherwise the flag is cleared for the
      // computation and set again at the end, so the computed limit is booked without the
      // percentage.
      if (k == 9) counts = KeisanSiteibi == End();
      if (k == 10) counts = KeisanSiteibi == Cyuukan();
      if (counts) {
        double amount = ProratedToukiInput(data);
        // A given amount is cut only where the book value itself is smaller than what
        // remains (a negative valuation loss).
        if (amount >= rest && base < rest) amount = base;
        data->ToukiShoukyakugaku = std::max(amount, 0.0);
        return;
      }
      data->ToukishoukyakugakuInputKubun = 0;
      setAside = true;
    }

    double limit = 0;
    switch (data->AssyukuKeiriKubun) {
      case 0:
      case 1:
        limit = data->ShoukyakuGendogaku;
        break;
      case 2:
      case 3:
        limit = CalcToukiShoukyakuGendoGakuTypeHikiate(data, dataCase, base, shortfall);
        break;
      default:
        break;
    }
    // The limit is clamped between 0 and what remains: a limit of 450,000 with 399,999 remaining
    // books 399,999.
    limit = std::min(std::max(limit, 0.0), rest);
    data->ToukiShoukyakuGendogaku = limit;
    data->ToukiShoukyakugaku = limit;
    // A corporation books its percentage of the limit, unless an entered amount was set aside. A
    // limit of 100,000 at 80 gives 80,000 after RoundShoukyaku, while ToukiShoukyakuGendogaku
    // keeps 100,000.
    if (IsHojin() && data->ShoukyakuJishiritu != 100 && !setAside) {
      data->ToukiShoukyakugaku = RoundShoukyaku(CVellNumber(data->ShoukyakuJishiritu) *
                                                CVellNumber(limit) / CVellNumber(100));
    }
    if (setAside) data->ToukishoukyakugakuInputKubun = 1;
  });
}

// Scales the entered yearly amount by the months of use over the span's months: 120,000 with 9 of
// 12 months gives 90,000. Equal counts leave the amount as entered.
double CSisanCalc::ProratedToukiInput(SisanData* data) {
  double amount = data->ToukishoukyakugakuInput;
  const int start = EffectiveStart();
  const int c = GetKikanKubun(data, KeisanSiteibi, start, End(), CalcKessannKubun);
  const int span = GetKikanTukisuu(c, data, start, End(), Cyuukan());
  const int used = CalcSiyouTukisuu(data);
  if (span != used) {
    // The entered amount is the year's: the months of use take their share of it. A span of
    // no months has none.
    amount = span == 0
                 ? 0.0
                 : RoundShoukyaku(CVellNumber(used) * CVellNumber(amount) / CVellNumber(span));
  }
  return amount;
}

// The limit for compression classes 2 and 3, by method. The divisor is 12 for an individual, the
// period's months for an annual run or CyukanCalcKubun 2, and the elapsed months otherwise.
double CSisanCalc::CalcToukiShoukyakuGendoGakuTypeHikiate(SisanData* data, int dataCase,
                                                          double base, double shortfall) {
  return Traced("CalcToukiShoukyakuGendoGakuTypeHikiate()", [&]() -> double {
    (void)dataCase;
    const CVellNumber rate(data->ShoukyakurituAsyuku);
    const CVellNumber months(data->ShoukyakuTukisuu);
    const CVellNumber warimasi(data->ZoukaWriai);
    const CVellNumber extra = CVellNumber(data->TokubetuShoukyakugaku) + CVellNumber(shortfall);
    int divisor = m_Nendo.KeikaTukisuu;
    if (IsKojin()) {
      divisor = 12;
    } else if (CalcKessannKubun == 1 || CyukanCalcKubun == 2) {
      divisor = m_Nendo.ToukiTukisuu;
    }
    const bool acquired = GetDataKubunSyutoku(data) == 2;
    const double opening = acquired ? data->AssyukuMaeSyutokukakaku : data->Kisyuchoubokakaku;
    // An old asset whose compressed 5 % amount has reached its opening value, in a period that
    // straddles kNewRulesYMD, gets no declining-balance or old straight-line amount.
    const bool waitsForWriteOff = IsOldAsset(data) && data->Sashihikikagaku5PerAsyuku >= opening &&
                                  EffectiveStart() < kNewRulesYMD && End() >= kNewRulesYMD;
    // rate x X x months / divisor, with the increased share on top; divided by 12 instead of
    // the divisor when asked (a life above 100). Each amount is one fraction divided once, so
    // an exact amount stays exact.
    auto formula = [&](double x, int mainDivisor) -> double {
      if (divisor == 0 || mainDivisor == 0) return 0.0;
      // Rate 200, X 1,000,000, 12 months and divisor 12, with no increase or extra: 200 ×
      // 1,000,000 / 1000 × 12 = 2,400,000, which divided by 12 gives 200,000.
      const CVellNumber yearly = rate * CVellNumber(std::max(x, 0.0)) / CVellNumber(1000) * months;
      const double z =
          RoundShoukyaku(yearly * warimasi / (CVellNumber(divisor) * CVellNumber(100)));
      return RoundShoukyaku(yearly / CVellNumber(mainDivisor) + CVellNumber(z) + extra);
    };
    auto decliningBalance = [&]() -> double {
      if (waitsForWriteOff) return 0.0;
      const int mainDivisor = data->KeisanTaiyouNennsuu > 100 ? 12 : divisor;
      return formula(data->KeisanKisogakuAsyuku - data->HyoukasonTouki, mainDivisor);
    };
    auto oldStraightLine = [&]() -> double {
      if (waitsForWriteOff) return 0.0;
      const double cost = data->ChouboSyutokukakaku;
      const double zanzon = data->ZanzonKakakuAsyuku;
      double x = cost - zanzon;
      if (IsChanged(data)) {
        const double h = data->HouhouhenkouKisyuboka_Asyuku;
        // After a change, the base is the opening value less the residual value when it exceeds
        // that value, else the opening value less 5 % of the cost rounded by RoundZanzon.
        x = h > zanzon ? h - zanzon
                       : h - RoundZanzon(CVellNumber(cost) * CVellNumber(5) / CVellNumber(100));
      }
      return formula(x, divisor);
    };
    // Old assets take the ordinary amount in an old-rule period, and 0 in a period that is neither
    // old nor new. Once the limit is reached they take months × the compressed base / 60, so
    // 50,000 over 12 months gives 10,000.
    auto oldAsset = [&](const auto& ordinary) -> double {
      if (IsOldPeriod()) return ordinary();
      if (!IsNewPeriod()) return 0.0;
      if (IsGendoToutatuAsyuku(data)) {
        return RoundShoukyaku(months * CVellNumber(data->KeisanKisogakuAsyuku) / CVellNumber(60));
      }
      return ordinary();
    };
    switch (data->ShoukyakuHouhou) {
      case 1:
        if (!IsOldAsset(data)) {
          // A new asset at its limit takes the recorded SansyutuShoukyakugaku.
          return IsGendoToutatu(data) ? data->SansyutuShoukyakugaku : decliningBalance();
        }
        return oldAsset(decliningBalance);
      case 2:
        if (!IsOldAsset(data)) {
          // New-rule straight line runs on the booked acquisition cost, or on the opening value
          // after a change.
          const double x =
              IsChanged(data) ? data->HouhouhenkouKisyuboka_Asyuku : data->ChouboSyutokukakaku;
          return formula(x, divisor);
        }
        return oldAsset(oldStraightLine);
      case 5: {
        // Months × (cost less the entered residual, never negative) / life, plus the increased
        // share over life × 100 and the extras; a life of 0 gives 0.
        const int life = data->TaiyouNennsuu;
        if (life == 0) return 0.0;
        const double x = std::max(data->ChouboSyutokukakaku - data->ZanzonInputKingaku_Asyuku, 0.0);
        const CVellNumber spread = months * CVellNumber(x);
        const double z = RoundShoukyaku(spread * warimasi / (CVellNumber(life) * CVellNumber(100)));
        return RoundShoukyaku(spread / CVellNumber(life) + CVellNumber(z) + extra);
      }
      case 6:
        // Case 6 books what remains above the possible limit, plus the carried shortfall; any
        // other method gets 0.
        return RoundShoukyaku(CVellNumber(base) - CVellNumber(data->ShoukyakuKanouGendogakuAsyuku) +
                              CVellNumber(shortfall));
      default:
        return 0.0;
    }
  });
}
