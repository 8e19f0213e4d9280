/*
 * Describes, for the client settings record and for each of its six print-settings sections, which
 * fields are filled from the columns of the same name and by which reader: byte, long, date or
 * text. ReadColumns in JVKanyosaki.cpp walks these lists for the row it is given, so a listed
 * field is read from the data set and a field left out keeps the zero its section starts with.
 * Each list is a function-local static, built on the first call and returned by reference from
 * then on.
 */
#include "data/client/KanyosakiColumns.h"

// Each entry spells its field once: the column name is the field's own name.
#define SETTING(Section, field) \
  { #field, &Section::field }
// A text entry also carries the CP932 byte width that ReadColumns passes to Cp932Cut. Because
// #field makes the column name equal to the member name, renaming a member renames the column it
// reads.
#define TEXT_SETTING(Section, field, width) \
  { #field, &Section::field, width }
// The nine subtotal fields of a report, with the prefix of its columns.
#define SUBTOTALS(Section, prefix)                                                    \
  SETTING(Section, prefix##SyuukeiKubun1), SETTING(Section, prefix##SyuukeiUmu1),     \
      SETTING(Section, prefix##Kaipage1), SETTING(Section, prefix##SyuukeiKubun2),    \
      SETTING(Section, prefix##SyuukeiUmu2), SETTING(Section, prefix##Kaipage2),      \
      SETTING(Section, prefix##SyuukeiKubun3), SETTING(Section, prefix##SyuukeiUmu3), \
      SETTING(Section, prefix##Kaipage3)

// CJVKanyosaki::Read reads SeturituYMD, CyuukannYMD and CyukanCalcKubun by hand and corrects them
// before ReadColumns runs over this list, so listing any of them here would overwrite those
// corrections.
const SettingsColumns<KanyosakiData>& KanyosakiColumns() {
  using K = KanyosakiData;
  // All eight report titles are cut to the same width, K::kDaiChouhyoumei bytes.
  constexpr int kTitle = K::kDaiChouhyoumei;
  // Designated initializers must follow the member order of SettingsColumns, so the lists stay in
  // the order bytes, longs, dates, texts. SUBTOTALS(K, Dai) expands to nine entries,
  // DaiSyuukeiKubun1, DaiSyuukeiUmu1, DaiKaipage1 and so on up to DaiKaipage3.
  static const SettingsColumns<K> columns{
      .bytes = {SETTING(K, SisanSyuruiLength),
                SETTING(K, SisanLength),
                SETTING(K, IkkatuSisanLength),
                SETTING(K, HonsitenLength),
                SETTING(K, BumonLength),
                SETTING(K, GensonGroupLength),
                SETTING(K, TiikiLength),
                SETTING(K, HasuuSyoukyaku),
                SETTING(K, HasuuZanzon),
                SETTING(K, SisanListNarabijyun),
                SETTING(K, SisanListCodeBunrui),
                SETTING(K, DaiChouhyouSyurui),
                SUBTOTALS(K, Dai),
                SETTING(K, DaiSyuturyokujyun),
                SETTING(K, DaiSyutuYmdSort),
                SETTING(K, DaiSisanBunruiSyukei),
                SETTING(K, DaiHishoukyakuKubun),
                SETTING(K, DaiPRChoiceSisansyurui),
                SETTING(K, DaiPRChoiceHonsiten),
                SETTING(K, DaiPRChoiceBumon),
                SETTING(K, DaiSyukeiJyokyakuKubun),
                SETTING(K, DaiCalcKessannKubun),
                SETTING(K, DaiPRKafusokuKubun),
                SETTING(K, DaiPRKubun1),
                SETTING(K, BepMeishouJyoudan),
                SETTING(K, BepMeishouGedan),
                SUBTOTALS(K, Bep),
                SETTING(K, BepPRChoiceSisansyurui),
                SETTING(K, BepPRIkkatuShoukyaku),
                SETTING(K, BepSyuturyokujyun),
                SETTING(K, BepSyutuYmdSort),
                SETTING(K, BepSyukeiJyokyakuKubun),
                SETTING(K, BepPRShougakuKubun),
                SETTING(K, ShoukyakuHousiki),
                SUBTOTALS(K, Ikkatu),
                SETTING(K, IkkatuSyuturyokujyun),
                SETTING(K, IkkatuSyutuYmdSort),
                SETTING(K, IkkatuSonkinPRUmu),
                SETTING(K, IkkatuSougouPRUmu),
                SETTING(K, IkkatuPRChoiceHonsiten),
                SETTING(K, IkkatuPRChoiceBumon),
                SETTING(K, SisanCodeAutoInput),
                SETTING(K, UseBunkatuCode),
                SETTING(K, UseKouzou),
                SETTING(K, UseSaimoku),
                SETTING(K, UseTanni),
                SETTING(K, IkkatuAutoCalc),
                SETTING(K, ShokyakuSisanCalcH19),
                SETTING(K, SyokitiTeiritu250),
                SETTING(K, ZeimuDairiSheetFlag)},
      .longs = {},
      .dates = {SETTING(K, DaiKeisanSiteibiYMD), SETTING(K, BepKeisanSiteibi),
                SETTING(K, IkkatuKeisanSiteibi)},
      .texts = {TEXT_SETTING(K, DaiChouhyoumei1, kTitle), TEXT_SETTING(K, DaiChouhyoumei2, kTitle),
                TEXT_SETTING(K, DaiChouhyoumei3, kTitle), TEXT_SETTING(K, DaiChouhyoumei4, kTitle),
                TEXT_SETTING(K, DaiChouhyoumei5, kTitle), TEXT_SETTING(K, DaiChouhyoumei6, kTitle),
                TEXT_SETTING(K, DaiChouhyoumei7, kTitle), TEXT_SETTING(K, DaiChouhyoumei8, kTitle)},
  };
  return columns;
}

// Used for JvShougakuInfo rows. ToukiSyuturyokuKubun is not listed because ReadShougakuInfo splits
// it into two flags itself.
const SettingsColumns<ShougakuInfoData>& ShougakuInfoColumns() {
  using S = ShougakuInfoData;
  // SUBTOTALS with an empty prefix gives the bare names SyuukeiKubun1, SyuukeiUmu1, Kaipage1 up to
  // Kaipage3, which every section list here uses as column names.
  static const SettingsColumns<S> columns{
      .bytes = {SUBTOTALS(S, ), SETTING(S, Syuturyokujyun), SETTING(S, SyutuYmdSort),
                SETTING(S, PRChoiceSisansyurui), SETTING(S, PRChoiceHonsiten),
                SETTING(S, PRChoiceBumon), SETTING(S, ZenkiJyokyakuDispKubun)},
      .longs = {},
      .dates = {SETTING(S, KeisanSiteibi)},
      .texts = {},
  };
  return columns;
}

// Used for JvGetugakuInfo rows; it is the only section with a date range, KeisanSiteibiFrom and
// KeisanSiteibiTo.
const SettingsColumns<GetugakuInfoData>& GetugakuInfoColumns() {
  using S = GetugakuInfoData;
  static const SettingsColumns<S> columns{
      .bytes = {SUBTOTALS(S, ), SETTING(S, PRChoiceSisansyurui), SETTING(S, PRChoiceHonsiten),
                SETTING(S, PRChoiceBumon), SETTING(S, CalcGetujiRuikei),
                SETTING(S, CalcKessannKubun), SETTING(S, IkkatuKubun), SETTING(S, ShougakuKubun),
                SETTING(S, SisanBunruiSyukei), SETTING(S, MeisaUsed), SETTING(S, SelectGetugaku1),
                SETTING(S, SelectGetugaku2), SETTING(S, SelectGetugaku3),
                SETTING(S, SelectGetugaku4)},
      .longs = {},
      .dates = {SETTING(S, KeisanSiteibiFrom), SETTING(S, KeisanSiteibiTo)},
      .texts = {},
  };
  return columns;
}

// Used for JvShoukyakuyoteiInfo rows. SyuturyokuKikan is the one field of all these lists read
// through GetLong, which ReadColumns narrows to int.
const SettingsColumns<ShoukyakuYoteiInfoData>& ShoukyakuYoteiInfoColumns() {
  using S = ShoukyakuYoteiInfoData;
  static const SettingsColumns<S> columns{
      .bytes = {SUBTOTALS(S, ), SETTING(S, PRChoiceSisansyurui), SETTING(S, PRChoiceHonsiten),
                SETTING(S, PRChoiceBumon), SETTING(S, IkkatuKubun), SETTING(S, ShougakuKubun),
                SETTING(S, SisanBunruiSyukei), SETTING(S, MeisaUsed), SETTING(S, JyokyakuUsed),
                SETTING(S, SelectYotei1), SETTING(S, SelectYotei2), SETTING(S, SelectYotei3),
                SETTING(S, SelectYotei4)},
      .longs = {SETTING(S, SyuturyokuKikan)},
      .dates = {},
      .texts = {},
  };
  return columns;
}

// Used for JvKicyuSyutokuInfo rows; it has no dates and no texts.
const SettingsColumns<KicyuSyutokuInfoData>& KicyuSyutokuInfoColumns() {
  using S = KicyuSyutokuInfoData;
  static const SettingsColumns<S> columns{
      .bytes = {SUBTOTALS(S, ), SETTING(S, PRChoiceSisansyurui), SETTING(S, PRChoiceHonsiten),
                SETTING(S, PRChoiceBumon), SETTING(S, CalcKessannKubun),
                SETTING(S, HishoukyakuKubun), SETTING(S, SisanBunruiSyukei),
                SETTING(S, Syuturyokujyun), SETTING(S, SyutuYmdSort)},
      .longs = {},
      .dates = {},
      .texts = {},
  };
  return columns;
}

// Used for JvKicyuJyokyakukuInfo rows: the same entries as the KicyuSyutoku list, without
// HishoukyakuKubun.
const SettingsColumns<KicyuJyokyakukuInfoData>& KicyuJyokyakukuInfoColumns() {
  using S = KicyuJyokyakukuInfoData;
  static const SettingsColumns<S> columns{
      .bytes = {SUBTOTALS(S, ), SETTING(S, PRChoiceSisansyurui), SETTING(S, PRChoiceHonsiten),
                SETTING(S, PRChoiceBumon), SETTING(S, CalcKessannKubun),
                SETTING(S, SisanBunruiSyukei), SETTING(S, Syuturyokujyun),
                SETTING(S, SyutuYmdSort)},
      .longs = {},
      .dates = {},
      .texts = {},
  };
  return columns;
}

// Used for JvGensonInfo rows. PRChoiceGenson and ToukiGensonBunruiSyukei appear only here, and
// KeisanSiteibi is its one date.
const SettingsColumns<GensonInfoData>& GensonInfoColumns() {
  using S = GensonInfoData;
  static const SettingsColumns<S> columns{
      .bytes = {SUBTOTALS(S, ), SETTING(S, PRChoiceSisansyurui), SETTING(S, PRChoiceHonsiten),
                SETTING(S, PRChoiceBumon), SETTING(S, PRChoiceGenson),
                SETTING(S, ToukiGensonBunruiSyukei), SETTING(S, Syuturyokujyun),
                SETTING(S, SyutuYmdSort)},
      .longs = {},
      .dates = {SETTING(S, KeisanSiteibi)},
      .texts = {},
  };
  return columns;
}

#undef SUBTOTALS
#undef TEXT_SETTING
#undef SETTING
