#pragma once
#include "data/era/WarekiYMD.h"

// The print settings the source product keeps for its six reports, one row per client in a
// table of its own. They are loaded so that the client settings are complete; nothing in the
// program acts on them. Every field is the column of the same name; the ints come from byte
// columns unless noted.

// Three subtotal levels shared by every report: the kind, on or off, and a page break.
struct PrintSubtotals {
  int SyuukeiKubun1 = 0;
  int SyuukeiUmu1 = 0;
  int Kaipage1 = 0;
  int SyuukeiKubun2 = 0;
  int SyuukeiUmu2 = 0;
  int Kaipage2 = 0;
  int SyuukeiKubun3 = 0;
  int SyuukeiUmu3 = 0;
  int Kaipage3 = 0;

  bool operator==(const PrintSubtotals&) const = default;
};

// The small-amount asset list (JvShougakuInfo).
struct ShougakuInfoData : PrintSubtotals {
  WarekiYMD KeisanSiteibi;
  int Syuturyokujyun = 0;
  int SyutuYmdSort = 0;
  int PRChoiceSisansyurui = 0;
  int PRChoiceHonsiten = 0;
  int PRChoiceBumon = 0;
  // Both from the two-digit switch "ToukiSyuturyokuKubun": the ones digit and the tens digit.
  int ToukiSyuturyokuUmu1 = 0;
  int ToukiSyuturyokuUmu2 = 0;
  int ZenkiJyokyakuDispKubun = 0;

  bool operator==(const ShougakuInfoData&) const = default;
};

// The monthly depreciation list (JvGetugakuInfo).
struct GetugakuInfoData : PrintSubtotals {
  WarekiYMD KeisanSiteibiFrom;
  WarekiYMD KeisanSiteibiTo;
  int PRChoiceSisansyurui = 0;
  int PRChoiceHonsiten = 0;
  int PRChoiceBumon = 0;
  int CalcGetujiRuikei = 0;
  int CalcKessannKubun = 0;
  int IkkatuKubun = 0;
  int ShougakuKubun = 0;
  int SisanBunruiSyukei = 0;
  int MeisaUsed = 0;
  int SelectGetugaku1 = 0;
  int SelectGetugaku2 = 0;
  int SelectGetugaku3 = 0;
  int SelectGetugaku4 = 0;

  bool operator==(const GetugakuInfoData&) const = default;
};

// The depreciation schedule (JvShoukyakuyoteiInfo).
struct ShoukyakuYoteiInfoData : PrintSubtotals {
  int SyuturyokuKikan = 0;  // from a 32-bit column
  int PRChoiceSisansyurui = 0;
  int PRChoiceHonsiten = 0;
  int PRChoiceBumon = 0;
  int IkkatuKubun = 0;
  int ShougakuKubun = 0;
  int SisanBunruiSyukei = 0;
  int MeisaUsed = 0;
  int JyokyakuUsed = 0;
  int SelectYotei1 = 0;
  int SelectYotei2 = 0;
  int SelectYotei3 = 0;
  int SelectYotei4 = 0;

  bool operator==(const ShoukyakuYoteiInfoData&) const = default;
};

// The list of acquisitions in the period (JvKicyuSyutokuInfo).
struct KicyuSyutokuInfoData : PrintSubtotals {
  int PRChoiceSisansyurui = 0;
  int PRChoiceHonsiten = 0;
  int PRChoiceBumon = 0;
  int CalcKessannKubun = 0;
  int HishoukyakuKubun = 0;
  int SisanBunruiSyukei = 0;
  int Syuturyokujyun = 0;
  int SyutuYmdSort = 0;

  bool operator==(const KicyuSyutokuInfoData&) const = default;
};

// The list of retirements in the period (JvKicyuJyokyakukuInfo).
struct KicyuJyokyakukuInfoData : PrintSubtotals {
  int PRChoiceSisansyurui = 0;
  int PRChoiceHonsiten = 0;
  int PRChoiceBumon = 0;
  int CalcKessannKubun = 0;
  int SisanBunruiSyukei = 0;
  int Syuturyokujyun = 0;
  int SyutuYmdSort = 0;

  bool operator==(const KicyuJyokyakukuInfoData&) const = default;
};

// The impairment list (JvGensonInfo).
struct GensonInfoData : PrintSubtotals {
  WarekiYMD KeisanSiteibi;
  int PRChoiceSisansyurui = 0;
  int PRChoiceHonsiten = 0;
  int PRChoiceBumon = 0;
  int PRChoiceGenson = 0;
  int ToukiGensonBunruiSyukei = 0;
  int Syuturyokujyun = 0;
  int SyutuYmdSort = 0;

  bool operator==(const GensonInfoData&) const = default;
};
