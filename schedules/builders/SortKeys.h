#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/Cp932.h"
#include "schedules/rows/BeppyouItem.h"

// What the builders' sort keys and paging share.

// "%02d" and "%08ld" of a value, made without a format call: keys are made for every row.
std::string TwoDigits(int value);
std::string EightDigits(long value);

// Blank rows that make the row at the index the last of its page.
inline int SpaceToPageEnd(int index, int pageRows) {
  return (pageRows - (index + 1) % pageRows) % pageRows;
}

// Sorts the rows by their keys, each made once and compared as CP932 bytes; the sort is
// stable, so rows of equal keys keep their order.
template <class MakeKey>
void SortRowsByKey(std::vector<BeppyouItem*>& rows, MakeKey&& makeKey) {
  std::vector<std::pair<std::string, BeppyouItem*>> keyed;
  keyed.reserve(rows.size());
  for (BeppyouItem* row : rows) keyed.emplace_back(Utf8ToCp932(makeKey(row)), row);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].second;
}
