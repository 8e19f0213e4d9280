#include "data/regions/IraiEntries.h"

void IraiEntries::BindIraiColumns(FieldColumns& c, bool phonePrints) {
  c.Text("XoENEA_IraiMeishou", XoENEA_IraiMeishou)
      .Byte("IraiMeishouFlag", IraiMeishouFlag)
      .Text("XoENEA_IraiAddress", XoENEA_IraiAddress)
      .Byte("IraiAddressFlag", IraiAddressFlag)
      .Text("XoENEA_IraiTel1", phonePrints ? IraiTel1Print : XoENEA_IraiTel1)
      .Byte("IraiTel1Flag", IraiTel1Flag)
      .Text("XoENEA_IraiTel2", phonePrints ? IraiTel2Print : XoENEA_IraiTel2)
      .Byte("IraiTel2Flag", IraiTel2Flag)
      .Text("XoENEA_IraiTel3", phonePrints ? IraiTel3Print : XoENEA_IraiTel3)
      .Byte("IraiTel3Flag", IraiTel3Flag);
}
