#include "data/assets/SisanColumns.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/store/Schema.h"

namespace {

// Every column the fixed-asset table reads or writes exists in the data-set schema with the
// type and width its field expects, and the table touches every column of JvSisan.
TEST(SisanColumns, CoverTheStoredTableExactly) {
  const TableDef* table = FindTable("JvSisan");
  ASSERT_NE(table, nullptr);
  std::map<std::string, std::pair<ColumnType, int>> used;
  auto use = [&](const std::string& name, ColumnType type, int width) {
    EXPECT_TRUE(used.emplace(name, std::make_pair(type, width)).second) << name << " twice";
  };
  for (const auto& c : SisanByteColumns()) use(c.name, ColumnType::Byte, 0);
  for (const auto& c : SisanLongColumns()) use(c.name, ColumnType::Int32, 0);
  for (const auto& c : SisanDoubleColumns()) use(c.name, ColumnType::Double, 0);
  for (const auto& c : SisanTextColumns()) use(c.name, ColumnType::Text, c.width);
  for (const auto& c : SisanDateColumns()) {
    for (const auto& part : c.parts) use(part, ColumnType::Byte, 0);
  }
  // The table's own: the record head, the links, the row number and the client.
  for (const char* link :
       {"SisanNaibuCode", "HonsitenNaibuCode", "BumonNaibuCode", "GensonGroupNaibuCode",
        "TiikiNaibuCode", "TiikiNaibuCodeZenkai", "SisanSyuruiNaibuCode"}) {
    use(link, ColumnType::Text, 8);
  }
  use("DataCounter", ColumnType::Int32, 0);
  use("Q7DataKey", ColumnType::Int32, 0);

  EXPECT_EQ(table->columns.size(), 173u);
  EXPECT_EQ(used.size(), table->columns.size());
  for (const ColumnDef& column : table->columns) {
    SCOPED_TRACE(column.name);
    auto it = used.find(column.name);
    ASSERT_NE(it, used.end()) << "not read";
    EXPECT_EQ(it->second.first, column.type);
    EXPECT_EQ(it->second.second, column.width);
  }
}

}  // namespace
