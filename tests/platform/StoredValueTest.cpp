#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/datastore/DataStore.h"
#include "platform/datastore/LastError.h"
#include "support/TestHome.h"

namespace {

// One stored value and what a typed read makes of it: a value of its column's kind within the
// range of the column's declared type and of the type read into is read; any other is refused
// (answer 0, "ESA010") with the table, the column, the value and why, and the field keeps what
// it held. SQLite itself would read "1x" as 1, 257 in a byte as 1 and a blob as 0.
struct Stored {
  const char* column;  // of T: B TINYINT, S SMALLINT, I INTEGER, D DOUBLE, Y DATE, X (none)
  const char* value;   // an SQL literal
  char read;           // 'b' byte, 's' short, 'l' long, 'd' double, 't' date; within the ranges
                       // below: 'w' a long, 'r' a double
  const char* why;     // empty when the value is read
  const char* shown = nullptr;  // how the refusal shows the value as SQLite keeps it
};

// Fields narrower than their columns: a share in percent, an amount that a double holds whole.
constexpr IntegerRange kShare{0, 100, "a share"};
constexpr NumberRange kWhole{-9007199254740992.0, 9007199254740992.0, "a whole amount"};

void PrintTo(const Stored& c, std::ostream* out) {
  *out << c.column << " = " << c.value << " read as " << c.read;
}

constexpr char kPastWhole[] =
    "past the range -9007199254740992..9007199254740992 of a whole amount";

class StoredValue : public ::testing::TestWithParam<Stored> {};

TEST_P(StoredValue, IsReadOnlyWhenItFits) {
  const Stored& c = GetParam();
  auto db = OpenSqliteFile((FreshTestHome() / "values.sqlite").string(), true);
  ASSERT_TRUE(db);
  CTraxDBAQuery query(db);
  ASSERT_TRUE(query.Execute(
      "CREATE TABLE T (B TINYINT, S SMALLINT, I INTEGER, D DOUBLE, Y DATE, X, K VARCHAR(8))", 0));
  ASSERT_TRUE(
      query.Execute(std::string("INSERT INTO T (") + c.column + ") VALUES (" + c.value + ")", 0));
  CTraxDBARowset* rows = nullptr;
  ASSERT_TRUE(query.OpenRowset(&rows, std::string("SELECT ") + c.column + " FROM T", 1, 0));
  SetLastErrorCode("");
  int isNull = -1, answer = 0;
  unsigned char b = 7;
  short s = 7;
  long l = 7;
  double d = 7;
  COleDateTime y(2000, 1, 1, 0, 0, 0);
  switch (c.read) {
    case 'b':
      answer = rows->GetByte(c.column, &b, &isNull);
      EXPECT_EQ(answer, rows->GetByteAt(0, &b, nullptr));
      break;
    case 's':
      answer = rows->GetShort(c.column, &s, &isNull);
      break;
    case 'l':
      answer = rows->GetLong(c.column, &l, &isNull);
      EXPECT_EQ(answer, rows->GetLongAt(0, &l, nullptr));
      break;
    case 'd':
      answer = rows->GetDouble(c.column, &d, &isNull);
      EXPECT_EQ(answer, rows->GetDoubleAt(0, &d, nullptr));
      break;
    case 't':
      answer = rows->GetDate(c.column, &y, &isNull);
      break;
    case 'w':
      answer = rows->GetLongAt(0, kShare, &l, &isNull);
      break;
    case 'r':
      answer = rows->GetDoubleAt(0, kWhole, &d, &isNull);
      break;
  }
  if (*c.why == '\0') {
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(rows->ValueFault(), nullptr);
    // Read as stored: 2^53 is not a double nearest something else.
    if (c.read == 'r') EXPECT_EQ(d, std::stod(c.value));
  } else {
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(GetLastErrorCode(), kErrTextRead);
    ASSERT_NE(rows->ValueFault(), nullptr);
    EXPECT_EQ(rows->ValueFault()->table, "T");
    EXPECT_EQ(rows->ValueFault()->column, c.column);
    EXPECT_EQ(rows->ValueFault()->value, c.shown != nullptr ? c.shown : c.value);
    EXPECT_EQ(rows->ValueFault()->why, c.why);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(s, 7);
    EXPECT_EQ(l, 7);
    EXPECT_EQ(d, 7.0);
    EXPECT_EQ(y, COleDateTime(2000, 1, 1, 0, 0, 0));
  }
  rows->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StoredValue,
    ::testing::Values(
        Stored{"B", "255", 'b', ""}, Stored{"B", "0", 'b', ""},
        Stored{"B", "256", 'b', "past the range 0..255 of TINYINT"},
        Stored{"B", "-1", 'b', "past the range 0..255 of TINYINT"},
        Stored{"B", "'1x'", 'b', "not an integer but a text"},
        Stored{"B", "1.5", 'b', "not an integer but a fraction"},
        Stored{"B", "X'31'", 'b', "not an integer but a blob"},
        Stored{"B", "256", 'l', "past the range 0..255 of TINYINT"}, Stored{"S", "-32768", 's', ""},
        Stored{"S", "32768", 's', "past the range -32768..32767 of SMALLINT"},
        Stored{"S", "65537", 'l', "past the range -32768..32767 of SMALLINT"},
        Stored{"I", "2147483647", 'l', ""}, Stored{"I", "-2147483648", 'l', ""},
        Stored{"I", "4294967306", 'l', "past the range -2147483648..2147483647 of INTEGER"},
        Stored{"I", "9223372036854775807", 'l',
               "past the range -2147483648..2147483647 of INTEGER"},
        Stored{"I", "1e20", 'l', "not an integer but a fraction", "1e+20"},
        Stored{"I", "300", 'b', "past the range 0..255 of a byte"}, Stored{"I", "-1", 's', ""},
        Stored{"X", "70000", 's', "past the range -32768..32767 of a 16-bit integer"},
        Stored{"X", "4294967296", 'l',
               "past the range -2147483648..2147483647 of a 32-bit integer"},
        Stored{"D", "180000000", 'd', ""}, Stored{"D", "0.25", 'd', ""},
        Stored{"D", "'180,000,000'", 'd', "not a number but a text"},
        Stored{"D", "X'31'", 'd', "not a number but a blob"}, Stored{"Y", "'2007-04-01'", 't', ""},
        Stored{"Y", "'2008-02-29'", 't', ""}, Stored{"Y", "'2007-04-01 13:05:00'", 't', ""},
        Stored{"Y", "'2007-02-29'", 't', "not a day of the calendar"},
        Stored{"Y", "'2007-13-01'", 't', "not a day of the calendar"},
        Stored{"Y", "'2007-04-32'", 't', "not a day of the calendar"},
        Stored{"Y", "'20070401'", 't', "not a date (YYYY-MM-DD) but an integer", "20070401"},
        Stored{"K", "'20070401'", 't', "not a date (YYYY-MM-DD)"},
        Stored{"Y", "'2007/04/01'", 't', "not a date (YYYY-MM-DD)"},
        Stored{"Y", "''", 't', "not a date (YYYY-MM-DD)"},
        Stored{"Y", "'x'", 't', "not a date (YYYY-MM-DD)"},
        Stored{"Y", "X'32303037'", 't', "not a date (YYYY-MM-DD) but a blob"},
        Stored{"I", "0", 'w', ""}, Stored{"I", "100", 'w', ""},
        Stored{"I", "-1", 'w', "past the range 0..100 of a share"},
        Stored{"I", "101", 'w', "past the range 0..100 of a share"},
        Stored{"I", "4294967306", 'w', "past the range 0..100 of a share"},
        Stored{"B", "256", 'w', "past the range 0..100 of a share"},
        Stored{"I", "100.5", 'w', "not an integer but a fraction"},
        Stored{"D", "9007199254740992", 'r', ""}, Stored{"D", "-9007199254740992", 'r', ""},
        Stored{"X", "9007199254740992", 'r', ""}, Stored{"D", "0.25", 'r', ""},
        Stored{"D", "9007199254740994", 'r', kPastWhole},
        Stored{"D", "-9007199254740994", 'r', kPastWhole},
        Stored{"D", "1e20", 'r', kPastWhole, "1e+20"},
        // Kept as an integer where the column has no type: the double nearest it is 2^53.
        Stored{"X", "9007199254740993", 'r', kPastWhole},
        Stored{"X", "-9007199254740993", 'r', kPastWhole},
        Stored{"D", "'1x'", 'r', "not a number but a text"}));

// NULL is no value to refuse: the null indicator says so.
TEST(StoredValueNull, IsReadAsNull) {
  auto db = OpenSqliteFile((FreshTestHome() / "null.sqlite").string(), true);
  CTraxDBAQuery query(db);
  ASSERT_TRUE(query.Execute("CREATE TABLE T (B TINYINT, Y DATE)", 0));
  ASSERT_TRUE(query.Execute("INSERT INTO T VALUES (NULL, NULL)", 0));
  CTraxDBARowset* rows = nullptr;
  ASSERT_TRUE(query.OpenRowset(&rows, "SELECT B, Y FROM T", 1, 0));
  unsigned char b = 7;
  COleDateTime y;
  int isNull = 0;
  EXPECT_EQ(rows->GetByte("B", &b, &isNull), 1);
  EXPECT_EQ(isNull, 1);
  EXPECT_EQ(rows->GetDate("Y", &y, &isNull), 1);
  EXPECT_EQ(isNull, 1);
  EXPECT_EQ(rows->ValueFault(), nullptr);
  rows->Release();
}

}  // namespace
