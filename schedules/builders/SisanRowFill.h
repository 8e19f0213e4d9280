#pragma once
// The parts of a fixed asset's row that several forms fill alike, each for the layout table
// of the form (codes checked at compile time).
#include <cstdint>
#include <string>

#include "data/assets/SisanData.h"
#include "data/codes/SisanSyuruiData.h"
#include "schedules/rows/ItemTexts.h"
#include "schedules/rows/RowWriter.h"

namespace sisan_row {

// The kind's name, the structure, the detail and the acquisition date.
template <const auto& L>
void Head(RowWriter<L>& w, const SisanData& d) {
  w.Text(10005000, d.SisanSyuruiPtr != nullptr ? d.SisanSyuruiPtr->Name : std::string());
  w.Text(10006000, d.Kouzou);
  w.Text(10007000, d.Saimoku);
  w.Date("SyutokuYMD", d.SyutokuNengappi);
}

// H19: the full acquisition date, the date again, and its year and month.
template <const auto& L, int32_t DateCode, int32_t YearMonthCode>
void DatesH19(RowWriter<L>& w, const SisanData& d) {
  w.Text(DateCode, EraDateText(d.SyutokuNengappi));
  w.Date("SyutokuYMD2", d.SyutokuNengappi);
  w.Text(YearMonthCode, EraYearMonthText(d.SyutokuNengappi));
}

// The compression reserve at the period end, its withdrawal and the book value less both.
template <const auto& L>
void Reserve(RowWriter<L>& w, const SisanData& d) {
  w.Amount(10015000, d.AssyukuKimatuZandaka);
  w.Amount(10016000, d.AssyukuTorikuzushigaku);
  w.Amount(10017000, d.KimatuChouboKagaku - d.AssyukuKimatuZandaka - d.AssyukuTorikuzushigaku);
}

// Editions before H19: the special depreciation in two blocks of four fields from First (one
// for TokubetuKubun 2, then one for 1), then their sum by how it was booked.
template <const auto& L, int32_t First>
void TokubetuBeforeH19(RowWriter<L>& w, const SisanData& d) {
  if (d.TokubetuJissiKubun != 1) return;
  if (d.TokubetuKubun == 2) {
    w.Text(First, d.TokubetuTekiyouJyou);
    w.Text(First + 1000, d.TokubetuTekiyouKou);
    w.Text(First + 2000, PercentRateText(d.TokubetuWariai));
    w.Amount(First + 3000, d.TokubetuShoukyakugaku);
  }
  if (d.TokubetuKubun == 1) {
    w.Text(First + 4000, d.TokubetuTekiyouJyou);
    w.Text(First + 5000, d.TokubetuTekiyouKou);
    w.Text(First + 6000, PercentRateText(d.TokubetuWariai));
    w.Amount(First + 7000, d.TokubetuShoukyakugaku);
  }
  const double sum = w.GetAmount(First + 7000) + w.GetAmount(First + 3000);
  if (d.TokubetuKeiriKubun == 2) w.Amount(First + 8000, sum);
  if (d.TokubetuKeiriKubun == 1) w.Amount(First + 9000, sum);
}

// H19: the special depreciation in one block, its amount by how it was booked.
template <const auto& L, int32_t Jyou, int32_t Kou, int32_t Rate, int32_t Keiri2, int32_t Keiri1>
void TokubetuH19(RowWriter<L>& w, const SisanData& d) {
  if (d.TokubetuJissiKubun != 1) return;
  w.Text(Jyou, d.TokubetuTekiyouJyou);
  w.Text(Kou, d.TokubetuTekiyouKou);
  w.Text(Rate, PercentRateTextH19(d.TokubetuWariai));
  if (d.TokubetuKeiriKubun == 2) w.Amount(Keiri2, d.TokubetuShoukyakugaku);
  if (d.TokubetuKeiriKubun == 1) w.Amount(Keiri1, d.TokubetuShoukyakugaku);
}

// The limit of the year and what follows it, in eleven consecutive codes from Gendo: the
// limit, the depreciation booked, this year's shortfall and excess, the excess carried in, the
// amounts approved and withdrawn, next year's excess (above 0), the shortfall carried and
// dropped, and next year's shortfall (as a positive amount).
template <const auto& L, int32_t Gendo>
void YearEnd(RowWriter<L>& w, const SisanData& d, double booked) {
  w.Amount(Gendo, d.ShoukyakuGendogaku);
  w.Amount(Gendo + 1000, booked);
  w.Amount(Gendo + 2000, d.ToukiShoukyakuFusoku);
  w.Amount(Gendo + 3000, d.ToukiShoukyakuChouka);
  w.Amount(Gendo + 4000, d.KisyuShoukyakuChouka);
  w.Amount(Gendo + 5000, d.ToukiNinyougaku);
  w.Amount(Gendo + 6000, d.TorikuzusiNinyougaku);
  if (d.YokukiShoukyakuKafusoku > 0) w.Amount(Gendo + 7000, d.YokukiShoukyakuKafusoku);
  w.Amount(Gendo + 8000, d.FusokuKurikosiTaishou);
  w.Amount(Gendo + 9000, d.FusokuKirisute);
  if (d.YokukiShoukyakuKafusoku < 0) w.Amount(Gendo + 10000, -d.YokukiShoukyakuKafusoku);
}

}  // namespace sisan_row
