#pragma once
#include <array>
#include <string>

#include "data/JvZeiHouPart.h"

// Section 1 of the old-form statements, the head of the statement: tax item and year, the
// business year, submission, tax accountant, the accountant who prepared it, the client,
// books and documents and the office entries. The fields ending in Print are no columns:
// the region table's form-header fill sets each from its value (flag 1) or a default.
class CJvZeiHou3321_1 : public CJvZeiHouSection {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3321_1)
  CJvZeiHou3321_1() : CJvZeiHouSection("JvZeiHou33211") {}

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
  int ZeiriMeishouFlag = 0;
  std::string ZeiriMeishouPrint;
  std::string XoENEA_ZeiriAddress;
  std::string XoENEA_ZeiriTel1;
  int ZeiriTel1Flag = 0;
  std::string ZeiriTel1Print;
  std::string XoENEA_ZeiriTel2;
  int ZeiriTel2Flag = 0;
  std::string ZeiriTel2Print;
  std::string XoENEA_ZeiriTel3;
  int ZeiriTel3Flag = 0;
  std::string ZeiriTel3Print;
  std::string XoENEA_SyomenSimei;
  std::string XoENEA_SyomenAddress;
  std::string XoENEA_SyomenTel1, XoENEA_SyomenTel2, XoENEA_SyomenTel3;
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
  // Books and documents (element i is the column ending in i + 1): the first list with the
  // documents each entry was prepared from, the second list with its remarks.
  std::array<std::string, 6> ChouboSyoruiMei1_;
  std::array<std::string, 6> SakuseiKisoSyorui;
  std::array<std::string, 6> ChouboSyoruiMei2_;
  std::array<std::string, 6> Bikou;
  std::string JimuBumon, JimuGyosyu, JimuYobi1, JimuYobi2;
  std::string JimuGengou = "4";
  std::string JimuYY, JimuMM, JimuDD;
  std::string JimuZeirishimei;
  std::string JimuTutiGengou = "4";
  std::string JimuTutiYY, JimuTutiMM, JimuTutiDD;
  std::string JimuYoteiGengou = "4";
  std::string JimuYoteiYY, JimuYoteiMM, JimuYoteiDD;

 protected:
  explicit CJvZeiHou3321_1(std::string tableName) : CJvZeiHouSection(std::move(tableName)) {}
  void BindColumns(FieldColumns& c) override;
};

// Section 1 of the paragraph-2 statement: the same fields in its own table.
class CJvZeiHou3322_1 : public CJvZeiHou3321_1 {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeiHou3322_1)
  CJvZeiHou3322_1() : CJvZeiHou3321_1("JvZeiHou33221") {}
};
