#include "data/store/ColumnAt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/JVDB.h"
#include "platform/datastore/DataStore.h"
#include "platform/text/Cp932.h"
#include "support/TestHome.h"

namespace {

// The reads by a bound index give what CJVDB's reads by name followed by the field's cut give
// (the road the table readers took on every row): NULL, numbers beyond a byte, texts in
// multi-byte characters, wider than 255 CP932 bytes, or not valid UTF-8.
// What a read gives: its value, or the message of the read error it raises.
template <class Read>
std::string Outcome(Read read) {
  try {
    return std::to_string(+read());
  } catch (CJVException& e) {
    return e.GetMessage();
  }
}

TEST(ColumnAt, ReadsAsTheReadsByNameAndTheCut) {
  auto db = OpenSqliteFile((FreshTestHome() / "columns.sqlite").string(), true);
  ASSERT_TRUE(db);
  CTraxDBAQuery query(db);
  ASSERT_TRUE(query.Execute("CREATE TABLE T (N INTEGER, R REAL, S TEXT)", 0));
  std::string wide;
  for (int i = 0; i < 140; ++i) wide += "成";
  const std::vector<std::vector<DBParam>> rows = {
      {DBParam{}, DBParam{}, DBParam{}},
      {DBParam{300LL}, DBParam{1.5}, DBParam{"A 100%s  "}},
      {DBParam{-2LL}, DBParam{-0.25}, DBParam{"a" + wide}},
      {DBParam{70000LL}, DBParam{1e10}, DBParam{std::string("ab\xFF\xFE平成cd")}},
      {DBParam{5LL}, DBParam{0.0}, DBParam{"ｱｲ平成16年"}},
  };
  for (const auto& row : rows) ASSERT_TRUE(query.Execute("INSERT INTO T VALUES (?, ?, ?)", 0, row));
  CTraxDBARowset* rowset = nullptr;
  ASSERT_TRUE(query.OpenRowset(&rowset, "SELECT * FROM T ORDER BY rowid", 1, 0));
  CJVDB plain("MORVA", "Vi13");
  const int n = rowset->ColumnOf("N"), r = rowset->ColumnOf("R"), s = rowset->ColumnOf("S");
  const int missing = rowset->ColumnOf("Missing");
  std::string text = "left from before";  // one buffer for every read, as a reader keeps
  for (size_t row = 0; row < rows.size(); ++row) {
    SCOPED_TRACE(row);
    ASSERT_FALSE(rowset->IsEOF());
    // A value its read cannot hold (300 as a byte) is refused by both reads alike.
    EXPECT_EQ(Outcome([&] { return ByteAt(rowset, n); }),
              Outcome([&] { return plain.GetByte(rowset, "N"); }));
    EXPECT_EQ(Outcome([&] { return LongAt(rowset, n); }),
              Outcome([&] { return plain.GetLong(rowset, "N"); }));
    EXPECT_EQ(Outcome([&] { return DoubleAt(rowset, r); }),
              Outcome([&] { return plain.GetDouble(rowset, "R"); }));
    for (int width : {-1, 0, 1, 2, 3, 5, 8, 16, 32, 254, 255, 256, 1000}) {
      TextAt(rowset, s, width, &text);
      EXPECT_EQ(text, Cp932Cut(plain.GetText(rowset, "S"), width)) << width;
    }
    // A column the row set lacks reads as nothing by index; by name it refuses the data set
    // (and a reader binding it refuses it as well, RequiredColumn).
    EXPECT_EQ(ByteAt(rowset, missing), 0);
    EXPECT_EQ(LongAt(rowset, missing), 0);
    EXPECT_EQ(DoubleAt(rowset, missing), 0.0);
    TextAt(rowset, missing, 8, &text);
    EXPECT_EQ(text, "");
    EXPECT_THROW(plain.GetLong(rowset, "Missing"), CJVException);
    rowset->MoveNext();
  }
  ASSERT_TRUE(rowset->IsEOF());
  TextAt(rowset, s, 8, &text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(LongAt(rowset, n), 0);
  rowset->Release();
}

}  // namespace
