#pragma once
#include <array>
#include <memory>
#include <string>

#include "data/codes/CodeRecord.h"
#include "data/regions/JvZeiHou3321.h"
#include "data/regions/JvZeiHou3321N.h"
#include "data/regions/JvZeimuShousho.h"
#include "data/regions/JvZeimuShoushoN.h"

// The header texts of a region's fixed-asset-tax return, each named after its column of
// JvTiiki. Byte columns are held as decimal text: the submission date's year, month and day
// with two digits; the eras and the business start date blank for zero.
struct SinkokushoData {
  std::string SyoyuusyaCode;
  std::string TeisyutuGengou, TeisyutuYY, TeisyutuMM, TeisyutuDD;
  std::string XoENEA_Atesaki;
  std::string XoENEA_Yuubin1, XoENEA_Yuubin2;
  std::string XoENEA_AddressFuri1, XoENEA_Address1, XoENEA_AddressFuri2, XoENEA_Address2;
  std::string XoENEA_SyoyuuTel1, XoENEA_SyoyuuTel2, XoENEA_SyoyuuTel3;
  std::string XoENEA_SimeiFuri1, XoENEA_Simei1, XoENEA_SimeiFuri2, XoENEA_Simei2;
  std::string XoENEA_YagouFuri, XoENEA_Yagou;
  std::string JigyouSyumoku;
  std::string SihontouKingaku;
  std::string JigyoukaisiGengou, JigyoukaisiYY, JigyoukaisiMM, JigyoukaisiDD;
  std::string XoENEA_SinkokuKakari1, XoENEA_SinkokuKakari2;
  std::string XoENEA_KakariTel1, XoENEA_KakariTel2, XoENEA_KakariTel3;
  std::string XoENEA_ZeirisiName1, XoENEA_ZeirisiName2;
  std::string XoENEA_ZeirisiTel1, XoENEA_ZeirisiTel2, XoENEA_ZeirisiTel3;
  std::string TansyukuUmu, ZoukaUmu, HikazeiUmu, KazeihyoujunnUmu, TokubetuUmu, ZeimuUmu, AoiroUmu;
  std::string XoENEA_JigyousyoAdd1, XoENEA_JigyousyoAdd2, XoENEA_JigyousyoAdd3;
  std::string SyakuyouUmu;
  std::string XoENEA_KasinusiMei1, XoENEA_KasinusiMei2;
  std::string SyoyuuKubun;
  std::string Bikou1, Bikou2, Bikou3, Bikou4, Bikou5, Bikou6;
  std::string XoENEA_UserId;
  std::string XoENEA_UserIdZeirishi;
  std::string HonKubun;
  std::string XoENEA_HonYuubin1, XoENEA_HonYuubin2;
  std::string XoENEA_HonAddress;
  std::string XoENEA_HonTel1, XoENEA_HonTel2, XoENEA_HonTel3;
  std::string XoENEA_DaiFuri, XoENEA_DaiSimei;
  std::string XoENEA_DaiYuubin1, XoENEA_DaiYuubin2;
  std::string XoENEA_DaiAddress;
  std::string XoENEA_DaiTel1, XoENEA_DaiTel2, XoENEA_DaiTel3;
  std::string ShichousonCode;
  std::string DaiYakusyoku;
};

// The print options of a region's return and its detail list. The stored MeisaiKazeiRitu
// holds two of them: the tax rate is printed (1 or more) and printed as a rate kind (2).
struct TiikiPrintSettings {
  int KazeiSinkokuNendo = 0;
  int KazeiChouboHyouka = 0;
  int KazeiKetteikagaku = 0;
  int KazeiKazeihyoujyungaku = 0;
  int KazeiGoukeiKirisute = 0;
  int KazeiGoukeiZero = 0;
  int MeisaiGengouHyouji = 0;
  int MeisaiZanzonrituHyouji = 0;
  int MeisaiSinkokuNendo = 0;
  int MeisaiSisanCode = 0;
  int MeisaiSisanName = 0;
  int MeisaiMeishouKubun = 0;
  int MeisaiSuuryou = 0;
  int MeisaiSuuryouKubun = 0;
  int MeisaiKagaku = 0;
  int MeisaiKazeiRitu = 0;
  int MeisaiKazeiRituKubun = 0;
  int MeisaiKazeiGaku = 0;
  int MeisaiTekiyou = 0;
};

// One declaration region: its code head, the flags every code record carries, the return's
// header texts, the print options and the attachments the client keeps for it. The region
// owns its attachments; only those of the set the client's ZeimuDairiSheetFlag selects are
// ever filled (the old forms for 1, the new forms otherwise).
struct TiikiData : CodeRecord {
  std::array<int, 11> PRFlag{};  // PRFlag1 ... PRFlag11
  SinkokushoData Sinkokusho;
  TiikiPrintSettings PrintSettings;
  std::unique_ptr<CJvZeimuShousho> ZeimuShoushoOld;
  std::unique_ptr<CJvZeiHou3321> ZeiHou3321Old;
  std::unique_ptr<CJvZeiHou3322> ZeiHou3322Old;
  std::unique_ptr<CJvZeimuShoushoN> ZeimuShoushoNew;
  std::unique_ptr<CJvZeiHou3321N> ZeiHou3321New;
  std::unique_ptr<CJvZeiHou3322N> ZeiHou3322New;
};
