#include "calc/SisanYearRoll.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "calc/JVYMDCalc.h"
#include "calc/SisanCalc.h"
#include "data/JVData.h"
#include "data/JVKanyosaki.h"
#include "data/SisanData.h"
#include "platform/date/Calendar.h"

namespace {

// yyyymmdd moved by whole years; a 29 February becomes the 28th in a common year.
int AddYears(int ymd, int years) {
  if (ymd == 0) return 0;
  const int year = ymd / 10000 + years;
  const int month = ymd / 100 % 100;
  const int day = std::min(ymd % 100, calendar::DaysInMonth(year, month));
  return year * 10000 + month * 100 + day;
}

int DayBefore(int ymd) {
  int64_t year = 0;
  int month = 0;
  int day = 0;
  calendar::DateOfDayNumber(calendar::DayNumber(ymd / 10000, ymd / 100 % 100, ymd % 100) - 1, &year,
                            &month, &day);
  return static_cast<int>(year) * 10000 + month * 100 + day;
}

WarekiYMD Wareki(int ymd) {
  WarekiYMD date;
  date.YMD = ymd;
  if (ymd != 0) CJVYMDCalc::SetWareki(&date);
  return date;
}

// The Western date an entered era date stands for: a full date, or the first day of a date
// given by era, year and month; 0 for anything else.
int EnteredYMD(const WarekiYMD& date) {
  if (date.YMD != 0) return date.YMD;
  const int full = CJVYMDCalc::GetSeirekiYMD(&date);
  if (full != 0) return full;
  if (date.Gengou != 0 && date.YY != 0 && date.MM >= 1 && date.MM <= 12 && date.DD == 0) {
    return CJVYMDCalc::GetSeirekiYear(&date) * 10000 + date.MM * 100 + 1;
  }
  return 0;
}

// An entered era date a year earlier, in the form it was entered in (with or without its day).
void MoveBackAYear(WarekiYMD* date) {
  const int ymd = EnteredYMD(*date);
  if (ymd == 0) return;
  const bool withDay = date->YMD != 0 || date->DD != 0;
  *date = Wareki(AddYears(ymd, -1));
  if (!withDay) {
    date->DD = 0;
    date->YMD = 0;
  }
}

// The dates of a record that the calculator reads.
std::array<WarekiYMD*, 6> DatesOf(SisanData* d) {
  return {&d->SyutokuNengappi, &d->JyokyakuNengappi, &d->YuushiJyokyaku,
          &d->YuushiShobun,    &d->GensonTNengappi,  &d->GensonKNengappi};
}

// The inputs a year carries into the next: when a year leaves them as it found them and
// books nothing, every later year under the same rules does the same.
auto Carried(const SisanData& d) {
  return std::make_tuple(
      d.Kisyuchoubokakaku, d.KisyuShoukyakuKafusoku, d.AssyukuKisyuhikiatekiZandaka,
      d.HyoukasonZenkiRuikei, d.TeirituKintougakuKubun, d.TeirituKintougakuInput,
      d.TeirituKintougakuKubun_Asyuku, d.TeirituKintougakuInput_Asyuku, d.HoshougakuUnderKubun,
      d.HoshougakuUnderKubun_Asyuku, d.ZenkiJyokyakuKubun);
}

// A record with a retirement, retirement in place or impairment ahead of it changes in the
// year of that event, however quiet the years before it are.
bool HasEventsAhead(const SisanData& d) {
  return (d.JyokyakuKubun == 1 && d.ZenkiJyokyakuKubun != 1) || d.YuushiUmn == 1 ||
         d.GensonToukiFlag == 1 || d.GensonKanendoFlag == 1;
}

// A value of the fixed-asset tax given for the year becomes the value given for the year
// before, and so does every value computed from a given one, so the chain goes on from it;
// values that were never given are worked out afresh from the cost.
void CarryTaxValue(int* zenKubun, double* zenKingaku, int* toukiKubun, double* toukiKingaku,
                   double value) {
  const bool given = *toukiKubun == 1 || *zenKubun == 1;
  *zenKubun = given ? 1 : 0;
  *zenKingaku = given ? value : 0;
  *toukiKubun = 0;
  *toukiKingaku = 0;
}

}  // namespace

void CarryToNextYear(SisanData* d, int yearEnd) {
  d->Kisyuchoubokakaku = d->KimatuChouboKagaku;
  d->KisyuShoukyakuKafusoku = d->YokukiShoukyakuKafusoku;
  d->AssyukuKisyuhikiatekiZandaka = d->AssyukuKimatuZandaka;
  d->AssyukuTorikuzushigaku = 0;
  d->HyoukasonZenkiRuikei = d->HyoukasonRuikei;
  d->HyoukasonTouki = 0;

  // The revised acquisition cost is the book value at the start of the year of the switch;
  // worked out again in a later year it would be that year's book value.
  if (d->TeirituKintougakuKubun != 1 && d->ShoukyakuHosyougaku > d->ChouseiMaeShoukyakugaku) {
    d->TeirituKintougakuKubun = 1;
    d->TeirituKintougakuInput = d->KaiteiSyutokukakaku;
    d->HoshougakuUnderKubun = 1;
  }
  if (d->TeirituKintougakuKubun_Asyuku != 1 &&
      d->ShoukyakuHosyougakuAsyuku > d->ChouseiMaeShoukyakugakuAsyuku) {
    d->TeirituKintougakuKubun_Asyuku = 1;
    d->TeirituKintougakuInput_Asyuku = d->KaiteiSyutokukakakuAsyuku;
    d->HoshougakuUnderKubun_Asyuku = 1;
  }

  const int retired = EnteredYMD(d->JyokyakuNengappi);
  if (d->JyokyakuKubun == 1 && retired != 0 && retired <= yearEnd) d->ZenkiJyokyakuKubun = 1;
  if (d->IdouUmu == 1) {
    d->TiikiCodeZenkai = d->TiikiCode;
    d->TiikiPtrZenkai = d->TiikiPtr;
    d->TiikiNaibuCodeZenkai = d->TiikiNaibuCode;
    d->IdouUmu = 0;
  }
  CarryTaxValue(&d->ZenChouboInputKubun, &d->ZenChouboInputKingaku, &d->ToukiChouboInputKubun,
                &d->ToukiChouboInputKingaku, d->ToukiChouboKagaku);
  CarryTaxValue(&d->ZenHyoukaInputKubun, &d->ZenHyoukaInputKingaku, &d->ToukiHyoukaInputKubun,
                &d->ToukiHyoukaInputKingaku, d->ToukiHyoukagaku);

  d->ToukishoukyakugakuInputKubun = 0;
  d->ToukishoukyakugakuInput = 0;
  d->NinniShoukyakuInputKubun = 0;
  d->NinniShoukyakuInput = 0;
  d->ShoukyakuTukisuuInputKubun = 0;
  d->ShoukyakuTukisuuInput = 0;
  d->ZoukaInputKubun = 0;
  d->ZoukaInput = 0;
  // The calculator clears the rest of a special-depreciation block that is switched off.
  d->TokubetuJissiKubun = 0;
}

struct CSisanYearRoll::Year {
  CSisanCalc calc;
  bool movedBack = false;  // computed a year earlier
};

CSisanYearRoll::CSisanYearRoll(CJVData* client, int yearFrom)
    : m_pClient(client), m_Month(yearFrom / 100 % 100), m_Day(yearFrom % 100) {}

CSisanYearRoll::~CSisanYearRoll() = default;

int CSisanYearRoll::From(int year) const {
  return year * 10000 + m_Month * 100 + std::min(m_Day, calendar::DaysInMonth(year, m_Month));
}

int CSisanYearRoll::To(int year) const { return DayBefore(From(year + 1)); }

int CSisanYearRoll::YearOf(int yyyymmdd) const {
  const int year = yyyymmdd / 10000;
  return yyyymmdd < From(year) ? year - 1 : year;
}

CSisanYearRoll::Year& CSisanYearRoll::YearFor(int year) {
  std::unique_ptr<Year>& slot = m_Years[year];
  if (slot) return *slot;
  auto made = std::make_unique<Year>();
  made->movedBack = Wareki(From(year)).Gengou != Wareki(To(year)).Gengou;
  const int shown = made->movedBack ? year - 1 : year;
  const KanyosakiData& client = *m_pClient->GetKanyosaki()->GetData();
  const int seturitu = AddYears(EnteredYMD(client.SeturituYMD), shown - year);
  made->calc.SetDataSource(m_pClient);
  made->calc.SetJigyounendoData(Wareki(From(shown)), Wareki(To(shown)), Wareki(seturitu),
                                WarekiYMD());
  made->calc.SetKeisanSiteibi(To(shown), 2, 1);
  slot = std::move(made);
  return *slot;
}

void CSisanYearRoll::CalcYear(SisanData* data, int year) {
  Year& y = YearFor(year);
  if (!y.movedBack) {
    y.calc.CalcAll(data);
    return;
  }
  const std::array<WarekiYMD*, 6> dates = DatesOf(data);
  std::array<WarekiYMD, 6> kept;
  for (size_t i = 0; i < dates.size(); ++i) {
    kept[i] = *dates[i];
    MoveBackAYear(dates[i]);
  }
  auto restore = [&] {
    for (size_t i = 0; i < dates.size(); ++i) *dates[i] = kept[i];
  };
  try {
    y.calc.CalcAll(data);
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void CSisanYearRoll::RollTo(SisanData* data, int year) {
  // The calculator leaves a record without its kind alone; so does the roll.
  if (data->SisanSyuruiPtr == nullptr) return;
  const int acquired = EnteredYMD(data->SyutokuNengappi);
  if (acquired == 0) return;
  const bool mayRest = !HasEventsAhead(*data);
  const int newRulesYear = YearOf(CSisanCalc::kNewRulesYMD);
  for (int y = YearOf(acquired); y < year; ++y) {
    const auto before = Carried(*data);
    CalcYear(data, y);
    CarryToNext(data, y);
    if (!mayRest || data->ToukiShoukyakugaku != 0 || Carried(*data) != before) continue;
    // A quiet year: the same rules give the same quiet years up to the next change of rules,
    // the first business year under the 2007 rules, and none after it.
    if (From(y) >= CSisanCalc::kNewRulesYMD) break;
    if (To(y) < CSisanCalc::kNewRulesYMD) y = std::max(y, newRulesYear - 1);
  }
}
