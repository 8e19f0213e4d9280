/*
 * Fills the detail rows of Schedule 16(1) before H19 from each kept asset record, writing amounts,
 * rates and texts into the form's numbered fields through RowWriter. MethodKey gives the key of a
 * row's method group and rejects any method other than 2 or 5.
 */
#include "schedules/builders/JVBeppyou1601.h"

#include "data/assets/SisanData.h"
#include "data/codes/SisanSyuruiData.h"
#include "platform/text/Format.h"
#include "schedules/builders/SisanRowFill.h"
#include "schedules/rows/ItemTexts.h"
#include "schedules/rows/RowWriter.h"
#include "schedules/settings/BepInfoBlock.h"

const RowLayout CJVBeppyou1601::kLayout{kRow1601};

CJVBeppyou1601::CJVBeppyou1601() { m_ListCount = 1; }
CJVBeppyou1601::~CJVBeppyou1601() { ClearData(); }
int CJVBeppyou1601::GetBeppyouKubun() const { return BK_1601; }
int CJVBeppyou1601H18::GetBeppyouKubun() const { return BK_1601H18; }

std::string CJVBeppyou1601::MethodKey(const BeppyouItem* row) {
  const int method = row->KeyFields.ShoukyakuHouhou;
  // A record of another method throws, so a row can only be keyed "2" or "5", the keys
  // GetMethodKey returns.
  if (!IsFormMethod(method)) ThrowHouhouError();
  return std::to_string(method);
}

void CJVBeppyou1601::AddMeisaihyou(BeppyouItem* row, int) {
  Traced("AddMeisaihyou()", [&] {
    const SisanData& d = *row->Sisan;
    RowWriter<kRow1601> w(*row);
    row->ItemKubun = BeppyouItem::kMeisai;
    w.Int("HouhouGoukeiFlag", 0);
    sisan_row::Head(w, d);
    w.Text(10008000, EraYearMonthText(d.SyutokuNengappi));
    w.Amount(10009000, d.ChouboSyutokukakaku);
    // AssyukuKichougaku is written only for AssyukuKeiriKubun 2 or 3; any other value leaves the
    // field unset.
    if (d.AssyukuKeiriKubun == 2 || d.AssyukuKeiriKubun == 3) {
      w.Amount(10010000, d.AssyukuKichougaku);
    }
    w.Amount(10011000, d.KaiteiSyutokugaku);
    w.Amount(10012000, d.ShoukyakuKanouGendogaku);
    w.Amount(10013000, d.ZanzonKakaku);
    w.Amount(10014000, d.KimatuChouboKagaku);
    sisan_row::Reserve(w, d);
    w.Amount(10018000, d.KeisanKisogaku);
    const int periodMonths = GetKikanTukisuu();
    if (d.ShoukyakuHouhou == 2) {
      w.Int(10019000, d.TaiyouNennsuu);
      w.Text(10020000, PerMilleRateText(d.Shoukyakuritu));
      // The months text appears only when ShoukyakuTukisuu differs from the period, e.g. 6 in a
      // 12-month period; equal months leave it out.
      if (d.ShoukyakuTukisuu != periodMonths) {
        w.Text(10020100, MonthsText(d.ShoukyakuTukisuu, periodMonths));
      }
    } else if (d.ShoukyakuHouhou == 5) {
      w.Int(10020200, d.TaiyouNennsuu);
      w.Int(10020400, d.ShoukyakuTukisuu);
    }
    w.Amount(10021000, d.SansyutuShoukyakugaku);
    if (d.ZoukaJissiKubun == 1) {
      w.Text(10022000, PercentRateText(d.ZoukaWriai));
      w.Amount(10023000, d.ZoukaShoukyakugaku);
    }
    w.Amount(10024000, d.FutuuShoukyakuGendogaku);
    sisan_row::TokubetuBeforeH19<kRow1601, 10025000>(w, d);
    w.Amount(10035000, d.KisyuShoukyakuFusoku);
    sisan_row::YearEnd<kRow1601, 10036000>(w, d, ToukiShoukyakuKeijou(d));
  });
}
