// What the steps of the asset calculator share: the rounding rule, the compression-entry mode
// and the item getters that pick the plain or the compression-entry figure, the period
// conditions, then the first steps of the run: the acquisition cost and the month counts.
#include <algorithm>

#include "calc/SisanCalc.h"
#include "data/assets/SisanData.h"
#include "data/client/KanyosakiData.h"
#include "data/codes/SisanSyuruiData.h"
#include "platform/number/VellNumber.h"

namespace {

double ReadRounded(const CVellNumber& amount, int flag) { return amount.GetRoundedDouble(flag); }

}  // namespace

// Rounds depreciation amounts by the client's HasuuSyoukyaku setting, which
// m_Rounding.ChangeBcdMode turns into a rounding flag. The extra-depreciation and impairment steps
// use it for every rate-based amount.
double CSisanCalc::RoundShoukyaku(const CVellNumber& amount) const {
  return ReadRounded(amount, m_Rounding.ChangeBcdMode(Kanyosaki().HasuuSyoukyaku));
}

// Rounds residual values, depreciable limits and the 5 % amounts in the same way, but by the
// client's HasuuZanzon setting.
double CSisanCalc::RoundZanzon(const CVellNumber& amount) const {
  return ReadRounded(amount, m_Rounding.ChangeBcdMode(Kanyosaki().HasuuZanzon));
}

// Always truncates, whatever the client settings are. CalcKikanAnbun uses it for the period
// proration.
double CSisanCalc::RoundKotei(const CVellNumber& amount) {
  return ReadRounded(amount, VN_FIXED_TRUNCATE);
}

// Kinds 2 and 3 keep a separate compression-entry set of figures; kinds 0 and 1 do not. Any other
// kind throws, so every caller that asks for the mode also validates AssyukuKeiriKubun.
bool CSisanCalc::IsAsyukuMode(const SisanData* data) const {
  switch (data->AssyukuKeiriKubun) {
    case 0:
    case 1:
      return false;
    case 2:
    case 3:
      return true;
    default:
      Throw("圧縮記帳の区分が不正です。");
  }
}

// Item codes 21 and 28 pick between the plain and the compression-entry flag by mode. Codes 33, 36
// and 38 give the same flag in either mode, and any other code gives 0.
int CSisanCalc::_GetAsyukuKubun(SisanData* data, int item) {
  return Traced("_GetAsyukuKubun()", [&] {
    const bool asyuku = IsAsyukuMode(data);
    switch (item) {
      case 21:
        return asyuku ? IsGendoToutatuAsyuku(data) : IsGendoToutatu(data);
      case 28:
        return asyuku ? data->HoshougakuUnderKubun_Asyuku : data->HoshougakuUnderKubun;
      case 33:
        return data->ZanzonInputKubun;
      case 36:
        return data->ShoukyakukanouInputKubun;
      case 38:
        return data->TeirituKintougakuKubun;
      default:
        return 0;
    }
  });
}

// Amounts follow the same scheme. Most codes pick the plain or the _Asyuku field by mode, and 26,
// 27 and 40 share one pair. Codes 34, 37 and 39 return the input amount in either mode, and an
// unknown code gives 0.
double CSisanCalc::_GetAsyukuKingaku(SisanData* data, int item) {
  return Traced("_GetAsyukuKingaku()", [&] {
    const bool asyuku = IsAsyukuMode(data);
    switch (item) {
      case 20:
        return asyuku ? _GetKagengakuAsyuku(data) : _GetKagengaku(data);
      case 22:
        return asyuku ? data->Sashihikikagaku5PerAsyuku : data->Sashihikikagaku5Per;
      case 23:
        return asyuku ? data->KeisanKisogakuAsyuku : data->KeisanKisogaku;
      case 24:
        return asyuku ? data->ChouseiMaeShoukyakugakuAsyuku : data->ChouseiMaeShoukyakugaku;
      case 25:
        return asyuku ? data->ShoukyakuHosyougakuAsyuku : data->ShoukyakuHosyougaku;
      case 26:
      case 27:
      case 40:
        return asyuku ? data->HouhouhenkouKisyuboka_Asyuku : data->HouhouhenkouKisyuboka;
      case 29:
        return asyuku ? data->KaiteiSyutokukakakuAsyuku : data->KaiteiSyutokukakaku;
      case 30:
        return asyuku ? data->ZanzonKakakuAsyuku : data->ZanzonKakaku;
      case 31:
        return asyuku ? data->ShoukyakuKanouGendogakuAsyuku : data->ShoukyakuKanouGendogaku;
      case 34:
        return data->ZanzonInputKingaku;
      case 37:
        return data->ShoukyakukanouInputKingaku;
      case 39:
        return data->TeirituKintougakuInput;
      default:
        return 0.0;
    }
  });
}

int CSisanCalc::_GetAsyukuRitu(const SisanData* data, int item) const {
  return Traced("_GetAsyukuRitu()", [&] {
    // Called only for its throw on an invalid AssyukuKeiriKubun; the rates returned below do not
    // depend on the mode.
    IsAsyukuMode(data);
    switch (item) {
      case 32:
        return data->ZanzonInputRitu;
      case 35:
        return data->ShoukyakukanouInputRitu;
      default:
        return 0;
    }
  });
}

// Returns the founding date when it falls inside the period, else the period start. Example: Start
// 20230401, End 20240331 and Seturitu 20230701 give 20230701. A Seturitu of 0 lies outside the
// period and gives Start.
int CSisanCalc::EffectiveStart() const {
  if (Start() <= Seturitu() && Seturitu() <= End()) return Seturitu();
  return Start();
}

// Not the complement of IsNewPeriod. With a CalcKessannKubun other than 1 or 2 and an End on or
// after kNewRulesYMD, neither holds, and the residual value and limit steps then give 0.
bool CSisanCalc::IsOldPeriod() const {
  return End() < kNewRulesYMD || (CalcKessannKubun == 2 && Cyuukan() < kNewRulesYMD);
}

bool CSisanCalc::IsNewPeriod() const {
  return (End() >= kNewRulesYMD && CalcKessannKubun == 1) ||
         (CalcKessannKubun == 2 && Cyuukan() >= kNewRulesYMD);
}

// This is the completed yyyymmdd. For an empty acquisition date it can be kNoAcquisitionYMD or
// Seturitu, as CheckYMDSyutoku stores it.
int CSisanCalc::Syutoku(const SisanData* data) { return data->SyutokuNengappi.YMD; }

// A missing asset type reads as classification 0 and as not living. BunriuKubun(data) == 1 is then
// false, and no memorandum value is set.
int CSisanCalc::BunriuKubun(const SisanData* data) {
  return data->SisanSyuruiPtr ? data->SisanSyuruiPtr->BunriuKubun : 0;
}

bool CSisanCalc::IsSeibutu(const SisanData* data) {
  return data->SisanSyuruiPtr && data->SisanSyuruiPtr->SeibutuKubun == 1;
}

// KisyuShoukyakuKafusoku is signed: a positive value raises this opening book value and a negative
// one lowers it.
double CSisanCalc::KisyuBoka(const SisanData* data) {
  return data->Kisyuchoubokakaku - data->AssyukuKisyuhikiatekiZandaka +
         data->KisyuShoukyakuKafusoku;
}

// Sets the pre-compression cost, the booked cost and the compression balances by
// AssyukuKeiriKubun; an unknown kind throws.
void CSisanCalc::CalcSyutokukakaku(SisanData* data) {
  Traced("CalcSyutokukakaku()", [&] {
    switch (data->AssyukuKeiriKubun) {
      case 0:
        data->AssyukuMaeSyutokukakaku = data->KaiteiSyutokugaku;
        data->ChouboSyutokukakaku = data->KaiteiSyutokugaku;
        data->AssyukuKichougaku = 0;
        data->AssyukuKisyuhikiatekiZandaka = 0;
        data->AssyukuTorikuzushigaku = 0;
        data->AssyukuKimatuZandaka = 0;
        break;
      case 1:
        data->ChouboSyutokukakaku = data->KaiteiSyutokugaku;
        data->AssyukuMaeSyutokukakaku = data->AssyukuKichougaku + data->KaiteiSyutokugaku;
        data->AssyukuKisyuhikiatekiZandaka = 0;
        data->AssyukuTorikuzushigaku = 0;
        data->AssyukuKimatuZandaka = 0;
        break;
      case 2:
      case 3: {
        const double cost = data->KaiteiSyutokugaku + data->AssyukuKichougaku;
        data->AssyukuMaeSyutokukakaku = cost;
        data->ChouboSyutokukakaku = cost;
        double reserve = data->AssyukuKisyuhikiatekiZandaka;
        if (GetDataKubunSyutoku(data) == 2) {
          // Acquired in the period: the reserve starts from the compression amount itself.
          reserve = data->AssyukuKichougaku;
          data->AssyukuKisyuhikiatekiZandaka = 0;
        }
        // The closing balance is never below zero. Example: acquired in the period with
        // AssyukuKichougaku 300,000 and AssyukuTorikuzushigaku 50,000 gives 250,000, and the
        // opening balance is set to 0.
        data->AssyukuKimatuZandaka = std::max(reserve - data->AssyukuTorikuzushigaku, 0.0);
        break;
      }
      default:
        Throw("圧縮記帳の区分が不正です。");
    }
  });
}

// Counts the months between two yyyymmdd dates. An acquisition date stored as kNoAcquisitionYMD
// counts from the period start.
int CSisanCalc::CalcKikanTukisuu(int from, int to) {
  return Traced("CalcKikanTukisuu()", [&] {
    WarekiYMD start;
    start.YMD = from == kNoAcquisitionYMD ? Start() : from;
    WarekiYMD end;
    end.YMD = to;
    // SetWareki is called so that the MM and DD parts read below match the YMD just set.
    CJVYMDCalc::SetWareki(&start);
    CJVYMDCalc::SetWareki(&end);
    // Month-end kind 1 leaves the count to m_YMDCalc, kind 2 counts here, and any other kind
    // throws.
    switch (m_Nendo.MatujituKubun) {
      case 1:
        return m_YMDCalc.CalcYMDTukisuu(&start, &end);
      case 2: {
        // A missing date counts no months, as under the other month-end kind.
        if (start.YMD == 0 || end.YMD == 0) return 0;
        const int periodEndDay = m_Nendo.JigyonendoTo.DD;
        // Counts whole months between the dates, plus a partial month at each end judged by the
        // day the fiscal year ends on. Example: year-end day 20, from 20230410 to 20230915, gives
        // 0 × 12 − 4 + 9 = 5. Add one because 10 ≤ 20, and none because 15 is not above 20, for 6.
        int months = (end.YMD / 10000 - start.YMD / 10000) * 12 - start.MM + end.MM;
        if (start.DD <= periodEndDay) ++months;
        if (end.DD > periodEndDay) ++months;
        // Reversed dates count no months, as under the other month-end kind.
        return std::max(months, 0);
      }
      default:
        Throw("末日区分の計算が正しくありません。");
    }
  });
}

// Months the asset was used. A kubun in the 10000s counts from acquisition and one in the 20000s
// from the period start. The count runs to KeisanSiteibi for a held asset, else to
// JyokyakuNengappi or YuushiJyokyaku. Kubun 0 and unlisted codes give 0.
int CSisanCalc::CalcSiyouTukisuu(SisanData* data) {
  return Traced("CalcSiyouTukisuu()", [&] {
    if (DataCase(data) == 4) return 0;
    const int kubun = DataKubun(data);  // completes the dates first
    const int syutoku = Syutoku(data);
    switch (kubun) {
      case 10000:
        return CalcKikanTukisuu(syutoku, KeisanSiteibi);
      case 10011:
      case 10012:
        return CalcKikanTukisuu(syutoku, data->JyokyakuNengappi.YMD);
      case 11011:
      case 11012:
      case 11111:
      case 11112:
        return CalcKikanTukisuu(syutoku, data->YuushiJyokyaku.YMD);
      case 20000:
        return CalcKikanTukisuu(Start(), KeisanSiteibi);
      case 20011:
      case 20012:
        return CalcKikanTukisuu(Start(), data->JyokyakuNengappi.YMD);
      case 21011:
      case 21012:
      case 21111:
      case 21112:
        return CalcKikanTukisuu(Start(), data->YuushiJyokyaku.YMD);
      default:
        return 0;
    }
  });
}

// The base months for proration, counted as in CalcSiyouTukisuu with two differences. A held asset
// counts up to CalcEnd() instead of KeisanSiteibi. Every unlisted code, kubun 0 included, counts
// the whole span from Start to CalcEnd.
int CSisanCalc::CalcKijyunTukisuu(SisanData* data) {
  return Traced("CalcKijyunTukisuu()", [&] {
    if (DataCase(data) == 4) return 0;
    const int kubun = DataKubun(data);  // completes the dates first
    const int syutoku = Syutoku(data);
    switch (kubun) {
      case 10000:
        return CalcKikanTukisuu(syutoku, CalcEnd());
      case 10011:
      case 10012:
        return CalcKikanTukisuu(syutoku, data->JyokyakuNengappi.YMD);
      case 11011:
      case 11012:
      case 11111:
      case 11112:
        return CalcKikanTukisuu(syutoku, data->YuushiJyokyaku.YMD);
      case 20011:
      case 20012:
        return CalcKikanTukisuu(Start(), data->JyokyakuNengappi.YMD);
      case 21011:
      case 21012:
      case 21111:
      case 21112:
        return CalcKikanTukisuu(Start(), data->YuushiJyokyaku.YMD);
      default:  // 20000 and every other code
        return CalcKikanTukisuu(Start(), CalcEnd());
    }
  });
}

// Prorates an amount by used months over base months and truncates the result. Example: 120,000
// with 6 used of 12 gives 60,000. Equal counts return the amount unrounded, and a base below 1
// gives 0.
double CSisanCalc::CalcKikanAnbun(SisanData* data, double amount) {
  return Traced("CalcKikanAnbun()", [&] {
    const int used = CalcSiyouTukisuu(data);
    const int base = CalcKijyunTukisuu(data);
    if (used == base) return amount;
    if (base < 1) return 0.0;
    return RoundKotei(CVellNumber(used) * CVellNumber(amount) / CVellNumber(base));
  });
}

void CSisanCalc::CalcShoukyakuTukisuu(SisanData* data, int dataCase) {
  Traced("CalcShoukyakuTukisuu()", [&] {
    auto clear = [&] {
      data->ShoukyakuTukisuuInputKubun = 0;
      data->ShoukyakuTukisuuInput = 0;
      data->ShoukyakuTukisuu = 0;
    };
    // The cap is the months from the period start to KeisanSiteibi, except in cases 3 and 6, which
    // cap at TaiyouNennsuu. Cases 4 and 7 to 10 clear the count and its input, and cases outside 1
    // to 10 throw.
    int cap = CalcKikanTukisuu(Start(), KeisanSiteibi);
    switch (dataCase) {
      case 1:
      case 2:
      case 5:
        break;
      case 3:
      case 6:
        cap = data->TaiyouNennsuu;
        break;
      case 4:
      case 7:
      case 8:
      case 9:
      case 10:
        clear();
        return;
      default:
        ThrowBadCase();
    }
    const int kubun = DataKubun(data);  // completes the dates first
    const int syutoku = Syutoku(data);
    int months = 0;
    bool retired = false;
    switch (kubun) {
      // Kubun 0 zeroes the count but leaves the month input fields as they are.
      case 0:
        data->ShoukyakuTukisuu = 0;
        return;
      case 10000:
        months = CalcKikanTukisuu(syutoku, KeisanSiteibi);
        break;
      case 10012:
        months = CalcKikanTukisuu(syutoku, data->JyokyakuNengappi.YMD);
        break;
      case 11012:
      case 11112:
        months = CalcKikanTukisuu(syutoku, data->YuushiJyokyaku.YMD);
        break;
      case 20000:
        months = CalcKikanTukisuu(Start(), KeisanSiteibi);
        break;
      case 20012:
        months = CalcKikanTukisuu(Start(), data->JyokyakuNengappi.YMD);
        break;
      case 21012:
      case 21112:
        months = CalcKikanTukisuu(Start(), data->YuushiJyokyaku.YMD);
        break;
      case 10011:
      case 11011:
      case 11111:
      case 20011:
      case 21011:
      case 21111:
        // Retired with no depreciation in the year.
        retired = true;
        break;
      default:
        clear();
        return;
    }
    // Only case 6 keeps a retired-undepreciated asset, and it gets 0 months unless a count is
    // given.
    if (retired && dataCase != 6) {
      clear();
      return;
    }
    // A given count is used under case 6 at any date, otherwise only when the calculation date is
    // the calculation end. Example: a given 14 with a cap of 12 stores 12.
    if (data->ShoukyakuTukisuuInputKubun == 1) {
      if (dataCase == 6 || CalcEnd() == KeisanSiteibi) months = data->ShoukyakuTukisuuInput;
    }
    // A life below zero caps nothing below zero: a month count is never negative.
    data->ShoukyakuTukisuu = std::max(std::min(months, cap), 0);
  });
}

// Must run after CalcZouka so the sum includes this year's ZoukaShoukyakugaku. CalcTokubetuKind
// then reads this sum as its ordinary amount.
void CSisanCalc::CalcFutuuShoukyakuGendogaku(SisanData* data) {
  data->FutuuShoukyakuGendogaku = data->ZoukaShoukyakugaku + data->SansyutuShoukyakugaku;
}

void CSisanCalc::CalcHyoukasonRuikei(SisanData* data) {
  data->HyoukasonRuikei = data->HyoukasonZenkiRuikei + data->HyoukasonTouki;
}
