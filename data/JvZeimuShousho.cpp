/*
 * Binds the old power-of-attorney record to its table columns and moves data through them in both
 * directions. Read fills the fields from the current row, and Write adds a new region row from the
 * fields. Both go through DataColumns, so one column list serves reading and writing.
 */
#include "data/JvZeimuShousho.h"

#include "data/SessionRows.h"

// Builds a new binding on each call; the binding refers to this object's fields, so it must not
// outlive the object.
FieldColumns CJvZeimuShousho::DataColumns(bool forWrite) {
  FieldColumns c;
  // Three columns bind differently by direction. After a Write, XoENEA_IraiTel1 holds
  // IraiTel1Print, and a later Read puts that print value into XoENEA_IraiTel1 rather than the
  // value typed before.
  c.Text("XoENEA_SeiriBangou", XoENEA_SeiriBangou)
      .Text("TeisyutuGengou", TeisyutuGengou)
      .Text("TeisyutuYY", TeisyutuYY)
      .Text("TeisyutuMM", TeisyutuMM)
      .Text("TeisyutuDD", TeisyutuDD)
      .Text("Zeimusyo", Zeimusyo)
      .Text("XoENEA_Meishou", XoENEA_Meishou)
      .Byte("MeishouFlag", MeishouFlag)
      .Text("XoENEA_JimusyoMeishou", XoENEA_JimusyoMeishou)
      .Text("XoENEA_JimusyoAddress", XoENEA_JimusyoAddress)
      .Text("XoENEA_JimusyoTel1", XoENEA_JimusyoTel1)
      .Byte("JimusyoTel1Flag", JimusyoTel1Flag)
      .Text("XoENEA_JimusyoTel2", XoENEA_JimusyoTel2)
      .Byte("JimusyoTel2Flag", JimusyoTel2Flag)
      .Text("XoENEA_JimusyoTel3", XoENEA_JimusyoTel3)
      .Byte("JimusyoTel3Flag", JimusyoTel3Flag)
      .Text("XoENEA_JimusyoRenraku", XoENEA_JimusyoRenraku)
      .Text("XoENEA_JimusyoRenTel1", XoENEA_JimusyoRenTel1)
      .Text("XoENEA_JimusyoRenTel2", XoENEA_JimusyoRenTel2)
      .Text("XoENEA_JimusyoRenTel3", XoENEA_JimusyoRenTel3)
      .Text("XoENEA_Zeirishikai", XoENEA_Zeirishikai)
      .Text("XoENEA_Shibumei", XoENEA_Shibumei)
      .Text("XoENEA_TourokuBangou", XoENEA_TourokuBangou)
      .Byte("ZeimuZeirishi", ZeimuZeirishi)
      .Byte("ZeimuZeirishihoujin", ZeimuZeirishihoujin)
      .Text("ZeimuGengou", ZeimuGengou)
      .Text("ZeimuYY", ZeimuYY)
      .Text("ZeimuMM", ZeimuMM)
      .Text("ZeimuDD", ZeimuDD)
      .Text("XoENEA_IraiMeishou", XoENEA_IraiMeishou)
      .Byte("IraiMeishouFlag", IraiMeishouFlag)
      .Text("XoENEA_IraiAddress", XoENEA_IraiAddress)
      .Byte("IraiAddressFlag", IraiAddressFlag)
      .Text("XoENEA_IraiTel1", forWrite ? IraiTel1Print : XoENEA_IraiTel1)
      .Byte("IraiTel1Flag", IraiTel1Flag)
      .Text("XoENEA_IraiTel2", forWrite ? IraiTel2Print : XoENEA_IraiTel2)
      .Byte("IraiTel2Flag", IraiTel2Flag)
      .Text("XoENEA_IraiTel3", forWrite ? IraiTel3Print : XoENEA_IraiTel3)
      .Byte("IraiTel3Flag", IraiTel3Flag);
  // Each tax-item row binds its columns under the numbers 1 to 3; the bound 3 matches the size of
  // ZeiNen.
  for (int i = 0; i < 3; ++i) ZeiNen[i].BindColumns(c, i + 1);
  c.Text("Sonota1", Sonota1)
      .Text("Sonota2", Sonota2)
      .Text("Sonota3", Sonota3)
      .Text("Sonota4", Sonota4)
      .Text("Sonota5", Sonota5)
      .Text("Sonota6", Sonota6)
      .Text("JimuBumon", JimuBumon)
      .Text("JimuGyousyu", JimuGyousyu)
      .Text("JimuYobi", JimuYobi)
      .Text("JimuTabumon", JimuTabumon)
      .Text("JimuKattko", JimuKattko);
  return c;
}

int CJvZeimuShousho::Read(CTraxDBARowset* rows) {
  return Traced("Read()", [&] {
    // Reads with forWrite false, so every column lands in its own field. m_pDB is whatever SetDB
    // set, and it is null until SetDB is called.
    DataColumns().Read(m_pDB, rows);
    return 1;
  });
}

int CJvZeimuShousho::Write(const std::string& code, const std::string& internalCode) {
  return Traced("Write()", [&] {
    RegionRowAdder adder(*this, m_pDB, "JvZeimuShousho");
    // Begin opens the row for the region's code pair before the columns fill it, and Store
    // follows, so the row is stored with the print values already in place.
    DataColumns(true).Write(adder.Begin(code, internalCode, 0));
    adder.Store();
    return 1;
  });
}
