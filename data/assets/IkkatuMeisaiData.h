#pragma once
#include <string>

#include "data/codes/CodeRecord.h"
#include "data/era/WarekiYMD.h"

struct CodeMasterData;

// One lump-sum depreciable asset: the record head (Code is SisanCode, Name stays empty), the
// columns of JvIkkatuMeisai, the office and department links and what the reader and the
// yearly totals work out for it. Texts hold at most the CP932 bytes given beside them.
struct IkkatuMeisaiData : CodeRecord {
  static constexpr int kSisanCode = 8;
  static constexpr int kHonsitenCode = 8;
  static constexpr int kBumonCode = 5;
  static constexpr int kSisanMeishou = 32;
  static constexpr int kSuuryou = 9;
  static constexpr int kTanni = 9;
  static constexpr int kRatioText = 9;
  static constexpr int kJigyouSenyouWariaiMoji = 3;
  static constexpr int kMemo = 20;

  int MiwariateFlag = 0;  // yearly totals: 1 = in none of the group's stored year rows
  std::string SisanCode;
  int ShoukyakuHousiki = 0;  // method group, 1 or 2
  std::string HonsitenCode;
  CodeMasterData* HonsitenPtr = nullptr;
  std::string BumonCode;
  CodeMasterData* BumonPtr = nullptr;
  std::string SisanMeishou;
  WarekiYMD SyutokuNengappi;  // the yyyymmdd part is completed by KasanJyouken
  std::string Suuryou;
  std::string Tanni;
  double Syutokukakaku = 0.0;
  double SyutokukakakuKeisan = 0.0;  // the cost after the business-use share
  std::string JigyouSenyouWariaiBunsi;
  std::string JigyouSenyouWariaiBunbo;
  double JigyouSenyouWariai = 0.0;  // percent
  std::string JigyouSenyouWariaiMoji;
  std::string Memo1;
  std::string Memo2;
  std::string HanbaikanrihiBunsi;
  std::string HanbaikanrihiBunbo;
  std::string SeizougenkaBunsi;
  std::string SeizougenkaBunbo;
  std::string EigyougaihiyouBunsi;
  std::string EigyougaihiyouBunbo;
};
