#pragma once
#include <string>

#include "data/store/FieldColumns.h"

// The client's entries that the statements' head and both powers of attorney carry: name,
// address and the three parts of the phone, each with an input flag and a print value. The
// print values are no columns; the region table's form-header fill sets them.
struct IraiEntries {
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

  // Binds the columns in table order, each value before its flag. With phonePrints the phone
  // parts not entered by the user (flag other than 1) are bound to their print values: a
  // power of attorney stores such a part as printed, an entered part as entered.
  void BindIraiColumns(FieldColumns& c, bool phonePrints);
};
