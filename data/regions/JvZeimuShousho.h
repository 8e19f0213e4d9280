#pragma once
#include <string>

#include "data/regions/JvZeimuShoushoForm.h"
#include "data/regions/JvZeimuShousho_ZeiNen.h"

// The old form of the tax accountant's power of attorney for one region, table
// JvZeimuShousho: input flags and print values on the accountant's name and office phone.
class CJvZeimuShousho : public CJvZeimuShoushoForm<CJvZeimuShousho_ZeiNen> {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeimuShousho)
  CJvZeimuShousho() : CJvZeimuShoushoForm("JvZeimuShousho") {}

  int MeishouFlag = 0;
  std::string MeishouPrint;
  int JimusyoTel1Flag = 0;
  std::string JimusyoTel1Print;
  int JimusyoTel2Flag = 0;
  std::string JimusyoTel2Print;
  int JimusyoTel3Flag = 0;
  std::string JimusyoTel3Print;

 protected:
  void BindOfficeColumns(FieldColumns& c) override;
};
