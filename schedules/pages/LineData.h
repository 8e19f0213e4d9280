#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "schedules/pages/LineItems.h"
#include "schedules/pages/PRItem.h"

struct SisanRecord;
struct SisanData;
struct IkkatuMeisaiData;
struct IkkatuGoukeiData;
struct ShougakuSisanData;

// One line of a form's page data. A line made from a schedule row keeps that row (and, on the
// deferred-asset forms, the second list's row beside it) with the form's item list, and looks
// its items up by code in the row: it holds no copy of the row's record and no item of its
// own per value. Everything it points at belongs to the schedule builder and stays valid
// until that builder's next build.
struct LineData {
  enum Kind : int32_t { kMeisai = 1, kGoukei = 2, kTextOnly = 3, kSpace = 4 };

  int32_t LineKubun = 0;  // 1 detail, 2 total, 4 blank; 3 and 5-11 in the generic operations
  const SisanRecord* pSisan = nullptr;              // the source asset of a detail line
  const SisanData* pSisanData = nullptr;            // the row's recalculated copy of it
  const IkkatuMeisaiData* pIkkatuMeisai = nullptr;  // generic lines only
  const IkkatuMeisaiData* pIkkatuMeisaiData = nullptr;
  const IkkatuGoukeiData* pIkkatuGoukei = nullptr;        // the source lump-sum year row
  const IkkatuGoukeiData* pIkkatuGoukeiData = nullptr;    // the row's copy of it
  const ShougakuSisanData* pShougakuSisan = nullptr;      // the source small-amount asset
  const ShougakuSisanData* pShougakuSisanData = nullptr;  // the row's copy of it
  // The texts of type-5 items and of lines of kind 3; none on the lines the forms make.
  std::unique_ptr<std::unordered_map<int32_t, std::string>> pTextMap;
  int32_t PageChangeFlag = 0;            // 1: a page ends after this line
  int32_t GoukeiFlag = 0;                // 1: a total line made from a method-total row
  int32_t Line2Kubun = 0;                // deferred-asset forms: the kind of the second list's row
  const SisanRecord* pSisan2 = nullptr;  // ... and its source and copy on a detail row
  const SisanData* pSisanData2 = nullptr;
  int32_t Line2SpaceFlag = 0;  // 1: blank in the first list, a total through the second
  int32_t OwnFlag = 0;         // 1: a generic line the page object owns

  // Where the items come from: the rows, the form's item list and one keep-zero flag per item.
  const BeppyouItem* pRow = nullptr;
  const BeppyouItem* pRow2 = nullptr;
  const LineItems* pItems = nullptr;
  uint64_t KeepZero = 0;
  // Items stored one by one (MakePRItemB160X); they come before the row's.
  std::unique_ptr<std::vector<PRItem>> pOwnItems;

  // The item of a code, as the line's item map would hold it; none on a line without items.
  std::optional<PRItem> FindItem(int32_t code) const;
  // The text under a code in the text map, or null.
  const std::string* FindText(int32_t code) const;
  bool HasItems() const { return pOwnItems != nullptr || pRow != nullptr || pRow2 != nullptr; }
  // Calls f(item) for every item of the line: its own, then the row's in the list's order.
  template <class F>
  void ForEachItem(F&& f) const {
    if (pOwnItems != nullptr) {
      for (const PRItem& item : *pOwnItems) f(item);
    }
    if (pItems == nullptr) return;
    for (const LineItem& item : pItems->Items()) {
      if (std::optional<PRItem> found = RowItem(item); found && !IsOwn(item.Code)) f(*found);
    }
  }

 private:
  std::optional<PRItem> RowItem(const LineItem& item) const;
  bool IsOwn(int32_t code) const;
};
