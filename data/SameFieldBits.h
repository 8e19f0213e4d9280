#pragma once
#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>

// Whether two records of one type hold the same value in every field their field list
// (VisitFields) visits, doubles compared bit for bit: 0.0 and -0.0 differ, and a NaN equals
// the same NaN. What a computation reads of one record it then reads of the other, so a
// computation that depends only on the record's fields gives both the same result.
template <class Record>
bool SameFieldBits(const Record& a, const Record& b) {
  bool same = true;
  const char* first = reinterpret_cast<const char*>(&a);
  const char* second = reinterpret_cast<const char*>(&b);
  VisitFields(a, [&](std::string_view, const auto& field) {
    using T = std::decay_t<decltype(field)>;
    if (!same) return;
    // The same field of the other record: at the same place in it.
    const T& twin =
        *reinterpret_cast<const T*>(second + (reinterpret_cast<const char*>(&field) - first));
    if constexpr (std::is_same_v<T, double>) {
      same = std::bit_cast<std::uint64_t>(field) == std::bit_cast<std::uint64_t>(twin);
    } else {
      same = field == twin;
    }
  });
  return same;
}
