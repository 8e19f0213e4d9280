#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "schedules/rows/BeppyouItem.h"

// What the builders' sort keys and paging share.

// "%02d" and "%08ld" of a value, made without a format call: keys are made for every row.
std::string TwoDigits(int value);
std::string EightDigits(long value);

// Appends a text to a key as a closed part, in the bytes the sort compares: the parts of two
// texts order as the texts' CP932 bytes do (a text before every longer text it begins), texts
// that CP932 cannot tell apart (characters it lacks are all written as "？", "¥" as "\") by
// their own bytes, and what follows a part decides only between equal texts. The CP932 bytes
// come first, a NUL byte written as NUL 0x02; a text of ASCII alone, which CP932 writes as it
// is, then ends with NUL NUL; any other text with NUL 0x01, its own bytes written the same way
// and NUL NUL. NUL NUL and NUL 0x01 are below every byte a text holds.
void AppendClosedPart(std::string* key, std::string_view text);

// Appends an asset kind to a key: its code, then its internal code, each closed. Rows of a
// kind then stay together whatever its code holds (empty, the start of another kind's code,
// the same as another's, or characters CP932 lacks), kinds follow the order of their codes,
// and kinds of one code the order of their internal codes.
void AppendKindPart(std::string* key, std::string_view code, std::string_view naibuCode);

// Appends an asset's code and its sub-number, each closed: assets follow their codes, and
// assets of one code their sub-numbers, whatever the codes hold (a code that is the start of
// another's, such as 1001-01 beside 10010).
void AppendAssetCodePart(std::string* key, std::string_view code, std::string_view bukatuCode);

// Blank rows that make the row at the index the last of its page.
inline int SpaceToPageEnd(int index, int pageRows) {
  return (pageRows - (index + 1) % pageRows) % pageRows;
}

// Sorts the rows by their keys, each made once and compared as bytes (the keys are made of
// closed parts, in the bytes that are compared); the sort is stable, so rows of equal keys
// keep their order.
template <class MakeKey>
void SortRowsByKey(std::vector<BeppyouItem*>& rows, MakeKey&& makeKey) {
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (BeppyouItem* row : rows) keys.push_back(makeKey(row));
  // The rows' places are sorted, so that no key moves.
  std::vector<uint32_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
  const std::vector<BeppyouItem*> unsorted = rows;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = unsorted[order[i]];
}
