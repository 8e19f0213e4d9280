#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/store/Schema.h"

// Builds the column list of one table in the order the table's reader takes the columns.
// Numbered runs are spelled by a pattern whose '#' stands for the number: Run({"Jikou#"},
// 1, 20, ...) gives Jikou1 ... Jikou20, and several patterns interleave per number, as
// Run({"TuikaKisaiB#", "TuikaKisaiC#", "TuikaKisaiD#"}, 1, 20, ...) gives B1, C1, D1, B2 ...
class ColumnList {
 public:
  ColumnList& Key();      // Q7DataKey: the client's data key.
  ColumnList& Counter();  // DataCounter: the row's position when the table was written.
  ColumnList& Add(const char* name, ColumnType type, int width = 0);
  ColumnList& Bytes(std::initializer_list<const char*> names);
  ColumnList& Longs(std::initializer_list<const char*> names);
  ColumnList& Doubles(std::initializer_list<const char*> names);
  ColumnList& Dates(std::initializer_list<const char*> names);
  ColumnList& Texts(std::initializer_list<const char*> names, int width = kMaxTextBytes);
  // A date kept as four byte columns: <stem>Gengou (era), <stem>YY, <stem>MM, <stem>DD.
  ColumnList& EraDate(const char* stem);
  ColumnList& Run(std::initializer_list<const char*> patterns, int first, int last, ColumnType type,
                  int width = 0);
  ColumnList& TextRun(std::initializer_list<const char*> patterns, int first, int last,
                      int width = kMaxTextBytes) {
    return Run(patterns, first, last, ColumnType::Text, width);
  }
  ColumnList& ByteRun(std::initializer_list<const char*> patterns, int first, int last) {
    return Run(patterns, first, last, ColumnType::Byte);
  }

  std::vector<ColumnDef> Take() { return std::move(columns_); }

 private:
  std::vector<ColumnDef> columns_;
};

// A lasting copy of a column name made while the schema is built.
const char* InternName(std::string name);
