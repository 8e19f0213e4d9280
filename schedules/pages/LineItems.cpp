/*
 * Builds a form's item list against a row layout: each code gets its field's type and slot. A
 * direct index keyed by the code's distance from kFirstCode in steps of 100 maps each code to its
 * list position. That position is also its bit in a keep mask. ValueOf returns a pointer into the
 * row by item type.
 */
#include "schedules/pages/LineItems.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "schedules/pages/PRItem.h"

namespace {

int32_t ItemType(FieldType type) {
  switch (type) {
    case FieldType::Text:
      return PRItem::kText;
    case FieldType::Double:
      return PRItem::kDouble;
    case FieldType::Int:
      return PRItem::kInt;
    case FieldType::Date:
      break;
  }
  // A date field, or any type the switch does not return for, ends here.
  throw std::logic_error("a date field is no page item");
}

bool Holds(std::initializer_list<int32_t> codes, int32_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

LineItems::LineItems(const RowLayout& layout, const std::vector<int32_t>& codes,
                     std::initializer_list<int32_t> keepZero,
                     std::initializer_list<int32_t> list1) {
  // Each item needs one bit of the 64-bit keep mask, which sets the limit.
  if (codes.size() > static_cast<std::size_t>(kMaxItems)) {
    throw std::logic_error("more than 64 page items");
  }
  m_Index.fill(-1);
  for (int32_t code : codes) {
    const RowField* field = layout.Find(code);
    const int key = IndexKey(code);
    // An unknown code, a code outside the index range or not a multiple of 100, or a code seen
    // twice each throw here.
    if (field == nullptr || key < 0 || m_Index[key] >= 0) {
      throw std::logic_error("page item " + std::to_string(code) + " has no field of its own");
    }
    // At most 64 items fit an int8_t position.
    m_Index[key] = static_cast<int8_t>(m_Items.size());
    m_Items.push_back(
        {code, ItemType(field->Type), field->Slot, Holds(list1, code) ? int8_t{1} : int8_t{0}});
  }
  for (int32_t code : keepZero) m_KeepMask |= Bit(code);
}

int LineItems::IndexKey(int32_t code) {
  // A code below kFirstCode, or not ending in 00, has no key, and neither does one past kIndexSize
  // steps.
  if (code < kFirstCode || code % 100 != 0) return -1;
  const int32_t key = (code - kFirstCode) / 100;
  return key < kIndexSize ? static_cast<int>(key) : -1;
}

int LineItems::IndexOf(int32_t code) const {
  const int key = IndexKey(code);
  return key < 0 ? -1 : m_Index[key];
}

uint64_t LineItems::Bit(int32_t code) const {
  const int index = IndexOf(code);
  // A code that is not in the list throws, so a keep list or rule naming it fails at first use.
  if (index < 0) throw std::logic_error("no page item " + std::to_string(code));
  return uint64_t{1} << index;
}

const void* LineItems::ValueOf(const LineItem& item, const BeppyouItem& row) {
  switch (item.DataType) {
    case PRItem::kText:
      return row.Texts.c_str(item.Slot);
    case PRItem::kDouble:
      return &row.Amounts[item.Slot];
    default:
      // Every other type, in practice kInt, reads the row's int slot.
      return &row.Ints[item.Slot];
  }
}
