#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "schedules/rows/BeppyouItem.h"

// One item a line builder makes: its code, its type, the slot of its field among the row's
// fields of that type, and the list whose row gives it.
struct LineItem {
  int32_t Code = 0;
  int32_t DataType = 0;  // PRItem::kText, kDouble or kInt
  int16_t Slot = 0;
  int8_t List = 0;  // 1: taken from the line's second-list row when it has one
};

// The items a line builder makes from a row, found through the row's layout table: a line
// keeps its row and this list instead of an item per value, and looks a code up here. At
// most 64 items, so that a line's keep-zero flags fit one word.
class LineItems {
 public:
  static constexpr int kMaxItems = 64;

  // The codes in order, those whose zero is always kept, and those the second list gives.
  // A code the layout lacks, a date field or more than 64 items is a program error.
  LineItems(const RowLayout& layout, const std::vector<int32_t>& codes,
            std::initializer_list<int32_t> keepZero, std::initializer_list<int32_t> list1 = {});

  std::span<const LineItem> Items() const { return m_Items; }
  // The index of a code, or -1.
  int IndexOf(int32_t code) const;
  // The keep-zero flag of a code the list holds.
  uint64_t Bit(int32_t code) const;
  // The flags of the codes whose zero is always kept.
  uint64_t KeepMask() const { return m_KeepMask; }

  // Where a row holds an item's value.
  static const void* ValueOf(const LineItem& item, const BeppyouItem& row);

 private:
  // Item codes are multiples of 100 from 10000000: (code - 10000000) / 100 indexes a table.
  static constexpr int32_t kFirstCode = 10000000;
  static constexpr int kIndexSize = 1024;
  static int IndexKey(int32_t code);

  std::vector<LineItem> m_Items;
  std::array<int8_t, kIndexSize> m_Index{};
  uint64_t m_KeepMask = 0;
};
