#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/Cp932.h"
#include "platform/text/Utf8.h"
#include "schedules/rows/BeppyouItem.h"

// What the builders' sort keys and paging share.

// "%02d" and "%08ld" of a value, made without a format call: keys are made for every row.
std::string TwoDigits(int value);
std::string EightDigits(long value);

// Appends a text to a key as a closed part: the parts of two texts order as the texts do (a
// text before every longer text it begins), and what follows a part decides only between
// equal texts. A NUL byte is written as NUL 0x01, and the part ends with NUL NUL, which is
// below every byte a text holds, in UTF-8 and in CP932 alike.
void AppendClosedPart(std::string* key, std::string_view text);

// Appends an asset kind to a key: its code, then its internal code, each closed. Rows of a
// kind then stay together whatever its code holds (empty, the start of another kind's code or
// the same as another's), kinds follow the order of their codes, and kinds of one code the
// order of their internal codes.
void AppendKindPart(std::string* key, std::string_view code, std::string_view naibuCode);

// Blank rows that make the row at the index the last of its page.
inline int SpaceToPageEnd(int index, int pageRows) {
  return (pageRows - (index + 1) % pageRows) % pageRows;
}

// Sorts the rows by their keys, each made once and compared as CP932 bytes; the sort is
// stable, so rows of equal keys keep their order.
template <class MakeKey>
void SortRowsByKey(std::vector<BeppyouItem*>& rows, MakeKey&& makeKey) {
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (BeppyouItem* row : rows) {
    keys.push_back(makeKey(row));
    if (!IsAscii(keys.back())) keys.back() = Utf8ToCp932(keys.back());
  }
  // The rows' places are sorted, so that no key moves.
  std::vector<uint32_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
  const std::vector<BeppyouItem*> unsorted = rows;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = unsorted[order[i]];
}
