/*
 * Binds the old form's preparer columns. The accountant's name, address and telephone come with a
 * flag column after the name and after each telephone part, then the preparer's name, address and
 * telephone without flags.
 */
#include "data/regions/JvZeiHou_1.h"

void CJvZeiHou3321_1::BindPreparerColumns(FieldColumns& c) {
  c.Text("XoENEA_ZeiriMeishou", XoENEA_ZeiriMeishou)
      .Byte("ZeiriMeishouFlag", ZeiriMeishouFlag)
      .Text("XoENEA_ZeiriAddress", XoENEA_ZeiriAddress)
      .Text("XoENEA_ZeiriTel1", XoENEA_ZeiriTel1)
      .Byte("ZeiriTel1Flag", ZeiriTel1Flag)
      .Text("XoENEA_ZeiriTel2", XoENEA_ZeiriTel2)
      .Byte("ZeiriTel2Flag", ZeiriTel2Flag)
      .Text("XoENEA_ZeiriTel3", XoENEA_ZeiriTel3)
      .Byte("ZeiriTel3Flag", ZeiriTel3Flag)
      .Text("XoENEA_SyomenSimei", XoENEA_SyomenSimei)
      .Text("XoENEA_SyomenAddress", XoENEA_SyomenAddress)
      .Text("XoENEA_SyomenTel1", XoENEA_SyomenTel1)
      .Text("XoENEA_SyomenTel2", XoENEA_SyomenTel2)
      .Text("XoENEA_SyomenTel3", XoENEA_SyomenTel3);
}
