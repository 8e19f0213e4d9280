/*
 * Binds the old power-of-attorney form's office columns: the accountant's name with its flag, then
 * office name and address, then three telephone parts, each flagged.
 */
#include "data/regions/JvZeimuShousho.h"

void CJvZeimuShousho::BindOfficeColumns(FieldColumns& c) {
  c.Text("XoENEA_Meishou", XoENEA_Meishou)
      .Byte("MeishouFlag", MeishouFlag)
      .Text("XoENEA_JimusyoMeishou", XoENEA_JimusyoMeishou)
      .Text("XoENEA_JimusyoAddress", XoENEA_JimusyoAddress)
      .Text("XoENEA_JimusyoTel1", XoENEA_JimusyoTel1)
      .Byte("JimusyoTel1Flag", JimusyoTel1Flag)
      .Text("XoENEA_JimusyoTel2", XoENEA_JimusyoTel2)
      .Byte("JimusyoTel2Flag", JimusyoTel2Flag)
      .Text("XoENEA_JimusyoTel3", XoENEA_JimusyoTel3)
      .Byte("JimusyoTel3Flag", JimusyoTel3Flag);
}
