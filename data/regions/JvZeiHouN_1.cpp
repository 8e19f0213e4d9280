/*
 * Binds the new form's preparer columns. The accountant's name, address and telephone parts come
 * without flags, then the preparer's name and address, then the preparer's three telephone parts,
 * each followed by its flag column.
 */
#include "data/regions/JvZeiHouN_1.h"

void CJvZeiHou3321N_1::BindPreparerColumns(FieldColumns& c) {
  c.Text("XoENEA_ZeiriMeishou", XoENEA_ZeiriMeishou)
      .Text("XoENEA_ZeiriAddress", XoENEA_ZeiriAddress)
      .Text("XoENEA_ZeiriTel1", XoENEA_ZeiriTel1)
      .Text("XoENEA_ZeiriTel2", XoENEA_ZeiriTel2)
      .Text("XoENEA_ZeiriTel3", XoENEA_ZeiriTel3)
      .Text("XoENEA_SyomenSimei", XoENEA_SyomenSimei)
      .Text("XoENEA_SyomenAddress", XoENEA_SyomenAddress)
      .Text("XoENEA_SyomenTel1", XoENEA_SyomenTel1)
      .Byte("SyomenTel1Flag", SyomenTel1Flag)
      .Text("XoENEA_SyomenTel2", XoENEA_SyomenTel2)
      .Byte("SyomenTel2Flag", SyomenTel2Flag)
      .Text("XoENEA_SyomenTel3", XoENEA_SyomenTel3)
      .Byte("SyomenTel3Flag", SyomenTel3Flag);
}
