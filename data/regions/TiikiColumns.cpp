/*
 * Builds the lookup tables that tie JvTiiki's columns to the fields of a region record: one for
 * the return's header texts, where each entry names the SinkokushoData member it fills and how the
 * stored value becomes text, and three for the byte print options of TiikiPrintSettings. Each
 * table is a function-local static built on the first call and handed out by reference, so every
 * caller walks the same vector and may keep the reference. Entries follow the order in which the
 * table reads its columns, so a new entry goes where its column stands in that order.
 */
#include "data/regions/TiikiColumns.h"

// SyoyuusyaCode has no entry here because the table reads it among the print options, so this list
// starts with the submission date. The member pointer in each entry lets one loop fill any record
// without naming its fields.
const std::vector<SinkokushoColumn>& SinkokushoColumns() {
  // For example, the submission year, month and day use kTwoDigits, so a stored 5 becomes "05" and
  // 0 the empty text. The submission era and all four business start parts use kBlank, so a start
  // month of 5 becomes "5" and 0 again the empty text. The Umu and Kubun columns use kNumber and
  // keep 0 as "0". Every other entry is text, held as read.
  static const std::vector<SinkokushoColumn> columns = {
      {"TeisyutuGengou", &SinkokushoData::TeisyutuGengou, SinkokushoColumn::kBlank},
      {"TeisyutuYY", &SinkokushoData::TeisyutuYY, SinkokushoColumn::kTwoDigits},
      {"TeisyutuMM", &SinkokushoData::TeisyutuMM, SinkokushoColumn::kTwoDigits},
      {"TeisyutuDD", &SinkokushoData::TeisyutuDD, SinkokushoColumn::kTwoDigits},
      {"XoENEA_Atesaki", &SinkokushoData::XoENEA_Atesaki, SinkokushoColumn::kText},
      {"XoENEA_Yuubin1", &SinkokushoData::XoENEA_Yuubin1, SinkokushoColumn::kText},
      {"XoENEA_Yuubin2", &SinkokushoData::XoENEA_Yuubin2, SinkokushoColumn::kText},
      {"XoENEA_AddressFuri1", &SinkokushoData::XoENEA_AddressFuri1, SinkokushoColumn::kText},
      {"XoENEA_Address1", &SinkokushoData::XoENEA_Address1, SinkokushoColumn::kText},
      {"XoENEA_AddressFuri2", &SinkokushoData::XoENEA_AddressFuri2, SinkokushoColumn::kText},
      {"XoENEA_Address2", &SinkokushoData::XoENEA_Address2, SinkokushoColumn::kText},
      {"XoENEA_SyoyuuTel1", &SinkokushoData::XoENEA_SyoyuuTel1, SinkokushoColumn::kText},
      {"XoENEA_SyoyuuTel2", &SinkokushoData::XoENEA_SyoyuuTel2, SinkokushoColumn::kText},
      {"XoENEA_SyoyuuTel3", &SinkokushoData::XoENEA_SyoyuuTel3, SinkokushoColumn::kText},
      {"XoENEA_SimeiFuri1", &SinkokushoData::XoENEA_SimeiFuri1, SinkokushoColumn::kText},
      {"XoENEA_Simei1", &SinkokushoData::XoENEA_Simei1, SinkokushoColumn::kText},
      {"XoENEA_SimeiFuri2", &SinkokushoData::XoENEA_SimeiFuri2, SinkokushoColumn::kText},
      {"XoENEA_Simei2", &SinkokushoData::XoENEA_Simei2, SinkokushoColumn::kText},
      {"XoENEA_YagouFuri", &SinkokushoData::XoENEA_YagouFuri, SinkokushoColumn::kText},
      {"XoENEA_Yagou", &SinkokushoData::XoENEA_Yagou, SinkokushoColumn::kText},
      {"JigyouSyumoku", &SinkokushoData::JigyouSyumoku, SinkokushoColumn::kText},
      {"SihontouKingaku", &SinkokushoData::SihontouKingaku, SinkokushoColumn::kText},
      {"JigyoukaisiGengou", &SinkokushoData::JigyoukaisiGengou, SinkokushoColumn::kBlank},
      {"JigyoukaisiYY", &SinkokushoData::JigyoukaisiYY, SinkokushoColumn::kBlank},
      {"JigyoukaisiMM", &SinkokushoData::JigyoukaisiMM, SinkokushoColumn::kBlank},
      {"JigyoukaisiDD", &SinkokushoData::JigyoukaisiDD, SinkokushoColumn::kBlank},
      {"XoENEA_SinkokuKakari1", &SinkokushoData::XoENEA_SinkokuKakari1, SinkokushoColumn::kText},
      {"XoENEA_SinkokuKakari2", &SinkokushoData::XoENEA_SinkokuKakari2, SinkokushoColumn::kText},
      {"XoENEA_KakariTel1", &SinkokushoData::XoENEA_KakariTel1, SinkokushoColumn::kText},
      {"XoENEA_KakariTel2", &SinkokushoData::XoENEA_KakariTel2, SinkokushoColumn::kText},
      {"XoENEA_KakariTel3", &SinkokushoData::XoENEA_KakariTel3, SinkokushoColumn::kText},
      {"XoENEA_ZeirisiName1", &SinkokushoData::XoENEA_ZeirisiName1, SinkokushoColumn::kText},
      {"XoENEA_ZeirisiName2", &SinkokushoData::XoENEA_ZeirisiName2, SinkokushoColumn::kText},
      {"XoENEA_ZeirisiTel1", &SinkokushoData::XoENEA_ZeirisiTel1, SinkokushoColumn::kText},
      {"XoENEA_ZeirisiTel2", &SinkokushoData::XoENEA_ZeirisiTel2, SinkokushoColumn::kText},
      {"XoENEA_ZeirisiTel3", &SinkokushoData::XoENEA_ZeirisiTel3, SinkokushoColumn::kText},
      {"TansyukuUmu", &SinkokushoData::TansyukuUmu, SinkokushoColumn::kNumber},
      {"ZoukaUmu", &SinkokushoData::ZoukaUmu, SinkokushoColumn::kNumber},
      {"HikazeiUmu", &SinkokushoData::HikazeiUmu, SinkokushoColumn::kNumber},
      {"KazeihyoujunnUmu", &SinkokushoData::KazeihyoujunnUmu, SinkokushoColumn::kNumber},
      {"TokubetuUmu", &SinkokushoData::TokubetuUmu, SinkokushoColumn::kNumber},
      {"ZeimuUmu", &SinkokushoData::ZeimuUmu, SinkokushoColumn::kNumber},
      {"AoiroUmu", &SinkokushoData::AoiroUmu, SinkokushoColumn::kNumber},
      {"XoENEA_JigyousyoAdd1", &SinkokushoData::XoENEA_JigyousyoAdd1, SinkokushoColumn::kText},
      {"XoENEA_JigyousyoAdd2", &SinkokushoData::XoENEA_JigyousyoAdd2, SinkokushoColumn::kText},
      {"XoENEA_JigyousyoAdd3", &SinkokushoData::XoENEA_JigyousyoAdd3, SinkokushoColumn::kText},
      {"SyakuyouUmu", &SinkokushoData::SyakuyouUmu, SinkokushoColumn::kNumber},
      {"XoENEA_KasinusiMei1", &SinkokushoData::XoENEA_KasinusiMei1, SinkokushoColumn::kText},
      {"XoENEA_KasinusiMei2", &SinkokushoData::XoENEA_KasinusiMei2, SinkokushoColumn::kText},
      {"SyoyuuKubun", &SinkokushoData::SyoyuuKubun, SinkokushoColumn::kNumber},
      {"Bikou1", &SinkokushoData::Bikou1, SinkokushoColumn::kText},
      {"Bikou2", &SinkokushoData::Bikou2, SinkokushoColumn::kText},
      {"Bikou3", &SinkokushoData::Bikou3, SinkokushoColumn::kText},
      {"Bikou4", &SinkokushoData::Bikou4, SinkokushoColumn::kText},
      {"Bikou5", &SinkokushoData::Bikou5, SinkokushoColumn::kText},
      {"Bikou6", &SinkokushoData::Bikou6, SinkokushoColumn::kText},
      {"XoENEA_UserId", &SinkokushoData::XoENEA_UserId, SinkokushoColumn::kText},
      {"XoENEA_UserIdZeirishi", &SinkokushoData::XoENEA_UserIdZeirishi, SinkokushoColumn::kText},
      {"HonKubun", &SinkokushoData::HonKubun, SinkokushoColumn::kNumber},
      {"XoENEA_HonYuubin1", &SinkokushoData::XoENEA_HonYuubin1, SinkokushoColumn::kText},
      {"XoENEA_HonYuubin2", &SinkokushoData::XoENEA_HonYuubin2, SinkokushoColumn::kText},
      {"XoENEA_HonAddress", &SinkokushoData::XoENEA_HonAddress, SinkokushoColumn::kText},
      {"XoENEA_HonTel1", &SinkokushoData::XoENEA_HonTel1, SinkokushoColumn::kText},
      {"XoENEA_HonTel2", &SinkokushoData::XoENEA_HonTel2, SinkokushoColumn::kText},
      {"XoENEA_HonTel3", &SinkokushoData::XoENEA_HonTel3, SinkokushoColumn::kText},
      {"XoENEA_DaiFuri", &SinkokushoData::XoENEA_DaiFuri, SinkokushoColumn::kText},
      {"XoENEA_DaiSimei", &SinkokushoData::XoENEA_DaiSimei, SinkokushoColumn::kText},
      {"XoENEA_DaiYuubin1", &SinkokushoData::XoENEA_DaiYuubin1, SinkokushoColumn::kText},
      {"XoENEA_DaiYuubin2", &SinkokushoData::XoENEA_DaiYuubin2, SinkokushoColumn::kText},
      {"XoENEA_DaiAddress", &SinkokushoData::XoENEA_DaiAddress, SinkokushoColumn::kText},
      {"XoENEA_DaiTel1", &SinkokushoData::XoENEA_DaiTel1, SinkokushoColumn::kText},
      {"XoENEA_DaiTel2", &SinkokushoData::XoENEA_DaiTel2, SinkokushoColumn::kText},
      {"XoENEA_DaiTel3", &SinkokushoData::XoENEA_DaiTel3, SinkokushoColumn::kText},
      {"ShichousonCode", &SinkokushoData::ShichousonCode, SinkokushoColumn::kText},
      {"DaiYakusyoku", &SinkokushoData::DaiYakusyoku, SinkokushoColumn::kText},
  };
  // The vector is built once and never changed, so the returned reference stays valid until the
  // program ends.
  return columns;
}

// Each entry ties a byte column to the int member of TiikiPrintSettings with the same name. These
// are the six Kazei options in their stored order.
const std::vector<PrintSettingColumn>& KazeiColumns() {
  // Since C++11 a local static is initialised exactly once, even if several threads make the first
  // call together.
  static const std::vector<PrintSettingColumn> columns = {
      {"KazeiSinkokuNendo", &TiikiPrintSettings::KazeiSinkokuNendo},
      {"KazeiChouboHyouka", &TiikiPrintSettings::KazeiChouboHyouka},
      {"KazeiKetteikagaku", &TiikiPrintSettings::KazeiKetteikagaku},
      {"KazeiKazeihyoujyungaku", &TiikiPrintSettings::KazeiKazeihyoujyungaku},
      {"KazeiGoukeiKirisute", &TiikiPrintSettings::KazeiGoukeiKirisute},
      {"KazeiGoukeiZero", &TiikiPrintSettings::KazeiGoukeiZero},
  };
  return columns;
}

// The Meisai options are split around MeisaiKazeiRitu because that stored byte holds two options:
// the rate is printed for 1 or more, and printed as a rate kind for 2. A stored 2 therefore means
// both, 1 only the first and 0 neither. That byte gets no plain entry and is read and written on
// its own between this list and the next.
const std::vector<PrintSettingColumn>& MeisaiColumnsBeforeRate() {
  // These are the nine options stored before that byte, from MeisaiGengouHyouji to MeisaiKagaku.
  static const std::vector<PrintSettingColumn> columns = {
      {"MeisaiGengouHyouji", &TiikiPrintSettings::MeisaiGengouHyouji},
      {"MeisaiZanzonrituHyouji", &TiikiPrintSettings::MeisaiZanzonrituHyouji},
      {"MeisaiSinkokuNendo", &TiikiPrintSettings::MeisaiSinkokuNendo},
      {"MeisaiSisanCode", &TiikiPrintSettings::MeisaiSisanCode},
      {"MeisaiSisanName", &TiikiPrintSettings::MeisaiSisanName},
      {"MeisaiMeishouKubun", &TiikiPrintSettings::MeisaiMeishouKubun},
      {"MeisaiSuuryou", &TiikiPrintSettings::MeisaiSuuryou},
      {"MeisaiSuuryouKubun", &TiikiPrintSettings::MeisaiSuuryouKubun},
      {"MeisaiKagaku", &TiikiPrintSettings::MeisaiKagaku},
  };
  return columns;
}

const std::vector<PrintSettingColumn>& MeisaiColumnsAfterRate() {
  // Only the two options stored after the rate byte are listed here. MeisaiKazeiRituKubun has an
  // entry in none of the three lists.
  static const std::vector<PrintSettingColumn> columns = {
      {"MeisaiKazeiGaku", &TiikiPrintSettings::MeisaiKazeiGaku},
      {"MeisaiTekiyou", &TiikiPrintSettings::MeisaiTekiyou},
  };
  return columns;
}
