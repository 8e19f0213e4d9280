#pragma once
#include <cstdint>

#include "data/era/WarekiYMD.h"

// The period record of one business year: 32 integers in this order.
struct NendoData {
  // 0 regular period, not established in it; 1 irregular, not established; 2 regular,
  // established in it; 3 irregular, established in it.
  int32_t SeturituKubun = 0;
  // 0 half year, 1 year, 2 any other length.
  int32_t HenkouNendoKubun = 0;
  // 1 the period ends on the last day of a month, 2 on another day.
  int32_t MatujituKubun = 0;
  WarekiYMD SeturituYMD;
  // The period start; the establishment date when that lies inside the period.
  WarekiYMD JigyonendoFrom;
  WarekiYMD JigyonendoTo;
  WarekiYMD CyuukannYMD;
  int32_t ToukiTukisuu = 0;
  int32_t KeikaTukisuu = 0;
  // The fixed-asset-tax declaration year (a Heisei year) and its window of acquisition dates.
  int32_t SikokuNendo = 0;
  int32_t SikokuKaishiYMD = 0;
  int32_t SikokuSyuuryouYMD = 0;
  int32_t ZenSikokuNendo = 0;
  int32_t ZenSikokuKaishiYMD = 0;
  int32_t ZenSikokuSyuuryouYMD = 0;
  int32_t SikokushoTaishouUmu = 0;
};
static_assert(sizeof(NendoData) == 32 * sizeof(int32_t));
