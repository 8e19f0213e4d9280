/*
 * Holds the fixed era table and looks eras up by code or by date. Entry 0 is the empty era and
 * stands in for any unknown code. Dates are compared as yyyymmdd integers against each era's first
 * day.
 */
#include "platform/date/Era.h"

namespace {

constexpr EraInfo kEras[kEraCount] = {
    {0, "", "", "", 0, 0, 0, 0},
    {1, "明治", "明", "M", 1868, 9, 8, 1867},
    {2, "大正", "大", "T", 1912, 7, 30, 1911},
    {3, "昭和", "昭", "S", 1926, 12, 25, 1925},
    {4, "平成", "平", "H", 1989, 1, 8, 1988},
};

}  // namespace

const EraInfo& EraByCode(int code) { return kEras[code >= 1 && code < kEraCount ? code : 0]; }

int EraCodeOfDate(int year, int month, int day) {
  const long value = year * 10000L + month * 100L + day;
  // Scans from the newest era down, so the first start not after the date wins: 1989-01-07 is
  // 19890107, below Heisei's 19890108, so Showa.
  for (int code = kEraCount - 1; code >= 1; --code) {
    const EraInfo& e = kEras[code];
    if (value >= e.startYear * 10000L + e.startMonth * 100L + e.startDay) return code;
  }
  return 0;
}
