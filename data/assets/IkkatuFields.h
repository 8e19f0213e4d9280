/*
 * Walks a lump-sum asset, or one year row of its totals, field by field. For each field it calls
 * the visitor with the field's name and the field itself, read through the const record, so one
 * visitor can serve any code that needs every field by name. The asset walk starts with VisitHead
 * for the shared record head, then covers its own columns, links and derived values in declaration
 * order. The totals walk gives entered and calculated amounts alike.
 */
#pragma once
#include <string_view>

#include "data/assets/IkkatuGoukeiData.h"
#include "data/assets/IkkatuMeisaiData.h"
#include "data/codes/CodeMasterData.h"
#include "data/codes/CodeRecordFields.h"

// Every field of a lump-sum asset, in declaration order: the record head, the stored columns,
// the office and department links and what the reader works out.
template <class V>
void VisitFields(const IkkatuMeisaiData& r, V&& v) {
  // The shared head comes before the asset's own fields, so a visitor meets the common fields
  // first.
  VisitHead(r, v);
  v("MiwariateFlag", r.MiwariateFlag);
  v("SisanCode", r.SisanCode);
  v("ShoukyakuHousiki", r.ShoukyakuHousiki);
  v("HonsitenCode", r.HonsitenCode);
  // The visitor gets the pointer value itself, not the office or department record behind it; the
  // same holds for BumonPtr.
  v("HonsitenPtr", r.HonsitenPtr);
  v("BumonCode", r.BumonCode);
  v("BumonPtr", r.BumonPtr);
  v("SisanMeishou", r.SisanMeishou);
  v("SyutokuNengappi", r.SyutokuNengappi);
  v("Suuryou", r.Suuryou);
  v("Tanni", r.Tanni);
  v("Syutokukakaku", r.Syutokukakaku);
  // This value, JigyouSenyouWariai and JigyouSenyouWariaiMoji come from the reader's calculations
  // and are not written by CJVIkkatuMeisai::Write.
  v("SyutokukakakuKeisan", r.SyutokukakakuKeisan);
  v("JigyouSenyouWariaiBunsi", r.JigyouSenyouWariaiBunsi);
  v("JigyouSenyouWariaiBunbo", r.JigyouSenyouWariaiBunbo);
  v("JigyouSenyouWariai", r.JigyouSenyouWariai);
  v("JigyouSenyouWariaiMoji", r.JigyouSenyouWariaiMoji);
  v("Memo1", r.Memo1);
  v("Memo2", r.Memo2);
  v("HanbaikanrihiBunsi", r.HanbaikanrihiBunsi);
  v("HanbaikanrihiBunbo", r.HanbaikanrihiBunbo);
  v("SeizougenkaBunsi", r.SeizougenkaBunsi);
  v("SeizougenkaBunbo", r.SeizougenkaBunbo);
  v("EigyougaihiyouBunsi", r.EigyougaihiyouBunsi);
  v("EigyougaihiyouBunbo", r.EigyougaihiyouBunbo);
}

// Every field of a year row of the lump-sum totals, the calculated amounts included.
template <class V>
void VisitFields(const IkkatuGoukeiData& r, V&& v) {
  // TuikaFlag is not read from the store; it is 1 only on the placeholder row that Read appends.
  v("TuikaFlag", r.TuikaFlag);
  v("ShoukyakuHousiki", r.ShoukyakuHousiki);
  v("NendoFrom", r.NendoFrom);
  v("NendoTo", r.NendoTo);
  v("SyutokukakakuInputKubun", r.SyutokukakakuInputKubun);
  // The amounts CalcData fills are visited even before it has run, when they still hold their
  // default of 0.
  v("SyutokukakakuGoukei", r.SyutokukakakuGoukei);
  v("SyutokukakakuKeisanGoukei", r.SyutokukakakuKeisanGoukei);
  v("SyutokukakakuInput", r.SyutokukakakuInput);
  v("ShoukyakuTukisuuInputKubun", r.ShoukyakuTukisuuInputKubun);
  v("ShoukyakuTukisuuInput", r.ShoukyakuTukisuuInput);
  v("ShoukyakuTukisuu", r.ShoukyakuTukisuu);
  v("KisyuMisannyugaku", r.KisyuMisannyugaku);
  v("ToukiGendogakuInputKubun", r.ToukiGendogakuInputKubun);
  v("ToukiGendogaku", r.ToukiGendogaku);
  v("ToukiGendogakuInput", r.ToukiGendogakuInput);
  v("ToukiSannyuugakuInputKubun", r.ToukiSannyuugakuInputKubun);
  v("ToukiSannyuugaku", r.ToukiSannyuugaku);
  v("ToukiSannyuugakuInput", r.ToukiSannyuugakuInput);
  v("ChoukaFusokugaku", r.ChoukaFusokugaku);
  v("Zenkikurikosi", r.Zenkikurikosi);
  v("YouninngakuInputKubun", r.YouninngakuInputKubun);
  v("Youninngaku", r.Youninngaku);
  v("YouninngakuInput", r.YouninngakuInput);
  v("Yokukikurikosi", r.Yokukikurikosi);
  v("KimatuMisannyugaku", r.KimatuMisannyugaku);
  v("SannyuuRuikeigaku", r.SannyuuRuikeigaku);
  v("KurikosiSasihikigaku", r.KurikosiSasihikigaku);
}
