/*
 * Tests CJVKanyosaki, which reads one client's settings row from JvKanyosaki and one row from each
 * of six print tables into KanyosakiData. The fixture rewrites rows with raw SQL, re-registers the
 * client's catalogue entry to vary its kind and business year, and re-reads with a fresh reader
 * when earlier state must not carry over. PutFullRow fills every column with a value derived from
 * the column's position, so ExpectEveryColumnRead can check each reader's column lists against the
 * schema. Other cases cover the interim method and date, era dates, title cutting, flag splitting,
 * missing rows, and the trace that failures carry.
 */
#include "data/client/JVKanyosaki.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/client/KanyosakiColumns.h"
#include "data/store/JVDB.h"
#include "data/store/Schema.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "support/TestDataSet.h"
#include "support/Thrown.h"

namespace {

// The order matters: the missing-row test indexes this array and its isZero checks in step.
const char* const kPrintTables[] = {"JvShougakuInfo",        "JvGetugakuInfo",
                                    "JvShoukyakuyoteiInfo",  "JvKicyuSyutokuInfo",
                                    "JvKicyuJyokyakukuInfo", "JvGensonInfo"};

// Only the YMD field is set; the era, era year, month and day are left zero.
WarekiYMD Ymd(int ymd) { return WarekiYMD{ymd, 0, 0, 0, 0}; }

// The value every column gets in a fully filled row, from its place in the table: distinct
// within the table and of the column's type.
int ByteValue(int index) { return index + 1; }
// The 70000 offset keeps these values out of the byte range, so a 32-bit column read as a byte
// would show a different number.
int LongValue(int index) { return 70000 + index; }
// Month runs 1 to 12 and day 1 to 28, so every index gives a real date; index 3 gives 19930404 and
// index 13 gives 20030214.
int DateYmd(int index) { return (1990 + index) * 10000 + (index % 12 + 1) * 100 + index % 28 + 1; }
std::string TextValue(int index) { return StrFormat("帳票%d", index); }

// Turns a column's position value into an SQL literal of the column's type, for example a date
// column at index 3 becomes '1993-04-04'. A type outside the four cases becomes NULL.
std::string SqlValue(const ColumnDef& column, int index) {
  switch (column.type) {
    case ColumnType::Byte:
      return std::to_string(ByteValue(index));
    case ColumnType::Int32:
      return std::to_string(LongValue(index));
    case ColumnType::Date: {
      const int ymd = DateYmd(index);
      return StrFormat("'%04d-%02d-%02d'", ymd / 10000, ymd / 100 % 100, ymd % 100);
    }
    case ColumnType::Text:
      return "'" + TextValue(index) + "'";
    default:
      return "NULL";
  }
}

// Flattens the exception's trace into Class::method texts, in the exception's own order; the tests
// below show the innermost method first.
std::vector<std::string> Trace(const CJVException& e) {
  std::vector<std::string> trace;
  for (int i = 0; i < e.GetTraceCount(); ++i) {
    trace.push_back(e.GetTraceAt(i).className + "::" + e.GetTraceAt(i).method);
  }
  return trace;
}

// Checks that every column of the table but the key and those read apart is read by
// exactly one entry of the reader's list, with the column's type, into a field that holds
// the row's value.
template <class Section>
void ExpectEveryColumnRead(const char* table, const SettingsColumns<Section>& columns,
                           const Section& section, const std::set<std::string>& apart) {
  SCOPED_TRACE(table);
  const TableDef* def = FindTable(table);
  ASSERT_NE(def, nullptr);
  // Compared with the count of matched columns at the end, this catches any entry that names a
  // column the loop skipped or that the table does not have.
  size_t listed =
      columns.bytes.size() + columns.longs.size() + columns.dates.size() + columns.texts.size();
  size_t read = 0;
  for (int i = 0; i < static_cast<int>(def->columns.size()); ++i) {
    const ColumnDef& column = def->columns[i];
    const std::string name = column.name;
    // The key and the columns read outside the lists are left to the other tests here.
    if (name == "Q7DataKey" || apart.count(name)) continue;
    SCOPED_TRACE(name);
    int found = 0;
    for (const auto& c : columns.bytes) {
      if (name != c.column) continue;
      ++found;
      EXPECT_EQ(column.type, ColumnType::Byte);
      // The pointer to member must reach a field holding the value PutFullRow stored for this
      // column's position.
      EXPECT_EQ(section.*c.field, ByteValue(i));
    }
    for (const auto& c : columns.longs) {
      if (name != c.column) continue;
      ++found;
      EXPECT_EQ(column.type, ColumnType::Int32);
      EXPECT_EQ(section.*c.field, LongValue(i));
    }
    for (const auto& c : columns.dates) {
      if (name != c.column) continue;
      ++found;
      EXPECT_EQ(column.type, ColumnType::Date);
      EXPECT_EQ((section.*c.field).YMD, DateYmd(i));
    }
    for (const auto& c : columns.texts) {
      if (name != c.column) continue;
      ++found;
      EXPECT_EQ(column.type, ColumnType::Text);
      EXPECT_EQ(section.*c.field, TextValue(i));
    }
    // Zero means the column is never read, and two means it is listed twice.
    EXPECT_EQ(found, 1);
    ++read;
  }
  EXPECT_EQ(listed, read) << "an entry names no column of the table";
}

class JVKanyosakiTest : public ::testing::Test {
 protected:
  // Only the fixture's own reader is wired here; ReadAnew wires each fresh reader itself.
  void SetUp() override { kanyosaki_.SetDB(set_.DB()); }

  // Gives the data set other client information and has the session read it.
  void SetClient(long kind, const std::string& from, const std::string& to) {
    // Starts from the standard entry for client 1 and replaces only the kind and business year;
    // ReadData then makes the database take up the changed entry.
    CatalogDataSet d = TestDataSet(1);
    d.HojinKojinKubun = kind;
    d.JigyonendoFrom = from;
    d.JigyonendoTo = to;
    ASSERT_FALSE(Catalog::AddDataSet(set_.Server(), d).empty());
    set_.DB()->ReadData();
  }

  // A client of neither kind stops the load at its catalogue entry, which is then named as
  // damaged: no record of the client is read for it. True for such a kind, once that holds.
  bool RefusesKind(long kind) {
    // Kinds 1 and 2 load normally. Any other kind has its refusal checked here, and the caller
    // skips that case, so the kind 0 rows of the tables below only check the refusal.
    if (kind == 1 || kind == 2) return false;
    // Thrown runs the call and hands back the CJVException it raised.
    const CJVException e = Thrown([&] { SetClient(kind, "2007-04-01", "2008-03-31"); });
    EXPECT_NE(e.GetDamagedFile(), "");
    EXPECT_NE(e.GetMessage().find("HojinKojinKubun"), std::string::npos) << e.GetMessage();
    return true;
  }

  // Replaces the client's rows of a table by one row with these column values (SQL texts).
  void PutRow(const std::string& table, const std::map<std::string, std::string>& values) {
    // Every row of the table goes, other clients' rows included, so the table holds only the row
    // inserted next.
    set_.Exec("DELETE FROM " + table);
    // Key 1 is the client of the test data set; columns left out of the map take the table's
    // defaults.
    std::string names = "Q7DataKey", list = "1";
    for (const auto& [name, value] : values) {
      names += "," + name;
      list += "," + value;
    }
    set_.Exec("INSERT INTO " + table + " (" + names + ") VALUES (" + list + ")");
  }

  // A row with every column filled by its place in the table; overrides replace values.
  void PutFullRow(const std::string& table, std::map<std::string, std::string> overrides = {}) {
    const TableDef* def = FindTable(table);
    ASSERT_NE(def, nullptr);
    std::map<std::string, std::string> values;
    for (int i = 0; i < static_cast<int>(def->columns.size()); ++i) {
      const std::string name = def->columns[i].name;
      // Values are keyed by name, so an override replaces the derived value rather than adding a
      // second column.
      if (name != "Q7DataKey") values[name] = SqlValue(def->columns[i], i);
    }
    for (const auto& [name, value] : overrides) values[name] = value;
    PutRow(table, values);
  }

  // A fresh reader of the data set: Read, then the record.
  const KanyosakiData& ReadAnew() {
    // The reader is kept in the fixture because the returned reference points into it and must
    // outlive the call.
    reread_ = std::make_unique<CJVKanyosaki>();
    reread_->SetDB(set_.DB());
    reread_->Read();
    return *reread_->GetData();
  }

  TestDataSetSession set_;
  CJVKanyosaki kanyosaki_;
  std::unique_ptr<CJVKanyosaki> reread_;
};

TEST_F(JVKanyosakiTest, InterimMethodFollowsTheClientKind) {
  struct Case {
    long kind;
    const char* column;
    int expected;
  };
  // With kind 2 the method is always 2. With kind 1 a stored 2 is kept, and any other value, NULL
  // included, becomes 1.
  const Case cases[] = {
      {2, "1", 2}, {2, "0", 2}, {2, "NULL", 2}, {1, "1", 1}, {1, "2", 2},
      {1, "0", 1}, {1, "3", 1}, {1, "NULL", 1}, {0, "2", 2}, {0, "7", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StrFormat("kind %ld, column %s", c.kind, c.column));
    if (RefusesKind(c.kind)) continue;
    SetClient(c.kind, "2007-04-01", "2008-03-31");
    // The row is put after SetClient, so the row read is the one this case describes.
    PutRow("JvKanyosaki", {{"CyukanCalcKubun", c.column}});
    EXPECT_EQ(ReadAnew().CyukanCalcKubun, c.expected);
  }
}

TEST_F(JVKanyosakiTest, ConvertedCorporationWithoutInterimDateGetsOneDerived) {
  struct Case {
    const char* what;
    long kind;
    const char* isConvert;
    const char* interim;  // the stored interim date (SQL)
    const char* seturitu;
    const char* from;
    const char* to;
    WarekiYMD expected;
  };
  // The fields after YMD are the era, era year, month and day; here era 4 year 16 goes with 2004.
  const WarekiYMD h16 = {20040930, 4, 16, 9, 30};
  // A converted corporation with no stored interim date gets the derived one only when its
  // establishment date falls outside a twelve-month business year, or it has none. An
  // establishment date inside the year, its first and last days included, a shorter year, an
  // unconverted row, or kind 2 gives an empty date. A stored date is always kept.
  const Case cases[] = {
      {"established before the year", 1, "1", "NULL", "'1990-05-01'", "2004-04-01", "2005-03-31",
       h16},
      {"established after the year", 1, "1", "NULL", "'2005-04-01'", "2004-04-01", "2005-03-31",
       h16},
      {"no establishment date", 1, "1", "NULL", "NULL", "2004-04-01", "2005-03-31", h16},
      {"established on the first day",
       1,
       "1",
       "NULL",
       "'2004-04-01'",
       "2004-04-01",
       "2005-03-31",
       {}},
      {"established on the last day",
       1,
       "1",
       "NULL",
       "'2005-03-31'",
       "2004-04-01",
       "2005-03-31",
       {}},
      {"established inside the year",
       1,
       "1",
       "NULL",
       "'2004-06-01'",
       "2004-04-01",
       "2005-03-31",
       {}},
      {"nine-month year", 1, "1", "NULL", "'1990-05-01'", "2004-04-01", "2004-12-31", {}},
      {"not converted", 1, "0", "NULL", "'1990-05-01'", "2004-04-01", "2005-03-31", {}},
      {"individual", 2, "1", "NULL", "'1990-05-01'", "2004-04-01", "2005-03-31", {}},
      {"no client kind", 0, "1", "NULL", "'1990-05-01'", "2004-04-01", "2005-03-31", {}},
      {"interim date stored",
       1,
       "1",
       "'2004-10-31'",
       "'1990-05-01'",
       "2004-04-01",
       "2005-03-31",
       {20041031, 4, 16, 10, 31}},
      {"mid-month year",
       1,
       "1",
       "NULL",
       "'1990-05-01'",
       "2004-04-21",
       "2005-04-20",
       {20041020, 4, 16, 10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (RefusesKind(c.kind)) continue;
    SetClient(c.kind, c.from, c.to);
    PutRow(
        "JvKanyosaki",
        {{"IsConvertData", c.isConvert}, {"CyuukannYMD", c.interim}, {"SeturituYMD", c.seturitu}});
    EXPECT_EQ(ReadAnew().CyuukannYMD, c.expected);
  }
}

TEST_F(JVKanyosakiTest, InterimDateIsTheEndOfTheFirstSixMonths) {
  struct Case {
    const char* what;
    int from, to;
    WarekiYMD expected;
  };
  // The interim date is the day before the same day six months on. 20040421 gives 20041020, and
  // 20040401 gives 20040930. When the sixth month lacks the start's day, the period ends with that
  // month, so 20030831 gives 20040229. The year must run exactly twelve months, ending the day
  // before the start's day a year on, or the answer is empty.
  const Case cases[] = {
      {"April to March", 20040401, 20050331, {20040930, 4, 16, 9, 30}},
      {"January to December", 20070101, 20071231, {20070630, 4, 19, 6, 30}},
      {"ending in February of a leap year", 20030301, 20040229, {20030831, 4, 15, 8, 31}},
      {"ending in February", 20040301, 20050228, {20040831, 4, 16, 8, 31}},
      {"mid-month", 20040421, 20050420, {20041020, 4, 16, 10, 20}},
      {"mid-month over a year end", 20040716, 20050715, {20050115, 4, 17, 1, 15}},
      // A start on a day that the sixth month lacks: the period ends with that month.
      {"from March 31", 20040331, 20050330, {20040930, 4, 16, 9, 30}},
      {"from August 31", 20030831, 20040830, {20040229, 4, 16, 2, 29}},
      {"from February 29", 20040229, 20050228, {20040828, 4, 16, 8, 28}},
      {"Showa", 19880401, 19890331, {19880930, 3, 63, 9, 30}},
      {"into Heisei", 19880801, 19890731, {19890131, 4, 1, 1, 31}},
      {"nine months", 20040401, 20041231, {}},
      {"a day short", 20040401, 20050330, {}},
      {"a day long", 20040401, 20050401, {}},
      {"two years", 20040401, 20060331, {}},
      {"no business year", 0, 0, {}},
      {"not a date", 20040431, 20050430, {}},
      {"unknown start", -1, 20050331, {}},
  };
  // Kind 1 is needed for a date to be derived; the check after the loop shows that kind 2 gets an
  // empty date even for a valid year.
  SetClient(1, "2007-04-01", "2008-03-31");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(kanyosaki_.GetCyuukanDate(Ymd(c.from), Ymd(c.to)), c.expected);
  }
  SetClient(2, "2007-04-01", "2008-03-31");
  EXPECT_EQ(kanyosaki_.GetCyuukanDate(Ymd(20040401), Ymd(20050331)), WarekiYMD{});
}

TEST_F(JVKanyosakiTest, EveryDateColumnReadsIntoItsEraDate) {
  struct Case {
    const char* table;
    const char* column;
    const char* stored;
    std::function<WarekiYMD(const KanyosakiData&)> field;
    WarekiYMD expected;
  };
  using K = const KanyosakiData&;
  // 1989-01-07 and 1989-01-08 sit on either side of an era change (era 3 year 64, then era 4 year
  // 1), and 1926-12-25 is era 3 year 1. NULL reads as an empty date.
  const Case cases[] = {
      {"JvKanyosaki",
       "SeturituYMD",
       "'1990-05-01'",
       [](K d) { return d.SeturituYMD; },
       {19900501, 4, 2, 5, 1}},
      {"JvKanyosaki",
       "CyuukannYMD",
       "'2007-09-30'",
       [](K d) { return d.CyuukannYMD; },
       {20070930, 4, 19, 9, 30}},
      {"JvKanyosaki",
       "DaiKeisanSiteibiYMD",
       "'1989-01-07'",
       [](K d) { return d.DaiKeisanSiteibiYMD; },
       {19890107, 3, 64, 1, 7}},
      {"JvKanyosaki",
       "BepKeisanSiteibi",
       "'1989-01-08'",
       [](K d) { return d.BepKeisanSiteibi; },
       {19890108, 4, 1, 1, 8}},
      {"JvKanyosaki", "IkkatuKeisanSiteibi", "NULL", [](K d) { return d.IkkatuKeisanSiteibi; }, {}},
      {"JvShougakuInfo",
       "KeisanSiteibi",
       "'2008-03-31'",
       [](K d) { return d.ShougakuInfo.KeisanSiteibi; },
       {20080331, 4, 20, 3, 31}},
      {"JvGetugakuInfo",
       "KeisanSiteibiFrom",
       "'2007-04-01'",
       [](K d) { return d.GetugakuInfo.KeisanSiteibiFrom; },
       {20070401, 4, 19, 4, 1}},
      {"JvGetugakuInfo",
       "KeisanSiteibiTo",
       "'2008-02-29'",
       [](K d) { return d.GetugakuInfo.KeisanSiteibiTo; },
       {20080229, 4, 20, 2, 29}},
      {"JvGensonInfo",
       "KeisanSiteibi",
       "'1926-12-25'",
       [](K d) { return d.GensonInfo.KeisanSiteibi; },
       {19261225, 3, 1, 12, 25}},
  };
  // Several cases share a table, and PutRow replaces a table's rows, so their columns are gathered
  // into one row per table.
  std::map<std::string, std::map<std::string, std::string>> rows;
  for (const Case& c : cases) rows[c.table][c.column] = c.stored;
  for (const auto& [table, values] : rows) PutRow(table, values);
  // Any message box shown during Read is recorded instead of shown; none is expected for these
  // dates.
  ScopedRecordingMessageBoxes boxes;
  kanyosaki_.Read();
  EXPECT_TRUE(boxes.boxes.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(c.field(*kanyosaki_.GetData()), c.expected);
  }
}

TEST_F(JVKanyosakiTest, EveryColumnOfTheSevenTablesFillsItsField) {
  for (const char* table : kPrintTables) PutFullRow(table);
  // IsConvertData is given 0 instead of its position value.
  PutFullRow("JvKanyosaki", {{"IsConvertData", "0"}});
  SetClient(1, "2007-04-01", "2008-03-31");
  ScopedRecordingMessageBoxes boxes;
  kanyosaki_.Read();
  // The message is built only when the expectation fails, so indexing the first box is reached
  // only when one exists.
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text;
  const KanyosakiData& d = *kanyosaki_.GetData();
  // The apart columns are read outside the lists and are checked by the other tests here.
  ExpectEveryColumnRead("JvKanyosaki", KanyosakiColumns(), d,
                        {"SeturituYMD", "CyuukannYMD", "CyukanCalcKubun", "IsConvertData"});
  ExpectEveryColumnRead("JvShougakuInfo", ShougakuInfoColumns(), d.ShougakuInfo,
                        {"ToukiSyuturyokuKubun"});
  ExpectEveryColumnRead("JvGetugakuInfo", GetugakuInfoColumns(), d.GetugakuInfo, {});
  ExpectEveryColumnRead("JvShoukyakuyoteiInfo", ShoukyakuYoteiInfoColumns(), d.ShoukyakuYoteiInfo,
                        {});
  ExpectEveryColumnRead("JvKicyuSyutokuInfo", KicyuSyutokuInfoColumns(), d.KicyuSyutokuInfo, {});
  ExpectEveryColumnRead("JvKicyuJyokyakukuInfo", KicyuJyokyakukuInfoColumns(),
                        d.KicyuJyokyakukuInfo, {});
  ExpectEveryColumnRead("JvGensonInfo", GensonInfoColumns(), d.GensonInfo, {});

  // The fields the load and the engine take, by name.
  const auto value = [](const char* table, const char* column) {
    const TableDef* def = FindTable(table);
    for (int i = 0; i < static_cast<int>(def->columns.size()); ++i) {
      if (std::string(def->columns[i].name) == column) return ByteValue(i);
    }
    return -1;
  };
  EXPECT_EQ(d.SisanLength, value("JvKanyosaki", "SisanLength"));
  EXPECT_EQ(d.GensonGroupLength, value("JvKanyosaki", "GensonGroupLength"));
  EXPECT_EQ(d.HasuuSyoukyaku, value("JvKanyosaki", "HasuuSyoukyaku"));
  EXPECT_EQ(d.HasuuZanzon, value("JvKanyosaki", "HasuuZanzon"));
  EXPECT_EQ(d.ZeimuDairiSheetFlag, value("JvKanyosaki", "ZeimuDairiSheetFlag"));
  EXPECT_EQ(d.GensonInfo.PRChoiceGenson, value("JvGensonInfo", "PRChoiceGenson"));
  // 70001 is LongValue(1), the value of the column at position 1.
  EXPECT_EQ(d.ShoukyakuYoteiInfo.SyuturyokuKikan, 70001);  // a 32-bit column
}

TEST_F(JVKanyosakiTest, LedgerTitlesAreCutToSixtyBytes) {
  // Thirty of one character, which the 60-byte limit counts as two bytes each (sixty in all) while
  // the std::string holds three bytes per character.
  const std::string a30 = [] {
    std::string s;
    for (int i = 0; i < 30; ++i) s += "あ";
    return s;
  }();
  PutRow("JvKanyosaki", {{"DaiChouhyoumei1", "'" + a30 + "'"},
                         {"DaiChouhyoumei2", "'A" + a30 + "'"},
                         {"DaiChouhyoumei8", "'" + std::string(70, 'x') + "'"}});
  kanyosaki_.Read();
  const KanyosakiData& d = *kanyosaki_.GetData();
  EXPECT_EQ(d.DaiChouhyoumei1, a30);
  // The leading "A" makes 61 counted bytes. The cut at 60 would split the last character, so it
  // falls back to 59, dropping that character's three string bytes.
  EXPECT_EQ(d.DaiChouhyoumei2, "A" + a30.substr(0, a30.size() - 3));  // no half character
  EXPECT_EQ(d.DaiChouhyoumei8, std::string(60, 'x'));
  // A column not put reads as empty text.
  EXPECT_EQ(d.DaiChouhyoumei3, "");
}

TEST_F(JVKanyosakiTest, ToukiSyuturyokuKubunIsTwoFlags) {
  struct Case {
    const char* stored;
    int umu1, umu2;
  };
  // The ones digit gives the first flag and the tens digit the second. Any value with a digit
  // above 1, three digits, or NULL gives both flags 0.
  const Case cases[] = {{"0", 0, 0}, {"1", 1, 0},  {"10", 0, 1},   {"11", 1, 1},
                        {"2", 0, 0}, {"12", 0, 0}, {"NULL", 0, 0}, {"111", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PutRow("JvShougakuInfo", {{"ToukiSyuturyokuKubun", c.stored}, {"Syuturyokujyun", "3"}});
    // Only this section is read, without Read, and Syuturyokujyun shows the rest of the row is
    // still taken.
    kanyosaki_.ReadShougakuInfo();
    const ShougakuInfoData& s = kanyosaki_.GetData()->ShougakuInfo;
    EXPECT_EQ(s.ToukiSyuturyokuUmu1, c.umu1);
    EXPECT_EQ(s.ToukiSyuturyokuUmu2, c.umu2);
    EXPECT_EQ(s.Syuturyokujyun, 3);
  }
}

TEST_F(JVKanyosakiTest, ClientWithoutSettingsStopsTheLoad) {
  // The only settings row belongs to client 2, while the print tables hold full rows for client 1.
  set_.Exec("INSERT INTO JvKanyosaki (Q7DataKey, HasuuSyoukyaku) VALUES (2, 3)");
  for (const char* table : kPrintTables) PutFullRow(table);
  CJVException e = Thrown([&] { kanyosaki_.Read(); });
  EXPECT_EQ(e.GetMessage(), CJVKanyosaki::kNoSettingsMessage);
  EXPECT_EQ(e.GetMessage(), "関与先情報が存在しません。");
  // The failure is raised in Read itself, before any section reader runs.
  EXPECT_EQ(Trace(e), std::vector<std::string>{"CJVKanyosaki::Read()"});
  // Nothing was taken from another client's row, and the print settings were not read.
  const KanyosakiData& d = *kanyosaki_.GetData();
  EXPECT_EQ(d.HasuuSyoukyaku, 0);
  EXPECT_EQ(d.CyukanCalcKubun, 0);
  EXPECT_EQ(d.GensonInfo, GensonInfoData{});
}

TEST_F(JVKanyosakiTest, PrintTableWithoutTheClientsRowLeavesItsSectionZero) {
  using K = const KanyosakiData&;
  const std::function<bool(K)> isZero[] = {
      [](K d) { return d.ShougakuInfo == ShougakuInfoData{}; },
      [](K d) { return d.GetugakuInfo == GetugakuInfoData{}; },
      [](K d) { return d.ShoukyakuYoteiInfo == ShoukyakuYoteiInfoData{}; },
      [](K d) { return d.KicyuSyutokuInfo == KicyuSyutokuInfoData{}; },
      [](K d) { return d.KicyuJyokyakukuInfo == KicyuJyokyakukuInfoData{}; },
      [](K d) { return d.GensonInfo == GensonInfoData{}; },
  };
  PutFullRow("JvKanyosaki");
  // Each round fills all six tables and moves one to client 2. The same reader is reused, so the
  // zero section shows that Read clears a section whose row is missing rather than keeping what an
  // earlier round read.
  for (int missing = 0; missing < 6; ++missing) {
    SCOPED_TRACE(kPrintTables[missing]);
    for (int t = 0; t < 6; ++t) PutFullRow(kPrintTables[t]);
    // The table holds a row of another client only.
    set_.Exec(StrFormat("UPDATE %s SET Q7DataKey = 2", kPrintTables[missing]));
    kanyosaki_.Read();
    for (int t = 0; t < 6; ++t) {
      EXPECT_EQ(isZero[t](*kanyosaki_.GetData()), t == missing) << kPrintTables[t];
    }
  }
}

TEST_F(JVKanyosakiTest, FailuresCarryTheReadersTrace) {
  // An empty map still inserts the client's key row, so the settings read succeeds and the load
  // reaches the print tables.
  PutRow("JvKanyosaki", {});
  PutFullRow("JvShougakuInfo");
  set_.Exec("DROP TABLE JvGensonInfo");
  CJVException e = Thrown([&] { kanyosaki_.Read(); });
  EXPECT_EQ(e.GetMessage(), "[JvGensonInfo] READ ERROR");
  EXPECT_EQ(Trace(e),
            (std::vector<std::string>{"CJVKanyosaki::ReadGensonInfo()", "CJVKanyosaki::Read()"}));
  // Sections read before the failing one keep their values.
  EXPECT_NE(kanyosaki_.GetData()->ShougakuInfo, ShougakuInfoData{});  // read before

  // With the session released, even a single section read fails when the database starts its
  // transaction, as the trace's innermost entry shows.
  set_.DB()->ReleaseSession();
  e = Thrown([&] { kanyosaki_.ReadGensonInfo(); });
  EXPECT_EQ(e.GetMessage(), "LPTRAXDBA_SESSION NULL POINTER ERROR");
  EXPECT_EQ(Trace(e), (std::vector<std::string>{"CJVDB::StartTransaction()",
                                                "CJVKanyosaki::ReadGensonInfo()"}));
  // A reader never given a database fails the same way.
  CJVKanyosaki unwired;
  e = Thrown([&] { unwired.Read(); });
  EXPECT_EQ(e.GetMessage(), "LPTRAXDBA_SESSION NULL POINTER ERROR");
}

TEST_F(JVKanyosakiTest, ClientInformationArrivesOnlyWithTheCopy) {
  CatalogDataSet d = TestDataSet(1);
  d.KomonsakiName.clear();
  // Thirty of one character, sixty counted bytes, which must be cut to fit.
  for (int i = 0; i < 30; ++i) d.KomonsakiName += "ア";  // 60 bytes
  ASSERT_FALSE(Catalog::AddDataSet(set_.Server(), d).empty());
  set_.DB()->ReadData();
  PutRow("JvKanyosaki", {{"SeturituYMD", "'1990-05-01'"}});
  kanyosaki_.Read();
  KanyosakiData* data = kanyosaki_.GetData();
  // Read leaves the client information fields as they were; only CopyKomonsakiInfo fills them.
  EXPECT_EQ(data->KomonsakiName, "");
  EXPECT_EQ(data->JigyonendoFrom, WarekiYMD{});
  EXPECT_EQ(data->HojinKojinKubun, 0);
  set_.DB()->CopyKomonsakiInfo(data);
  EXPECT_EQ(data->KomonsakiCode, "C001");
  // The name is cut to 52 counted bytes, that is 26 characters of three string bytes each.
  EXPECT_EQ(data->KomonsakiName, d.KomonsakiName.substr(0, 26 * 3));  // 52 bytes
  EXPECT_EQ(data->JigyonendoFrom, (WarekiYMD{20070401, 4, 19, 4, 1}));
  EXPECT_EQ(data->JigyonendoTo.YMD, 20080331);
  EXPECT_EQ(data->HojinKojinKubun, 1);
  EXPECT_EQ(data->SeturituYMD.YMD, 19900501);  // the copy leaves the settings read
}

}  // namespace
