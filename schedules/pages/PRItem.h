#pragma once
#include <cstdint>

// One value of a page-data line: its type, its eight-digit item code and where the value
// lies. The value is never a copy: it points into the schedule row the line was made from,
// or at a constant empty text.
struct PRItem {
  enum Type : int32_t {
    kText = 1,     // NUL-terminated text at pValue
    kDouble = 2,   // double at pValue
    kInt = 3,      // int32 at pValue
    kMark = 4,     // no value; shows as "1"
    kTextMap = 5,  // the text the line's text map holds under the same code
  };
  int32_t DataType = 0;
  int32_t ItemCode = 0;
  const void* pValue = nullptr;
};

// The constant empty text that a zero not kept points at.
inline constexpr char kPRItemEmptyText[] = "";

// The item that is stored for a value: a double 0.0 or an int 0 not kept becomes an empty
// text, so that it prints and exports as an empty field. A NaN is not 0.0 and stays a double.
inline PRItem MakeKeptItem(int32_t code, int32_t type, const void* value, bool keepZero) {
  if (!keepZero && ((type == PRItem::kDouble && *static_cast<const double*>(value) == 0.0) ||
                    (type == PRItem::kInt && *static_cast<const int32_t*>(value) == 0))) {
    return {PRItem::kText, code, kPRItemEmptyText};
  }
  return {type, code, value};
}

// One item definition of a form: how the print and screen operations treat a code.
struct PRItemDef {
  int32_t ItemCode = 0;
  int32_t GoukeiHyoujiFlag = 0;  // 1: shown on total lines
  int32_t HyoujiFlag = 0;        // 1: shown
  int32_t InsatuFlag = 0;        // 1: printed
  int32_t TextMapFlag = 0;       // 1: the value comes from the line's text map
  int32_t BlockNo = 0;           // print block 1 or 2
};
