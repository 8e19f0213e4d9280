// The orders of the fixed-asset table and the widening of its codes.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/assets/JVSisan.h"
#include "data/codes/JVSisanSyurui.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"

namespace {

// What the sorts compare of one asset, taken once per sort: the codes as CP932 bytes.
struct SortKey {
  std::string code;
  std::string kindCode;  // taken for the sorts by kind only
  bool hasKind;          // false: no asset kind
  int acquired;          // yyyymmdd of the acquisition date
};

SortKey KeyOf(const SisanRecord& record, int kind) {
  const SisanData& d = record.Data;
  SortKey key{Utf8ToCp932(record.Code), {}, d.SisanSyuruiPtr != nullptr, d.SyutokuNengappi.YMD};
  if (kind >= 3 && key.hasKind) key.kindCode = Utf8ToCp932(d.SisanSyuruiPtr->Code);
  return key;
}

// -1, 0 or 1: unsigned bytes, the shorter text first when one is a prefix of the other.
int CompareBytes(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  const int r = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  if (r != 0) return r < 0 ? -1 : 1;
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// -1, 0 or 1 as a orders before, with or after b on one criterion of the kind.
int ByCode(const SortKey& a, const SortKey& b) { return CompareBytes(a.code, b.code); }
int ByDateDescending(const SortKey& a, const SortKey& b) {
  return a.acquired > b.acquired ? -1 : (a.acquired < b.acquired ? 1 : 0);
}
// An asset without a kind sorts after every asset with one.
int ByKindCode(const SortKey& a, const SortKey& b) {
  if (!a.hasKind || !b.hasKind) return !a.hasKind - !b.hasKind;
  return CompareBytes(a.kindCode, b.kindCode);
}

// Whether a orders strictly before b under the sort kind 1 to 4.
bool Before(const SortKey& a, const SortKey& b, int kind) {
  int order = 0;
  if (kind >= 3) order = ByKindCode(a, b);
  if (order == 0 && (kind == 2 || kind == 4)) order = ByDateDescending(a, b);
  if (order == 0) order = ByCode(a, b);
  return order < 0;
}

// Whether no asset orders before the one ahead of it under the sort kind.
bool InOrder(const std::vector<std::unique_ptr<CodeRecord>>& records, int kind) {
  SortKey ahead = KeyOf(static_cast<const SisanRecord&>(*records[0]), kind);
  for (size_t i = 1; i < records.size(); ++i) {
    SortKey key = KeyOf(static_cast<const SisanRecord&>(*records[i]), kind);
    if (Before(key, ahead, kind)) return false;
    ahead = std::move(key);
  }
  return true;
}

}  // namespace

void CJVSisan::SortGaibuCode() {
  Traced("SortGaibuCode()", [&] { _fnSort(1); });
}

void CJVSisan::DataSort(int narabijyun, int byKind) {
  Traced("DataSort()", [&] {
    if (byKind != 0 && byKind != 1) return;
    if (narabijyun != 1 && narabijyun != 2) Throw("[NARABIJYUN]の内容が不正です。");
    if (byKind == 0) {
      if (narabijyun == 1) {
        SortGaibuCode();
      } else {
        _fnSort(2);
      }
    } else {
      _fnSort(narabijyun == 1 ? 3 : 4);
    }
  });
}

void CJVSisan::_fnSort(int kind) {
  Traced("_fnSort()", [&] {
    auto& records = Records();
    if (records.size() < 2) return;
    if (kind < 1 || kind > 4) _fnSortCompara(0, 1, kind);  // raises the kind error
    // Assets already in order, as the table stores them, are left as they are.
    if (InOrder(records, kind)) return;
    // Stable: assets that compare equal keep their order. Keys are taken once.
    std::vector<std::pair<SortKey, std::unique_ptr<CodeRecord>>> keyed;
    keyed.reserve(records.size());
    for (auto& record : records) {
      keyed.emplace_back(KeyOf(static_cast<const SisanRecord&>(*record), kind), std::move(record));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [kind](const auto& a, const auto& b) {
      return Before(a.first, b.first, kind);
    });
    for (size_t i = 0; i < keyed.size(); ++i) records[i] = std::move(keyed[i].second);
  });
}

int CJVSisan::_fnSortCompara(int i, int j, int kind) const {
  return Traced("_fnSortCompara()", [&] {
    switch (kind) {
      case 1:
        return _fnSortComparaCase1(i, j);
      case 2:
        return _fnSortComparaCase2(i, j);
      case 3:
        return _fnSortComparaCase3(i, j);
      case 4:
        return _fnSortComparaCase4(i, j);
      default:
        Throw("[SISAN_SORT_KUBUN]の内容が不正です。");
    }
  });
}

int CJVSisan::_fnSortComparaCase1(int i, int j) const {
  return Traced("_fnSortComparaCase1()", [&] {
    return Before(KeyOf(*GetDataFromIndex(j), 1), KeyOf(*GetDataFromIndex(i), 1), 1) ? 1 : 0;
  });
}

int CJVSisan::_fnSortComparaCase2(int i, int j) const {
  return Traced("_fnSortComparaCase2()", [&] {
    return Before(KeyOf(*GetDataFromIndex(j), 2), KeyOf(*GetDataFromIndex(i), 2), 2) ? 1 : 0;
  });
}

int CJVSisan::_fnSortComparaCase3(int i, int j) const {
  return Traced("_fnSortComparaCase3()", [&] {
    return Before(KeyOf(*GetDataFromIndex(j), 3), KeyOf(*GetDataFromIndex(i), 3), 3) ? 1 : 0;
  });
}

int CJVSisan::_fnSortComparaCase4(int i, int j) const {
  return Traced("_fnSortComparaCase4()", [&] {
    return Before(KeyOf(*GetDataFromIndex(j), 4), KeyOf(*GetDataFromIndex(i), 4), 4) ? 1 : 0;
  });
}

// The code length of this table is that of SisanCode, so every widening widens SisanCode
// too and each asset keeps Code = SisanCode + its two-digit sub-number.

void CJVSisan::AddCDLengthLeft(int oldLength, int newLength) {
  Traced("AddCDLengthLeft()", [&] {
    const std::string pad = ZeroPad(newLength - oldLength);
    for (auto& head : Records()) {
      auto& record = static_cast<SisanRecord&>(*head);
      record.Data.SisanCode = pad + record.Data.SisanCode;
      record.Code = pad + record.Code;
    }
    SetCodeLengthRaw(newLength);
    RemakeMapTable();
  });
}

void CJVSisan::AddCDLengthRight(int oldLength, int newLength) {
  Traced("AddCDLengthRight()", [&] {
    const std::string pad = ZeroPad(newLength - oldLength);
    for (auto& head : Records()) {
      auto& record = static_cast<SisanRecord&>(*head);
      record.Data.SisanCode += pad;
      // The zeros go before the sub-number, which ends the code.
      const size_t at = record.Code.size() >= 2 ? record.Code.size() - 2 : 0;
      record.Code.insert(at, pad);
    }
    SetCodeLengthRaw(newLength);
    RemakeMapTable();
  });
}

void CJVSisan::AddCDLengthMid(int oldLength, int newLength, int position) {
  Traced("AddCDLengthMid()", [&] {
    if (position == 0) {
      AddCDLengthLeft(oldLength, newLength);
      return;
    }
    if (position == oldLength - 1) {
      AddCDLengthRight(oldLength, newLength);
      return;
    }
    const std::string pad = ZeroPad(newLength - oldLength);
    for (auto& head : Records()) {
      auto& record = static_cast<SisanRecord&>(*head);
      std::string& code = record.Code;
      // The old SisanCode and the two-digit sub-number.
      if (static_cast<int>(code.size()) != oldLength + 2) {
        Throw(StrFormat("MAKE CODE ERROR [%s][%s]", code.c_str(), code.c_str()));
      }
      code.insert(std::clamp<size_t>(position < 0 ? 0 : position, 0, code.size()), pad);
      record.Data.SisanCode = code.substr(0, code.size() - 2);
    }
    SetCodeLengthRaw(newLength);
    RemakeMapTable();
  });
}
