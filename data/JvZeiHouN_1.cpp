/*
 * Lists, for section 1 of the new-form statements, each stored column under its name together with
 * the field it fills: text columns through Text and the integer flags through Byte. The derived
 * paragraph-2 section inherits this list, so both tables share one layout and differ only in table
 * name. Fields ending in Print are never bound, so no read or write touches them.
 */
#include "data/JvZeiHouN_1.h"

#include <string>

// Columns are registered in the order of the chain: the head fields first, then the two book
// lists, then the office entries.
void CJvZeiHou3321N_1::BindColumns(FieldColumns& c) {
  // Only the preparer's three phone columns carry flags here; the tax accountant's name and phones
  // have none in this form.
  c.Text("Zeimoku", Zeimoku)
      .Byte("ZeimokuFlag", ZeimokuFlag)
      .Text("SinkokuKubun", SinkokuKubun)
      .Text("SinkokuNendo", SinkokuNendo)
      .Byte("SinkokuNendoFlag", SinkokuNendoFlag)
      .Text("JigyoFromGengou", JigyoFromGengou)
      .Text("JigyoFromYY", JigyoFromYY)
      .Text("JigyoFromMM", JigyoFromMM)
      .Text("JigyoFromDD", JigyoFromDD)
      .Text("JigyoToGengou", JigyoToGengou)
      .Text("JigyoToYY", JigyoToYY)
      .Text("JigyoToMM", JigyoToMM)
      .Text("JigyoToDD", JigyoToDD)
      .Text("JigyoNendobun", JigyoNendobun)
      .Text("TeisyutuGengou", TeisyutuGengou)
      .Text("TeisyutuYY", TeisyutuYY)
      .Text("TeisyutuMM", TeisyutuMM)
      .Text("TeisyutuDD", TeisyutuDD)
      .Text("Zeimusyo", Zeimusyo)
      .Text("XoENEA_SeiriBangou", XoENEA_SeiriBangou)
      .Text("XoENEA_ZeiriMeishou", XoENEA_ZeiriMeishou)
      .Text("XoENEA_ZeiriAddress", XoENEA_ZeiriAddress)
      .Text("XoENEA_ZeiriTel1", XoENEA_ZeiriTel1)
      .Text("XoENEA_ZeiriTel2", XoENEA_ZeiriTel2)
      .Text("XoENEA_ZeiriTel3", XoENEA_ZeiriTel3)
      .Text("XoENEA_SyomenSimei", XoENEA_SyomenSimei)
      .Text("XoENEA_SyomenAddress", XoENEA_SyomenAddress)
      .Text("XoENEA_SyomenTel1", XoENEA_SyomenTel1)
      .Byte("SyomenTel1Flag", SyomenTel1Flag)
      .Text("XoENEA_SyomenTel2", XoENEA_SyomenTel2)
      .Byte("SyomenTel2Flag", SyomenTel2Flag)
      .Text("XoENEA_SyomenTel3", XoENEA_SyomenTel3)
      .Byte("SyomenTel3Flag", SyomenTel3Flag)
      .Text("XoENEA_Zeirishikai", XoENEA_Zeirishikai)
      .Text("XoENEA_Shibumei", XoENEA_Shibumei)
      .Text("XoENEA_TourokuBangou", XoENEA_TourokuBangou)
      .Byte("ZeimuTeisyutsuAri", ZeimuTeisyutsuAri)
      .Text("ZeimuTeisyutsuAriKome", ZeimuTeisyutsuAriKome)
      .Byte("ZeimuTeisyutsuNashi", ZeimuTeisyutsuNashi)
      .Text("XoENEA_IraiMeishou", XoENEA_IraiMeishou)
      .Byte("IraiMeishouFlag", IraiMeishouFlag)
      .Text("XoENEA_IraiAddress", XoENEA_IraiAddress)
      .Byte("IraiAddressFlag", IraiAddressFlag)
      .Text("XoENEA_IraiTel1", XoENEA_IraiTel1)
      .Byte("IraiTel1Flag", IraiTel1Flag)
      .Text("XoENEA_IraiTel2", XoENEA_IraiTel2)
      .Byte("IraiTel2Flag", IraiTel2Flag)
      .Text("XoENEA_IraiTel3", XoENEA_IraiTel3)
      .Byte("IraiTel3Flag", IraiTel3Flag);
  // The fields hold four runs; the table keeps each list as pairs.
  for (size_t i = 0; i < ChouboSyoruiMei1_.size(); ++i) {
    // Column numbers start at 1, so element 0 binds ChouboSyoruiMei1_1 and SakuseiKisoSyorui1, and
    // element 8 binds the columns ending in 9. SakuseiKisoSyorui uses the same index and also has
    // nine elements, so it stays in range.
    const std::string n = std::to_string(i + 1);
    // Each pair is registered together, so the columns interleave as ChouboSyoruiMei1_1,
    // SakuseiKisoSyorui1, ChouboSyoruiMei1_2 and so on.
    c.Text("ChouboSyoruiMei1_" + n, ChouboSyoruiMei1_[i])
        .Text("SakuseiKisoSyorui" + n, SakuseiKisoSyorui[i]);
  }
  // The second list starts only after all nine pairs of the first.
  for (size_t i = 0; i < ChouboSyoruiMei2_.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    // The remark columns run from Bikou1 to Bikou9, with no underscore before the number.
    c.Text("ChouboSyoruiMei2_" + n, ChouboSyoruiMei2_[i]).Text("Bikou" + n, Bikou[i]);
  }
  c.Text("JimuBumon", JimuBumon)
      .Text("JimuGyosyu", JimuGyosyu)
      .Text("JimuYobi1", JimuYobi1)
      .Text("JimuYobi2", JimuYobi2)
      .Text("JimuGengou", JimuGengou)
      .Text("JimuYY", JimuYY)
      .Text("JimuMM", JimuMM)
      .Text("JimuDD", JimuDD)
      .Text("JimuZeirishimei", JimuZeirishimei)
      .Text("JimuTutiGengou", JimuTutiGengou)
      .Text("JimuTutiYY", JimuTutiYY)
      .Text("JimuTutiMM", JimuTutiMM)
      .Text("JimuTutiDD", JimuTutiDD)
      .Text("JimuYoteiGengou", JimuYoteiGengou)
      .Text("JimuYoteiYY", JimuYoteiYY)
      .Text("JimuYoteiMM", JimuYoteiMM)
      .Text("JimuYoteiDD", JimuYoteiDD);
}
