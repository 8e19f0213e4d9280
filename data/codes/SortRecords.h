#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/codes/CodeRecord.h"
#include "platform/text/Cp932.h"

// The sort key of a code: its CP932 bytes, which std::string compares unsigned, byte by
// byte, as the codes are ordered on the platform they come from.
inline std::string CodeSortKey(const std::string& code) { return Utf8ToCp932(code); }

// Sorts the records stably by a key taken once per record: keyOf (record) gives the key,
// less (key, key) orders two keys. Records whose keys are equal keep their order.
template <class KeyOf, class Less = std::less<>>
void StableSortRecords(std::vector<std::unique_ptr<CodeRecord>>& records, KeyOf keyOf,
                       Less less = {}) {
  using Key = std::decay_t<std::invoke_result_t<KeyOf&, const CodeRecord&>>;
  std::vector<std::pair<Key, std::unique_ptr<CodeRecord>>> keyed;
  keyed.reserve(records.size());
  for (auto& record : records) {
    Key key = keyOf(*record);
    keyed.emplace_back(std::move(key), std::move(record));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [&](const auto& a, const auto& b) { return less(a.first, b.first); });
  for (size_t i = 0; i < keyed.size(); ++i) records[i] = std::move(keyed[i].second);
}
