/*
 * Tests of the lump-sum asset table: reading rows from JvIkkatuMeisai with code trimming and code
 * length, linking rows to office and department tables by internal code, the business-use ratio
 * and the cost it leaves, the test of whether an asset falls within the business year, writing
 * back, and editing and sorting codes. The fixture fills an office and a department table whose
 * inserts hand out internal codes in order, so stored internal codes like '00000002' find them.
 * Extra tables are wired with SetUpTable to read the same store afresh.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "data/assets/JVIkkatuMeisai.h"
#include "data/codes/JVBumon.h"
#include "data/codes/JVHonsiten.h"
#include "platform/text/Format.h"
#include "support/TestDataSet.h"

namespace {

// The insert of one stored lump-sum asset; the columns not given stay NULL. More columns
// come as ", Col, Col" with their values as ", v, v".
std::string InsertSql(const std::string& code, const std::string& naibu,
                      const std::string& columns = "", const std::string& values = "") {
  // The extra columns and values each start with a comma so they follow the fixed three; every row
  // goes under data key 1.
  return "INSERT INTO JvIkkatuMeisai (Q7DataKey, SisanCode, SisanNaibuCode" + columns +
         ") VALUES (1, '" + code + "', '" + naibu + "'" + values + ")";
}

class IkkatuMeisaiTest : public ::testing::Test {
 protected:
  // Used for the fixture's table and for each further table a test reads, so all share the store,
  // client, calculator and code tables.
  void SetUpTable(CJVIkkatuMeisai& table) {
    table.SetDB(store.DB());
    table.SetKanyosaki(&client.kanyosaki);
    table.SetYMDCalc(&client.calc);
    table.SetHonsiten(&honsiten);
    table.SetBumon(&bumon);
  }
  void SetUp() override {
    // Inserted in this order so the internal codes match the stored rows below: office 0002 is
    // 00000002.
    honsiten.Insert("0001", "本社");  // 00000001
    honsiten.Insert("0002", "支店");  // 00000002
    bumon.Insert("01", "総務");       // 00000001
    SetUpTable(table);
  }
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    // The codes in the table's index order, which the read and sort tests compare.
    for (int i = 0; i < table.GetDataCount(); ++i) codes.push_back(table.GetDataFromIndex(i)->Code);
    return codes;
  }

  TestDataSetSession store;
  TestClient client;
  CJVHonsiten honsiten;
  CJVBumon bumon;
  CJVIkkatuMeisai table;
};

// The trailing spaces of "1001    " are trimmed and SisanCode follows the code; names stay empty.
// The code length is that of the last row read, 5.
TEST_F(IkkatuMeisaiTest, ReadKeepsStoreOrderAndTakesTheLastCodeLength) {
  store.Exec(InsertSql("1001    ", "00000001"));
  store.Exec(InsertSql("12345", "00000002"));
  table.Read(nullptr);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"1001", "12345"}));
  EXPECT_EQ(table.GetDataFromIndex(0)->SisanCode, "1001");
  EXPECT_EQ(table.GetDataFromIndex(0)->Name, "");
  EXPECT_EQ(table.GetCodeLength(), 5);
  EXPECT_EQ(table.GetData("12345")->NaibuCode, "00000002");

  CJVIkkatuMeisai shortLast;
  SetUpTable(shortLast);
  store.Exec(InsertSql("123", "00000003"));
  // The store now holds three rows; the last, "123", is shorter than the allowed 4 to 8 and stops
  // the read.
  EXPECT_EQ(MessageOf([&] { shortLast.Read(nullptr); }),
            "CODE LENGTH ERROR([3])<<HIGH[8] LOW[4]>>");
  EXPECT_EQ(shortLast.GetDataCount(), 3);  // the rows read stay in the table
}

// With no rows the length set before the read is kept.
TEST_F(IkkatuMeisaiTest, EmptyStoreKeepsTheCodeLength) {
  table.SetCodeLength(6);
  table.Read(nullptr);
  EXPECT_EQ(table.GetDataCount(), 0);
  EXPECT_EQ(table.GetCodeLength(), 6);
}

// Internal code 00000002 links office 0002 and 00000001 department 01.
TEST_F(IkkatuMeisaiTest, LinksOfficesAndDepartments) {
  store.Exec(InsertSql("1001", "00000001", ", HonsitenNaibuCode, BumonNaibuCode",
                       ", '00000002', '00000001'"));
  // An empty internal code gives no link and an empty code, with no error.
  store.Exec(InsertSql("1002", "00000002", ", HonsitenNaibuCode", ", ''"));
  table.Read(nullptr);
  const IkkatuMeisaiData& linked = *table.GetData("1001");
  EXPECT_EQ(linked.HonsitenPtr, honsiten.GetDataPtr("0002"));
  EXPECT_EQ(linked.HonsitenCode, "0002");
  EXPECT_EQ(linked.BumonPtr, bumon.GetDataPtr("01"));
  EXPECT_EQ(linked.BumonCode, "01");
  const IkkatuMeisaiData& unlinked = *table.GetData("1002");
  EXPECT_EQ(unlinked.HonsitenPtr, nullptr);
  EXPECT_EQ(unlinked.HonsitenCode, "");
  EXPECT_EQ(unlinked.BumonPtr, nullptr);

  // An office the table lacks stops the read; what was read stays.
  CJVIkkatuMeisai missing;
  SetUpTable(missing);
  // 00000009 is in no office table; rows 1001 and 1002, read before it, stay.
  store.Exec(InsertSql("1003", "00000003", ", HonsitenNaibuCode", ", '00000009'"));
  EXPECT_EQ(MessageOf([&] { missing.Read(nullptr); }), "LOOKUP ERROR");
  EXPECT_EQ(missing.GetDataCount(), 2);
}

TEST_F(IkkatuMeisaiTest, BusinessUseRatioAndCost) {
  struct Case {
    int kind;      // HojinKojinKubun
    int rounding;  // HasuuSyoukyaku
    const char* bunsi;
    const char* bunbo;
    double cost;
    const char* moji;  // expected
    double wariai;
    double keisan;
    const char* bunsiAfter;
  };
  // 2 / 3 is 66.666…%, cut to "66", and 150000 * 2 / 3 = 100000 exactly. 1 / 64 is 1.5625%, shown
  // "1.5"; 1 / 8 is 12.5%, shown "12". A corporation's numerator is cleared as well.
  const Case cases[] = {
      // 66.666… truncated to what three characters hold; the cost share exact.
      {2, 1, "2", "3", 150000, "66", 66, 100000, "2"},
      // 33.33…%: the share 33333.33… follows the client's rounding kind.
      {2, 1, "1", "3", 100000, "33", 33, 33333, "1"},
      {2, 2, "1", "3", 100000, "33", 33, 33334, "1"},
      {2, 3, "2", "3", 100000, "66", 66, 66667, "2"},
      {2, 1, "1", "1", 80000, "100", 100, 80000, "1"},
      {2, 1, "1", "64", 64000, "1.5", 1.5, 1000, "1"},  // 1.5625 keeps one decimal
      {2, 1, "1", "8", 80000, "12", 12, 10000, "1"},    // 12.5 has no room for a decimal
      // No ratio, a zero denominator, or one that is no share of the cost (above 100 %,
      // negative): the full cost, no percentage, no division.
      {2, 1, "", "", 150000, "", 0, 150000, ""},
      {2, 1, "1", "", 150000, "", 0, 150000, "1"},
      {2, 1, "1", "0", 150000, "", 0, 150000, "1"},
      {2, 1, "3", "2", 150000, "", 0, 150000, "3"},
      {2, 1, "1", "-1", 150000, "", 0, 150000, "1"},
      {2, 1, "-1", "2", 150000, "", 0, 150000, "-1"},
      {2, 1, "-1", "-2", 150000, "", 0, 150000, "-1"},
      // A corporation has no business-use ratio.
      {1, 1, "1", "2", 150000, "", 0, 150000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StrFormat("%s/%s kind %d rounding %d", c.bunsi, c.bunbo, c.kind, c.rounding));
    client.Data().HojinKojinKubun = c.kind;
    client.Data().HasuuSyoukyaku = c.rounding;
    IkkatuMeisaiData d;
    d.JigyouSenyouWariaiBunsi = c.bunsi;
    d.JigyouSenyouWariaiBunbo = c.bunbo;
    d.Syutokukakaku = c.cost;
    // Called in this order for each case; the expected cost follows the ratio just computed.
    table.CalcJigyouSenyouWariai(&d);
    table.CalcSyutokukakaku(&d);
    EXPECT_EQ(d.JigyouSenyouWariaiMoji, c.moji);
    EXPECT_DOUBLE_EQ(d.JigyouSenyouWariai, c.wariai);
    EXPECT_DOUBLE_EQ(d.SyutokukakakuKeisan, c.keisan);
    EXPECT_EQ(d.JigyouSenyouWariaiBunsi, c.bunsiAfter);
  }

  // Read works out the same for a stored row. (A stored ratio that is no share of the cost
  // stops the read: AmountAndShareTest.)
  store.Exec(InsertSql(
      "0001", "00000001", ", JigyouSenyouWariaiBunsi, JigyouSenyouWariaiBunbo, Syutokukakaku",
      StrFormat(", '%s', '%s', %.0f", cases[0].bunsi, cases[0].bunbo, cases[0].cost)));
  // Read uses the client's kind and rounding at the time of the read, here those of the first
  // case.
  client.Data().HojinKojinKubun = 2;
  client.Data().HasuuSyoukyaku = 1;
  table.Read(nullptr);
  const IkkatuMeisaiData& first = *table.GetData("0001");
  EXPECT_EQ(first.JigyouSenyouWariaiMoji, "66");
  EXPECT_DOUBLE_EQ(first.SyutokukakakuKeisan, 100000);

  // An individual's unknown rounding kind stops the read.
  CJVIkkatuMeisai badRounding;
  SetUpTable(badRounding);
  // Still an individual, so rounding kind 0 is checked and refused.
  client.Data().HasuuSyoukyaku = 0;
  EXPECT_EQ(MessageOf([&] { badRounding.Read(nullptr); }), "[ENZAN_HASUU_KUBUN]の値が不正です。");
}

// An asset counts when acquired on or before the business year's last day and not before the
// establishment date; an empty date counts only when there is no establishment date. The call
// completes the date's YMD.
TEST_F(IkkatuMeisaiTest, KasanJyoukenCountsTheBusinessYear) {
  struct Case {
    int acquired;  // yyyymmdd, 0 for an empty date
    int seturitu;  // establishment date
    int counts;
  };
  const Case cases[] = {
      {20080331, 0, 1},         // the last day of the year
      {20080401, 0, 0},         // the day after
      {20050615, 0, 1},         // any earlier year
      {0, 0, 1},                // no date, no establishment date
      {0, 19900501, 0},         // no date, but an establishment date
      {19900430, 19900501, 0},  // before the establishment
      {19900501, 19900501, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StrFormat("%d since %d", c.acquired, c.seturitu));
    client.Data().SeturituYMD = Ymd(c.seturitu);
    // The establishment date reaches the calculator only through SetNendoData, so Period runs
    // again for each case.
    client.Period();
    IkkatuMeisaiData d;
    WarekiYMD date = Ymd(c.acquired);
    date.YMD = 0;  // as read: the calculator completes it
    d.SyutokuNengappi = date;
    EXPECT_EQ(table.KasanJyouken(&d), c.counts);
    EXPECT_EQ(d.SyutokuNengappi.YMD, c.acquired);
  }
}

TEST_F(IkkatuMeisaiTest, WriteRoundTripAndFailedWrite) {
  client.Data().HojinKojinKubun = 2;
  store.Exec(InsertSql(
      "2002", "00000007",
      ", ShoukyakuHousiki, HonsitenNaibuCode, BumonNaibuCode, SisanMeishou, "
      "SyutokuNengappiGengou, SyutokuNengappiYY, SyutokuNengappiMM, SyutokuNengappiDD, "
      "Suuryou, Tanni, Syutokukakaku, JigyouSenyouWariaiBunsi, JigyouSenyouWariaiBunbo, Memo1, "
      "Memo2, HanbaikanrihiBunsi, HanbaikanrihiBunbo, SeizougenkaBunsi, SeizougenkaBunbo, "
      "EigyougaihiyouBunsi, EigyougaihiyouBunbo",
      ", 2, '00000001', '00000001', 'パソコン', 4, 19, 6, 15, '3', '台', 540000, '1', '2', "
      "'メモ1', 'メモ2', '1', '2', '1', '4', '1', '4'"));
  store.Exec(InsertSql("2001", "00000003", ", ShoukyakuHousiki", ", 1"));
  table.Read(nullptr);
  // Rows are written in table order, which is store order: 2002 gets DataCounter 0, 2001 gets 1.
  table.Write(nullptr);
  EXPECT_EQ(store.Count("SELECT COUNT(*) FROM JvIkkatuMeisai WHERE Q7DataKey=1 AND "
                        "((SisanCode='2002' AND DataCounter=0) OR "
                        "(SisanCode='2001' AND DataCounter=1))"),
            2);

  CJVIkkatuMeisai again;
  SetUpTable(again);
  again.Read(nullptr);
  ASSERT_EQ(again.GetDataCount(), 2);
  const IkkatuMeisaiData& a = *table.GetData("2002");
  const IkkatuMeisaiData& b = *again.GetData("2002");
  EXPECT_EQ(b.NaibuCode, "00000007");
  EXPECT_EQ(b.ShoukyakuHousiki, 2);
  // Both tables link to the same fixture code tables, so equal pointers mean the same office and
  // department.
  EXPECT_EQ(b.HonsitenPtr, a.HonsitenPtr);
  EXPECT_EQ(b.BumonPtr, a.BumonPtr);
  EXPECT_EQ(b.SisanMeishou, "パソコン");
  EXPECT_EQ(b.SyutokuNengappi, a.SyutokuNengappi);
  EXPECT_EQ(b.SyutokuNengappi.YY, 19);
  EXPECT_EQ(b.Suuryou, "3");
  EXPECT_EQ(b.Tanni, "台");
  EXPECT_DOUBLE_EQ(b.Syutokukakaku, 540000);
  // Read works the cost out again: 540000 * 1 / 2 = 270000, shown "50".
  EXPECT_DOUBLE_EQ(b.SyutokukakakuKeisan, 270000);
  EXPECT_EQ(b.JigyouSenyouWariaiMoji, "50");
  EXPECT_EQ(b.Memo2, "メモ2");
  EXPECT_EQ(b.SeizougenkaBunbo, "4");
  EXPECT_EQ(b.EigyougaihiyouBunsi, "1");

  // A failure part-way leaves the stored rows as they were.
  store.Exec(
      "CREATE TRIGGER t BEFORE INSERT ON JvIkkatuMeisai WHEN NEW.SisanCode='BAD1' "
      "BEGIN SELECT RAISE(ABORT,'forced'); END");
  // The trigger aborts the insert of this code, so Write fails after it has begun.
  again.Insert("BAD1", "");
  EXPECT_THROW(again.Write(nullptr), CJVException);
  // Still the two rows of the earlier write, 2002 unchanged: the failed write left the store as it
  // was.
  EXPECT_EQ(store.Count("SELECT COUNT(*) FROM JvIkkatuMeisai"), 2);
  EXPECT_EQ(store.Count("SELECT COUNT(*) FROM JvIkkatuMeisai WHERE SisanCode='2002' AND "
                        "SisanMeishou='パソコン' AND DataCounter=0"),
            1);
}

TEST_F(IkkatuMeisaiTest, EditsKeepNamesEmptyAndSisanCodeWithCode) {
  // Insert returns 1 for a new code and 0 for one already present; the name is dropped and the
  // first internal code is 00000001.
  EXPECT_EQ(table.Insert("A101", "ignored"), 1);
  EXPECT_EQ(table.Insert("A101", "again"), 0);
  EXPECT_EQ(table.GetData("A101")->Name, "");
  EXPECT_EQ(table.GetData("A101")->NaibuCode, "00000001");
  table.GetData("A101")->SisanCode = "A101";
  EXPECT_EQ(table.Update("A101", "A101", "new name"), 1);
  EXPECT_EQ(table.GetData("A101")->Name, "");

  table.SetCodeLength(4);
  // Lengthening from 4 to 6 turns A101 into A10001, and SisanCode follows.
  EXPECT_EQ(table.ChangeCDLength(4, 6, 2, 2), 1);
  EXPECT_EQ(table.GetData("A10001")->SisanCode, "A10001");
  EXPECT_EQ(table.GetCodeLength(), 6);

  table.Insert("B0001", "");
  // B0001 has five characters where six are expected, so the call raises; A10001 before it has
  // already become A1000001 and stays so.
  EXPECT_EQ(MessageOf([&] { table.AddCDLengthMid(6, 8, 2); }), "MAKE CODE ERROR [B0001][B0001]");
  EXPECT_EQ(table.GetDataFromIndex(0)->Code, table.GetDataFromIndex(0)->SisanCode);

  // Delete returns 0 for a code not in the table and 1 for one removed.
  EXPECT_EQ(table.Delete("ZZZZ"), 0);
  EXPECT_EQ(table.Delete("B0001"), 1);
  EXPECT_EQ(Codes(), std::vector<std::string>{"A1000001"});
}

TEST_F(IkkatuMeisaiTest, SortGaibuCodeComparesBytes) {
  // Byte order puts digits before capital letters, and A002 before A010.
  for (const char* code : {"B001", "A010", "1001", "A002"}) table.Insert(code, "");
  table.SortGaibuCode();
  EXPECT_EQ(Codes(), (std::vector<std::string>{"1001", "A002", "A010", "B001"}));
}

// Codes order by their CP932 bytes: full-width letters before kanji before half-width
// katakana, which UTF-8 orders otherwise.
TEST_F(IkkatuMeisaiTest, SortGaibuCodeComparesCp932Bytes) {
  for (const char* code : {"ｱ001", "亜001", "Ａ001"}) table.Insert(code, "");
  table.SortGaibuCode();
  EXPECT_EQ(Codes(), (std::vector<std::string>{"Ａ001", "亜001", "ｱ001"}));
}

}  // namespace
