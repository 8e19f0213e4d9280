#pragma once
#include <string>
#include <string_view>

#include "platform/text/Cp932.h"
#include "schedules/rows/BeppyouItem.h"

// Writes the fields of a row of one layout table by item code or name; the code is looked
// up at compile time (a code the table lacks, or one of another type, does not compile).
template <const auto& Layout, FieldType Type>
struct FieldRef {
  int Slot;
  int Width;
  consteval FieldRef(int32_t code) : FieldRef(Layout.Find(code, {})) {}
  consteval FieldRef(const char* name) : FieldRef(Layout.Find(0, name)) {}

 private:
  consteval FieldRef(const RowField& f) : Slot(f.Slot), Width(f.Width) {
    if (f.Type != Type) throw "field of another type";
  }
};

template <const auto& Layout>
class RowWriter {
 public:
  explicit RowWriter(BeppyouItem& row) : m_Row(row) {}

  // Texts from the store or the user are cut to the field at a character boundary.
  void Text(FieldRef<Layout, FieldType::Text> f, const std::string& text) {
    m_Row.Texts.Set(f.Slot, std::string_view(text).substr(0, Cp932CutSize(text, f.Width - 1)));
  }
  // Texts the program makes (dates, captions) are never cut: a cut figure would be a wrong
  // figure.
  void MadeText(FieldRef<Layout, FieldType::Text> f, const std::string& text) {
    m_Row.Texts.Set(f.Slot, text);
  }
  void Amount(FieldRef<Layout, FieldType::Double> f, double value) {
    m_Row.Amounts[f.Slot] = value;
  }
  double GetAmount(FieldRef<Layout, FieldType::Double> f) const { return m_Row.Amounts[f.Slot]; }
  void Int(FieldRef<Layout, FieldType::Int> f, int32_t value) { m_Row.Ints[f.Slot] = value; }
  void Date(FieldRef<Layout, FieldType::Date> f, const WarekiYMD& value) {
    m_Row.Dates[f.Slot] = value;
  }

 private:
  BeppyouItem& m_Row;
};
