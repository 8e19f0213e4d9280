#pragma once
#include <array>
#include <string>

#include "data/ComObject.h"
#include "data/FieldColumns.h"
#include "data/JvZeimuShousho_ZeiNen.h"

class CJVDB;
class CTraxDBARowset;

// The new form of the tax accountant's power of attorney for one region. Against the old
// form it has no input flags on the accountant's name and office phone, and it adds the
// blocks of the newer printed form: tax items with business periods, four further tax items
// with their periods, and the form version that chooses the layout of the tax items.
class CJvZeimuShoushoN : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeimuShoushoN)

  void SetDB(CJVDB* db) { m_pDB = db; }
  CJVDB* GetDB() const { return m_pDB; }
  int Read(CTraxDBARowset* rows);
  // Adds the record as one row of JvZeimuShoushoN for the region. The client's phone
  // columns take the print values, every other column its field.
  int Write(const std::string& code, const std::string& internalCode);
  FieldColumns DataColumns(bool forWrite = false);

  std::string XoENEA_SeiriBangou;
  std::string TeisyutuGengou = "4";
  std::string TeisyutuYY, TeisyutuMM, TeisyutuDD;
  std::string Zeimusyo;
  std::string XoENEA_Meishou;
  std::string XoENEA_JimusyoMeishou;
  std::string XoENEA_JimusyoAddress;
  std::string XoENEA_JimusyoTel1, XoENEA_JimusyoTel2, XoENEA_JimusyoTel3;
  std::string XoENEA_JimusyoRenraku;
  std::string XoENEA_JimusyoRenTel1, XoENEA_JimusyoRenTel2, XoENEA_JimusyoRenTel3;
  std::string XoENEA_Zeirishikai;
  std::string XoENEA_Shibumei;
  std::string XoENEA_TourokuBangou;
  int ZeimuZeirishi = 0;
  int ZeimuZeirishihoujin = 0;
  std::string ZeimuGengou = "4";
  std::string ZeimuYY, ZeimuMM, ZeimuDD;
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
  std::array<CJvZeimuShoushoN_ZeiNen, 3> ZeiNen;
  std::string Sonota1, Sonota2, Sonota3, Sonota4, Sonota5, Sonota6;
  std::string JimuBumon, JimuGyousyu, JimuYobi, JimuTabumon, JimuKattko;
  int KanendoZeimudairi = 0;
  int TyousaDoui = 0;
  int StSinkokuZeimoku = 0;
  int StNendo = 0;
  int HjZeimoku = 0;
  std::string HjJigyoFromYY, HjJigyoFromMM, HjJigyoFromDD, HjJigyoToYY, HjJigyoToMM, HjJigyoToDD;
  int SyZeimoku = 0;
  std::string SyJigyoFromYY, SyJigyoFromMM, SyJigyoFromDD, SyJigyoToYY, SyJigyoToMM, SyJigyoToDD;
  int StGensenZeimoku = 0;
  std::string StJigyoFromYY, StJigyoFromMM, StJigyoFromDD, StJigyoToYY, StJigyoToMM, StJigyoToDD;
  std::string Zeimokumei1;
  int Zeimokumei1Flag = 0;
  std::string Zeimokumei1Print;
  int GaitouZeimoku1 = 1;
  std::string NenbunOther1;
  std::string Zeimokumei2;
  int GaitouZeimoku2 = 0;
  std::string NenbunOther2;
  std::string Zeimokumei3;
  int GaitouZeimoku3 = 0;
  std::string NenbunOther3;
  std::string Zeimokumei4;
  int GaitouZeimoku4 = 0;
  std::string NenbunOther4;
  // 0: the layout with tax-item rows; any other value the layout with further tax items.
  int YousikiVersion = 0;
  int DairininSadame = 0;
  int NenbunOther1NenbunFlag = 0;
  std::string NenbunOther1FromYY, NenbunOther1FromMM, NenbunOther1FromDD;
  std::string NenbunOther1ToYY, NenbunOther1ToMM, NenbunOther1ToDD;
  std::string NenbunOther1Nenbun;
  int NenbunOther2NenbunFlag = 0;
  std::string NenbunOther2FromYY, NenbunOther2FromMM, NenbunOther2FromDD;
  std::string NenbunOther2ToYY, NenbunOther2ToMM, NenbunOther2ToDD;
  std::string NenbunOther2Nenbun;
  int NenbunOther3NenbunFlag = 0;
  std::string NenbunOther3FromYY, NenbunOther3FromMM, NenbunOther3FromDD;
  std::string NenbunOther3ToYY, NenbunOther3ToMM, NenbunOther3ToDD;
  std::string NenbunOther3Nenbun;
  int NenbunOther4NenbunFlag = 0;
  std::string NenbunOther4FromYY, NenbunOther4FromMM, NenbunOther4FromDD;
  std::string NenbunOther4ToYY, NenbunOther4ToMM, NenbunOther4ToDD;
  std::string NenbunOther4Nenbun;

 private:
  CJVDB* m_pDB = nullptr;
};
