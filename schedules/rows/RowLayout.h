#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// How the printable fields of one form's row are laid out: one table per row record, read by
// the fill, by the totals (which fields a total row sums), by the dump and by the page data.
// A field is named by the eight-digit item code the page data prints it under, or, for the
// few fields no page item reads directly, by its name.

enum class FieldType : uint8_t { Text, Double, Int, Date };
inline constexpr int kFieldTypes = 4;

struct RowField {
  int32_t Code = 0;       // the item code; 0 for a named field
  std::string_view Name;  // the name of a named field
  FieldType Type = FieldType::Double;
  int16_t Width = 0;    // texts: the field's size with its terminator (at most Width-1 bytes)
  bool Summed = false;  // total rows add it up
  int16_t Slot = -1;    // index among the row's fields of the same type
};

// Field makers for the layout tables.
consteval RowField Text(int32_t code, int16_t width) {
  return {code, {}, FieldType::Text, width, false, -1};
}
consteval RowField Amount(int32_t code, bool summed) {
  return {code, {}, FieldType::Double, 0, summed, -1};
}
consteval RowField NamedAmount(std::string_view name, bool summed) {
  return {0, name, FieldType::Double, 0, summed, -1};
}
consteval RowField Integer(int32_t code) { return {code, {}, FieldType::Int, 0, false, -1}; }
consteval RowField NamedInt(std::string_view name) {
  return {0, name, FieldType::Int, 0, false, -1};
}
consteval RowField NamedDate(std::string_view name) {
  return {0, name, FieldType::Date, 0, false, -1};
}
inline constexpr bool kSummed = true;
inline constexpr bool kNotSummed = false;

// A layout table fixed at compile time: slots are given in declaration order per type, and
// Slot() finds a field's slot at compile time, so a fill reads and writes its fields by index.
template <std::size_t N>
struct RowLayoutTable {
  std::array<RowField, N> Fields{};
  std::array<int, kFieldTypes> Counts{};

  consteval explicit RowLayoutTable(const RowField (&fields)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      Fields[i] = fields[i];
      Fields[i].Slot = static_cast<int16_t>(Counts[static_cast<int>(fields[i].Type)]++);
    }
  }
  consteval int Slot(int32_t code) const { return Find(code, {}).Slot; }
  consteval int Slot(std::string_view name) const { return Find(0, name).Slot; }
  consteval const RowField& Find(int32_t code, std::string_view name) const {
    for (const RowField& f : Fields) {
      if (code != 0 ? f.Code == code : f.Name == name) return f;
    }
    throw "no such field in the layout";  // a compile-time error
  }
};

// The run-time view of a layout table that rows and readers share.
class RowLayout {
 public:
  template <std::size_t N>
  explicit RowLayout(const RowLayoutTable<N>& table)
      : m_Fields(table.Fields.data(), table.Fields.size()), m_Counts(table.Counts) {
    for (const RowField& f : m_Fields) {
      if (f.Summed) m_Summed.push_back(f.Slot);
    }
  }
  std::span<const RowField> Fields() const { return m_Fields; }
  int Count(FieldType type) const { return m_Counts[static_cast<int>(type)]; }
  // The amount slots a total row adds up.
  std::span<const int> SummedAmounts() const { return m_Summed; }
  // The field of an item code, or null.
  const RowField* Find(int32_t code) const;

 private:
  std::span<const RowField> m_Fields;
  std::array<int, kFieldTypes> m_Counts;
  std::vector<int> m_Summed;
};
