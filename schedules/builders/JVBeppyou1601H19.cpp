/*
 * Fills the detail rows of Schedule 16(1) H19. Only codes 21 and 20 of ShinkyuKubunCode get their
 * method-specific fields. Every row gets the head, dates, amounts, special depreciation and
 * year-end fields shared with the other H19 forms.
 */
#include "data/assets/SisanData.h"
#include "data/codes/SisanSyuruiData.h"
#include "platform/text/Format.h"
#include "schedules/builders/JVBeppyou1601.h"
#include "schedules/builders/SisanRowFill.h"
#include "schedules/rows/ItemTexts.h"
#include "schedules/rows/RowWriter.h"
#include "schedules/settings/BepInfoBlock.h"

const RowLayout CJVBeppyou1601H19::kLayout{kRow1601H19};

CJVBeppyou1601H19::CJVBeppyou1601H19() { m_ListCount = 1; }
CJVBeppyou1601H19::~CJVBeppyou1601H19() { ClearData(); }
int CJVBeppyou1601H19::GetBeppyouKubun() const { return BK_1601H19; }

void CJVBeppyou1601H19::AddMeisaihyou(BeppyouItem* row, int) {
  Traced("AddMeisaihyou()", [&] {
    SisanData& d = *row->Sisan;
    RowWriter<kRow1601H19> w(*row);
    row->ItemKubun = BeppyouItem::kMeisai;
    row->ShinkyuKubunCode = ShinkyuKubunCode(d);
    // A record without a kind counts as not living, so Sashihikikagaku5Per is written for it under
    // code 21.
    const bool living = d.SisanSyuruiPtr != nullptr && d.SisanSyuruiPtr->SeibutuKubun == 1;
    w.Int("HouhouGoukeiFlag", 0);
    sisan_row::Head(w, d);
    sisan_row::DatesH19<kRow1601H19, 10053000, 10008000>(w, d);
    w.Int(10019000, d.TaiyouNennsuu);
    w.Amount(10009000, d.ChouboSyutokukakaku);
    if (d.AssyukuKeiriKubun == 2 || d.AssyukuKeiriKubun == 3) {
      w.Amount(10010000, d.AssyukuKichougaku);
    }
    w.Amount(10011000, d.KaiteiSyutokugaku);
    if (d.TaiyouNennsuuHenkouKubun == 1) {
      w.Amount(10085000, d.KaiteiSyutokugaku - d.HouhouhenkouKisyuboka);
    }
    w.Amount(10014000, d.KimatuChouboKagaku);
    // The reserve fields are written only when _fnIsHjJyokyakubiJyokyaku returns 0.
    if (_fnIsHjJyokyakubiJyokyaku(row) == 0) sisan_row::Reserve(w, d);
    const double booked = ToukiShoukyakuKeijou(d);
    w.Amount(10054000, booked);
    if (d.KisyuShoukyakuKafusoku > 0) w.Amount(10055000, d.KisyuShoukyakuKafusoku);
    // Data kind 2 shows KaiteiSyutokugaku. Other kinds take the opening book value, less
    // AssyukuKisyuhikiatekiZandaka, plus the 10055000 amount, which is set only for a positive
    // KisyuShoukyakuKafusoku: 1000, 100 and +20 give 920.
    if (m_Calc.GetDataKubunSyutoku(&d) == 2) {
      w.Amount(10056000, d.KaiteiSyutokugaku);
    } else {
      w.Amount(10056000,
               d.Kisyuchoubokakaku - d.AssyukuKisyuhikiatekiZandaka + w.GetAmount(10055000));
    }

    const int periodMonths = GetKikanTukisuu();
    // A ShoukyakuTukisuu of 0 shows no months text, just like one equal to the period.
    const bool monthsShown = d.ShoukyakuTukisuu != 0 && d.ShoukyakuTukisuu != periodMonths;
    const std::string months = monthsShown ? MonthsText(d.ShoukyakuTukisuu, periodMonths) : "";
    if (row->ShinkyuKubunCode == 21) {
      w.Amount(10057000, d.ZanzonKakaku);
      if (!living) w.Amount(10058000, d.Sashihikikagaku5Per);
      const int reached = m_Calc.IsGendoToutatu(&d);
      // Before the limit (reached 0 with GetGendoToutatuKubun 1) the ordinary calculation is
      // shown. After it (reached 1) only the limit amount and the months over 60 are shown. Any
      // other case writes neither.
      if (reached == 0 && m_Calc.GetGendoToutatuKubun(&d) == 1) {
        w.Amount(10059000, d.KeisanKisogaku);
        w.Text(10060000, PerMilleRateTextH19(d.Shoukyakuritu));
        w.Text(10061000, months);
        w.Amount(10062000, d.SansyutuShoukyakugakuMae);
        if (d.ZoukaJissiKubun == 1) {
          w.Text(10063000, PercentRateTextH19(d.ZoukaWriai));
          w.Amount(10064000, d.ZoukaShoukyakugaku);
        }
        w.Amount(10065000, d.FutuuShoukyakuGendogaku);
        // The formula text depends on whether the two amounts just written add up to the limit,
        // e.g. 80 + 20 = 100 picks "(21)+(22)".
        if (w.GetAmount(10064000) + w.GetAmount(10062000) == w.GetAmount(10065000)) {
          w.Text(10076000, "(21)+(22)");
        } else {
          w.Text(10076000, living ? "(16)-(17)" : "(16)-(18)");
        }
      } else if (reached == 1) {
        w.Amount(10066000, d.FutuuShoukyakuGendogaku);
        // StrFormat pads the months to two places: 6 gives "( 6/60)".
        if (monthsShown) w.Text(10077000, StrFormat("(%2d/60)", d.ShoukyakuTukisuu));
      }
    } else if (row->ShinkyuKubunCode == 20) {
      w.Amount(10068000, d.KeisanKisogaku);
      w.Text(10069000, PerMilleRateTextH19(d.Shoukyakuritu));
      w.Text(10070000, months);
      w.Amount(10071000, d.SansyutuShoukyakugaku);
      if (d.ZoukaJissiKubun == 1) {
        w.Text(10072000, PercentRateTextH19(d.ZoukaWriai));
        w.Amount(10073000, d.ZoukaShoukyakugaku);
      }
      w.Amount(10074000, d.FutuuShoukyakuGendogaku);
    }
    w.Amount(10075000, d.FutuuShoukyakuGendogaku);
    sisan_row::TokubetuH19<kRow1601H19, 10029000, 10030000, 10031000, 10033000, 10034000>(w, d);
    w.Amount(10035000, d.KisyuShoukyakuFusoku);
    sisan_row::YearEnd<kRow1601H19, 10036000>(w, d, booked);
  });
}
