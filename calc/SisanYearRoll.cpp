#include "calc/SisanYearRoll.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <tuple>

#include "calc/SisanCalc.h"
#include "data/JVData.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"
#include "platform/date/Calendar.h"

namespace {

int DayBefore(int ymd) { return calendar::AddDaysYMD(ymd, -1); }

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

// The inputs a year carries into the next: when a year leaves them as it found them and
// books nothing, every later year under the same rules does the same.
auto Carried(const SisanData& d) {
  return std::make_tuple(
      d.Kisyuchoubokakaku, d.KisyuShoukyakuKafusoku, d.AssyukuKisyuhikiatekiZandaka,
      d.HyoukasonZenkiRuikei, d.TeirituKintougakuKubun, d.TeirituKintougakuInput,
      d.TeirituKintougakuKubun_Asyuku, d.TeirituKintougakuInput_Asyuku, d.HoshougakuUnderKubun,
      d.HoshougakuUnderKubun_Asyuku, d.ZenkiJyokyakuKubun);
}

// Whether the years of a record may be skipped: not when a retirement, retirement in place or
// impairment lies ahead (the record changes in the year of that event, however quiet the years
// before it are), nor when it carries fixed-asset-tax values given by hand (their chain moves
// on every year).
bool MaySkipYears(const SisanData& d) {
  const bool eventsAhead = (d.JyokyakuKubun == 1 && d.ZenkiJyokyakuKubun != 1) ||
                           d.YuushiUmn == 1 || d.GensonToukiFlag == 1 || d.GensonKanendoFlag == 1;
  const bool givenTaxValues = d.ZenChouboInputKubun == 1 || d.ZenHyoukaInputKubun == 1 ||
                              d.ToukiChouboInputKubun == 1 || d.ToukiHyoukaInputKubun == 1;
  return !eventsAhead && !givenTaxValues;
}

// The figures that decide a year's amount apart from the book value: when two years in a row
// agree on them and book the same amount, the amount does not depend on the book value (a
// straight line, the revised rate, the five-year write-off, a deferred asset) and every later
// year under the same rules books it again until the book value comes near its floor.
auto Steady(const SisanData& d) {
  return std::make_tuple(d.ToukiShoukyakugaku, d.ToukiShoukyakuGendogaku, d.ShoukyakuGendogaku,
                         d.SansyutuShoukyakugaku, d.KeisanKisogaku, d.KeisanKisogakuAsyuku,
                         d.Shoukyakuritu, d.ShoukyakurituAsyuku, d.ShoukyakuTukisuu,
                         d.KisyuShoukyakuKafusoku, d.AssyukuKisyuhikiatekiZandaka,
                         d.HyoukasonZenkiRuikei, d.TeirituKintougakuKubun,
                         d.TeirituKintougakuInput);
}

// Whether the year booked the declining balance of a whole year in full, and nothing else:
// the rate of the year on the opening book value, not cut, with nothing carried in or out.
bool BooksWholeDecliningYear(const SisanData& d) {
  const double booked = d.ToukiShoukyakugaku;
  return booked > 0 && d.ShoukyakuTukisuu == 12 && d.KeisanKisogaku == d.Kisyuchoubokakaku &&
         booked == d.SansyutuShoukyakugaku && booked == d.SansyutuShoukyakugakuMae &&
         booked == d.ShoukyakuGendogaku && booked == d.ToukiShoukyakuGendogaku &&
         d.KisyuShoukyakuKafusoku == 0 && d.YokukiShoukyakuKafusoku == 0 &&
         d.AssyukuKisyuhikiatekiZandaka == 0 && d.HyoukasonTouki == 0 &&
         std::abs(booked - d.Shoukyakuritu * d.KeisanKisogaku / 1000) < 1;
}

// The years after which a book value B, depreciated each year by the rate r (per mille) of
// itself, rounded in any way, is down to its floor F at the latest; 0 when that takes more
// than `most` years. Each year books at least r B / 1000 - 1 yen, so after n years the book
// value is at most B (1 - r/1000)^n + n, or the floor, where it stops.
int YearsToFloor(double book, int rate, double floor, int most) {
  const double keep = 1 - rate / 1000.0;
  double bound = book;
  for (int n = 1; n <= most; ++n) {
    bound *= keep;
    if (bound + n + 1 <= floor) return n;
  }
  return 0;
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

  // The revised acquisition cost is the book value at the start of the year of the switch,
  // also when that book value is already below the guarantee amount; worked out again in a
  // later year it would be that year's book value, so the year of the switch stores it. A
  // switch that found none (no book value left) has none to carry.
  if (d->TeirituKintougakuKubun != 1 && d->ShoukyakuHosyougaku > d->ChouseiMaeShoukyakugaku &&
      d->KaiteiSyutokukakaku > 0) {
    d->TeirituKintougakuKubun = 1;
    d->TeirituKintougakuInput = d->KaiteiSyutokukakaku;
    d->HoshougakuUnderKubun = 1;
  }
  if (d->TeirituKintougakuKubun_Asyuku != 1 &&
      d->ShoukyakuHosyougakuAsyuku > d->ChouseiMaeShoukyakugakuAsyuku &&
      d->KaiteiSyutokukakakuAsyuku > 0) {
    d->TeirituKintougakuKubun_Asyuku = 1;
    d->TeirituKintougakuInput_Asyuku = d->KaiteiSyutokukakakuAsyuku;
    d->HoshougakuUnderKubun_Asyuku = 1;
  }
  // So is the revised acquisition cost of the depreciation after an earlier impairment.
  if (d->GensonHoshougakuUnderKubun != 1 &&
      d->GensonKShoukyakuHosyougaku > d->GensonKChouseiMaeShoukyakugaku && d->GensonKKaitei > 0) {
    d->GensonHoshougakuUnderKubun = 1;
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
  int to = 0;             // the year end
  int lastOfRules = 0;    // the last year under the same rules
  bool oldRules = false;  // the year ends before the 2007 rules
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
  made->to = To(year);
  made->lastOfRules = LastYearOfRules(year);
  made->oldRules = made->to < CSisanCalc::kNewRulesYMD;
  const KanyosakiData& client = *m_pClient->GetKanyosaki()->GetData();
  made->calc.SetDataSource(m_pClient);
  made->calc.SetJigyounendoData(Wareki(From(year)), Wareki(made->to),
                                Wareki(EnteredYMD(client.SeturituYMD)), WarekiYMD());
  made->calc.SetKeisanSiteibi(made->to, 2, 1);
  slot = std::move(made);
  return *slot;
}

void CSisanYearRoll::CalcYear(SisanData* data, int year) { Compute(YearFor(year), data); }

void CSisanYearRoll::Compute(Year& y, SisanData* data) { y.calc.CalcAll(data); }

int CSisanYearRoll::LastYearOfRules(int year) const {
  const int newRules = YearOf(CSisanCalc::kNewRulesYMD);
  if (To(year) < CSisanCalc::kNewRulesYMD) return newRules - 1;  // the old rules
  if (From(year) < CSisanCalc::kNewRulesYMD) return year;        // the year they change in
  return INT_MAX;
}

void CSisanYearRoll::RollTo(SisanData* data, int year) {
  // The calculator leaves a record without its kind alone; so does the roll.
  if (data->SisanSyuruiPtr == nullptr) return;
  const int acquired = EnteredYMD(data->SyutokuNengappi);
  if (acquired == 0) return;
  const bool maySkip = MaySkipYears(*data);
  std::optional<decltype(Steady(*data))> steady;  // the figures of the year before
  for (int y = YearOf(acquired); y < year; ++y) {
    const auto before = Carried(*data);
    const auto steadyBefore = steady;
    Year& yr = YearFor(y);
    Compute(yr, data);
    steady = Steady(*data);
    const double booked = data->ToukiShoukyakugaku;
    const bool steadyYear = maySkip && booked > 0 && steady == steadyBefore;
    // Under the old rules the floor of the declining balance is the depreciable limit, where
    // the book value then stays until the 2007 rules.
    const bool declining = maySkip && yr.oldRules && BooksWholeDecliningYear(*data);
    // The floor the book value keeps this year; it never rises in later years under the
    // same rules.
    const double floor = steadyYear || declining ? yr.calc._GetAsyukuKingaku(data, 20) : 0;
    CarryToNextYear(data, yr.to);
    if (!maySkip) continue;
    const int last = std::min(yr.lastOfRules, year - 1);
    if (booked == 0 && Carried(*data) == before) {
      // A quiet year: so are the rest under the same rules.
      y = std::max(y, last);
    } else if (declining) {
      const int years = YearsToFloor(data->Kisyuchoubokakaku, data->Shoukyakuritu, floor, last - y);
      if (years > 0) {
        data->Kisyuchoubokakaku = floor;
        y = last;
      }
    } else if (steadyYear) {
      // Skip the years that book the same amount while what the book value allows above its
      // floor stays above every amount of the year; the calculator takes the years near it.
      const double room =
          std::min(data->Kisyuchoubokakaku, data->Kisyuchoubokakaku + data->KisyuShoukyakuKafusoku -
                                                data->AssyukuKisyuhikiatekiZandaka) -
          floor;
      const double most = std::max({booked, data->ShoukyakuGendogaku, data->ToukiShoukyakuGendogaku,
                                    data->SansyutuShoukyakugaku});
      if (room < most) continue;
      const int years = std::min(static_cast<int>((room - most) / booked) + 1, last - y);
      data->Kisyuchoubokakaku -= years * booked;
      y += years;
    }
  }
}
