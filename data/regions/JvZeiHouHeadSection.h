#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "data/regions/IraiEntries.h"
#include "data/regions/JvZeiHouPart.h"

// Section 1 of a statement, the head: tax item and year, the business year, submission, tax
// accountant, the accountant who prepared it, the client, books and documents and the office
// entries. The two forms differ in the input flags on the accountant's and the preparer's
// entries, which each form binds itself, and in the number of entries in each list of books
// and documents. The fields ending in Print are no columns: the region table's form-header
// fill sets each from its value (flag 1) or a default.
template <size_t Books>
class CJvZeiHouHeadSection : public CJvZeiHouSection, public IraiEntries {
 public:
  std::string Zeimoku;
  int ZeimokuFlag = 0;
  std::string ZeimokuPrint;
  std::string SinkokuKubun;
  std::string SinkokuNendo;
  int SinkokuNendoFlag = 0;
  std::string SinkokuNendoPrint;
  std::string JigyoFromGengou = "4";
  std::string JigyoFromYY, JigyoFromMM, JigyoFromDD;
  std::string JigyoToGengou = "4";
  std::string JigyoToYY, JigyoToMM, JigyoToDD;
  std::string JigyoNendobun;
  std::string TeisyutuGengou = "4";
  std::string TeisyutuYY, TeisyutuMM, TeisyutuDD;
  std::string Zeimusyo;
  std::string XoENEA_SeiriBangou;
  std::string XoENEA_ZeiriMeishou;
  std::string XoENEA_ZeiriAddress;
  std::string XoENEA_ZeiriTel1, XoENEA_ZeiriTel2, XoENEA_ZeiriTel3;
  std::string XoENEA_SyomenSimei;
  std::string XoENEA_SyomenAddress;
  std::string XoENEA_SyomenTel1, XoENEA_SyomenTel2, XoENEA_SyomenTel3;
  std::string XoENEA_Zeirishikai;
  std::string XoENEA_Shibumei;
  std::string XoENEA_TourokuBangou;
  int ZeimuTeisyutsuAri = 0;
  std::string ZeimuTeisyutsuAriKome;
  int ZeimuTeisyutsuNashi = 0;
  // Books and documents (element i is the column ending in i + 1): the first list with the
  // documents each entry was prepared from, the second list with its remarks.
  std::array<std::string, Books> ChouboSyoruiMei1_;
  std::array<std::string, Books> SakuseiKisoSyorui;
  std::array<std::string, Books> ChouboSyoruiMei2_;
  std::array<std::string, Books> Bikou;
  std::string JimuBumon, JimuGyosyu, JimuYobi1, JimuYobi2;
  std::string JimuGengou = "4";
  std::string JimuYY, JimuMM, JimuDD;
  std::string JimuZeirishimei;
  std::string JimuTutiGengou = "4";
  std::string JimuTutiYY, JimuTutiMM, JimuTutiDD;
  std::string JimuYoteiGengou = "4";
  std::string JimuYoteiYY, JimuYoteiMM, JimuYoteiDD;

 protected:
  using CJvZeiHouSection::CJvZeiHouSection;
  void BindColumns(FieldColumns& c) final;
  // The columns from XoENEA_ZeiriMeishou to XoENEA_SyomenTel3, with the form's input flags.
  virtual void BindPreparerColumns(FieldColumns& c) = 0;
};
