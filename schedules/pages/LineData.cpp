/*
 * Resolves a line's items by code: items the line stores itself come first, then the form's item
 * list read from the line's row.
 */
#include "schedules/pages/LineData.h"

std::optional<PRItem> LineData::RowItem(const LineItem& item) const {
  // Items of the second list read pRow2 when the line has one; otherwise every item reads pRow.
  const BeppyouItem* row = item.List == 1 && pRow2 != nullptr ? pRow2 : pRow;
  if (row == nullptr) return std::nullopt;
  // The pointer difference is the item's position in the list. That position picks its bit of
  // KeepZero, the same bit that LineItems::Bit returns.
  const int index = static_cast<int>(&item - pItems->Items().data());
  return MakeKeptItem(item.Code, item.DataType, LineItems::ValueOf(item, *row),
                      ((KeepZero >> index) & 1) != 0);
}

bool LineData::IsOwn(int32_t code) const {
  if (pOwnItems == nullptr) return false;
  for (const PRItem& item : *pOwnItems) {
    if (item.ItemCode == code) return true;
  }
  return false;
}

std::optional<PRItem> LineData::FindItem(int32_t code) const {
  if (pOwnItems != nullptr) {
    for (const PRItem& item : *pOwnItems) {
      if (item.ItemCode == code) return item;
    }
  }
  if (pItems == nullptr) return std::nullopt;
  const int index = pItems->IndexOf(code);
  if (index < 0) return std::nullopt;
  return RowItem(pItems->Items()[index]);
}

const std::string* LineData::FindText(int32_t code) const {
  if (pTextMap == nullptr) return nullptr;
  auto it = pTextMap->find(code);
  return it == pTextMap->end() ? nullptr : &it->second;
}
