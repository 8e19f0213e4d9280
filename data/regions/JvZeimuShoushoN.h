#pragma once
#include <string>

#include "data/regions/JvZeimuShoushoForm.h"
#include "data/regions/JvZeimuShousho_ZeiNen.h"

// The new form of the tax accountant's power of attorney for one region, table
// JvZeimuShoushoN. Against the old form it has no input flags on the accountant's name and
// office phone, and it adds the blocks of the newer printed form: tax items with business
// periods, four further tax items with their periods, and the form version that chooses the
// layout of the tax items.
class CJvZeimuShoushoN : public CJvZeimuShoushoForm<CJvZeimuShoushoN_ZeiNen> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeimuShoushoN)
  CJvZeimuShoushoN() : CJvZeimuShoushoForm("JvZeimuShoushoN") {}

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

 protected:
  void BindOfficeColumns(FieldColumns& c) override;
  void BindFurtherColumns(FieldColumns& c) override;
};
