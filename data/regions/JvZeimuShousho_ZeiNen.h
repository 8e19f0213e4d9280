#pragma once
#include <string>

#include "data/base/ComObject.h"
#include "data/store/FieldColumns.h"

// One tax-item/year row of the power of attorney. Its columns carry the row number after
// their stem (Zeimoku1, Nendo2, JigyoFromGengou3); only the first row has input flags and
// print values that the region table's form-header fill uses.
class CJvZeimuShousho_ZeiNen : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeimuShousho_ZeiNen)

  std::string Zeimoku;
  int ZeimokuFlag = 0;
  std::string ZeimokuPrint;
  std::string Nendo;
  int NendoFlag = 0;
  std::string NendoPrint;
  std::string JigyoFromGengou = "4";
  std::string JigyoFromYY, JigyoFromMM, JigyoFromDD;
  std::string JigyoToGengou = "4";
  std::string JigyoToYY, JigyoToMM, JigyoToDD;
  std::string Nenbun;

  // Binds the row's columns as row `number` (1 to 3); the flags are columns of row 1 only.
  void BindColumns(FieldColumns& c, int number) {
    const std::string n = std::to_string(number);
    c.Text("Zeimoku" + n, Zeimoku);
    if (number == 1) c.Byte("Zeimoku1Flag", ZeimokuFlag);
    c.Text("Nendo" + n, Nendo);
    if (number == 1) c.Byte("Nendo1Flag", NendoFlag);
    c.Text("JigyoFromGengou" + n, JigyoFromGengou)
        .Text("JigyoFromYY" + n, JigyoFromYY)
        .Text("JigyoFromMM" + n, JigyoFromMM)
        .Text("JigyoFromDD" + n, JigyoFromDD)
        .Text("JigyoToGengou" + n, JigyoToGengou)
        .Text("JigyoToYY" + n, JigyoToYY)
        .Text("JigyoToMM" + n, JigyoToMM)
        .Text("JigyoToDD" + n, JigyoToDD)
        .Text("Nenbun" + n, Nenbun);
  }
};

// The same row in the new form.
class CJvZeimuShoushoN_ZeiNen : public CJvZeimuShousho_ZeiNen {
 public:
  QUENBY_RUNTIME_CLASS(CJvZeimuShoushoN_ZeiNen)
};
