#pragma once
#include <map>
#include <memory>

class CJVData;
struct SisanData;

// Carrying a fixed asset through its business years as the register does at every year end:
// the figures the calculator computed for one year become the opening inputs of the next.
//
// What rolls over (the closing figure on the left becomes the input on the right):
// - KimatuChouboKagaku -> Kisyuchoubokakaku (the book value);
// - YokukiShoukyakuKafusoku -> KisyuShoukyakuKafusoku (excess or special shortfall carried);
// - AssyukuKimatuZandaka -> AssyukuKisyuhikiatekiZandaka (the compression reserve);
// - HyoukasonRuikei -> HyoukasonZenkiRuikei (the accumulated valuation loss);
// - for the new declining balance, once the year's amount before adjustment fell below the
//   guarantee amount: KaiteiSyutokukakaku -> TeirituKintougakuInput with
//   TeirituKintougakuKubun 1 and HoshougakuUnderKubun 1 (and the compression-entry twins),
//   since the revised acquisition cost is fixed at the book value of the year of the switch;
// - the same after an earlier impairment: GensonKKaitei is kept with
//   GensonHoshougakuUnderKubun 1;
// - a retirement dated within the year -> ZenkiJyokyakuKubun 1;
// - a move between regions -> the region becomes the previous region, IdouUmu 0;
// - the fixed-asset-tax values given for the year -> the values given for the year before.
// The inputs that belong to the one year are cleared: the valuation loss of the year, the
// reserve's reversal, the given depreciation, discretionary amount and months, the given
// increased amount and the special depreciation (whose unused part is carried as the
// shortfall). Impairments are not carried.
//
// `yearEnd` is the last day (yyyymmdd) of the year the record was computed for.
void CarryToNextYear(SisanData* data, int yearEnd);

// Computes a client's fixed assets in any of its business years: the business year given at
// construction shifted by whole years. Years are named by the calendar year they begin in.
// Each year is computed as the load pass computes it (calculation date the year end, final
// settlement) with the client's settings (corporation or individual, rounding kinds, the
// establishment date), which the client's data container holds.
class CSisanYearRoll {
 public:
  // `yearFrom` (yyyymmdd) starts one business year of the client; every business year is
  // taken to last twelve months.
  CSisanYearRoll(CJVData* client, int yearFrom);
  ~CSisanYearRoll();
  CSisanYearRoll(const CSisanYearRoll&) = delete;
  CSisanYearRoll& operator=(const CSisanYearRoll&) = delete;

  // The first and last day (yyyymmdd) of the business year beginning in `year`.
  int From(int year) const;
  int To(int year) const;
  // The year of the business year holding a date (yyyymmdd).
  int YearOf(int yyyymmdd) const;

  // Computes every figure of the record for the business year beginning in `year`.
  void CalcYear(SisanData* data, int year);
  // Carries the record computed for the business year beginning in `year` into the next.
  void CarryToNext(SisanData* data, int year) const { CarryToNextYear(data, To(year)); }

  // Computes the record year by year from the business year of its acquisition up to the one
  // before `year`, carrying each year into the next, so that it holds the register's opening
  // inputs of `year` (and the figures of the last year computed). The record is taken as it
  // stood in those years: the caller leaves out what happened only later. A record acquired
  // in `year` or later, or without an acquisition date, is left as it is.
  // Years whose outcome is known are not computed: years that book nothing and change
  // nothing, years that book the same amount as the one before while the book value stays
  // clear of its floor, and an old declining-balance asset's way down to its depreciable limit
  // under the old rules; none of them is skipped across a change of rules, nor for a record
  // with a retirement or impairment ahead or with fixed-asset-tax values given by hand.
  void RollTo(SisanData* data, int year);

 private:
  // The calculator set up for a year, made once.
  struct Year;
  Year& YearFor(int year);
  void Compute(Year& year, SisanData* data);
  // The last year under the rules of `year`: the old rules end with the business year before
  // the one holding 2007-04-01; a year that spans that date has rules of its own.
  int LastYearOfRules(int year) const;

  CJVData* m_pClient;
  int m_Month;  // the month and day every business year begins on
  int m_Day;
  std::map<int, std::unique_ptr<Year>> m_Years;
};
