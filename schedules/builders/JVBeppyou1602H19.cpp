/*
 * Fills the detail rows of Schedule 16(2) H19. AddMeisaihyou writes the fields every row shares,
 * then branches on ShinkyuKubunCode. The old method (11) shows its calculation before or after the
 * depreciable limit. The new method (10) goes to FillNewMethod, which chooses between the ordinary
 * and the revised basis by comparing the guarantee amount with the amount before adjustment.
 */
#include "calc/RateTables.h"
#include "data/assets/SisanData.h"
#include "data/codes/SisanSyuruiData.h"
#include "platform/text/Format.h"
#include "schedules/builders/JVBeppyou1602.h"
#include "schedules/builders/SisanRowFill.h"
#include "schedules/rows/ItemTexts.h"
#include "schedules/rows/RowWriter.h"
#include "schedules/settings/BepInfoBlock.h"

const RowLayout CJVBeppyou1602H19::kLayout{kRow1602H19};

CJVBeppyou1602H19::CJVBeppyou1602H19() { m_ListCount = 1; }
CJVBeppyou1602H19::~CJVBeppyou1602H19() { ClearData(); }
int CJVBeppyou1602H19::GetBeppyouKubun() const { return BK_1602H19; }

void CJVBeppyou1602H19::AddMeisaihyou(BeppyouItem* row, int) {
  Traced("AddMeisaihyou()", [&] {
    SisanData& d = *row->Sisan;
    RowWriter<kRow1602H19> w(*row);
    row->ItemKubun = BeppyouItem::kMeisai;
    row->ShinkyuKubunCode = ShinkyuKubunCode(d);
    const bool living = d.SisanSyuruiPtr != nullptr && d.SisanSyuruiPtr->SeibutuKubun == 1;
    w.Int("HouhouGoukeiFlag", 0);
    sisan_row::Head(w, d);
    sisan_row::DatesH19<kRow1602H19, 10056000, 10008100>(w, d);
    w.Int(10022000, d.TaiyouNennsuu);
    w.Amount(10009000, d.ChouboSyutokukakaku);
    if (d.AssyukuKeiriKubun == 2 || d.AssyukuKeiriKubun == 3) {
      w.Amount(10010000, d.AssyukuKichougaku);
    }
    w.Amount(10011000, d.KaiteiSyutokugaku);
    // Unlike 16(1) H19, this amount is also written for KeikasotiKubun 1 with Keikasoti 2, not
    // only for a changed life.
    if (d.TaiyouNennsuuHenkouKubun == 1 || (d.KeikasotiKubun == 1 && d.Keikasoti == 2)) {
      w.Amount(10085000, d.KaiteiSyutokugaku - d.HouhouhenkouKisyuboka);
    }
    w.Amount(10014000, d.KimatuChouboKagaku);
    if (_fnIsHjJyokyakubiJyokyaku(row) == 0) sisan_row::Reserve(w, d);
    const double booked = ToukiShoukyakuKeijou(d);
    w.Amount(10018000, booked);
    if (d.KisyuShoukyakuKafusoku > 0) w.Amount(10019000, d.KisyuShoukyakuKafusoku);
    if (d.KisyuShoukyakuKafusoku < 0) w.Amount(10020000, -d.KisyuShoukyakuKafusoku);
    if (m_Calc.GetDataKubunSyutoku(&d) == 2) {
      w.Amount(10058000, d.KaiteiSyutokugaku);
    } else {
      // Here the raw KisyuShoukyakuKafusoku is added, negative values included, and 10057000 adds
      // the negative part back. Opening 1000, AssyukuKisyuhikiatekiZandaka 0 and −30 give 970 here
      // and 30 + 970 = 1000 below.
      w.Amount(10058000,
               d.Kisyuchoubokakaku - d.AssyukuKisyuhikiatekiZandaka + d.KisyuShoukyakuKafusoku);
    }
    w.Amount(10057000, w.GetAmount(10020000) + w.GetAmount(10058000));

    if (row->ShinkyuKubunCode == 11) {
      if (!living) w.Amount(10059000, d.Sashihikikagaku5Per);
      const int reached = m_Calc.IsGendoToutatu(&d);
      // Before the limit the rate and months texts and the calculated amount are shown. After it
      // (reached 1) only the limit amount and the months over 60 are shown.
      if (reached == 0 && m_Calc.GetGendoToutatuKubun(&d) == 1) {
        const int months = GetKikanTukisuu();
        w.Text(10060000, PerMilleRateTextH19(d.Shoukyakuritu));
        if (d.ShoukyakuTukisuu != 0 && d.ShoukyakuTukisuu != months) {
          w.Text(10061000, MonthsText(d.ShoukyakuTukisuu, months));
        }
        w.Amount(10062000, d.SansyutuShoukyakugakuMae);
        if (d.ZoukaJissiKubun == 1) {
          w.Text(10063000, PercentRateTextH19(d.ZoukaWriai));
          w.Amount(10064000, d.ZoukaShoukyakugaku);
        }
        w.Amount(10065000, d.FutuuShoukyakuGendogaku);
        // As in 16(1) H19, the formula text follows whether the two amounts add up to the limit.
        w.Text(10083000, w.GetAmount(10064000) + w.GetAmount(10062000) == w.GetAmount(10065000)
                             ? "(21)+(22)"
                             : "(18)-(19)");
      } else if (reached == 1) {
        w.Amount(10066000, d.FutuuShoukyakuGendogaku);
        // The months of the period here leave out the test of the interim method.
        const int months = GetKikanTukisuu(0);
        if (d.ShoukyakuTukisuu != 0 && d.ShoukyakuTukisuu != months) {
          w.Text(10084000, StrFormat("(%2d/60)", d.ShoukyakuTukisuu));
        }
      }
    } else if (row->ShinkyuKubunCode == 10) {
      FillNewMethod(row);
    }

    w.Amount(10082000, d.FutuuShoukyakuGendogaku);
    sisan_row::TokubetuH19<kRow1602H19, 10028000, 10029000, 10034000, 10036000, 10037000>(w, d);
    if (d.KisyuShoukyakuKafusoku < 0) w.Amount(10038000, -d.KisyuShoukyakuKafusoku);
    sisan_row::YearEnd<kRow1602H19, 10039000>(w, d, booked);
  });
}

// The new method on its ordinary basis, or on its revised basis once the guarantee amount
// is above the amount before adjustment (or when a changed life keeps the guarantee test
// from applying at all).
void CJVBeppyou1602H19::FillNewMethod(BeppyouItem* row) {
  const SisanData& d = *row->Sisan;
  RowWriter<kRow1602H19> w(*row);
  const int life = d.TaiyouNennsuu;
  const double before = d.ChouseiMaeShoukyakugaku;
  const double guarantee = d.ShoukyakuHosyougaku;
  // A life of 2 years or less gets no guarantee rate text and, unless the row is special, no
  // revised rate.
  const std::string guaranteeRate =
      life > 2 ? GuaranteeRateText(CSisanRateTables::GetHosyouritu(life, d.SyutokuNengappi,
                                                                   d.KeikasotiKubun, d.Keikasoti))
               : "";
  const bool special = d.TaiyouNennsuuHenkouKubun == 1 && d.HoshougakuUnderKubun == 1;
  // The row is revised when the guarantee exceeds the amount before adjustment, e.g. a guarantee
  // of 90 against 80, and always when it is special. A guarantee equal to that amount stays
  // ordinary.
  const bool revised = guarantee > before || special;
  const int statutory = CSisanRateTables::GetTeirituShoukyakuritu(life, d.SyutokuNengappi,
                                                                  d.KeikasotiKubun, d.Keikasoti);
  const int periodMonths = GetKikanTukisuu();
  const bool monthsDiffer = d.ShoukyakuTukisuu != 0 && d.ShoukyakuTukisuu != periodMonths;
  const std::string months = monthsDiffer ? MonthsText(d.ShoukyakuTukisuu, periodMonths) : "";

  std::string rate, statutoryText, ordinaryMonths, revisedRate, revisedMonths;
  double ordinary = 0, revisedCost = 0, revisedAmount = 0;
  bool marked = false;
  // On the ordinary basis the statutory rate is shown in parentheses only when the actual rate
  // differs from it. Either that or a months text marks the row, so that the amount before
  // adjustment is printed.
  if (!revised) {
    rate = PerMilleRateTextH19(d.Shoukyakuritu);
    ordinary = d.SansyutuShoukyakugaku;
    if (d.Shoukyakuritu != statutory) {
      statutoryText = "(" + PerMilleRateTextH19(statutory) + ")";
      marked = true;
    }
    if (monthsDiffer) {
      ordinaryMonths = months;
      marked = true;
    }
  } else {
    // On the revised basis the statutory rate is always shown and the row is always marked.
    statutoryText = "(" + PerMilleRateTextH19(statutory) + ")";
    revisedCost = d.KaiteiSyutokukakaku;
    if (special || life > 2) revisedRate = PerMilleRateTextH19(d.Shoukyakuritu);
    revisedAmount = d.SansyutuShoukyakugaku;
    revisedMonths = months;
    marked = true;
  }
  // A special row skips the whole ordinary and guarantee block. A revised row that is not special
  // still writes it, with empty texts and a zero ordinary amount.
  if (!special) {
    w.Text(10068000, rate);
    w.Text(10069000, ordinaryMonths);
    w.Text(10070000, statutoryText);
    w.Amount(10071000, ordinary);
    // A made amount keeps every digit, so it is not cut to the field.
    if (marked) w.MadeText(10072000, GroupedAmountText(before));
    w.Text(10073000, guaranteeRate);
    w.Amount(10074000, guarantee);
  }
  // The revised fields are written on both bases, zero or empty on the ordinary one.
  w.Amount(10075000, revisedCost);
  w.Text(10076000, revisedRate);
  w.Text(10077000, revisedMonths);
  w.Amount(10078000, revisedAmount);
  if (d.ZoukaJissiKubun == 1) {
    w.Text(10079000, PercentRateTextH19(d.ZoukaWriai));
    w.Amount(10080000, d.ZoukaShoukyakugaku);
  }
  w.Amount(10081000, d.FutuuShoukyakuGendogaku);
}
