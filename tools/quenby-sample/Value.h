#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The values that the sample rows are written with.

// A calendar date; year 0 is no date.
struct Ymd {
  int year = 0;
  int month = 0;
  int day = 0;

  bool IsEmpty() const { return year == 0; }
  long Number() const { return year * 10000L + month * 100L + day; }  // yyyymmdd
  auto operator<=>(const Ymd&) const = default;
};

// One column value: SQL NULL, a whole number, an amount, a text or a date. A date goes into a
// date column as ISO text, or into the four byte columns of an era date.
class Value {
 public:
  struct Null {};
  using Variant = std::variant<Null, long long, double, std::string, Ymd>;

  Value() = default;
  Value(Null) {}
  Value(int v) : v_(static_cast<long long>(v)) {}
  Value(long v) : v_(static_cast<long long>(v)) {}
  Value(long long v) : v_(v) {}
  Value(double v) : v_(v) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(Ymd v) : v_(v) {}

  const Variant& Get() const { return v_; }
  bool IsNull() const { return std::holds_alternative<Null>(v_); }

 private:
  Variant v_;
};

// A column name and its value.
struct Cell {
  std::string column;
  Value value;
};

using Cells = std::vector<Cell>;

// The cells of both lists, the first list first.
inline Cells operator+(Cells a, const Cells& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The value the first cell of a column holds, or null when no cell names the column.
inline const Value* FindCell(const Cells& cells, std::string_view column) {
  for (const Cell& cell : cells) {
    if (cell.column == column) return &cell.value;
  }
  return nullptr;
}

// A whole number or an amount as a double; `otherwise` for no value or a value of another kind.
inline double NumberOf(const Value* value, double otherwise = 0) {
  if (value == nullptr) return otherwise;
  if (const double* d = std::get_if<double>(&value->Get())) return *d;
  if (const long long* n = std::get_if<long long>(&value->Get())) return static_cast<double>(*n);
  return otherwise;
}
