// Tests that several steps of the asset calculator, the impairment path and the schedules
// share: whether an impairment applies, whether an old-rule asset has reached its depreciable
// limit, the fixed-asset-tax declaration class and holding years, the lower limits of the
// book value, and the span over which months are counted.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "data/client/KanyosakiData.h"
#include "data/codes/SisanSyuruiData.h"
#include "platform/number/VellNumber.h"

namespace {

// Impairment accounting applies to periods from 2004-04-01, and to a company established
// before then from its period that ends on or after 2004-03-31.
constexpr int kGensonStartYMD = 20040401;
constexpr int kGensonEarlyEndYMD = 20040331;

// Inclusive at both ends, so a date equal to either bound is inside: Within(20040401, 20040401,
// 20050331) is true.
bool Within(int ymd, int from, int to) { return from <= ymd && ymd <= to; }

bool IsRetired(const SisanData* data) { return data->JyokyakuKubun == 1; }
// True only when both this period's and the previous period's retirement flags are 1.
bool IsRetiredEarlier(const SisanData* data) {
  return IsRetired(data) && data->ZenkiJyokyakuKubun == 1;
}
bool IsYuushi(const SisanData* data) { return data->YuushiUmn == 1; }

// The year of a yyyymmdd: the first four digits of its eight-digit text.
int YearOf(int ymd) {
  // Values outside this range take the text path: -1234 prints as "-0001234", whose first four
  // characters "-000" give 0, and 123456789 gives 1234.
  if (ymd >= 0 && ymd <= 99999999) return ymd / 10000;  // the first four of eight digits
  char text[32];
  std::snprintf(text, sizeof text, "%08d", ymd);
  return std::atoi(std::string(text, 4).c_str());
}

}  // namespace

// Returns 1 only when every test passes: a case of 1 to 5 or 8, the flag set, a corporation,
// CheckYMDGensonTouki returning 0, the impairment date between the period start and KeisanSiteibi
// inclusive, a DataKubun outside the four excluded codes, and the 2004 start rule. Any failed test
// gives 0.
int CSisanCalc::IsToukiGenson(SisanData* data) {
  return Traced("IsToukiGenson()", [&] {
    const int c = DataCase(data);
    if (!((c >= 1 && c <= 5) || c == 8)) return 0;
    if (data->GensonToukiFlag != 1 || !IsHojin()) return 0;
    if (CheckYMDGensonTouki(data) != 0) return 0;
    if (!Within(data->GensonTNengappi.YMD, Start(), KeisanSiteibi)) return 0;
    const int k = DataKubun(data);
    if (k == 0 || k == 20020 || k == 22000 || k == 22100) return 0;
    if (Start() >= kGensonStartYMD) return 1;
    // A period that starts before 2004-04-01, for a company established before then, must end on
    // or after 2004-03-31. A period from 20030401 to 20040331 gives 1, and one from 20030101 to
    // 20031231 gives 0. A company established later falls through to 1.
    if (Seturitu() < kGensonStartYMD) return End() >= kGensonEarlyEndYMD ? 1 : 0;
    return 1;
  });
}

// Same tests as IsToukiGenson, for an impairment of an earlier year, except that its date must be
// on or before the period start rather than inside the period.
int CSisanCalc::IsKanendoGenson(SisanData* data) {
  return Traced("IsKanendoGenson()", [&] {
    const int c = DataCase(data);
    if (!((c >= 1 && c <= 5) || c == 8)) return 0;
    if (data->GensonKanendoFlag != 1 || !IsHojin()) return 0;
    if (CheckYMDGensonKanendo(data) != 0) return 0;
    if (data->GensonKNengappi.YMD > Start()) return 0;
    const int k = DataKubun(data);
    if (k == 0 || k == 20020 || k == 22000 || k == 22100) return 0;
    if (Start() >= kGensonStartYMD) return 1;
    if (Seturitu() < kGensonStartYMD) return End() >= kGensonEarlyEndYMD ? 1 : 0;
    return 1;
  });
}

// Precondition shared by the limit-reached tests: declining balance or straight line, and
// BunriuKubun 1. The asset must be acquired before kNewRulesYMD in a period ending on or after it,
// in an annual run or an interim run whose interim date is on or after it. The period start or the
// establishment date must also be on or after it.
bool CSisanCalc::GendoToutatuGuard(const SisanData* data) const {
  if (data->ShoukyakuHouhou != 1 && data->ShoukyakuHouhou != 2) return false;
  if (BunriuKubun(data) != 1) return false;
  if (Syutoku(data) >= kNewRulesYMD || End() < kNewRulesYMD) return false;
  if (!(CalcKessannKubun == 1 || (CalcKessannKubun == 2 && Cyuukan() >= kNewRulesYMD))) {
    return false;
  }
  return Start() >= kNewRulesYMD || Seturitu() >= kNewRulesYMD;
}

// The limit is the residual value for IsSeibutu assets and the 5 % difference amount otherwise,
// and equality counts as reached. For GetDataKubunSyutoku 2 the compared value replaces KisyuBoka:
// an individual's entered opening book value when given, else the revised acquisition cost.
int CSisanCalc::IsGendoToutatu(SisanData* data) {
  return Traced("IsGendoToutatu()", [&] {
    if (!GendoToutatuGuard(data)) return 0;
    const double limit = IsSeibutu(data) ? data->ZanzonKakaku : data->Sashihikikagaku5Per;
    double value = KisyuBoka(data);
    if (GetDataKubunSyutoku(data) == 2) {
      value = (IsKojin() && data->KisyuchoubokakakuInputKubun == 1) ? data->SyutokuKisyuChoubokakaku
                                                                    : data->KaiteiSyutokugaku;
    }
    return limit >= value ? 1 : 0;
  });
}

// The compression-entry counterpart gives 0 outside asyuku mode. Otherwise it sets the compressed
// limits against the pre-compression acquisition cost (GetDataKubunSyutoku 2) or the recorded
// opening book value.
int CSisanCalc::IsGendoToutatuAsyuku(SisanData* data) {
  return Traced("IsGendoToutatuAsyuku()", [&] {
    if (!IsAsyukuMode(data)) return 0;
    if (!GendoToutatuGuard(data)) return 0;
    const double limit =
        IsSeibutu(data) ? data->ZanzonKakakuAsyuku : data->Sashihikikagaku5PerAsyuku;
    const double value =
        GetDataKubunSyutoku(data) == 2 ? data->AssyukuMaeSyutokukakaku : data->Kisyuchoubokakaku;
    return limit >= value ? 1 : 0;
  });
}

int CSisanCalc::IsGendoToutatuKisyuboka(SisanData* data) {
  return Traced("IsGendoToutatuKisyuboka()", [&] {
    if (!GendoToutatuGuard(data)) return 0;
    // The limit comes from _GetAsyukuKingaku, with one selector for IsSeibutu assets and another
    // otherwise, and is set against the recorded opening book value.
    const double limit = _GetAsyukuKingaku(data, IsSeibutu(data) ? 30 : 22);
    return limit >= data->Kisyuchoubokakaku ? 1 : 0;
  });
}

// Returns -1 when the test does not apply: no data, a case other than 1, 2 or 5, an acquisition on
// or after kNewRulesYMD, or a span ending before it. A span starting on or after it gives 2 or 1
// from IsGendoToutatu. A span that straddles it gives 3 when the opening or revised value is at or
// below the limit, else 1.
int CSisanCalc::GetGendoToutatuKubun(SisanData* data) {
  return Traced("GetGendoToutatuKubun()", [&] {
    if (data == nullptr) return -1;
    const int c = DataCase(data);
    if (c != 1 && c != 2 && c != 5) return -1;
    if (Syutoku(data) >= kNewRulesYMD) return -1;
    // Establishment inside the period moves the start: a company established on 20150601, in a
    // period from 20150401 to 20160331, starts the span at 20150601.
    const int start = Within(Seturitu(), Start(), End()) ? Seturitu() : Start();
    const int end = CalcKessannKubun == 2 ? Cyuukan() : End();
    if (end < kNewRulesYMD) return -1;
    if (start >= kNewRulesYMD) return IsGendoToutatu(data) ? 2 : 1;
    const double limit = IsSeibutu(data) ? data->ZanzonKakaku : data->Sashihikikagaku5Per;
    const double value = GetDataKubunSyutoku(data) == 2 ? data->KaiteiSyutokugaku : KisyuBoka(data);
    return value <= limit ? 3 : 1;
  });
}

// Cases 3 to 7 and 10 are never declared, and any case outside 1, 2, 8 and 9 throws. The region
// must be the asset's current or previous one. The acquisition date must be set, must not be
// kNoAcquisitionYMD or after the declaration window, and must have a nonzero year and month.
bool CSisanCalc::IsSikokuCandidate(const SisanData* data, const std::string& tiiki) const {
  const int c = DataCase(data);
  if ((c >= 3 && c <= 7) || c == 10) return false;
  if (c != 1 && c != 2 && c != 8 && c != 9) ThrowBadCase();
  if (tiiki != data->TiikiNaibuCode && tiiki != data->TiikiNaibuCodeZenkai) return false;
  const WarekiYMD& acquired = data->SyutokuNengappi;
  return !(acquired.YMD == 0 || acquired.YMD == kNoAcquisitionYMD ||
           acquired.YMD > m_Nendo.SikokuSyuuryouYMD || acquired.YY == 0 || acquired.MM == 0);
}

// Classifies the asset for the declaration window w1 to w2 as 0 (none), or as 1, 2 or 3.
// CalcTaxValue values only 1 and 3, and values 3 as a first year. An asset acquired from w1 on is
// 3 in its own region unless retired or disposed of earlier or inside the window. An older asset
// goes through the retirement, disposal and move checks below, in order.
int CSisanCalc::GetSikokubunrui(const SisanData* data, const std::string& tiiki) {
  return Traced("GetSikokubunrui()", [&] {
    if (!IsSikokuCandidate(data, tiiki)) return 0;
    const int w1 = m_Nendo.SikokuKaishiYMD;
    const int w2 = m_Nendo.SikokuSyuuryouYMD;
    const WarekiYMD& acquired = data->SyutokuNengappi;
    const bool own = tiiki == data->TiikiNaibuCode;
    const int jyokyaku = data->JyokyakuNengappi.YMD;
    const int yuushi = data->YuushiJyokyaku.YMD;
    const bool retiredInWindow =
        IsRetired(data) && !IsRetiredEarlier(data) && Within(jyokyaku, w1, w2);
    const bool yuushiInWindow = IsYuushi(data) && Within(yuushi, w1, w2);
    if (acquired.YMD >= w1) {
      if (IsRetiredEarlier(data) || retiredInWindow || yuushiInWindow) return 0;
      return own ? 3 : 0;
    }
    // An earlier retirement gives 2 in either region, before any window or region test.
    if (IsRetiredEarlier(data)) return 2;
    if (retiredInWindow) return own ? 2 : 0;
    // A retirement dated before the window drops the asset only when its date has eight digits; a
    // shorter date value skips this test.
    if (IsRetired(data) && jyokyaku < w1 && jyokyaku >= 10000000) return 0;
    if (IsYuushi(data) && yuushi < w1) return 0;
    if (yuushiInWindow) return own ? 2 : 0;
    // When no retirement or disposal has decided the class, a moved asset is 3 in its own region
    // and 2 in its previous one.
    if (data->IdouUmu == 1) {
      if (own) return 3;
      if (tiiki == data->TiikiNaibuCodeZenkai) return 2;
    }
    return 1;
  });
}

// Previous-year class: 0 for a disposal before the current window or an acquisition from its start
// on, 3 when acquired inside the previous window, otherwise 1.
int CSisanCalc::GetSikokubunruiZenki(const SisanData* data, const std::string& tiiki) {
  return Traced("GetSikokubunruiZenki()", [&] {
    if (!IsSikokuCandidate(data, tiiki)) return 0;
    const int w1 = m_Nendo.SikokuKaishiYMD;
    const WarekiYMD& acquired = data->SyutokuNengappi;
    if (IsYuushi(data) && data->YuushiJyokyaku.YMD < w1) return 0;
    if (acquired.YMD >= w1) return 0;
    return Within(acquired.YMD, m_Nendo.ZenSikokuKaishiYMD, m_Nendo.ZenSikokuSyuuryouYMD) ? 3 : 1;
  });
}

// Counts declaration years of holding: -1 without an acquisition date or when acquired after the
// window, and 0 when acquired inside it. Earlier acquisitions count the year difference plus one.
// A window start of 20150101 and an acquisition on 20120615 give 2015 − 2012 + 1 = 4, and an
// acquisition on 20120101 gives 5.
int CSisanCalc::GetSisanKeikaNensuu(const WarekiYMD* syutoku) {
  return Traced("GetSisanKeikaNensuu()", [&] {
    const int ymd = syutoku->YMD;
    if (ymd == kNoAcquisitionYMD || ymd > m_Nendo.SikokuSyuuryouYMD) return -1;
    if (ymd >= m_Nendo.SikokuKaishiYMD) return 0;
    int years = YearOf(m_Nendo.SikokuKaishiYMD) - YearOf(ymd) + 1;
    if (ymd % 10000 == 101) ++years;  // acquired on 1 January
    return years;
  });
}

double CSisanCalc::ChouboHyoukaLimit(const SisanData* data) {
  return Traced("ChouboHyoukaLimit()", [&] {
    // 5 % of the declared acquisition cost, rounded by RoundZanzon and never below zero: a cost of
    // 1,000,000 gives 50,000.
    const double limit =
        RoundZanzon(CVellNumber(data->SinkokuSyutokukakaku) * CVellNumber(5) / CVellNumber(100));
    return limit > 0 ? limit : 0.0;
  });
}

// Gives the same value for every asset; ChouboKagakuH19 uses it as the lowest book value for most
// of its results.
double CSisanCalc::GetBibouKagaku(const SisanData*) const { return 1.0; }

// Clears the impairment inputs that do not fit the depreciation method, and does so for methods 1,
// 2 and 5 only; other methods keep every input. Method 5 loses its depreciation, base and
// revised-cost entries. A new-rule asset loses its residual and base entries, plus the revised
// cost on straight line. An old-rule asset loses the revised cost and, on straight line, the base
// entries.
void CSisanCalc::ClearGensonInput(SisanData* data) {
  const bool isNew = Syutoku(data) >= kNewRulesYMD;
  const int houhou = data->ShoukyakuHouhou;
  const bool known = (houhou == 1 || houhou == 2 || houhou == 5);
  if (!known) return;
  if (data->GensonThouhou == 2) data->GensonTMaechouboFlag = 0;
  auto clearKiso = [&] {
    data->GensonKKisoFlag = 0;
    data->GensonKKiso = 0;
    data->GensonKKisoSaiyou = 0;
  };
  if (houhou == 5) {
    data->GensonTShoukyakuFlag = 0;
    data->GensonTShoukyaku = 0;
    data->GensonKShoukyakuFlag = 0;
    data->GensonKShoukyaku = 0;
    clearKiso();
    data->GensonKKaitei = 0;
    return;
  }
  if (isNew) {
    data->GensonTZanzonFlag = 0;
    data->GensonTZanzon = 0;
    data->GensonTZanzonSaiyou = 0;
    data->GensonKZanzonFlag = 0;
    data->GensonKZanzon = 0;
    data->GensonKZanzonSaiyou = 0;
    clearKiso();
    if (houhou == 2) data->GensonKKaitei = 0;
    return;
  }
  if (houhou == 2) clearKiso();
  data->GensonKKaitei = 0;
}

// Classifies the counted span: -1 when acquired after to, when the previous retirement class is 2
// or more, or when disposed of before from. Retirement with method 1 or 2 decides first, then
// disposal. Method 1 gives 1 or 3 and method 2 gives 5 or 7, by whether KeisanSiteibi has reached
// the date. No such event gives 9, and every result is one higher for a non-annual run. Retirement
// by method 2 on 20240930, with KeisanSiteibi 20241231 in an annual run, gives 7.
int CSisanCalc::GetKikanKubun(const SisanData* data, int keisanSiteibi, int from, int to,
                              int kessannKubun) {
  const int yuushi = data->YuushiJyokyaku.YMD;
  if (Syutoku(data) > to || data->ZenkiJyokyakuKubun >= 2 || (IsYuushi(data) && yuushi < from)) {
    return -1;
  }
  const int e = kessannKubun == 1 ? 0 : 1;
  auto byMethod = [&](int houhou, int date) {
    const bool passed = keisanSiteibi >= date;
    if (houhou == 1) return (passed ? 3 : 1) + e;
    return (passed ? 7 : 5) + e;
  };
  if (IsRetired(data) && data->ZenkiJyokyakuKubun != 1) {
    const int houhou = data->JyokyakuKeisanhouhou;
    if (houhou == 1 || houhou == 2) return byMethod(houhou, data->JyokyakuNengappi.YMD);
  }
  if (!IsYuushi(data)) return 9 + e;
  const int houhou = data->YuushiKeisanhouhou;
  if (houhou == 1 || houhou == 2) return byMethod(houhou, yuushi);
  return 9 + e;
}

// Counts months from the acquisition date when it falls inside from to to, else from from. Kinds
// 1, 3 and 9 end at to, and 2, 4 and 10 at the interim date. Kinds 5 to 8 end at the retirement
// date, or at the disposal date when the asset is not retired.
int CSisanCalc::GetKikanTukisuu(int kikanKubun, const SisanData* data, int from, int to,
                                int cyuukan) {
  return Traced("GetKikanTukisuu()", [&] {
    if (kikanKubun == -1) return -1;
    const int syutoku = Syutoku(data);
    const int start = Within(syutoku, from, to) ? syutoku : from;
    int end = 0;
    switch (kikanKubun) {
      case 1:
      case 3:
      case 9:
        end = to;
        break;
      case 2:
      case 4:
      case 10:
        end = cyuukan;
        break;
      case 5:
      case 6:
      case 7:
      case 8:
        end = IsRetired(data) ? data->JyokyakuNengappi.YMD : data->YuushiJyokyaku.YMD;
        break;
      default:
        // No span: no months.
        return 0;
    }
    return CalcKikanTukisuu(start, end);
  });
}
