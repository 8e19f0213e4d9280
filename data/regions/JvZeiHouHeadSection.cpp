/*
 * Binds the head section's fields to its table's columns for both list sizes. The fixed head
 * columns come first, then each form's own preparer columns through the virtual
 * BindPreparerColumns. After those come the association and submission columns, the client columns
 * from IraiEntries, both books-and-documents lists and the office entries.
 */
#include "data/regions/JvZeiHouHeadSection.h"

#include <string>

template <size_t Books>
void CJvZeiHouHeadSection<Books>::BindColumns(FieldColumns& c) {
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
      .Text("XoENEA_SeiriBangou", XoENEA_SeiriBangou);
  // The form's preparer columns sit between the reference number and the association columns, so
  // an override adds only its own run here.
  BindPreparerColumns(c);
  c.Text("XoENEA_Zeirishikai", XoENEA_Zeirishikai)
      .Text("XoENEA_Shibumei", XoENEA_Shibumei)
      .Text("XoENEA_TourokuBangou", XoENEA_TourokuBangou)
      .Byte("ZeimuTeisyutsuAri", ZeimuTeisyutsuAri)
      .Text("ZeimuTeisyutsuAriKome", ZeimuTeisyutsuAriKome)
      .Byte("ZeimuTeisyutsuNashi", ZeimuTeisyutsuNashi);
  // False is passed for reading and writing alike, unlike the power-of-attorney form, which passes
  // its forWrite flag.
  BindIraiColumns(c, false);
  // The fields hold four runs; the table keeps each list as pairs.
  for (size_t i = 0; i < Books; ++i) {
    // The column numbers start at 1, so element 0 binds ChouboSyoruiMei1_1 and SakuseiKisoSyorui1.
    const std::string n = std::to_string(i + 1);
    c.Text("ChouboSyoruiMei1_" + n, ChouboSyoruiMei1_[i])
        .Text("SakuseiKisoSyorui" + n, SakuseiKisoSyorui[i]);
  }
  // The second list starts only after the whole first list. For Books 9 the first list takes 18
  // columns, so ChouboSyoruiMei2_1 is the 19th column of the lists.
  for (size_t i = 0; i < Books; ++i) {
    const std::string n = std::to_string(i + 1);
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

// The old form lists six books and documents, the new form nine.
template class CJvZeiHouHeadSection<6>;
// The member is defined in this file, so only these two sizes are instantiated, and any other
// Books value would not link.
template class CJvZeiHouHeadSection<9>;
