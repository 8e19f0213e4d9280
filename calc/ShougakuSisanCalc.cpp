/*
 * Computes a small-amount asset's figures in place on its ShougakuSisanData record: the
 * business-use ratio, this period's expense and its split over three headings, the declared cost,
 * and the assessed and book values of this and the previous declaration year for one region.
 * SetJigyounendoData must come first, because it stores the data source that Kanyosaki()
 * dereferences and fills m_Nendo, whose period and window dates every check reads. CalcAll then
 * runs the steps in an order where each later step reads fields an earlier one wrote. The four
 * value steps share CalcValue and differ only in their target field, region class and rate chain.
 */
#include "calc/ShougakuSisanCalc.h"

#include "calc/RateTables.h"
#include "calc/RatedAmount.h"
#include "calc/Rounding.h"
#include "data/JVData.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/base/NumberMulDiv.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/CodeLinks.h"
#include "data/regions/TiikiData.h"
#include "platform/number/VellNumber.h"

namespace {

constexpr int kNoAcquisition = 18010101;  // an acquisition date left empty

bool Within(int ymd, int from, int to) { return from <= ymd && ymd <= to; }

double Truncate(const RatedAmount& amount) { return amount.Truncated(); }

// The internal codes of the asset's region and of its region before a move.
std::string TiikiNaibuCode(const ShougakuSisanData* data) { return NaibuCodeOf(data->TiikiPtr); }
std::string TiikiNaibuCodeZenkai(const ShougakuSisanData* data) {
  return NaibuCodeOf(data->TiikiPtrZenkai);
}

}  // namespace

int CShougakuSisanCalc::ChangeBcdMode(int hasuuKubun) const {
  return Traced("ChangeBcdMode()", [&] {
    switch (hasuuKubun) {
      case 1:
        return VN_TRUNCATE;
      case 2:
        return VN_ROUND_UP;
      case 3:
        return VN_HALF_UP;
      default:
        Throw("[ENZAN_HASUU_KUBUN]の値が不正です。");
    }
  });
}

// The settings are copied before SetNendoData because the interim date comes from Kanyosaki(),
// which reads the client through the copied pData.
void CShougakuSisanCalc::SetJigyounendoData(const ShougakuJigyounendo* settings) {
  Traced("SetJigyounendoData()", [&] {
    m_Settings = *settings;
    m_YMDCalc.SetNendoData(m_Settings.JigyonendoFrom, m_Settings.JigyonendoTo,
                           m_Settings.SeturituYMD, Kanyosaki().CyuukannYMD);
    m_Nendo = m_YMDCalc.GetNendo();
    // An empty calculation date is filled from its era fields, so GetDataKubunSyutoku has a date
    // to compare against.
    if (m_Settings.KeisanSiteibi.YMD == 0) {
      m_Settings.KeisanSiteibi.YMD = CJVYMDCalc::GetSeirekiYMD(&m_Settings.KeisanSiteibi);
    }
  });
}

// Dereferences m_Settings.pData and the client data with no check, so SetJigyounendoData must have
// stored a data source first.
const KanyosakiData& CShougakuSisanCalc::Kanyosaki() const {
  return *m_Settings.pData->GetKanyosaki()->GetData();
}

// Any client kind other than 1 counts as an individual, 0 included.
bool CShougakuSisanCalc::IsKojin() const { return Kanyosaki().HojinKojinKubun != 1; }

// The date checks rewrite dates in place. CheckYMDJyokyaku clears or adjusts the decrease date
// that GetSikokubunrui reads, and CalcToukiShoukyakugaku adjusts the acquisition date through
// CheckYMDSyutoku. The expense must exist before CalcKeihiAnbun splits it, and
// SinkokuSyutokukakaku must exist before the value steps use it as cost and floor base. The
// checks' return codes are not used here.
void CShougakuSisanCalc::CalcAll(ShougakuSisanData* data) {
  Traced("CalcAll()", [&] {
    CheckYMDJyokyaku(data);
    CalcJigyouSenyouWariai(data);
    CalcToukiShoukyakugaku(data);
    CalcKeihiAnbun(data);
    CalcSyutokukakakuSinkoku(data);
    const std::string tiiki = TiikiNaibuCode(data);
    CalcHyoukagaku(data, tiiki);
    CalcHyoukagakuZenki(data, tiiki);
    CalcChouboKagaku(data, tiiki);
    CalcChouboKagakuZenki(data, tiiki);
  });
}

// Returns 0 for no decrease (the date is cleared) or a decrease within the period, and 3 for an
// unusable date, which is left as entered. A usable date is adjusted in place and then gives 4
// before the period start or 5 after its end.
int CShougakuSisanCalc::CheckYMDJyokyaku(ShougakuSisanData* data) {
  return Traced("CheckYMDJyokyaku()", [&] {
    WarekiYMD& date = data->GenshouNengappi;
    if (data->GenshouSisanKubun != 1) {
      date.YMD = 0;
      return 0;
    }
    int check = m_YMDCalc.GetYMDCheck(&date);
    if (check == 1 || check == 99) return 3;
    date.YMD = m_YMDCalc.AjustYMD(&date);
    if (date.YMD < m_Nendo.JigyonendoFrom.YMD) return 4;
    if (date.YMD > m_Nendo.JigyonendoTo.YMD) return 5;
    return 0;
  });
}

// Returns 1 for an unusable acquisition date and clears it to 0. Otherwise the date is adjusted
// and gives 2 if it falls before the establishment date; that test is skipped when no
// establishment date is set.
int CShougakuSisanCalc::CheckYMDSyutoku(ShougakuSisanData* data) {
  return Traced("CheckYMDSyutoku()", [&] {
    WarekiYMD& date = data->SyutokuNengappi;
    int check = m_YMDCalc.GetYMDCheck(&date);
    if (check == 1 || check == 99) {
      date.YMD = 0;
      return 1;
    }
    date.YMD = m_YMDCalc.AjustYMD(&date);
    if (m_Nendo.SeturituYMD.YMD == 0) return 0;
    return date.YMD < m_Nendo.SeturituYMD.YMD ? 2 : 0;
  });
}

int CShougakuSisanCalc::GetDataKubunSyutoku(ShougakuSisanData* data) {
  return Traced("GetDataKubunSyutoku()", [&] {
    // Any nonzero check result, including 2 for a date before establishment, gives class 0.
    if (CheckYMDSyutoku(data) != 0) return 0;
    int ymd = data->SyutokuNengappi.YMD;
    if (ymd > m_Settings.KeisanSiteibi.YMD) return 3;
    if (ymd >= m_Nendo.JigyonendoFrom.YMD) return 2;
    return 1;
  });
}

void CShougakuSisanCalc::CalcJigyouSenyouWariai(ShougakuSisanData* data) {
  Traced("CalcJigyouSenyouWariai()", [&] {
    // Only individuals keep a ratio; for any other client the three texts and the number are
    // cleared.
    if (!IsKojin()) {
      data->JigyouSenyouWariaiBunsi.clear();
      data->JigyouSenyouWariaiBunbo.clear();
      data->JigyouSenyouWariaiMoji.clear();
      data->JigyouSenyouWariai = 0.0;
      return;
    }
    CVellNumber numerator(data->JigyouSenyouWariaiBunsi);
    CVellNumber denominator(data->JigyouSenyouWariaiBunbo);
    // A zero or empty denominator gives no ratio: nothing divides by zero.
    if (denominator <= CVellNumber(0)) {
      data->JigyouSenyouWariai = 0.0;
      data->JigyouSenyouWariaiMoji.clear();
      return;
    }
    CVellNumber percent = numerator / denominator * CVellNumber(100);
    // A percentage below 0 or above 100 leaves the previous text and number as they were.
    if (percent < CVellNumber(0) || percent > CVellNumber(100)) return;
    // The text keeps the decimals its 7 characters can hold.
    std::string whole = percent.GetString(VN_TRUNCATE);
    // The room for decimals is the text length less the whole part and one for the point. For
    // 100/3 the whole part "33" leaves the length less 3, and a whole part that fills the text
    // gives 0 decimals.
    int decimals = ShougakuSisanData::kJigyouSenyouWariaiMoji - static_cast<int>(whole.size()) - 1;
    data->JigyouSenyouWariaiMoji =
        percent.GetString(VN_PLAIN_TRUNCATE, -1, decimals > 0 ? decimals : 0);
    // The number is read back from the stored text, so it carries exactly the truncated decimals
    // shown.
    data->JigyouSenyouWariai = ReadNumberText(data->JigyouSenyouWariaiMoji);
  });
}

double CShougakuSisanCalc::BusinessShare(const ShougakuSisanData* data, double amount) {
  const CVellNumber numerator(data->JigyouSenyouWariaiBunsi);
  const CVellNumber denominator(data->JigyouSenyouWariaiBunbo);
  // No share given (an empty denominator reads 0), the whole of it, or one that is no share
  // of the amount (a denominator below 0, a negative numerator, above one): the full amount.
  if (denominator <= CVellNumber(0) || numerator < CVellNumber(0) || numerator >= denominator) {
    return amount;
  }
  // A depreciation rounding kind outside 1 to 3 throws here. Otherwise amount × numerator ÷
  // denominator is taken from the raw texts, turned to text with that kind's flag and read back.
  int flag = ChangeBcdMode(Kanyosaki().HasuuSyoukyaku);
  return ReadNumberText(
      NumberMulDiv(amount, data->JigyouSenyouWariaiBunsi, data->JigyouSenyouWariaiBunbo)
          .GetString(flag));
}

// Only an asset acquired between the period start and the calculation date (class 2) has an
// expense this period; every other class, including an unusable date, gives 0. A corporation takes
// the full cost and an individual the business share.
void CShougakuSisanCalc::CalcToukiShoukyakugaku(ShougakuSisanData* data) {
  Traced("CalcToukiShoukyakugaku()", [&] {
    if (GetDataKubunSyutoku(data) != 2) {
      data->ToukiShoukyakugaku = 0.0;
    } else if (!IsKojin()) {
      data->ToukiShoukyakugaku = data->Syutokukakaku;
    } else {
      data->ToukiShoukyakugaku = BusinessShare(data, data->Syutokukakaku);
    }
  });
}

// Must run after CalcToukiShoukyakugaku, since it splits the expense just computed. Shares that do
// not add up to exactly one zero all three amounts.
void CShougakuSisanCalc::CalcKeihiAnbun(ShougakuSisanData* data) {
  Traced("CalcKeihiAnbun()", [&] {
    SplitExpense(data->ToukiShoukyakugaku, data->HanbaikanrihiBunsi, data->HanbaikanrihiBunbo,
                 data->SeizougenkaBunsi, data->SeizougenkaBunbo, data->EigyougaihiyouBunsi,
                 data->EigyougaihiyouBunbo, &data->HanbaikanrihiGaku, &data->SeizouKeihiGaku,
                 &data->EigyougaihiyouGaku);
  });
}

void CShougakuSisanCalc::CalcSyutokukakakuSinkoku(ShougakuSisanData* data) {
  Traced("CalcSyutokukakakuSinkoku()", [&] {
    // An entered depreciable cost (input flag 1) is taken as is, for corporations and individuals
    // alike.
    if (data->ShoukyakuSyutokugakuInput == 1) {
      data->SinkokuSyutokukakaku = data->ShoukyakuSyutokugaku;
    } else if (!IsKojin()) {
      data->SinkokuSyutokukakaku = data->Syutokukakaku;
    } else {
      data->SinkokuSyutokukakaku = BusinessShare(data, data->Syutokukakaku);
    }
  });
}

// Takes 5 % of the declared cost, rounded with the client's residual rounding kind; a declared
// cost of 123457 gives 6172.85 before rounding. A negative cost gives a floor of 0.
double CShougakuSisanCalc::ChouboHyoukaLimit(const ShougakuSisanData* data) {
  return Traced("ChouboHyoukaLimit()", [&] {
    double limit =
        RoundAmount(data->SinkokuSyutokukakaku * 5 / 100, ChangeBcdMode(Kanyosaki().HasuuZanzon));
    return limit > 0 ? limit : 0.0;
  });
}

int CShougakuSisanCalc::GetZennenSyutokuKuKubun(const WarekiYMD* syutoku) {
  return Traced("GetZennenSyutokuKuKubun()", [&] {
    int ymd = syutoku->YMD;
    // Returns -1 when there is no acquisition or it falls after the window end, and 0 when it
    // falls inside the window.
    if (ymd == kNoAcquisition || ymd > m_Nendo.SikokuSyuuryouYMD) return -1;
    if (ymd >= m_Nendo.SikokuKaishiYMD) return 0;
    // Years are counted by calendar year only: a window starting in 2023 and an acquisition on
    // 20200615 give 2023 − 2020 + 1 = 4.
    int years = m_Nendo.SikokuKaishiYMD / 10000 - ymd / 10000 + 1;
    // An acquisition on January 1 counts one year more, so 20200101 gives 5.
    if (ymd % 10000 == 101) ++years;
    return years;
  });
}

int CShougakuSisanCalc::GetSikokubunrui(const ShougakuSisanData* data, const std::string& tiiki) {
  return Traced("GetSikokubunrui()", [&] {
    // A region that is neither the asset's own nor its previous one gets 0. So does an acquisition
    // date that is empty, marked empty, after the window, or without a year or month.
    if (tiiki != TiikiNaibuCode(data) && tiiki != TiikiNaibuCodeZenkai(data)) return 0;
    const int w1 = m_Nendo.SikokuKaishiYMD, w2 = m_Nendo.SikokuSyuuryouYMD;
    const WarekiYMD& acquired = data->SyutokuNengappi;
    if (acquired.YMD == 0 || acquired.YMD == kNoAcquisition || acquired.YMD > w2 ||
        acquired.YY == 0 || acquired.MM == 0) {
      return 0;
    }
    const bool decreased = data->GenshouSisanKubun == 1;
    const int decreasedOn = data->GenshouNengappi.YMD;
    const bool own = tiiki == TiikiNaibuCode(data);
    // Acquired in the window: 3 in its own region unless it was decreased in the window, and
    // always 0 in the previous region.
    if (acquired.YMD >= w1) {
      if (decreased && Within(decreasedOn, w1, w2)) return 0;
      return own ? 3 : 0;
    }
    // Acquired earlier and decreased in the window: 2 in its own region. A decrease before the
    // window gives 0 everywhere, and one after the window is not looked at.
    if (decreased && Within(decreasedOn, w1, w2)) return own ? 2 : 0;
    if (decreased && decreasedOn < w1) return 0;
    // A moved asset acquired earlier gets 3 in its new region and 2 in its previous one; anything
    // else acquired earlier is 1.
    if (data->IdouUmu == 1) {
      if (own) return 3;
      if (tiiki == TiikiNaibuCodeZenkai(data)) return 2;
    }
    return 1;
  });
}

int CShougakuSisanCalc::GetSikokubunruiZenki(const ShougakuSisanData* data,
                                             const std::string& tiiki) {
  return Traced("GetSikokubunruiZenki()", [&] {
    // Decreases and moves are not looked at here. An asset acquired in this year's window is 0,
    // one acquired in the previous window is 3, and any earlier one is 1.
    if (tiiki != TiikiNaibuCode(data) && tiiki != TiikiNaibuCodeZenkai(data)) return 0;
    const int w1 = m_Nendo.SikokuKaishiYMD, w2 = m_Nendo.SikokuSyuuryouYMD;
    const WarekiYMD& acquired = data->SyutokuNengappi;
    if (acquired.YMD == 0 || acquired.YMD == kNoAcquisition || acquired.YMD > w2 ||
        acquired.YY == 0 || acquired.MM == 0) {
      return 0;
    }
    if (acquired.YMD >= w1) return 0;
    return Within(acquired.YMD, m_Nendo.ZenSikokuKaishiYMD, m_Nendo.ZenSikokuSyuuryouYMD) ? 3 : 1;
  });
}

void CShougakuSisanCalc::CalcValue(ShougakuSisanData* data, const std::string& tiiki,
                                   ValueStep step) {
  const int life = data->TaiyouNennsuu;
  double* value = nullptr;
  switch (step) {
    case ValueStep::kChoubo:
      value = &data->ToukiChouboKagaku;
      break;
    case ValueStep::kChouboZenki:
      value = &data->ZenChouboKagaku;
      break;
    case ValueStep::kHyouka:
      value = &data->ToukiHyoukagaku;
      break;
    case ValueStep::kHyoukaZenki:
      value = &data->ZenHyoukagaku;
      break;
  }
  // A life above 100 zeroes the value and the residual rate in every step, before any class is
  // worked out.
  if (life > 100) {
    *value = 0.0;
    data->SikokuZanzonritu = 0;
    return;
  }
  const bool thisYear = step == ValueStep::kChoubo || step == ValueStep::kHyouka;
  int k = thisYear ? GetSikokubunrui(data, tiiki) : GetSikokubunruiZenki(data, tiiki);
  // A moved asset valued in its own region and acquired outside this window becomes class 1
  // whatever GetSikokubunrui gave, so it takes the earlier-years chain.
  if (thisYear && data->IdouUmu == 1 && tiiki == TiikiNaibuCode(data) &&
      !Within(data->SyutokuNengappi.YMD, m_Nendo.SikokuKaishiYMD, m_Nendo.SikokuSyuuryouYMD)) {
    k = 1;  // a moved asset counts as held in its own region
  }
  // Only classes 1 and 3 are valued; the others give 0 and leave SikokuZanzonritu as it was.
  if (k != 1 && k != 3) {
    *value = 0.0;
    return;
  }
  // All three rates are per mille, as the divisions by 1000 show, and r also enters the first-year
  // factor per twelve months.
  const int r = CSisanRateTables::GetKyuTeirituShoukyakuritu(life);
  const int q1 = CSisanRateTables::GetZanzonrituSyonendo(life);
  const int q = CSisanRateTables::GetZanzonritu(life);
  const double c = data->SinkokuSyutokukakaku;
  const int ymd = data->SyutokuNengappi.YMD;
  // An April acquisition gives f = 12 − 4 + 1 = 9, one on January 1 gives 1, and one on January 15
  // gives 12. With c 120000, r 100 and f 9, the first-year value is 120000 × (12000 − 900) / 12000
  // = 111000.
  const int f = (ymd % 10000 == 101) ? 1 : 12 - (ymd / 100 % 100) + 1;
  // The earlier-years chains use n − 1 for this year and n − 2 for the previous year.
  const int n = GetZennenSyutokuKuKubun(&data->SyutokuNengappi);
  // C x (1 - f x r / 12), r per mille: the book value after the first year.
  const RatedAmount firstYear = RatedAmount(c).Times(12000 - f * r, 12000);

  bool given = false;  // a value the user entered takes no floor
  double result = 0.0;
  switch (step) {
    case ValueStep::kChoubo:
      if (data->ToukiChouboInputKubun == 1) {
        given = true;
        result = data->ToukiChouboInputKingaku;
      } else if (k == 3) {
        result = Truncate(firstYear);
      } else if (data->ZenChouboInputKubun == 1) {
        result = Truncate(RatedAmount(data->ZenChouboInputKingaku).Times(q, 1000));
      } else {
        result = Truncate(RatedAmount(firstYear).Times(1000 - r, 1000, n - 1));
      }
      break;
    case ValueStep::kChouboZenki:
      if (data->ZenChouboInputKubun == 1) {
        given = true;
        result = data->ZenChouboInputKingaku;
      } else {
        result = Truncate(RatedAmount(firstYear).Times(1000 - r, 1000, k == 1 ? n - 2 : 0));
      }
      break;
    case ValueStep::kHyouka:
      // The residual rate is set however the value is found, entered values included: q1 for class
      // 3 and q for class 1.
      data->SikokuZanzonritu = k == 3 ? q1 : q;
      if (data->ToukiHyoukaInputKubun == 1) {
        given = true;
        result = data->ToukiHyoukaInputKingaku;
      } else if (k == 3) {
        result = Truncate(RatedAmount(c).Times(q1, 1000));
      } else if (data->ZenHyoukaInputKubun == 1) {
        result = Truncate(RatedAmount(data->ZenHyoukaInputKingaku).Times(q, 1000));
      } else {
        result = Truncate(RatedAmount(c).Times(q1, 1000).Times(q, 1000, n - 1));
      }
      break;
    case ValueStep::kHyoukaZenki:
      if (data->ZenHyoukaInputKubun == 1) {
        given = true;
        result = data->ZenHyoukaInputKingaku;
      } else {
        result = Truncate(RatedAmount(c).Times(q1, 1000).Times(q, 1000, k == 1 ? n - 2 : 0));
      }
      break;
  }
  // The floor lifts any computed value below 5 % of the declared cost; an entered value is kept
  // even below it.
  if (!given) {
    double limit = ChouboHyoukaLimit(data);
    if (result < limit) result = limit;
  }
  *value = result;
  // Life 0 overrides even an entered value, after the floor.
  if (life == 0) {
    *value = 0.0;
    data->SikokuZanzonritu = 0;
  }
}

void CShougakuSisanCalc::CalcChouboKagaku(ShougakuSisanData* data, const std::string& tiiki) {
  Traced("CalcChouboKagaku()", [&] { CalcValue(data, tiiki, ValueStep::kChoubo); });
}

void CShougakuSisanCalc::CalcChouboKagakuZenki(ShougakuSisanData* data, const std::string& tiiki) {
  Traced("CalcChouboKagakuZenki()", [&] { CalcValue(data, tiiki, ValueStep::kChouboZenki); });
}

void CShougakuSisanCalc::CalcHyoukagaku(ShougakuSisanData* data, const std::string& tiiki) {
  Traced("CalcHyoukagaku()", [&] { CalcValue(data, tiiki, ValueStep::kHyouka); });
}

void CShougakuSisanCalc::CalcHyoukagakuZenki(ShougakuSisanData* data, const std::string& tiiki) {
  Traced("CalcHyoukagakuZenki()", [&] { CalcValue(data, tiiki, ValueStep::kHyoukaZenki); });
}
