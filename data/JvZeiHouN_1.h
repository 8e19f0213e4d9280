#pragma once
#include <array>
#include <string>

#include "data/JvZeiHouPart.h"

// Section 1 of the new-form statements. Against the old form it carries input flags and
// print values on the preparer's telephone instead of the tax accountant's, and nine
// entries in each list of books and documents.
class CJvZeiHou3321N_1 : public CJvZeiHouSection {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321N_1)
  CJvZeiHou3321N_1() : CJvZeiHouSection("JvZeiHou33211N") {}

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
  std::string XoENEA_SyomenTel1;
  int SyomenTel1Flag = 0;
  std::string SyomenTel1Print;
  std::string XoENEA_SyomenTel2;
  int SyomenTel2Flag = 0;
  std::string SyomenTel2Print;
  std::string XoENEA_SyomenTel3;
  int SyomenTel3Flag = 0;
  std::string SyomenTel3Print;
  std::string XoENEA_Zeirishikai;
  std::string XoENEA_Shibumei;
  std::string XoENEA_TourokuBangou;
  int ZeimuTeisyutsuAri = 0;
  std::string ZeimuTeisyutsuAriKome;
  int ZeimuTeisyutsuNashi = 0;
  std::string XoENEA_IraiMeishou;
  int IraiMeishouFlag = 0;
  std::string IraiMeishouPrint;
  std::string XoENEA_IraiAddress;
  int IraiAddressFlag = 0;
  std::string IraiAddressPrint;
  std::string XoENEA_IraiTel1;
  int IraiTel1Flag = 0;
  std::string IraiTel1Print;
  std::string XoENEA_IraiTel2;
  int IraiTel2Flag = 0;
  std::string IraiTel2Print;
  std::string XoENEA_IraiTel3;
  int IraiTel3Flag = 0;
  std::string IraiTel3Print;
  // Books and documents, element i being the column ending in i + 1.
  std::array<std::string, 9> ChouboSyoruiMei1_;
  std::array<std::string, 9> SakuseiKisoSyorui;
  std::array<std::string, 9> ChouboSyoruiMei2_;
  std::array<std::string, 9> Bikou;
  std::string JimuBumon, JimuGyosyu, JimuYobi1, JimuYobi2;
  std::string JimuGengou = "4";
  std::string JimuYY, JimuMM, JimuDD;
  std::string JimuZeirishimei;
  std::string JimuTutiGengou = "4";
  std::string JimuTutiYY, JimuTutiMM, JimuTutiDD;
  std::string JimuYoteiGengou = "4";
  std::string JimuYoteiYY, JimuYoteiMM, JimuYoteiDD;

 protected:
  explicit CJvZeiHou3321N_1(std::string tableName) : CJvZeiHouSection(std::move(tableName)) {}
  void BindColumns(FieldColumns& c) override;
};

// Section 1 of the new paragraph-2 statement: the same fields in its own table.
class CJvZeiHou3322N_1 : public CJvZeiHou3321N_1 {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322N_1)
  CJvZeiHou3322N_1() : CJvZeiHou3321N_1("JvZeiHou33221N") {}
};
