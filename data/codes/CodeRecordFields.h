#pragma once
#include <string_view>

#include "data/codes/CodeMasterData.h"
#include "data/codes/CodeRecord.h"
#include "data/codes/SisanSyuruiData.h"

// The record head every code-table record begins with.
template <class V>
void VisitHead(const CodeRecord& r, V& v) {
  v("Code", r.Code);
  v("NaibuCode", r.NaibuCode);
  v("Name", r.Name);
}

// Every field of an office, a department or an impairment group.
template <class V>
void VisitFields(const CodeMasterData& r, V&& v) {
  VisitHead(r, v);
  v("PRFlag1", r.PRFlag1);
  v("PRFlag2", r.PRFlag2);
  v("PRFlag3", r.PRFlag3);
  v("PRFlag4", r.PRFlag4);
  v("PRFlag5", r.PRFlag5);
  v("PRFlag6", r.PRFlag6);
  v("PRFlag7", r.PRFlag7);
  v("PRFlag8", r.PRFlag8);
  v("PRFlag9", r.PRFlag9);
  v("PRFlag10", r.PRFlag10);
  v("PRFlag11", r.PRFlag11);
}

// Every field of an asset kind. The value lists are visited whole (an array of six lists of
// texts); ValueSets holds the same values for the duplicate test and is left out.
template <class V>
void VisitFields(const SisanSyuruiData& r, V&& v) {
  VisitHead(r, v);
  v("PRFlag1", r.PRFlag1);
  v("PRFlag2", r.PRFlag2);
  v("PRFlag3", r.PRFlag3);
  v("PRFlag4", r.PRFlag4);
  v("PRFlag5", r.PRFlag5);
  v("PRFlag6", r.PRFlag6);
  v("PRFlag7", r.PRFlag7);
  v("PRFlag8", r.PRFlag8);
  v("PRFlag9", r.PRFlag9);
  v("PRFlag10", r.PRFlag10);
  v("PRFlag11", r.PRFlag11);
  v("BunriuKubun", r.BunriuKubun);
  v("Shoukyakukubun", r.Shoukyakukubun);
  v("ShoukyakuHouhou", r.ShoukyakuHouhou);
  v("JhokyakuHouhou", r.JhokyakuHouhou);
  v("ZanzonWariai", r.ZanzonWariai);
  v("KanouGendogaku", r.KanouGendogaku);
  v("ShoukyakuSisanSyurui", r.ShoukyakuSisanSyurui);
  v("HanbaikanrihiBunsi", r.HanbaikanrihiBunsi);
  v("HanbaikanrihiBunbo", r.HanbaikanrihiBunbo);
  v("SeizougenkaBunsi", r.SeizougenkaBunsi);
  v("SeizougenkaBunbo", r.SeizougenkaBunbo);
  v("EigyougaihiyouBunsi", r.EigyougaihiyouBunsi);
  v("EigyougaihiyouBunbo", r.EigyougaihiyouBunbo);
  v("SeibutuKubun", r.SeibutuKubun);
  v("ValueLists", r.ValueLists);
}
