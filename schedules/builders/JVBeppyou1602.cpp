/*
 * Fills the detail rows of Schedule 16(2) before H19, the one-method declining-balance form, from
 * each kept asset record. Every row falls into the single method group, so the totals can only be
 * per kind and overall.
 */
#include "schedules/builders/JVBeppyou1602.h"

#include "data/assets/SisanData.h"
#include "data/codes/SisanSyuruiData.h"
#include "schedules/builders/SisanRowFill.h"
#include "schedules/rows/ItemTexts.h"
#include "schedules/rows/RowWriter.h"
#include "schedules/settings/BepInfoBlock.h"

const RowLayout CJVBeppyou1602::kLayout{kRow1602};

CJVBeppyou1602::CJVBeppyou1602() { m_ListCount = 1; }
CJVBeppyou1602::~CJVBeppyou1602() { ClearData(); }
int CJVBeppyou1602::GetBeppyouKubun() const { return BK_1602; }
int CJVBeppyou1602H18::GetBeppyouKubun() const { return BK_1602H18; }

std::string CJVBeppyou1602::MethodKey(const BeppyouItem* row) {
  if (!IsFormMethod(row->KeyFields.ShoukyakuHouhou)) ThrowHouhouError();
  // Every accepted row gets the same key "1"; a record whose method is not 1 throws.
  return "1";
}

void CJVBeppyou1602::AddMeisaihyou(BeppyouItem* row, int) {
  Traced("AddMeisaihyou()", [&] {
    const SisanData& d = *row->Sisan;
    RowWriter<kRow1602> w(*row);
    row->ItemKubun = BeppyouItem::kMeisai;
    sisan_row::Head(w, d);
    w.Text(10008100, EraYearMonthText(d.SyutokuNengappi));
    w.Amount(10009000, d.ChouboSyutokukakaku);
    if (d.AssyukuKeiriKubun == 2 || d.AssyukuKeiriKubun == 3) {
      w.Amount(10010000, d.AssyukuKichougaku);
    }
    w.Amount(10011000, d.KaiteiSyutokugaku);
    w.Amount(10012000, d.ShoukyakuKanouGendogaku);
    w.Amount(10013000, d.ZanzonKakaku);
    w.Amount(10014000, d.KimatuChouboKagaku);
    sisan_row::Reserve(w, d);
    const double booked = ToukiShoukyakuKeijou(d);
    w.Amount(10018000, booked);
    // The sign of KisyuShoukyakuKafusoku picks the field: +20 goes to 10019000, −20 goes to
    // 10020000 as 20, and 0 goes to neither.
    if (d.KisyuShoukyakuKafusoku > 0) w.Amount(10019000, d.KisyuShoukyakuKafusoku);
    if (d.KisyuShoukyakuKafusoku < 0) w.Amount(10020000, -d.KisyuShoukyakuKafusoku);
    // Adds booked, the 10017000 amount and 10019000, then takes off 10020000: booked 100 with −20
    // gives 100 + 10017000 − 20.
    w.Amount(10021000,
             booked + w.GetAmount(10017000) + w.GetAmount(10019000) - w.GetAmount(10020000));
    w.Int(10022000, d.TaiyouNennsuu);
    w.Text(10023000, PerMilleRateText(d.Shoukyakuritu));
    // Unlike 16(1), the period months here are taken with both the calculation-date and the
    // interim tests.
    const int periodMonths = GetKikanTukisuu(kKikanCalcDateTest | kKikanCyukanTest);
    if (d.ShoukyakuTukisuu != periodMonths) {
      w.Text(10023200, MonthsText(d.ShoukyakuTukisuu, periodMonths));
    }
    w.Amount(10024000, d.SansyutuShoukyakugaku);
    if (d.ZoukaJissiKubun == 1) {
      w.Text(10025000, PercentRateText(d.ZoukaWriai));
      w.Amount(10026000, d.ZoukaShoukyakugaku);
    }
    w.Amount(10027000, d.FutuuShoukyakuGendogaku);
    sisan_row::TokubetuBeforeH19<kRow1602, 10028000>(w, d);
    if (d.KisyuShoukyakuKafusoku < 0) w.Amount(10038000, -d.KisyuShoukyakuKafusoku);
    sisan_row::YearEnd<kRow1602, 10039000>(w, d, booked);
  });
}
