#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/base/ComObject.h"

struct TagTableText;

// One row of a tag table: an element of a detail line and, for each column attribute 0 to 5
// of a page-data line, the eight-digit item code whose value the element takes ("" leaves
// the element empty on such a line).
struct TagTableRow {
  std::string Tag;
  std::string ItemCode[6];
};

// The 21 fixed tables that map the tags of the export file's detail elements to page-data
// item codes: 0-5 the editions before H18, 6-12 H18, 13-20 H19. Each table keeps its rows in
// the order they were added, which is the order of the elements in the file, and finds a row
// by its tag. Filled in full by the constructor and read-only afterwards.
class CJVTagExportTable : public CComObject {
 public:
  QUENBY_RUNTIME_CLASS(CJVTagExportTable)

  static constexpr int kTableCount = 21;

  CJVTagExportTable();
  ~CJVTagExportTable() override;
  CJVTagExportTable(const CJVTagExportTable&) = delete;
  CJVTagExportTable& operator=(const CJVTagExportTable&) = delete;

  // Appends a row of its own to the table and indexes it by its tag.
  void AddData(int table, std::string tag, std::string code0, std::string code1, std::string code2,
               std::string code3, std::string code4, std::string code5);

  // A table number outside 0 to 20 throws std::invalid_argument from each of these.
  int GetCount(int table) const;
  // The row at the index in insertion order; an index outside the table throws
  // std::invalid_argument.
  const TagTableRow* GetAt(int table, int index) const;
  // The row with exactly that tag, or null.
  const TagTableRow* Lookup(int table, std::string_view tag) const;

  // Tables 0 to 5, then the later editions through the two functions below.
  virtual void FillTables();
  // Tables 6 to 12.
  virtual void FillTablesH18();
  // Tables 13 to 20.
  virtual void FillTablesH19();
  // Frees every row and empties every table.
  virtual void Clear();

 private:
  struct TagHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct Table {
    std::vector<std::unique_ptr<TagTableRow>> rows;
    std::unordered_map<std::string, TagTableRow*, TagHash, std::equal_to<>> byTag;
  };

  void AddRows(int table, const TagTableText& text);
  const Table& At(int table) const;

  Table tables_[kTableCount];
};
