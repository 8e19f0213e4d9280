/*
 * Names every stored value of a declaration region and of its attachments for a visitor, which is
 * called once per value with a name and a reference to that value. The region itself is walked
 * member by member, with names that carry the member path. Each attachment is walked through the
 * column list its DataColumns builds, which gives the store's own column names, and then through
 * its print values, which are no columns and whose names end in Print. Callers therefore get
 * strings and ints alike and must accept both.
 */
#pragma once
#include <string_view>

#include "data/codes/CodeRecordFields.h"
#include "data/regions/IraiEntries.h"
#include "data/regions/JvZeiHouPart.h"
#include "data/regions/TiikiData.h"
#include "data/store/FieldColumns.h"

// Every field of a declaration region: the record head, the eleven flags (PRFlag1 ...
// PRFlag11), the return's header texts ("Sinkokusho.SyoyuusyaCode") and the print options
// ("PrintSettings.KazeiSinkokuNendo"). The attachments are records of their own tables.
template <class V>
void VisitFields(const TiikiData& r, V&& v) {
  VisitHead(r, v);
  // The array counts from zero and the names from one: PRFlag[0] is "PRFlag1" and PRFlag[10] is
  // "PRFlag11". A new flag needs both a larger array and a line here.
  v("PRFlag1", r.PRFlag[0]);
  v("PRFlag2", r.PRFlag[1]);
  v("PRFlag3", r.PRFlag[2]);
  v("PRFlag4", r.PRFlag[3]);
  v("PRFlag5", r.PRFlag[4]);
  v("PRFlag6", r.PRFlag[5]);
  v("PRFlag7", r.PRFlag[6]);
  v("PRFlag8", r.PRFlag[7]);
  v("PRFlag9", r.PRFlag[8]);
  v("PRFlag10", r.PRFlag[9]);
  v("PRFlag11", r.PRFlag[10]);
  // SyoyuusyaCode is visited here as the first header text, although the column tables read it
  // among the print options.
  v("Sinkokusho.SyoyuusyaCode", r.Sinkokusho.SyoyuusyaCode);
  // The date parts are already formatted text by now: a two-digit submission month reads "05", and
  // a zero era reads as the empty text.
  v("Sinkokusho.TeisyutuGengou", r.Sinkokusho.TeisyutuGengou);
  v("Sinkokusho.TeisyutuYY", r.Sinkokusho.TeisyutuYY);
  v("Sinkokusho.TeisyutuMM", r.Sinkokusho.TeisyutuMM);
  v("Sinkokusho.TeisyutuDD", r.Sinkokusho.TeisyutuDD);
  v("Sinkokusho.XoENEA_Atesaki", r.Sinkokusho.XoENEA_Atesaki);
  v("Sinkokusho.XoENEA_Yuubin1", r.Sinkokusho.XoENEA_Yuubin1);
  v("Sinkokusho.XoENEA_Yuubin2", r.Sinkokusho.XoENEA_Yuubin2);
  v("Sinkokusho.XoENEA_AddressFuri1", r.Sinkokusho.XoENEA_AddressFuri1);
  v("Sinkokusho.XoENEA_Address1", r.Sinkokusho.XoENEA_Address1);
  v("Sinkokusho.XoENEA_AddressFuri2", r.Sinkokusho.XoENEA_AddressFuri2);
  v("Sinkokusho.XoENEA_Address2", r.Sinkokusho.XoENEA_Address2);
  v("Sinkokusho.XoENEA_SyoyuuTel1", r.Sinkokusho.XoENEA_SyoyuuTel1);
  v("Sinkokusho.XoENEA_SyoyuuTel2", r.Sinkokusho.XoENEA_SyoyuuTel2);
  v("Sinkokusho.XoENEA_SyoyuuTel3", r.Sinkokusho.XoENEA_SyoyuuTel3);
  v("Sinkokusho.XoENEA_SimeiFuri1", r.Sinkokusho.XoENEA_SimeiFuri1);
  v("Sinkokusho.XoENEA_Simei1", r.Sinkokusho.XoENEA_Simei1);
  v("Sinkokusho.XoENEA_SimeiFuri2", r.Sinkokusho.XoENEA_SimeiFuri2);
  v("Sinkokusho.XoENEA_Simei2", r.Sinkokusho.XoENEA_Simei2);
  v("Sinkokusho.XoENEA_YagouFuri", r.Sinkokusho.XoENEA_YagouFuri);
  v("Sinkokusho.XoENEA_Yagou", r.Sinkokusho.XoENEA_Yagou);
  v("Sinkokusho.JigyouSyumoku", r.Sinkokusho.JigyouSyumoku);
  v("Sinkokusho.SihontouKingaku", r.Sinkokusho.SihontouKingaku);
  v("Sinkokusho.JigyoukaisiGengou", r.Sinkokusho.JigyoukaisiGengou);
  v("Sinkokusho.JigyoukaisiYY", r.Sinkokusho.JigyoukaisiYY);
  v("Sinkokusho.JigyoukaisiMM", r.Sinkokusho.JigyoukaisiMM);
  v("Sinkokusho.JigyoukaisiDD", r.Sinkokusho.JigyoukaisiDD);
  v("Sinkokusho.XoENEA_SinkokuKakari1", r.Sinkokusho.XoENEA_SinkokuKakari1);
  v("Sinkokusho.XoENEA_SinkokuKakari2", r.Sinkokusho.XoENEA_SinkokuKakari2);
  v("Sinkokusho.XoENEA_KakariTel1", r.Sinkokusho.XoENEA_KakariTel1);
  v("Sinkokusho.XoENEA_KakariTel2", r.Sinkokusho.XoENEA_KakariTel2);
  v("Sinkokusho.XoENEA_KakariTel3", r.Sinkokusho.XoENEA_KakariTel3);
  v("Sinkokusho.XoENEA_ZeirisiName1", r.Sinkokusho.XoENEA_ZeirisiName1);
  v("Sinkokusho.XoENEA_ZeirisiName2", r.Sinkokusho.XoENEA_ZeirisiName2);
  v("Sinkokusho.XoENEA_ZeirisiTel1", r.Sinkokusho.XoENEA_ZeirisiTel1);
  v("Sinkokusho.XoENEA_ZeirisiTel2", r.Sinkokusho.XoENEA_ZeirisiTel2);
  v("Sinkokusho.XoENEA_ZeirisiTel3", r.Sinkokusho.XoENEA_ZeirisiTel3);
  // The Umu flags are decimal text too, and a stored zero reads "0" rather than the empty text.
  v("Sinkokusho.TansyukuUmu", r.Sinkokusho.TansyukuUmu);
  v("Sinkokusho.ZoukaUmu", r.Sinkokusho.ZoukaUmu);
  v("Sinkokusho.HikazeiUmu", r.Sinkokusho.HikazeiUmu);
  v("Sinkokusho.KazeihyoujunnUmu", r.Sinkokusho.KazeihyoujunnUmu);
  v("Sinkokusho.TokubetuUmu", r.Sinkokusho.TokubetuUmu);
  v("Sinkokusho.ZeimuUmu", r.Sinkokusho.ZeimuUmu);
  v("Sinkokusho.AoiroUmu", r.Sinkokusho.AoiroUmu);
  v("Sinkokusho.XoENEA_JigyousyoAdd1", r.Sinkokusho.XoENEA_JigyousyoAdd1);
  v("Sinkokusho.XoENEA_JigyousyoAdd2", r.Sinkokusho.XoENEA_JigyousyoAdd2);
  v("Sinkokusho.XoENEA_JigyousyoAdd3", r.Sinkokusho.XoENEA_JigyousyoAdd3);
  v("Sinkokusho.SyakuyouUmu", r.Sinkokusho.SyakuyouUmu);
  v("Sinkokusho.XoENEA_KasinusiMei1", r.Sinkokusho.XoENEA_KasinusiMei1);
  v("Sinkokusho.XoENEA_KasinusiMei2", r.Sinkokusho.XoENEA_KasinusiMei2);
  v("Sinkokusho.SyoyuuKubun", r.Sinkokusho.SyoyuuKubun);
  v("Sinkokusho.Bikou1", r.Sinkokusho.Bikou1);
  v("Sinkokusho.Bikou2", r.Sinkokusho.Bikou2);
  v("Sinkokusho.Bikou3", r.Sinkokusho.Bikou3);
  v("Sinkokusho.Bikou4", r.Sinkokusho.Bikou4);
  v("Sinkokusho.Bikou5", r.Sinkokusho.Bikou5);
  v("Sinkokusho.Bikou6", r.Sinkokusho.Bikou6);
  v("Sinkokusho.XoENEA_UserId", r.Sinkokusho.XoENEA_UserId);
  v("Sinkokusho.XoENEA_UserIdZeirishi", r.Sinkokusho.XoENEA_UserIdZeirishi);
  v("Sinkokusho.HonKubun", r.Sinkokusho.HonKubun);
  v("Sinkokusho.XoENEA_HonYuubin1", r.Sinkokusho.XoENEA_HonYuubin1);
  v("Sinkokusho.XoENEA_HonYuubin2", r.Sinkokusho.XoENEA_HonYuubin2);
  v("Sinkokusho.XoENEA_HonAddress", r.Sinkokusho.XoENEA_HonAddress);
  v("Sinkokusho.XoENEA_HonTel1", r.Sinkokusho.XoENEA_HonTel1);
  v("Sinkokusho.XoENEA_HonTel2", r.Sinkokusho.XoENEA_HonTel2);
  v("Sinkokusho.XoENEA_HonTel3", r.Sinkokusho.XoENEA_HonTel3);
  v("Sinkokusho.XoENEA_DaiFuri", r.Sinkokusho.XoENEA_DaiFuri);
  v("Sinkokusho.XoENEA_DaiSimei", r.Sinkokusho.XoENEA_DaiSimei);
  v("Sinkokusho.XoENEA_DaiYuubin1", r.Sinkokusho.XoENEA_DaiYuubin1);
  v("Sinkokusho.XoENEA_DaiYuubin2", r.Sinkokusho.XoENEA_DaiYuubin2);
  v("Sinkokusho.XoENEA_DaiAddress", r.Sinkokusho.XoENEA_DaiAddress);
  v("Sinkokusho.XoENEA_DaiTel1", r.Sinkokusho.XoENEA_DaiTel1);
  v("Sinkokusho.XoENEA_DaiTel2", r.Sinkokusho.XoENEA_DaiTel2);
  v("Sinkokusho.XoENEA_DaiTel3", r.Sinkokusho.XoENEA_DaiTel3);
  v("Sinkokusho.ShichousonCode", r.Sinkokusho.ShichousonCode);
  v("Sinkokusho.DaiYakusyoku", r.Sinkokusho.DaiYakusyoku);
  v("PrintSettings.KazeiSinkokuNendo", r.PrintSettings.KazeiSinkokuNendo);
  v("PrintSettings.KazeiChouboHyouka", r.PrintSettings.KazeiChouboHyouka);
  v("PrintSettings.KazeiKetteikagaku", r.PrintSettings.KazeiKetteikagaku);
  v("PrintSettings.KazeiKazeihyoujyungaku", r.PrintSettings.KazeiKazeihyoujyungaku);
  v("PrintSettings.KazeiGoukeiKirisute", r.PrintSettings.KazeiGoukeiKirisute);
  v("PrintSettings.KazeiGoukeiZero", r.PrintSettings.KazeiGoukeiZero);
  v("PrintSettings.MeisaiGengouHyouji", r.PrintSettings.MeisaiGengouHyouji);
  v("PrintSettings.MeisaiZanzonrituHyouji", r.PrintSettings.MeisaiZanzonrituHyouji);
  v("PrintSettings.MeisaiSinkokuNendo", r.PrintSettings.MeisaiSinkokuNendo);
  v("PrintSettings.MeisaiSisanCode", r.PrintSettings.MeisaiSisanCode);
  v("PrintSettings.MeisaiSisanName", r.PrintSettings.MeisaiSisanName);
  v("PrintSettings.MeisaiMeishouKubun", r.PrintSettings.MeisaiMeishouKubun);
  v("PrintSettings.MeisaiSuuryou", r.PrintSettings.MeisaiSuuryou);
  v("PrintSettings.MeisaiSuuryouKubun", r.PrintSettings.MeisaiSuuryouKubun);
  v("PrintSettings.MeisaiKagaku", r.PrintSettings.MeisaiKagaku);
  // These two are visited as separate fields, although the store keeps them in the single
  // MeisaiKazeiRitu byte.
  v("PrintSettings.MeisaiKazeiRitu", r.PrintSettings.MeisaiKazeiRitu);
  v("PrintSettings.MeisaiKazeiRituKubun", r.PrintSettings.MeisaiKazeiRituKubun);
  v("PrintSettings.MeisaiKazeiGaku", r.PrintSettings.MeisaiKazeiGaku);
  v("PrintSettings.MeisaiTekiyou", r.PrintSettings.MeisaiTekiyou);
}

// The attachments keep their stored fields in one list already, the columns they read and
// write (FieldColumns, by column name); these visit that list, then the print values the
// form-header fill sets, which are no columns. Non-const: binding the columns takes the
// fields by reference, though nothing is written through them here.
template <class V>
void VisitColumns(const FieldColumns& columns, V& v) {
  // Each column holds a pointer to the field it was bound to, inside the record whose DataColumns
  // built the list. The value is read through that pointer, so the visitor sees the record's
  // current contents.
  for (const FieldColumns::Column& column : columns.Columns()) {
    // Only kText columns are read through text. Any other kind, such as the Byte flag columns, is
    // read through number.
    if (column.kind == FieldColumns::kText) {
      v(std::string_view(column.name), *column.text);
    } else {
      v(std::string_view(column.name), *column.number);
    }
  }
}

// A section or an additional-entry row of a statement without print values.
template <class V>
void VisitFields(CJvZeiHouPart& r, V&& v) {
  // The list DataColumns returns is a temporary that lives until VisitColumns returns, which is as
  // long as its pointers into r are used.
  VisitColumns(r.DataColumns(), v);
}

// The print values of the client's entries.
template <class V>
void VisitIraiPrint(const IraiEntries& r, V& v) {
  // Both statement sections and both power-of-attorney forms use these five names, so the name
  // alone does not show which form a value came from.
  v("IraiMeishouPrint", r.IraiMeishouPrint);
  v("IraiAddressPrint", r.IraiAddressPrint);
  v("IraiTel1Print", r.IraiTel1Print);
  v("IraiTel2Print", r.IraiTel2Print);
  v("IraiTel3Print", r.IraiTel3Print);
}

// Section 1 of the old-form statements.
template <class V>
void VisitFields(CJvZeiHou3321_1& r, V&& v) {
  // The old section 1 adds print values for the tax item and year and for the accountant's name
  // and phone, then adds the client's print values.
  VisitColumns(r.DataColumns(), v);
  v("ZeimokuPrint", r.ZeimokuPrint);
  v("SinkokuNendoPrint", r.SinkokuNendoPrint);
  v("ZeiriMeishouPrint", r.ZeiriMeishouPrint);
  v("ZeiriTel1Print", r.ZeiriTel1Print);
  v("ZeiriTel2Print", r.ZeiriTel2Print);
  v("ZeiriTel3Print", r.ZeiriTel3Print);
  VisitIraiPrint(r, v);
}

// Section 1 of the new-form statements.
template <class V>
void VisitFields(CJvZeiHou3321N_1& r, V&& v) {
  // The new section 1 has no print value for the accountant's name, and its phone print values are
  // named SyomenTel instead of ZeiriTel.
  VisitColumns(r.DataColumns(), v);
  v("ZeimokuPrint", r.ZeimokuPrint);
  v("SinkokuNendoPrint", r.SinkokuNendoPrint);
  v("SyomenTel1Print", r.SyomenTel1Print);
  v("SyomenTel2Print", r.SyomenTel2Print);
  v("SyomenTel3Print", r.SyomenTel3Print);
  VisitIraiPrint(r, v);
}

// The print values of the first tax-item row, named as its columns are (Zeimoku1, ...).
template <class V>
void VisitZeiNenPrint(const CJvZeimuShousho_ZeiNen& r, V& v) {
  // Only row 1 has print values that the form-header fill uses, so callers pass ZeiNen[0]. Rows 2
  // and 3 reach the visitor through their columns alone.
  v("Zeimoku1Print", r.ZeimokuPrint);
  v("Nendo1Print", r.NendoPrint);
}

// The old form of the power of attorney.
template <class V>
void VisitFields(CJvZeimuShousho& r, V&& v) {
  // The old form adds print values for the accountant's name and office phone, which the new
  // form's visit lacks.
  VisitColumns(r.DataColumns(), v);
  v("MeishouPrint", r.MeishouPrint);
  v("JimusyoTel1Print", r.JimusyoTel1Print);
  v("JimusyoTel2Print", r.JimusyoTel2Print);
  v("JimusyoTel3Print", r.JimusyoTel3Print);
  VisitIraiPrint(r, v);
  VisitZeiNenPrint(r.ZeiNen[0], v);
}

// The new form of the power of attorney.
template <class V>
void VisitFields(CJvZeimuShoushoN& r, V&& v) {
  // DataColumns is called with forWrite left false, so the client's phone columns come bound to
  // their fields. The client's print values then follow separately through VisitIraiPrint.
  VisitColumns(r.DataColumns(), v);
  VisitIraiPrint(r, v);
  // Zeimokumei1Print exists only on the new form and is visited between the client's print values
  // and those of row 1.
  v("Zeimokumei1Print", r.Zeimokumei1Print);
  VisitZeiNenPrint(r.ZeiNen[0], v);
}
