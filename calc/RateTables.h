#pragma once

#include "calc/RateTableData.h"
#include "data/era/WarekiYMD.h"

// The rate look-ups of the asset calculator over the statutory tables of RateTableData.h. The
// calculator holds one (or derives from it); the tables are shared constant data, so every
// look-up is a pure function of its arguments.
//
// No look-up reads outside a table: a useful life outside 0..100 gives 0 from every one of them,
// including the reads that callers are expected to guard themselves (the revised and guarantee
// rates and the direct table reads).
class CSisanRateTables {
 public:
  // Acquisitions from this date take the 200 % declining-balance tables (yyyymmdd).
  static constexpr int kTeiritu200StartYMD = 20120401;

  // Whether an asset takes the 200 % tables rather than the 250 % ones: without a transitional
  // measure (keikasotiKubun 0) by its acquisition date; with one, when the measure's kind
  // (keikasoti) is 2, whatever the date.
  static bool IsTeiritu200(const WarekiYMD& syutokuYMD, int keikasotiKubun, int keikasoti);

  // The entry of a table at a useful life; 0 outside 0..100.
  static int GetTableRate(RateTable table, int life);

  // Direct reads of the tables that the rate steps index by useful life (entries 0 and 1 as
  // stored; 0 outside 0..100).
  static int GetKyuTeirituShoukyakuritu(int life);  // old declining balance, x1000
  static int GetKyuTeigakuShoukyakuritu(int life);  // old straight line, x1000
  static int GetTeigakuShoukyakuritu(int life);     // straight line, x1000

  // Declining-balance rate x1000 of the 250 % or 200 % table; 0 for a life of 0 or outside 0..100.
  static int GetTeirituShoukyakuritu(int life, WarekiYMD syutokuYMD, int keikasotiKubun,
                                     int keikasoti);
  // Revised rate x1000 of the 250 % or 200 % table (entries 0 and 1 as stored).
  static int GetKaiteiShoukyakuritu(int life, WarekiYMD syutokuYMD, int keikasotiKubun,
                                    int keikasoti);
  // Guarantee rate x100000 of the 250 % or 200 % table (0 up to life 2).
  static int GetHosyouritu(int life, WarekiYMD syutokuYMD, int keikasotiKubun, int keikasoti);

  // Fixed-asset-tax residual rates x1000; 0 for a life of 0 or outside 0..100.
  static int GetZanzonrituSyonendo(int life);  // first year
  static int GetZanzonritu(int life);          // later years
  // 1000 less the 250 % declining-balance rate, whatever the acquisition date; 0 for a life of 0
  // or outside 0..100.
  static int GetTeirituZanzonritu(int life);
};
