/*
 * Builds the power-of-attorney form's column list and reads or writes the region's single row
 * through it. DataColumns binds the shared columns and calls two virtual hooks, BindOfficeColumns
 * and BindFurtherColumns, where each form adds its own columns. The client columns and the three
 * tax-year rows are bound between those hooks.
 */
#include "data/regions/JvZeimuShoushoForm.h"

#include "data/regions/JvZeimuShousho_ZeiNen.h"
#include "data/store/SessionRows.h"

// forWrite reaches only BindIraiColumns. Read calls this with no argument, and Write calls it with
// true.
template <class Row>
FieldColumns CJvZeimuShoushoForm<Row>::DataColumns(bool forWrite) {
  FieldColumns c;
  c.Text("XoENEA_SeiriBangou", XoENEA_SeiriBangou)
      .Text("TeisyutuGengou", TeisyutuGengou)
      .Text("TeisyutuYY", TeisyutuYY)
      .Text("TeisyutuMM", TeisyutuMM)
      .Text("TeisyutuDD", TeisyutuDD)
      .Text("Zeimusyo", Zeimusyo);
  BindOfficeColumns(c);
  c.Text("XoENEA_JimusyoRenraku", XoENEA_JimusyoRenraku)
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
      .Text("ZeimuDD", ZeimuDD);
  BindIraiColumns(c, forWrite);
  // Each tax-year row numbers its columns from 1, so element 0 binds with 1 and element 2 binds
  // with 3.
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
  // The form's further columns are always appended after the office-entry columns.
  BindFurtherColumns(c);
  return c;
}

template <class Row>
int CJvZeimuShoushoForm<Row>::Read(CTraxDBARowset* rows) {
  return Traced("Read()", [&] {
    DataColumns().Read(m_pDB, rows);
    return 1;
  });
}

template <class Row>
int CJvZeimuShoushoForm<Row>::Write(const std::string& code, const std::string& internalCode) {
  return Traced("Write()", [&] {
    RegionRowAdder adder(*this, m_pDB, m_Table);
    // The row is added with the third argument 0, as for a section's single row.
    DataColumns(true).Write(adder.Begin(code, internalCode, 0));
    adder.Store();
    return 1;
  });
}

// The members are defined in this file, so both tax-year row types are instantiated here.
template class CJvZeimuShoushoForm<CJvZeimuShousho_ZeiNen>;
template class CJvZeimuShoushoForm<CJvZeimuShoushoN_ZeiNen>;
