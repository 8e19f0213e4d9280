/*
 * Builds the 21 fixed tag tables at construction and serves them by table number. Each table owns
 * its rows in a vector that keeps insertion order for GetCount and GetAt. It also indexes the same
 * rows by tag, through non-owning pointers, for Lookup. FillTables and its two edition functions
 * pass the shared row texts through AddRows into AddData, and every access goes through At, which
 * rejects table numbers outside 0 to 20.
 */
#include "export/JVTagExportTable.h"

#include <stdexcept>

#include "export/TagRows.h"

CJVTagExportTable::CJVTagExportTable() {
  // Because it is called from the constructor, FillTables runs this class's own fill functions,
  // never an override's.
  Traced("CJVTagExportTable()", [&] { FillTables(); });
}

// Nothing below throws the program's exception, and a destructor must not throw, so there
// is no trace entry to add here.
CJVTagExportTable::~CJVTagExportTable() { Clear(); }

void CJVTagExportTable::AddData(int table, std::string tag, std::string code0, std::string code1,
                                std::string code2, std::string code3, std::string code4,
                                std::string code5) {
  Traced("AddData()", [&] {
    // Checked first for its range throw, so a bad table number builds no row.
    At(table);
    auto row = std::make_unique<TagTableRow>(
        TagTableRow{std::move(tag),
                    {std::move(code0), std::move(code1), std::move(code2), std::move(code3),
                     std::move(code4), std::move(code5)}});
    Table& t = tables_[table];
    // A repeated tag points the index at the newer row, while the older row stays in rows, so
    // GetAt still sees both. The raw pointer stays valid after the move below, which moves only
    // ownership.
    t.byTag[row->Tag] = row.get();
    t.rows.push_back(std::move(row));
  });
}

int CJVTagExportTable::GetCount(int table) const { return static_cast<int>(At(table).rows.size()); }

const TagTableRow* CJVTagExportTable::GetAt(int table, int index) const {
  const Table& t = At(table);
  if (index < 0 || index >= static_cast<int>(t.rows.size())) {
    throw std::invalid_argument("CJVTagExportTable::GetAt: row index out of range");
  }
  return t.rows[static_cast<size_t>(index)].get();
}

const TagTableRow* CJVTagExportTable::Lookup(int table, std::string_view tag) const {
  const Table& t = At(table);
  // The transparent hash and std::equal_to<> find a string_view key without building a
  // std::string.
  auto found = t.byTag.find(tag);
  return found == t.byTag.end() ? nullptr : found->second;
}

void CJVTagExportTable::FillTables() {
  // One row text may fill several tables, as kKintouShoukyakuMeisai fills tables 2, 8 and 16; each
  // table gets its own copies of the rows.
  AddRows(0, kTeigakuMeisai);
  AddRows(1, kTeirituMeisai);
  AddRows(2, kKintouShoukyakuMeisai);
  AddRows(3, kIchijiShoukyakuMeisai);
  AddRows(4, kIkkatuMeisai);
  AddRows(5, kIkkatuTouki);
  FillTablesH18();
  FillTablesH19();
}

// The H18 forms repeat the older forms' tables; only the small-amount form is new.
void CJVTagExportTable::FillTablesH18() {
  AddRows(6, kTeigakuMeisai);
  AddRows(7, kTeirituMeisai);
  AddRows(8, kKintouShoukyakuMeisai);
  AddRows(9, kIchijiShoukyakuMeisai);
  AddRows(10, kShougakuMeisai);
  AddRows(11, kIkkatuMeisai);
  AddRows(12, kIkkatuTouki);
}

// The H19 edition has forms 16(1), 16(2) and 16(4) of its own and repeats tables 8 to 12.
void CJVTagExportTable::FillTablesH19() {
  AddRows(13, kTeigakuMeisai19);
  AddRows(14, kTeirituMeisai19);
  AddRows(15, kLeaseMeisai);
  AddRows(16, kKintouShoukyakuMeisai);
  AddRows(17, kIchijiShoukyakuMeisai);
  AddRows(18, kShougakuMeisai);
  AddRows(19, kIkkatuMeisai);
  AddRows(20, kIkkatuTouki);
}

void CJVTagExportTable::Clear() {
  for (Table& t : tables_) {
    t.byTag.clear();
    t.rows.clear();
  }
}

void CJVTagExportTable::AddRows(int table, const TagTableText& text) {
  // An element E with the suffix ZOKUSEI gives the tag E_ZOKUSEI.
  std::string prefix = std::string(text.element) + "_";
  for (const TagRowText& row : text.rows) {
    const auto& c = row.codes;
    AddData(table, prefix + std::string(row.suffix), std::string(c[0]), std::string(c[1]),
            std::string(c[2]), std::string(c[3]), std::string(c[4]), std::string(c[5]));
  }
}

const CJVTagExportTable::Table& CJVTagExportTable::At(int table) const {
  if (table < 0 || table >= kTableCount) {
    throw std::invalid_argument("CJVTagExportTable: table number out of range");
  }
  return tables_[table];
}
