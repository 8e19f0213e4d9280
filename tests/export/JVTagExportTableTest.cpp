/*
 * Tests CJVTagExportTable, which holds 21 tables of rows, each row a tag and six item-code
 * columns. The tests check the counts per table, rows by position and by tag, and cells read by
 * hand. They also check rules over every row: unique tags with the table's element prefix, a
 * ZOKUSEI row first in 13 tables, and 8-digit codes only in the columns allowed. Later editions
 * must repeat earlier tables in row objects of their own. Table numbers out of range throw
 * std::invalid_argument, and Clear empties every table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "export/JVTagExportTable.h"

namespace {

constexpr int kTables = CJVTagExportTable::kTableCount;

// The detail element of each table.
const char* const kElement[kTables] = {
    "TEIGAKU_MEISAI",         "TEIRITU_MEISAI",         "KINTOUSHOUKYAKU_MEISAI",
    "ICHIJISHOUKYAKU_MEISAI", "IKKATU_MEISAI",          "IKKATU_TOUKI",
    "TEIGAKU_MEISAI",         "TEIRITU_MEISAI",         "KINTOUSHOUKYAKU_MEISAI",
    "ICHIJISHOUKYAKU_MEISAI", "SHOUGAKU_MEISAI",        "IKKATU_MEISAI",
    "IKKATU_TOUKI",           "TEIGAKU_MEISAI_19",      "TEIRITU_MEISAI_19",
    "LEASE_MEISAI",           "KINTOUSHOUKYAKU_MEISAI", "ICHIJISHOUKYAKU_MEISAI",
    "SHOUGAKU_MEISAI",        "IKKATU_MEISAI",          "IKKATU_TOUKI"};

bool In(int table, std::initializer_list<int> tables) {
  return std::find(tables.begin(), tables.end(), table) != tables.end();
}

class TagTables : public testing::Test {
 protected:
  CJVTagExportTable tables;
};

TEST_F(TagTables, CountsOfAllTables) {
  const int expected[kTables] = {51, 51, 17, 8,  15, 9,  51, 51, 17, 8, 15,
                                 15, 9,  62, 69, 60, 17, 8,  15, 15, 9};
  int total = 0;
  for (int t = 0; t < kTables; ++t) {
    EXPECT_EQ(tables.GetCount(t), expected[t]) << "table " << t;
    total += tables.GetCount(t);
  }
  // 151 rows in tables 0 to 5, 166 in 6 to 12 and 255 in 13 to 20 give 572.
  EXPECT_EQ(total, 572);
}

TEST_F(TagTables, RowsByPosition) {
  struct Case {
    int table, index;
    const char* tag;
  };
  // Rows 36 to 39 of table 14 alternate 2510, 2500, 2610, 2600, so positions follow the table's
  // own order, not the sorted order of the tags.
  for (const Case& c :
       {Case{0, 0, "TEIGAKU_MEISAI_ZOKUSEI"}, Case{0, 50, "TEIGAKU_MEISAI_3900"},
        Case{4, 0, "IKKATU_MEISAI_0110"}, Case{13, 0, "TEIGAKU_MEISAI_19_ZOKUSEI"},
        Case{14, 36, "TEIRITU_MEISAI_19_2510"}, Case{14, 37, "TEIRITU_MEISAI_19_2500"},
        Case{14, 38, "TEIRITU_MEISAI_19_2610"}, Case{14, 39, "TEIRITU_MEISAI_19_2600"}}) {
    const TagTableRow* row = tables.GetAt(c.table, c.index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Tag, c.tag) << c.table << "/" << c.index;
  }
  for (const std::string& code : tables.GetAt(0, 0)->ItemCode) EXPECT_EQ(code, "");
  // Table 13 has 62 rows, so index 62 is one past the end; it and -1 throw rather than returning
  // null.
  EXPECT_THROW(tables.GetAt(13, 62), std::invalid_argument);
  EXPECT_THROW(tables.GetAt(0, -1), std::invalid_argument);
}

TEST_F(TagTables, LookupStaysInItsTable) {
  // Table 1's row has a code in column 0 only. The same suffix in table 0 has a different code, a
  // table-13 tag is not found in table 6, and Lookup returns the very row GetAt returns.
  const TagTableRow* row = tables.Lookup(1, "TEIRITU_MEISAI_0410");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ItemCode[0], "10008100");
  for (int column = 1; column < 6; ++column) EXPECT_EQ(row->ItemCode[column], "");
  ASSERT_NE(tables.Lookup(0, "TEIGAKU_MEISAI_0410"), nullptr);
  EXPECT_EQ(tables.Lookup(0, "TEIGAKU_MEISAI_0410")->ItemCode[0], "10008000");
  EXPECT_EQ(tables.Lookup(6, "TEIGAKU_MEISAI_19_0100"), nullptr);
  EXPECT_EQ(tables.Lookup(13, "TEIGAKU_MEISAI_19_0100"), tables.GetAt(13, 1));
}

// Cells read off the form tables by hand: the code, and the columns that carry it.
TEST_F(TagTables, SingleCells) {
  struct Case {
    int table;
    const char* tag;
    const char* code;
    const char* columns;
  };
  const Case cases[] = {
      {0, "TEIGAKU_MEISAI_0100", "10005000", "0124"},
      {0, "TEIGAKU_MEISAI_1700", "10020400", "0"},
      {0, "TEIGAKU_MEISAI_1920", "10023000", "014"},
      {2, "KINTOUSHOUKYAKU_MEISAI_0120", "10005500", "01"},
      {2, "KINTOUSHOUKYAKU_MEISAI_0500", "10012000", "0"},
      {3, "ICHIJISHOUKYAKU_MEISAI_1320", "10020500", "01"},
      {3, "ICHIJISHOUKYAKU_MEISAI_1700", "10025000", "01"},
      {5, "IKKATU_TOUKI_0200", "10009000", "0"},
      {5, "IKKATU_TOUKI_1000", "10017000", "0"},
      {10, "SHOUGAKU_MEISAI_0110", "10005000", "0"},
      {10, "SHOUGAKU_MEISAI_0430", "10014000", "0"},
      {13, "TEIGAKU_MEISAI_19_0440", "10053000", "0"},
      {13, "TEIGAKU_MEISAI_19_0910", "10085000", "014"},
      {13, "TEIGAKU_MEISAI_19_2310", "10076000", "014"},
      {14, "TEIRITU_MEISAI_19_0450", "", ""},
      {14, "TEIRITU_MEISAI_19_2510", "10070000", "0"},
      {14, "TEIRITU_MEISAI_19_2600", "10071000", "014"},
      {14, "TEIRITU_MEISAI_19_3530", "10034000", "0"},
      {15, "LEASE_MEISAI_0100", "10005000", "0124"},
      {15, "LEASE_MEISAI_1900", "10068000", "014"},
      {15, "LEASE_MEISAI_2420", "10020200", "0"},
      {15, "LEASE_MEISAI_2810", "10033000", "014"},
  };
  for (const Case& c : cases) {
    const TagTableRow* row = tables.Lookup(c.table, c.tag);
    ASSERT_NE(row, nullptr) << c.tag;
    for (int column = 0; column < 6; ++column) {
      // Each digit in columns names a column that must hold the code; every other column must be
      // empty.
      const bool carries = std::string(c.columns).find(char('0' + column)) != std::string::npos;
      EXPECT_EQ(row->ItemCode[column], carries ? c.code : "") << c.tag << " column " << column;
    }
  }
}

TEST_F(TagTables, InvariantsOfAllTables) {
  const std::set<int> withZokusei = {0, 1, 2, 3, 6, 7, 8, 9, 13, 14, 15, 16, 17};
  for (int t = 0; t < kTables; ++t) {
    const std::string prefix = std::string(kElement[t]) + "_";
    std::set<std::string> tags;
    for (int i = 0; i < tables.GetCount(t); ++i) {
      const TagTableRow& row = *tables.GetAt(t, i);
      const std::string where = std::to_string(t) + " " + row.Tag;
      EXPECT_TRUE(tags.insert(row.Tag).second) << where;
      ASSERT_EQ(row.Tag.rfind(prefix, 0), 0u) << where;
      const std::string suffix = row.Tag.substr(prefix.size());
      const bool zokusei = suffix == "ZOKUSEI";
      EXPECT_TRUE(zokusei || (suffix.size() == 4 &&
                              suffix.find_first_not_of("0123456789") == std::string::npos))
          << where;
      // A ZOKUSEI row exists only as row 0 of the 13 listed tables, and its six columns are all
      // empty.
      EXPECT_EQ(zokusei, withZokusei.count(t) == 1 && i == 0) << where;
      for (int column = 0; column < 6; ++column) {
        const std::string& code = row.ItemCode[column];
        EXPECT_TRUE(code.empty() ||
                    (code.size() == 8 && code.find_first_not_of("0123456789") == std::string::npos))
            << where;
        // These tables may fill column 0 only. Columns 1 and 4 are open in the others, and column
        // 2 only for the 0100 row of the tables listed below, where it must be filled.
        const bool columnZeroOnly = In(t, {4, 5, 10, 11, 12, 18, 19, 20});
        bool mayHold = false;
        if (column == 0) mayHold = true;
        if (column == 1 || column == 4) mayHold = !columnZeroOnly;
        if (column == 2) mayHold = suffix == "0100" && In(t, {0, 1, 6, 7, 13, 14, 15});
        if (zokusei || !mayHold) {
          EXPECT_EQ(code, "") << where << " column " << column;
        }
      }
      if (In(t, {0, 1, 6, 7, 13, 14, 15}) && suffix == "0100") {
        EXPECT_NE(row.ItemCode[2], "") << where;
      }
    }
  }
  // The later editions repeat earlier tables row for row, in rows of their own.
  const std::pair<int, int> copies[] = {{6, 0},  {7, 1},  {8, 2},   {9, 3},   {11, 4}, {12, 5},
                                        {16, 8}, {17, 9}, {18, 10}, {19, 11}, {20, 12}};
  // Each copy has the same count, tags and codes as its original, but distinct row objects, and
  // Lookup in the copy returns the copy's own row.
  for (auto [copy, original] : copies) {
    ASSERT_EQ(tables.GetCount(copy), tables.GetCount(original)) << copy;
    for (int i = 0; i < tables.GetCount(copy); ++i) {
      const TagTableRow* a = tables.GetAt(copy, i);
      const TagTableRow* b = tables.GetAt(original, i);
      EXPECT_NE(a, b) << copy << "/" << i;
      EXPECT_EQ(a->Tag, b->Tag) << copy << "/" << i;
      for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(a->ItemCode[column], b->ItemCode[column]) << copy << "/" << i;
      }
      EXPECT_EQ(tables.Lookup(copy, a->Tag), a);
    }
  }
}

TEST_F(TagTables, TableNumbersOutsideTheRangeAndClear) {
  // Both -1 and 21 throw from all four calls, AddData included.
  for (int t : {-1, kTables}) {
    EXPECT_THROW(tables.GetCount(t), std::invalid_argument) << t;
    EXPECT_THROW(tables.GetAt(t, 0), std::invalid_argument) << t;
    EXPECT_THROW(tables.Lookup(t, "TEIGAKU_MEISAI_0100"), std::invalid_argument) << t;
    EXPECT_THROW(tables.AddData(t, "X_0100", "", "", "", "", "", ""), std::invalid_argument) << t;
  }
  // After Clear every count is 0, and Lookup on a valid table returns nullptr rather than
  // throwing.
  tables.Clear();
  for (int t = 0; t < kTables; ++t) EXPECT_EQ(tables.GetCount(t), 0) << t;
  EXPECT_EQ(tables.Lookup(0, "TEIGAKU_MEISAI_0100"), nullptr);
}

}  // namespace
