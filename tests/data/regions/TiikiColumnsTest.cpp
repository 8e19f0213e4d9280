/*
 * Checks that the column lists the region code reads and writes agree with the schema's table
 * definitions. Both sides are spelled as "name:type" through Spelled, so they compare as plain
 * vectors. RecordColumns maps a record's FieldColumns kinds, and SchemaDataColumns takes a schema
 * table minus its key columns. One test covers the attachment tables of the old and new forms, the
 * other the columns the region reader takes from JvTiiki.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "data/regions/JVTiiki.h"
#include "data/regions/TiikiColumns.h"
#include "data/store/Schema.h"

namespace {

// A column as "name:type", the way both the records and the schema can spell it.
std::string Spelled(const std::string& name, ColumnType type) {
  // Int32 is spelled "long", as the records spell it. A schema type outside the three gets
  // ":other", which no record column can match, since RecordColumns only gives text, byte or
  // Int32.
  switch (type) {
    case ColumnType::Byte:
      return name + ":byte";
    case ColumnType::Int32:
      return name + ":long";
    case ColumnType::Text:
      return name + ":text";
    default:
      return name + ":other";
  }
}

// The data columns of a table in the schema: all but the region keys.
std::vector<std::string> SchemaDataColumns(const std::string& table) {
  // These four columns identify a row rather than hold its data, so the attachment check leaves
  // them out.
  static const std::set<std::string> keys = {"Q7DataKey", "TiikiNaibuCode", "DataCounter", "Code"};
  std::vector<std::string> columns;
  const TableDef* def = FindTable(table);
  // An unknown table fails the test and yields an empty list, so the comparison that follows fails
  // too.
  if (def == nullptr) {
    ADD_FAILURE() << "no table " << table;
    return columns;
  }
  for (const ColumnDef& c : def->columns) {
    if (keys.count(c.name)) continue;
    // Every text data column must be declared kMaxTextBytes wide. Other types are not checked for
    // width.
    EXPECT_TRUE(c.type != ColumnType::Text || c.width == kMaxTextBytes) << table << "." << c.name;
    columns.push_back(Spelled(c.name, c.type));
  }
  return columns;
}

std::vector<std::string> RecordColumns(const FieldColumns& fields) {
  std::vector<std::string> columns;
  for (const FieldColumns::Column& c : fields.Columns()) {
    // Any kind other than kText and kByte is taken as Int32.
    const ColumnType type = c.kind == FieldColumns::kText   ? ColumnType::Text
                            : c.kind == FieldColumns::kByte ? ColumnType::Byte
                                                            : ColumnType::Int32;
    columns.push_back(Spelled(c.name, type));
  }
  return columns;
}

// Every attachment record reads and writes exactly its table's data columns, in table order,
// as many as its form has.
TEST(TiikiColumns, AttachmentRecordsBindTheirTablesDataColumns) {
  struct Case {
    const char* table;
    size_t count;
    std::function<FieldColumns()> columns;
  };
  // The lambdas capture these records by reference and build each column list only when their case
  // runs.
  auto shousho = std::make_shared<CJvZeimuShousho>();
  auto shoushoN = std::make_shared<CJvZeimuShoushoN>();
  auto old1 = std::make_shared<CJvZeiHou3321>();
  auto old2 = std::make_shared<CJvZeiHou3322>();
  auto new1 = std::make_shared<CJvZeiHou3321N>();
  auto new2 = std::make_shared<CJvZeiHou3322N>();
  // Each form has three sections and repeated rows. Rows[0] gives the column list of a repeated
  // row.
  const Case cases[] = {
      {"JvZeimuShousho", 85, [&] { return shousho->DataColumns(); }},
      {"JvZeimuShoushoN", 153, [&] { return shoushoN->DataColumns(); }},
      {"JvZeiHou33211", 91, [&] { return old1->Section1.DataColumns(); }},
      {"JvZeiHou33212", 100, [&] { return old1->Section2.DataColumns(); }},
      {"JvZeiHou33213", 64, [&] { return old1->Section3.DataColumns(); }},
      {"JvZeiHou33214", 65, [&] { return old1->Rows[0]->DataColumns(); }},
      {"JvZeiHou33221", 91, [&] { return old2->Section1.DataColumns(); }},
      {"JvZeiHou33222", 100, [&] { return old2->Section2.DataColumns(); }},
      {"JvZeiHou33223", 48, [&] { return old2->Section3.DataColumns(); }},
      {"JvZeiHou33224", 65, [&] { return old2->Rows[0]->DataColumns(); }},
      {"JvZeiHou33211N", 102, [&] { return new1->Section1.DataColumns(); }},
      {"JvZeiHou33212N", 118, [&] { return new1->Section2.DataColumns(); }},
      {"JvZeiHou33213N", 74, [&] { return new1->Section3.DataColumns(); }},
      {"JvZeiHou33214N", 77, [&] { return new1->Rows[0]->DataColumns(); }},
      {"JvZeiHou33221N", 102, [&] { return new2->Section1.DataColumns(); }},
      {"JvZeiHou33222N", 118, [&] { return new2->Section2.DataColumns(); }},
      {"JvZeiHou33223N", 48, [&] { return new2->Section3.DataColumns(); }},
      {"JvZeiHou33224N", 77, [&] { return new2->Rows[0]->DataColumns(); }},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> record = RecordColumns(c.columns());
    // The count is checked apart from the list, so a wrong length shows on its own.
    EXPECT_EQ(record.size(), c.count) << c.table;
    EXPECT_EQ(record, SchemaDataColumns(c.table)) << c.table;
  }
  // The places the forms give for a few columns (1-based among the data columns).
  const std::vector<std::string> head = RecordColumns(new1->Section1.DataColumns());
  EXPECT_EQ(head[49], "ChouboSyoruiMei1_1:text");
  EXPECT_EQ(head[50], "SakuseiKisoSyorui1:text");
  EXPECT_EQ(head[67], "ChouboSyoruiMei2_1:text");
  EXPECT_EQ(head[68], "Bikou1:text");
  EXPECT_EQ(head.back(), "JimuYoteiDD:text");
  const std::vector<std::string> row = RecordColumns(new1->Rows[0]->DataColumns());
  EXPECT_EQ(
      std::vector<std::string>(row.begin() + 5, row.begin() + 8),
      (std::vector<std::string>{"TuikaKisaiB1:text", "TuikaKisaiC1:text", "TuikaKisaiD1:text"}));
  EXPECT_EQ(row.back(), "TuikaKisaiD24:text");
  const std::vector<std::string> shoushoColumns = RecordColumns(shoushoN->DataColumns());
  // This is the eighth column from the end of CJvZeimuShoushoN's list.
  EXPECT_EQ(shoushoColumns[shoushoColumns.size() - 8], "NenbunOther4NenbunFlag:byte");
}

// The region reader takes every column of JvTiiki but the data key and the counter, in
// table order and with the table's types.
TEST(TiikiColumns, RegionReaderCoversJvTiiki) {
  // Builds the expected list in JvTiiki's column order. It starts with the keys and name, then the
  // 11 PR flags, the Kazei settings and SyoyuusyaCode. Next come the Meisai settings, split around
  // MeisaiKazeiRitu, and last the filing-form columns.
  std::vector<std::string> read = {"TiikiNaibuCode:text", "Code:text", "Name:text"};
  for (int i = 1; i <= 11; ++i) read.push_back("PRFlag" + std::to_string(i) + ":byte");
  for (const PrintSettingColumn& c : KazeiColumns()) read.push_back(std::string(c.name) + ":byte");
  read.push_back("SyoyuusyaCode:text");
  for (const PrintSettingColumn& c : MeisaiColumnsBeforeRate()) {
    read.push_back(std::string(c.name) + ":byte");
  }
  read.push_back("MeisaiKazeiRitu:byte");
  for (const PrintSettingColumn& c : MeisaiColumnsAfterRate()) {
    read.push_back(std::string(c.name) + ":byte");
  }
  for (const SinkokushoColumn& c : SinkokushoColumns()) {
    // Filing-form columns held in any format other than kText are still byte columns in the table.
    read.push_back(std::string(c.name) + (c.format == SinkokushoColumn::kText ? ":text" : ":byte"));
  }
  std::vector<std::string> table;
  for (const ColumnDef& c : FindTable("JvTiiki")->columns) {
    const std::string name = c.name;
    // The reader takes TiikiNaibuCode and Code, so unlike SchemaDataColumns only these two are
    // left out.
    if (name == "Q7DataKey" || name == "DataCounter") continue;
    table.push_back(Spelled(name, c.type));
  }
  EXPECT_EQ(read, table);
  // That makes 75 filing-form columns.
  EXPECT_EQ(SinkokushoColumns().size() + 1, 76u);  // with SyoyuusyaCode
}

}  // namespace
