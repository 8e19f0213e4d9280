#include <gtest/gtest.h>

#include <string>

#include "platform/datastore/DataStore.h"
#include "support/DamagedTable.h"
#include "support/TestHome.h"

namespace {

// A row set ends at the end of its rows and when a step fails; the reader must be able to
// tell the two apart, or a damaged table reads as a short one.
TEST(RowsetStepFailure, ADamagedPageIsNoEndOfTheRows) {
  const std::filesystem::path file = FreshTestHome() / "rows.sqlite";
  {
    auto db = OpenSqliteFile(file.string(), true);
    ASSERT_TRUE(db);
    CTraxDBAQuery query(db);
    ASSERT_TRUE(query.Execute("CREATE TABLE T (A INTEGER, B TEXT)", 0));
    ASSERT_TRUE(
        query.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                      " WHERE i < 400) INSERT INTO T SELECT i, printf('%0100d', i) FROM n",
                      0));
    ASSERT_TRUE(query.Execute("CREATE TABLE Sound AS SELECT * FROM T", 0));
  }
  DamageMiddleLeafPage(file, "T");

  auto db = OpenSqliteFile(file.string(), false);
  CTraxDBAQuery query(db);
  struct Case {
    const char* table;
    bool damaged;
  };
  for (const Case c : {Case{"Sound", false}, Case{"T", true}}) {
    SCOPED_TRACE(c.table);
    CTraxDBARowset* rows = nullptr;
    ASSERT_TRUE(query.OpenRowset(&rows, std::string("SELECT * FROM ") + c.table, 1, 0));
    EXPECT_EQ(rows->StepFailed(), 0);
    int read = 0;
    int moved = 1;
    for (; !rows->IsEOF(); moved = rows->MoveNext()) ++read;
    EXPECT_EQ(moved, c.damaged ? 0 : 1);
    EXPECT_EQ(rows->StepFailed(), c.damaged ? 1 : 0);
    if (c.damaged) {
      EXPECT_GT(read, 0);
      EXPECT_LT(read, 400);
    } else {
      EXPECT_EQ(read, 400);
    }
    rows->Release();
  }
}

}  // namespace
