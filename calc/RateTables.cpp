/*
 * Looks up statutory rates by useful life so that no read leaves a table. Every read goes through
 * GetTableRate, which returns 0 for a life outside the table's range. The declining-balance,
 * revised and guarantee rates pick their 200 % or 250 % column through IsTeiritu200. The
 * declining-balance and residual-rate look-ups also use HasRate, which turns away the lowest life
 * as well.
 */
#include "calc/RateTables.h"

#include <cstddef>

namespace {

bool InTable(int life) { return life >= kRateTableMinLife && life <= kRateTableMaxLife; }

// The guarded look-ups leave life 0 out as well: it has no statutory rate.
bool HasRate(int life) { return life > kRateTableMinLife && life <= kRateTableMaxLife; }

}  // namespace

bool CSisanRateTables::IsTeiritu200(const WarekiYMD& syutokuYMD, int keikasotiKubun,
                                    int keikasoti) {
  // With a transitional measure the acquisition date plays no part: only kind 2 selects the 200 %
  // tables.
  if (keikasotiKubun != 0) return keikasoti == 2;
  // Dates compare as yyyymmdd integers, so 20120331 falls below 20120401 and takes the 250 %
  // tables.
  return syutokuYMD.YMD >= kTeiritu200StartYMD;
}

int CSisanRateTables::GetTableRate(RateTable table, int life) {
  // The range check comes before the cast to size_t, so a negative life returns 0 instead of
  // becoming a huge index.
  if (!InTable(life)) return 0;
  return static_cast<int>(RateTableColumn(table)[static_cast<std::size_t>(life)]);
}

int CSisanRateTables::GetKyuTeirituShoukyakuritu(int life) {
  return GetTableRate(RateTable::kKyuTeiritu, life);
}

int CSisanRateTables::GetKyuTeigakuShoukyakuritu(int life) {
  return GetTableRate(RateTable::kKyuTeigaku, life);
}

int CSisanRateTables::GetTeigakuShoukyakuritu(int life) {
  return GetTableRate(RateTable::kTeigaku, life);
}

int CSisanRateTables::GetTeirituShoukyakuritu(int life, WarekiYMD syutokuYMD, int keikasotiKubun,
                                              int keikasoti) {
  // Life 0 gives 0 here even though GetTableRate would return the entry stored at index 0.
  if (!HasRate(life)) return 0;
  return GetTableRate(IsTeiritu200(syutokuYMD, keikasotiKubun, keikasoti) ? RateTable::kTeiritu200
                                                                          : RateTable::kTeiritu250,
                      life);
}

int CSisanRateTables::GetKaiteiShoukyakuritu(int life, WarekiYMD syutokuYMD, int keikasotiKubun,
                                             int keikasoti) {
  // Only the bounds check of GetTableRate applies here, so life 0 and 1 return whatever entries
  // the table stores.
  return GetTableRate(IsTeiritu200(syutokuYMD, keikasotiKubun, keikasoti) ? RateTable::kKaitei200
                                                                          : RateTable::kKaitei250,
                      life);
}

int CSisanRateTables::GetHosyouritu(int life, WarekiYMD syutokuYMD, int keikasotiKubun,
                                    int keikasoti) {
  return GetTableRate(IsTeiritu200(syutokuYMD, keikasotiKubun, keikasoti) ? RateTable::kHosyou200
                                                                          : RateTable::kHosyou250,
                      life);
}

int CSisanRateTables::GetZanzonrituSyonendo(int life) {
  return HasRate(life) ? GetTableRate(RateTable::kZanzonrituSyonendo, life) : 0;
}

int CSisanRateTables::GetZanzonritu(int life) {
  return HasRate(life) ? GetTableRate(RateTable::kZanzonritu, life) : 0;
}

int CSisanRateTables::GetTeirituZanzonritu(int life) {
  // The complement always comes from the 250 % column, whatever the acquisition date; a stored
  // rate of 167 would give 833.
  return HasRate(life) ? 1000 - GetTableRate(RateTable::kTeiritu250, life) : 0;
}
