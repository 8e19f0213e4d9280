/*
 * Builds CPCFieldVal objects, keeping a text as its own bytes and a number as the raw bytes of a
 * fixed-width type tagged with its type code, and copies those bytes back out for readers.
 */
#include "formlib/values/CPCFieldVal.h"

#include <cstring>
#include <limits>

// For example 5000000000 becomes 2147483647 and -5000000000 becomes -2147483648.
std::int32_t ClampToLong32(long long value) {
  if (value > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (value < std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(value);
}

template <class T>
void CPCFieldVal::StoreNumber(T value, int type) {
  // The stored length is exactly sizeof(T): 2, 4, 8, 4 or 8 bytes for short, int, long, float and
  // double, the sizes that readers check before copying back.
  bytes_.assign(reinterpret_cast<const char*>(&value), sizeof(T));
  type_ = type;
}

CPCFieldVal::CPCFieldVal(const std::string& name, const std::string& text, int index)
    : name_(name), bytes_(text), type_(PC_VAL_TEXT), index_(index) {}
CPCFieldVal::CPCFieldVal(const std::string& name, short value, int index)
    : name_(name), index_(index) {
  StoreNumber<std::int16_t>(value, PC_VAL_SHORT);
}
CPCFieldVal::CPCFieldVal(const std::string& name, int value, int index)
    : name_(name), index_(index) {
  StoreNumber<std::int32_t>(value, PC_VAL_INT);
}
CPCFieldVal::CPCFieldVal(const std::string& name, long value, int index)
    : name_(name), index_(index) {
  // Kept whole: a caller's long of 64 bits prints, writes and compares as it was put.
  StoreNumber<std::int64_t>(value, PC_VAL_LONG);
}
CPCFieldVal::CPCFieldVal(const std::string& name, float value, int index)
    : name_(name), index_(index) {
  StoreNumber<float>(value, PC_VAL_FLOAT);
}
CPCFieldVal::CPCFieldVal(const std::string& name, double value, int index)
    : name_(name), index_(index) {
  StoreNumber<double>(value, PC_VAL_DOUBLE);
}

void CPCFieldVal::GetText(char* buffer) const {
  // A text holding NUL bytes is copied whole, NULs included.
  std::memcpy(buffer, bytes_.data(), bytes_.size());
  buffer[bytes_.size()] = '\0';
}

void CPCFieldVal::GetBytes(void* buffer) const {
  std::memcpy(buffer, bytes_.data(), bytes_.size());
}
