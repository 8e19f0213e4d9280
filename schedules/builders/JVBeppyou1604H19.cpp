/*
 * Fills one detail row of the BK_1604H19 form from the recalculated asset copy on the row, through
 * a RowWriter bound to that row's layout. It writes the shared head and date fields first, then
 * one of two sets of amount ids chosen by the acquisition date, then useful life, months, limits
 * and the year-end part.
 */
#include "data/assets/SisanData.h"
#include "data/codes/SisanSyuruiData.h"
#include "schedules/builders/JVBeppyou1602.h"
#include "schedules/builders/SisanRowFill.h"
#include "schedules/rows/ItemTexts.h"
#include "schedules/rows/RowWriter.h"
#include "schedules/settings/BepInfoBlock.h"

const RowLayout CJVBeppyou1604H19::kLayout{kRow1604H19};

CJVBeppyou1604H19::CJVBeppyou1604H19() { m_ListCount = 1; }
CJVBeppyou1604H19::~CJVBeppyou1604H19() { ClearData(); }
int CJVBeppyou1604H19::GetBeppyouKubun() const { return BK_1604H19; }

void CJVBeppyou1604H19::AddMeisaihyou(BeppyouItem* row, int) {
  Traced("AddMeisaihyou()", [&] {
    const SisanData& d = *row->Sisan;
    RowWriter<kRow1604H19> w(*row);
    row->ItemKubun = BeppyouItem::kMeisai;
    row->ShinkyuKubunCode = ShinkyuKubunCode(d);
    w.Int("HouhouGoukeiFlag", 0);
    sisan_row::Head(w, d);
    sisan_row::DatesH19<kRow1604H19, 10053000, 10008000>(w, d);
    // Assets acquired before CSisanCalc::kNewRulesYMD take the older set of ids. An asset acquired
    // the day before that date lands here; one acquired on that date takes the else branch.
    if (d.SyutokuNengappi.YMD < CSisanCalc::kNewRulesYMD) {
      w.Amount(10009000, d.ChouboSyutokukakaku);
      // Id 10010000 is written only when AssyukuKeiriKubun is 2 or 3; any other value leaves that
      // field unwritten.
      if (d.AssyukuKeiriKubun == 2 || d.AssyukuKeiriKubun == 3) {
        w.Amount(10010000, d.AssyukuKichougaku);
      }
      w.Amount(10011000, d.KaiteiSyutokugaku);
      w.Amount(10013000, d.ZanzonKakaku);
      w.Amount(10018000, d.KeisanKisogaku);
    } else {
      w.Amount(10076000, d.KaiteiSyutokugaku);
      w.Amount(10077000, d.ZanzonKakaku);
      w.Amount(10068000, d.KeisanKisogaku);
    }
    w.Amount(10014000, d.KimatuChouboKagaku);
    // The reserve part is written only when _fnIsHjJyokyakubiJyokyaku returns 0 for the row.
    if (_fnIsHjJyokyakubiJyokyaku(row) == 0) sisan_row::Reserve(w, d);
    w.Int(10020200, d.TaiyouNennsuu);
    w.Int(10020400, d.ShoukyakuTukisuu);
    w.Amount(10075000, d.FutuuShoukyakuGendogaku);
    sisan_row::TokubetuH19<kRow1604H19, 10029000, 10030000, 10031000, 10033000, 10034000>(w, d);
    w.Amount(10035000, d.KisyuShoukyakuFusoku);
    sisan_row::YearEnd<kRow1604H19, 10036000>(w, d, ToukiShoukyakuKeijou(d));
  });
}
