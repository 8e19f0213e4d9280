#include "data/regions/IraiEntries.h"

void IraiEntries::BindIraiColumns(FieldColumns& c, bool phonePrints) {
  // A power of attorney writes a phone part the user entered (flag 1) as entered, any other
  // as the form prints it. The print value of an entered part is only a copy the form-header
  // fill makes, so writing it would lose the entry when no fill ran since the read.
  auto phone = [&](std::string& stored, int flag, std::string& print) -> std::string& {
    return phonePrints && flag != 1 ? print : stored;
  };
  c.Text("XoENEA_IraiMeishou", XoENEA_IraiMeishou)
      .Byte("IraiMeishouFlag", IraiMeishouFlag)
      .Text("XoENEA_IraiAddress", XoENEA_IraiAddress)
      .Byte("IraiAddressFlag", IraiAddressFlag)
      .Text("XoENEA_IraiTel1", phone(XoENEA_IraiTel1, IraiTel1Flag, IraiTel1Print))
      .Byte("IraiTel1Flag", IraiTel1Flag)
      .Text("XoENEA_IraiTel2", phone(XoENEA_IraiTel2, IraiTel2Flag, IraiTel2Print))
      .Byte("IraiTel2Flag", IraiTel2Flag)
      .Text("XoENEA_IraiTel3", phone(XoENEA_IraiTel3, IraiTel3Flag, IraiTel3Print))
      .Byte("IraiTel3Flag", IraiTel3Flag);
}
