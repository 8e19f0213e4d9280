#pragma once
#include <cstdint>

// An era date: the Western date as yyyymmdd (0 = no date), the era code (1 Meiji, 2 Taisho,
// 3 Showa, 4 Heisei; 0 = not given), the year of the era, the month and the day (0 = part
// not given). Five 32-bit integers in this order, as the records hold them.
struct WarekiYMD {
  int32_t YMD = 0;
  int32_t Gengou = 0;
  int32_t YY = 0;
  int32_t MM = 0;
  int32_t DD = 0;

  bool operator==(const WarekiYMD&) const = default;
};
static_assert(sizeof(WarekiYMD) == 5 * sizeof(int32_t));
