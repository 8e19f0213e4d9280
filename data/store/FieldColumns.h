#pragma once
#include <array>
#include <string>
#include <vector>

class CJVDB;
class CTraxDBARowset;

// The data columns of one record bound to the record's fields, in the order in which the
// record's table reads and writes them: text columns to text fields, byte and long columns
// to int fields. The attachment records of the regions read and write a row by walking it.
class FieldColumns {
 public:
  enum Kind { kText, kByte, kLong };
  struct Column {
    std::string name;
    Kind kind;
    std::string* text;  // kText
    int* number;        // kByte, kLong
  };

  FieldColumns& Text(std::string name, std::string& field);
  FieldColumns& Byte(std::string name, int& field);
  FieldColumns& Long(std::string name, int& field);
  // A numbered run: stem1 ... stemN for the elements of the array in order.
  template <size_t N>
  FieldColumns& Texts(const std::string& stem, std::array<std::string, N>& fields) {
    for (size_t i = 0; i < N; ++i) Text(stem + std::to_string(i + 1), fields[i]);
    return *this;
  }

  // Reads every column of the current row into its field: NULL gives the empty text or 0. A
  // date kept as <stem>Gengou, YY, MM and DD must be a day of an era (StoredEraDate.h).
  void Read(CJVDB* db, CTraxDBARowset* rows) const;
  // Sets every column of the row being added. A text longer than a column holds is cut at a
  // character boundary; an empty text is stored as NULL (the session's text writer).
  void Write(CTraxDBARowset* rows) const;

  const std::vector<Column>& Columns() const { return m_Columns; }

 private:
  void ReadFields(CJVDB* db, CTraxDBARowset* rows) const;
  void CheckEraDates(CJVDB* db, CTraxDBARowset* rows) const;

  std::vector<Column> m_Columns;
};
