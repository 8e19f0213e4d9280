#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/datastore/DataStore.h"
#include "platform/datastore/LastError.h"
#include "support/TestHome.h"

namespace {

// A reader binds its columns once and reads every row by index: each read by index answers
// as the read of the same column by name, NULL included (as 0 or "" without a null
// indicator), and an index the row set lacks or a read without a current row fails as a
// missing column and a finished row set do.
TEST(RowsetColumnIndex, ReadsByIndexAnswerAsReadsByName) {
  auto db = OpenSqliteFile((FreshTestHome() / "index.sqlite").string(), true);
  ASSERT_TRUE(db);
  CTraxDBAQuery query(db);
  ASSERT_TRUE(query.Execute("CREATE TABLE T (N INTEGER, R REAL, S TEXT)", 0));
  ASSERT_TRUE(query.Execute("INSERT INTO T VALUES (NULL, NULL, NULL)", 0));
  ASSERT_TRUE(query.Execute("INSERT INTO T VALUES (200, -0.25, '平成 ')", 0));
  CTraxDBARowset* rows = nullptr;
  ASSERT_TRUE(query.OpenRowset(&rows, "SELECT S, R, N FROM T ORDER BY rowid", 1, 0));
  EXPECT_EQ(rows->ColumnOf("S"), 0);
  EXPECT_EQ(rows->ColumnOf("N"), 2);
  EXPECT_EQ(rows->ColumnOf("n"), -1);
  EXPECT_EQ(rows->ColumnOf("Missing"), -1);
  const int n = rows->ColumnOf("N"), r = rows->ColumnOf("R"), s = rows->ColumnOf("S");
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    ASSERT_FALSE(rows->IsEOF());
    unsigned char byteAt = 9, byteByName = 9;
    long longAt = 9, longByName = 9;
    double doubleAt = 9, doubleByName = 9;
    std::string textAt = "old", textByName = "old";
    int nullAt = -1, nullByName = -1;
    EXPECT_EQ(rows->GetByteAt(n, &byteAt, &nullAt), rows->GetByte("N", &byteByName, &nullByName));
    EXPECT_EQ(std::make_pair(byteAt, nullAt), std::make_pair(byteByName, nullByName));
    EXPECT_EQ(rows->GetLongAt(n, &longAt, &nullAt), rows->GetLong("N", &longByName, &nullByName));
    EXPECT_EQ(std::make_pair(longAt, nullAt), std::make_pair(longByName, nullByName));
    EXPECT_EQ(rows->GetDoubleAt(r, &doubleAt, &nullAt),
              rows->GetDouble("R", &doubleByName, &nullByName));
    EXPECT_EQ(std::make_pair(doubleAt, nullAt), std::make_pair(doubleByName, nullByName));
    EXPECT_EQ(rows->GetStringAt(s, &textAt, &nullAt),
              rows->GetString("S", &textByName, &nullByName));
    EXPECT_EQ(std::make_pair(textAt, nullAt), std::make_pair(textByName, nullByName));
    EXPECT_EQ(nullAt, row == 0 ? 1 : 0);
    // Without a null indicator a NULL reads as 0, 0.0 and "".
    byteAt = 9, longAt = 9, doubleAt = 9, textAt = "old";
    EXPECT_EQ(rows->GetByteAt(n, &byteAt, nullptr), 1);
    EXPECT_EQ(rows->GetLongAt(n, &longAt, nullptr), 1);
    EXPECT_EQ(rows->GetDoubleAt(r, &doubleAt, nullptr), 1);
    EXPECT_EQ(rows->GetStringAt(s, &textAt, nullptr), 1);
    EXPECT_EQ(byteAt, row == 0 ? 0 : byteByName);
    EXPECT_EQ(longAt, row == 0 ? 0 : longByName);
    EXPECT_EQ(doubleAt, row == 0 ? 0.0 : doubleByName);
    EXPECT_EQ(textAt, row == 0 ? "" : textByName);
    for (int missing : {-1, 3}) {
      SetLastErrorCode("");
      EXPECT_EQ(rows->GetLongAt(missing, &longAt, &nullAt), 0);
      EXPECT_EQ(GetLastErrorCode(), kErrTextRead);
    }
    rows->MoveNext();
  }
  ASSERT_TRUE(rows->IsEOF());
  long value = 0;
  SetLastErrorCode("");
  EXPECT_EQ(rows->GetLongAt(n, &value, nullptr), 0);
  EXPECT_EQ(rows->GetLong("N", &value, nullptr), 0);
  EXPECT_EQ(GetLastErrorCode(), "ESA003");
  rows->Release();
}

}  // namespace
