#pragma once
#include <string>

#include "data/codes/CodeRecord.h"
#include "data/era/WarekiYMD.h"

struct CodeMasterData;
struct SisanSyuruiData;
struct TiikiData;

// One small-amount depreciable asset: the record head (Code is SisanCode followed by the
// two-digit sub-number), the columns of JvShougakuSisan, the links the reader resolves and
// the figures the small-amount calculator computes into it (never stored). Texts hold at
// most the CP932 bytes given beside them; links point into the other tables of the same
// data set and are not owned.
struct ShougakuSisanData : CodeRecord {
  // Widths of the text fields in CP932 bytes.
  static constexpr int kSisanCode = 8;
  static constexpr int kSisanBukatuCode = 2;
  static constexpr int kHonsitenCode = 8;
  static constexpr int kBumonCode = 5;
  static constexpr int kSisanMeishou = 32;
  static constexpr int kKouzou = 16;
  static constexpr int kSaimoku = 16;
  static constexpr int kSuuryou = 9;
  static constexpr int kTanni = 9;
  static constexpr int kRatioText = 9;  // the numerators and denominators of the shares
  static constexpr int kJigyouSenyouWariaiMoji = 7;
  static constexpr int kMemo = 20;
  static constexpr int kSinkokushoTekiyou = 20;
  static constexpr int kTiikiCode = 5;
  static constexpr int kShoukyakuSisanCode = 27;

  std::string SisanCode;
  std::string SisanBukatuCode;
  std::string HonsitenCode;
  CodeMasterData* HonsitenPtr = nullptr;
  std::string BumonCode;
  CodeMasterData* BumonPtr = nullptr;
  SisanSyuruiData* SisanSyuruiPtr = nullptr;
  std::string SisanMeishou;
  std::string Kouzou;
  std::string Saimoku;
  WarekiYMD SyutokuNengappi;
  std::string Suuryou;
  std::string Tanni;
  double Syutokukakaku = 0.0;
  std::string JigyouSenyouWariaiBunsi;
  std::string JigyouSenyouWariaiBunbo;
  double JigyouSenyouWariai = 0.0;     // calculated: business-use percentage
  std::string JigyouSenyouWariaiMoji;  // calculated: the same as text
  double ToukiShoukyakugaku = 0.0;     // calculated: expense of the year
  int TaiyouNennsuu = 0;
  std::string Memo1;
  std::string Memo2;
  std::string HanbaikanrihiBunsi;
  std::string HanbaikanrihiBunbo;
  double HanbaikanrihiGaku = 0.0;  // calculated
  std::string SeizougenkaBunsi;
  std::string SeizougenkaBunbo;
  double SeizouKeihiGaku = 0.0;  // calculated
  std::string EigyougaihiyouBunsi;
  std::string EigyougaihiyouBunbo;
  double EigyougaihiyouGaku = 0.0;  // calculated
  int ShoukyakuSisanSyurui = 0;
  double SinkokuSyutokukakaku = 0.0;  // calculated: cost declared for the fixed-asset tax
  double ShoukyakuSyutokugaku = 0.0;
  int ShoukyakuSyutokugakuInput = 0;
  std::string SinkokushoTekiyou1;
  std::string SinkokushoTekiyou2;
  std::string SinkokushoTekiyou3;
  std::string SinkokushoTekiyou4;
  int ZenChouboInputKubun = 0;
  double ZenChouboKagaku = 0.0;  // calculated
  double ZenChouboInputKingaku = 0.0;
  int ZenHyoukaInputKubun = 0;
  double ZenHyoukagaku = 0.0;  // calculated
  double ZenHyoukaInputKingaku = 0.0;
  int ToukiChouboInputKubun = 0;
  double ToukiChouboKagaku = 0.0;  // calculated
  double ToukiChouboInputKingaku = 0.0;
  int ToukiHyoukaInputKubun = 0;
  double ToukiHyoukagaku = 0.0;  // calculated
  double ToukiHyoukaInputKingaku = 0.0;
  int KazeiHyoujyunBunsi = 0;
  int KazeiHyoujyunBunbo = 0;
  int KazeiHyoujyunNashiFlag = 0;  // 1: both columns hold -1 in the store
  int TokureiTekiyouSyuryouNen = 0;
  int IdouUmu = 0;
  std::string TiikiCode;
  TiikiData* TiikiPtr = nullptr;
  std::string TiikiCodeZenkai;
  TiikiData* TiikiPtrZenkai = nullptr;
  int Zoukajiyuu = 0;
  int Genshoujiyuu = 0;
  int Genshoukubun = 0;
  int SikokuZanzonritu = 0;  // calculated: residual rate per mille of the assessed value
  int ShoukyakuSisanCodeInput = 0;
  std::string ShoukyakuSisanCode;
  int GenshouSisanKubun = 0;
  WarekiYMD GenshouNengappi;
};
