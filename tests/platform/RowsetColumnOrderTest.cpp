#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/datastore/DataStore.h"
#include "support/TestHome.h"

namespace {

// Readers find columns by name in an order of their own, which the row set learns from the
// rows before; an order that changes from one row to the next must read the same values.
TEST(RowsetColumnOrder, AnyOrderOnAnyRowReadsTheNamedColumn) {
  auto db = OpenSqliteFile((FreshTestHome() / "rows.sqlite").string(), true);
  ASSERT_TRUE(db);
  CTraxDBAQuery query(db);
  ASSERT_TRUE(query.Execute("CREATE TABLE T (A INTEGER, B INTEGER, C INTEGER, D TEXT)", 0));
  for (int row = 0; row < 4; ++row) {
    ASSERT_TRUE(query.Execute("INSERT INTO T VALUES (?, ?, ?, ?)", 0,
                              {DBParam{row * 10 + 1LL}, DBParam{row * 10 + 2LL},
                               DBParam{row * 10 + 3LL}, DBParam{"d" + std::to_string(row)}}));
  }
  // The orders of the four rows: table order, another order twice, then a third that
  // skips a column and asks for one twice.
  const std::vector<std::vector<std::string>> orders = {
      {"A", "B", "C"}, {"C", "A", "B"}, {"C", "A", "B"}, {"B", "B", "A"}};
  CTraxDBARowset* rows = nullptr;
  ASSERT_TRUE(query.OpenRowset(&rows, "SELECT * FROM T ORDER BY A", 1, 0));
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    ASSERT_FALSE(rows->IsEOF());
    for (const std::string& name : orders[row]) {
      long value = 0;
      int isNull = 1;
      ASSERT_TRUE(rows->GetLong(name, &value, &isNull));
      EXPECT_EQ(value, row * 10 + (name[0] - 'A' + 1)) << name;
      EXPECT_EQ(isNull, 0);
    }
    std::string text;
    ASSERT_TRUE(rows->GetString("D", &text, nullptr));
    EXPECT_EQ(text, "d" + std::to_string(row));
    long ignored = 0;
    EXPECT_FALSE(rows->GetLong("E", &ignored, nullptr));  // no such column
    rows->MoveNext();
  }
  EXPECT_TRUE(rows->IsEOF());
  rows->Release();
}

}  // namespace
