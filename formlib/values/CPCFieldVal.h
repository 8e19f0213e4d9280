#pragma once
#include <cstdint>
#include <string>

// Type codes of stored values.
constexpr int PC_VAL_TEXT = 0;
constexpr int PC_VAL_INT = 1;
constexpr int PC_VAL_SHORT = 2;
constexpr int PC_VAL_LONG = 4;
constexpr int PC_VAL_FLOAT = 8;
constexpr int PC_VAL_DOUBLE = 16;

// A value clamped to the 32-bit range: a position or length of a definition, which the
// print library keeps in 32 bits.
std::int32_t ClampToLong32(long long value);

// One named, typed value that a caller put: a text (UTF-8, without its NUL) or a number in
// its in-memory form.
class CPCFieldVal {
 public:
  CPCFieldVal(const std::string& name, const std::string& text, int index);
  CPCFieldVal(const std::string& name, const char* text, int index)
      : CPCFieldVal(name, std::string(text ? text : ""), index) {}
  CPCFieldVal(const std::string& name, short value, int index);
  CPCFieldVal(const std::string& name, int value, int index);
  CPCFieldVal(const std::string& name, long value, int index);
  CPCFieldVal(const std::string& name, float value, int index);
  CPCFieldVal(const std::string& name, double value, int index);

  void GetInfo(std::string& name, int& type, int& index) const {
    name = name_;
    type = type_;
    index = index_;
  }
  const std::string& GetName() const { return name_; }
  int GetType() const { return type_; }
  int GetIndex() const { return index_; }
  int GetLength() const { return static_cast<int>(bytes_.size()); }
  // The value bytes followed by a NUL (buffer of at least GetLength() + 1 bytes).
  void GetText(char* buffer) const;
  // The value bytes (buffer of at least GetLength() bytes).
  void GetBytes(void* buffer) const;
  const std::string& Bytes() const { return bytes_; }

 private:
  template <class T>
  void StoreNumber(T value, int type);

  std::string name_;
  std::string bytes_;
  int type_ = PC_VAL_TEXT;
  int index_ = 0;
};

// Calls f with the value in the type it was put as: the text, or the number (a long with its
// 64 bits, as the caller's platform gives them).
template <class F>
void VisitStored(const CPCFieldVal& value, F&& f) {
  switch (value.GetType()) {
    case PC_VAL_TEXT:
      f(value.Bytes());
      break;
    case PC_VAL_INT: {
      std::int32_t v = 0;
      value.GetBytes(&v);
      f(static_cast<int>(v));
      break;
    }
    case PC_VAL_SHORT: {
      short v = 0;
      value.GetBytes(&v);
      f(v);
      break;
    }
    case PC_VAL_LONG: {
      std::int64_t v = 0;
      value.GetBytes(&v);
      f(static_cast<long>(v));
      break;
    }
    case PC_VAL_FLOAT: {
      float v = 0;
      value.GetBytes(&v);
      f(v);
      break;
    }
    case PC_VAL_DOUBLE: {
      double v = 0;
      value.GetBytes(&v);
      f(v);
      break;
    }
    default:
      break;
  }
}
