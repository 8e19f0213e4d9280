#pragma once
#include <algorithm>
#include <initializer_list>

// Groups of the five-digit data codes of the asset calculator (timing + retirement in place +
// retirement) that several steps test.
namespace datakubun {

inline bool OneOf(int kubun, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), kubun) != codes.end();
}

// Depreciated for the year: held, or retired after depreciation for the months held.
inline bool IsBooked(int kubun) {
  return OneOf(kubun, {10000, 10012, 11012, 11112, 20000, 20012, 21012, 21112});
}

// Retired in the year with depreciation for the months held.
inline bool IsRetiredDepreciated(int kubun) {
  return OneOf(kubun, {10012, 11012, 11112, 20012, 21012, 21112});
}

// Retired in the year without depreciation for it.
inline bool IsRetiredUndepreciated(int kubun) {
  return OneOf(kubun, {10011, 11011, 11111, 20011, 21011, 21111});
}

}  // namespace datakubun
