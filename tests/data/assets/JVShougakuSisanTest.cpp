/*
 * Checks how CJVShougakuSisan, the small-amount asset table, reads rows from a SQLite test store.
 * Each record's code is made from SisanCode plus a two-digit sub-number, and its office,
 * department, kind and current and previous regions are linked by internal code. The tests also
 * cover writing rows back in one all-or-nothing step, sorting by code or date in CP932 byte order,
 * and widening codes. The fixture builds the code tables once and attaches them to every table it
 * creates through SetUpTable. Store writes raw rows whose internal codes follow call order, and
 * Read then turns them into records.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "data/assets/JVShougakuSisan.h"
#include "data/codes/JVBumon.h"
#include "data/codes/JVHonsiten.h"
#include "data/codes/JVSisanSyurui.h"
#include "data/regions/JVTiiki.h"
#include "platform/text/Format.h"
#include "support/TestDataSet.h"

namespace {

class ShougakuSisanTest : public ::testing::Test {
 protected:
  // The internal codes in the comments on the right are the ones Store's column values refer to,
  // such as '00000001' for the office.
  void SetUp() override {
    honsiten.Insert("0001", "本社");  // 00000001
    bumon.Insert("01", "総務");       // 00000001
    syurui.Insert("10", "器具備品");  // 00000001
    tiiki.Insert("01", "千代田区");   // 00000001
    tiiki.Insert("02", "港区");       // 00000002
    SetUpTable(table);
  }
  // Every table made in a test goes through here, so links resolve against the same code records
  // and pointers can be compared across tables.
  void SetUpTable(CJVShougakuSisan& t) {
    t.SetDB(store.DB());
    t.SetHonsiten(&honsiten);
    t.SetBumon(&bumon);
    t.SetSisanSyurui(&syurui);
    t.SetTiiki(&tiiki);
  }
  // Stores one row; more columns come as ", Col, Col" with their values as ", v, v".
  void Store(const std::string& code, const std::string& sub, const std::string& columns = "",
             const std::string& values = "") {
    // Each call takes the next internal code, formatted to 8 digits: the first row gets "00000001"
    // and the third "00000003". Q7DataKey is always 1. Extra columns and values are pasted into
    // the SQL unchanged, so each value must be a SQL literal with a leading comma.
    store.Exec(
        "INSERT INTO JvShougakuSisan (Q7DataKey, SisanNaibuCode, SisanCode, "
        "SisanBukatuCode" +
        columns + ") VALUES (1, '" + StrFormat("%08d", ++naibu_) + "', '" + code + "', '" + sub +
        "'" + values + ")");
  }
  // Codes in the table's current order, as left by Read or DataSort.
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (int i = 0; i < table.GetDataCount(); ++i) codes.push_back(table.GetDataFromIndex(i)->Code);
    return codes;
  }

  // Counts the rows stored in this test. It is never reset, so internal codes give the order in
  // which Store was called.
  int naibu_ = 0;
  TestDataSetSession store;
  CJVHonsiten honsiten;
  CJVBumon bumon;
  CJVSisanSyurui syurui;
  CJVTiiki tiiki;
  CJVShougakuSisan table;
};

TEST_F(ShougakuSisanTest, CodesJoinTheSubNumberAndSortAfterReading) {
  // Traced codes: "B002" with no sub-number becomes "B00200", and "A001  " is trimmed to "A00100".
  // "7" pads to "A00107", "x" gives "A00100" again, and "1  " gives "C00301". The two "A00100"
  // records are both kept.
  Store("B002", "");
  Store("A001  ", "");
  Store("A001", "7");
  Store("A001", "x");    // not a number: 00
  Store("C003", "1  ");  // trailing blanks go
  table.Read(nullptr);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"A00100", "A00100", "A00107", "B00200", "C00301"}));
  // The length 4 comes from "B002", the first row stored, not from the first code after sorting.
  EXPECT_EQ(table.GetCodeLength(), 4);  // of the first row in the store's order
  const ShougakuSisanData& a = *table.GetDataFromIndex(0);
  EXPECT_EQ(a.SisanCode, "A001");
  EXPECT_EQ(a.SisanBukatuCode, "");
  EXPECT_EQ(a.Name, "");
  EXPECT_EQ(table.GetDataFromIndex(4)->SisanBukatuCode, "1");
  // "A00107" was the third row stored, so its internal code is "00000003".
  EXPECT_EQ(table.GetData("A00107")->NaibuCode, "00000003");

  CJVShougakuSisan empty;
  SetUpTable(empty);
  empty.SetCodeLength(6);
  store.Exec("DELETE FROM JvShougakuSisan");
  // Nothing is read, so the length set before the read stays.
  empty.Read(nullptr);
  EXPECT_EQ(empty.GetDataCount(), 0);
  EXPECT_EQ(empty.GetCodeLength(), 6);
}

TEST_F(ShougakuSisanTest, LinksAndRegions) {
  const std::string cols =
      ", HonsitenNaibuCode, BumonNaibuCode, SisanSyuruiNaibuCode, TiikiNaibuCode, "
      "TiikiNaibuCodeZenkai, IdouUmu";
  // The first row is not moved. The second is moved, with no department and a kind, 00000009, that
  // does not exist. The third names an unknown office, department and region, and has no previous
  // region.
  Store("0001", "", cols, ", '00000001', '00000001', '00000001', '00000001', '00000002', 0");
  Store("0002", "", cols, ", '00000001', '', '00000009', '00000001', '00000002', 1");
  Store("0003", "", cols, ", '00000009', '00000009', '', '00000009', '', 0");
  table.Read(nullptr);

  // Not moved: the previous region is the current one.
  const ShougakuSisanData& stayed = *table.GetData("000100");
  EXPECT_EQ(stayed.HonsitenPtr, honsiten.GetDataPtr("0001"));
  EXPECT_EQ(stayed.HonsitenCode, "0001");
  EXPECT_EQ(stayed.BumonPtr, bumon.GetDataPtr("01"));
  EXPECT_EQ(stayed.BumonCode, "01");
  EXPECT_EQ(stayed.SisanSyuruiPtr, syurui.GetDataPtr("10"));
  EXPECT_EQ(stayed.TiikiPtr, tiiki.GetDataPtr("01"));
  // IdouUmu is 0, so the stored previous region 00000002 is replaced by the current region, "01".
  EXPECT_EQ(stayed.TiikiPtrZenkai, tiiki.GetDataPtr("01"));
  EXPECT_EQ(stayed.TiikiCodeZenkai, "01");

  const ShougakuSisanData& moved = *table.GetData("000200");
  EXPECT_EQ(moved.TiikiCode, "01");
  EXPECT_EQ(moved.TiikiPtrZenkai, tiiki.GetDataPtr("02"));
  EXPECT_EQ(moved.TiikiCodeZenkai, "02");
  // An empty internal department code links to nothing.
  EXPECT_EQ(moved.BumonPtr, nullptr);
  EXPECT_EQ(moved.SisanSyuruiPtr, nullptr);  // a kind that is not there: kept, unlinked

  const ShougakuSisanData& unknown = *table.GetData("000300");
  EXPECT_EQ(unknown.HonsitenPtr, nullptr);
  // An office internal code with no matching record leaves both the pointer and the code empty.
  EXPECT_EQ(unknown.HonsitenCode, "");
  EXPECT_EQ(unknown.BumonCode, "");
  EXPECT_EQ(unknown.TiikiPtr, nullptr);
  EXPECT_EQ(unknown.TiikiCode, "");
}

TEST_F(ShougakuSisanTest, StoredConventions) {
  struct Case {
    const char* code;
    int bunsi, bunbo;
    int reason;
    int expectBunsi, expectBunbo, expectFlag, expectReason;
  };
  // Each case stores bunsi and bunbo, and puts the same reason in all three reason columns. Only
  // when both parts are -1 are they read as 0 and the flag set; a single -1 stays. A reason of 0
  // reads as 1.
  const Case cases[] = {
      {"0001", -1, -1, 0, 0, 0, 1, 1},  // no special ratio; a reason of 0 reads as 1
      {"0002", -1, 3, 2, -1, 3, 0, 2},
      {"0003", 1, 2, 3, 1, 2, 0, 3},
  };
  for (const Case& c : cases) {
    // TokureiTekiyouSyuryouNen is stored as 300 in every row and must be read back unchanged.
    Store(c.code, "",
          ", KazeiHyoujyunBunsi, KazeiHyoujyunBunbo, Zoukajiyuu, Genshoujiyuu, Genshoukubun, "
          "TokureiTekiyouSyuryouNen",
          StrFormat(", %d, %d, %d, %d, %d, 300", c.bunsi, c.bunbo, c.reason, c.reason, c.reason));
  }
  table.Read(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const ShougakuSisanData& d = *table.GetData(std::string(c.code) + "00");
    EXPECT_EQ(d.KazeiHyoujyunBunsi, c.expectBunsi);
    EXPECT_EQ(d.KazeiHyoujyunBunbo, c.expectBunbo);
    EXPECT_EQ(d.KazeiHyoujyunNashiFlag, c.expectFlag);
    EXPECT_EQ(d.Zoukajiyuu, c.expectReason);
    EXPECT_EQ(d.Genshoujiyuu, c.expectReason);
    EXPECT_EQ(d.Genshoukubun, c.expectReason);
    EXPECT_EQ(d.TokureiTekiyouSyuryouNen, 300);
  }
}

TEST_F(ShougakuSisanTest, WriteRoundTripAndFailedWrite) {
  // Sub-number "1" gives the code "000201". The row fills every written column, so the second read
  // can check that each one comes back.
  Store("0002", "1",
        ", HonsitenNaibuCode, BumonNaibuCode, SisanSyuruiNaibuCode, TiikiNaibuCode, "
        "TiikiNaibuCodeZenkai, IdouUmu, SisanMeishou, Kouzou, Saimoku, SyutokuNengappiGengou, "
        "SyutokuNengappiYY, SyutokuNengappiMM, SyutokuNengappiDD, Suuryou, Tanni, Syutokukakaku, "
        "JigyouSenyouWariaiBunsi, JigyouSenyouWariaiBunbo, TaiyouNennsuu, GenshouSisanKubun, "
        "GenshouNengappiGengou, GenshouNengappiYY, GenshouNengappiMM, GenshouNengappiDD, "
        "HanbaikanrihiBunsi, HanbaikanrihiBunbo, SeizougenkaBunsi, SeizougenkaBunbo, "
        "EigyougaihiyouBunsi, EigyougaihiyouBunbo, ShoukyakuSisanSyurui, SinkokushoTekiyou1, "
        "SinkokushoTekiyou4, ZenChouboInputKubun, ZenHyoukaInputKubun, ToukiChouboInputKubun, "
        "ToukiHyoukaInputKubun, ZenChouboInputKingaku, ZenHyoukaInputKingaku, "
        "ToukiChouboInputKingaku, ToukiHyoukaInputKingaku, KazeiHyoujyunBunsi, "
        "KazeiHyoujyunBunbo, TokureiTekiyouSyuryouNen, Zoukajiyuu, Genshoujiyuu, Genshoukubun, "
        "ShoukyakuSisanCodeInput, ShoukyakuSisanCode, ShoukyakuSyutokugakuInput, "
        "ShoukyakuSyutokugaku, Memo1, Memo2",
        ", '00000001', '00000001', '00000001', '00000001', '00000002', 1, '机', '木製', '事務用', "
        "4, 19, 6, 15, '2', '台', 180000, '1', '2', 4, 1, 4, 20, 1, 31, '1', '2', '1', '4', "
        "'1', '4', 1, '摘要1', '摘要4', 1, 1, 1, 1, 100, 200, 300, 400, -1, -1, 2010, 2, 3, 4, 1, "
        "'D-0001', 1, 170000, 'メモ1', 'メモ2'");
  // Row 0001 has an empty kind and IdouUmu 1 but no previous region.
  Store("0001", "", ", SisanSyuruiNaibuCode, TiikiNaibuCode, IdouUmu", ", '', '00000001', 1");
  table.Read(nullptr);
  table.GetData("000100")->IdouUmu = 1;  // moved, but from no known region
  table.Write(nullptr);
  // Row 0001 sorts first, so it is written with DataCounter 0. Having no previous region, it is
  // stored as not moved, with the current region as its previous one. The empty kind does not keep
  // it out of the store.
  EXPECT_EQ(store.Count("SELECT COUNT(*) FROM JvShougakuSisan WHERE SisanCode='0001' AND "
                        "DataCounter=0 AND IdouUmu=0 AND TiikiNaibuCodeZenkai='00000001'"),
            1);
  // The -1/-1 ratio read as the "no special ratio" flag is written back as -1 in both columns.
  EXPECT_EQ(store.Count("SELECT COUNT(*) FROM JvShougakuSisan WHERE SisanCode='0002' AND "
                        "DataCounter=1 AND KazeiHyoujyunBunsi=-1 AND KazeiHyoujyunBunbo=-1"),
            1);

  CJVShougakuSisan again;
  SetUpTable(again);
  again.Read(nullptr);
  ASSERT_EQ(again.GetDataCount(), 2);
  // a is the record as written from memory and b is the same record read back by a new table.
  const ShougakuSisanData& a = *table.GetData("000201");
  const ShougakuSisanData& b = *again.GetData("000201");
  EXPECT_EQ(b.NaibuCode, a.NaibuCode);
  EXPECT_EQ(b.SisanBukatuCode, "1");
  EXPECT_EQ(b.HonsitenPtr, a.HonsitenPtr);
  EXPECT_EQ(b.BumonPtr, a.BumonPtr);
  EXPECT_EQ(b.SisanSyuruiPtr, syurui.GetDataPtr("10"));
  EXPECT_EQ(b.TiikiPtr, tiiki.GetDataPtr("01"));
  EXPECT_EQ(b.TiikiPtrZenkai, tiiki.GetDataPtr("02"));
  EXPECT_EQ(b.IdouUmu, 1);
  EXPECT_EQ(b.SisanMeishou, "机");
  EXPECT_EQ(b.Kouzou, "木製");
  EXPECT_EQ(b.Saimoku, "事務用");
  EXPECT_EQ(b.SyutokuNengappi, a.SyutokuNengappi);
  EXPECT_EQ(b.SyutokuNengappi.DD, 15);
  EXPECT_EQ(b.Suuryou, "2");
  EXPECT_EQ(b.Tanni, "台");
  EXPECT_DOUBLE_EQ(b.Syutokukakaku, 180000);
  EXPECT_EQ(b.JigyouSenyouWariaiBunbo, "2");
  EXPECT_EQ(b.TaiyouNennsuu, 4);
  EXPECT_EQ(b.GenshouSisanKubun, 1);
  EXPECT_EQ(b.GenshouNengappi, a.GenshouNengappi);
  EXPECT_EQ(b.GenshouNengappi.YY, 20);
  EXPECT_EQ(b.SeizougenkaBunbo, "4");
  EXPECT_EQ(b.EigyougaihiyouBunsi, "1");
  EXPECT_EQ(b.ShoukyakuSisanSyurui, 1);
  EXPECT_EQ(b.SinkokushoTekiyou1, "摘要1");
  // SinkokushoTekiyou2 was never stored, so it reads back empty.
  EXPECT_EQ(b.SinkokushoTekiyou2, "");
  EXPECT_EQ(b.SinkokushoTekiyou4, "摘要4");
  EXPECT_EQ(b.ToukiHyoukaInputKubun, 1);
  EXPECT_DOUBLE_EQ(b.ZenChouboInputKingaku, 100);
  EXPECT_DOUBLE_EQ(b.ToukiHyoukaInputKingaku, 400);
  EXPECT_EQ(b.KazeiHyoujyunNashiFlag, 1);
  EXPECT_EQ(b.TokureiTekiyouSyuryouNen, 2010);
  EXPECT_EQ(b.Genshoukubun, 4);
  EXPECT_EQ(b.ShoukyakuSisanCode, "D-0001");
  EXPECT_DOUBLE_EQ(b.ShoukyakuSyutokugaku, 170000);
  EXPECT_EQ(b.Memo2, "メモ2");

  // A failure part-way leaves the stored rows as they were.
  store.Exec(
      "CREATE TRIGGER t BEFORE INSERT ON JvShougakuSisan WHEN NEW.SisanCode='0001' "
      "BEGIN SELECT RAISE(ABORT,'forced'); END");
  again.GetData("000201")->SisanMeishou = "changed";
  EXPECT_THROW(again.Write(nullptr), CJVException);
  EXPECT_EQ(store.Count("SELECT COUNT(*) FROM JvShougakuSisan"), 2);
  EXPECT_EQ(store.Count("SELECT COUNT(*) FROM JvShougakuSisan WHERE SisanMeishou='机'"), 1);
}

TEST_F(ShougakuSisanTest, DataSortByCodeOrDate) {
  struct Asset {
    const char* code;
    int acquired;
  };
  for (Asset a : {Asset{"B", 20060501}, Asset{"C", 20070101}, Asset{"A", 20060501}}) {
    table.Insert(a.code, "");
    table.GetData(a.code)->SyutokuNengappi.YMD = a.acquired;  // as the calculator leaves it
  }
  // By date, newest first: C (20070101), then A and B, which share 20060501 and fall back to code
  // order.
  table.DataSort(2, 0);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"C", "A", "B"}));
  // DataSort(1, 1) orders by code here, just as (1, 0) would.
  table.DataSort(1, 1);  // grouping by kind does not apply here
  EXPECT_EQ(Codes(), (std::vector<std::string>{"A", "B", "C"}));
  // Order 3 is refused by DataSort, and sort kind 3 by _fnSort, each with its own message.
  EXPECT_EQ(MessageOf([&] { table.DataSort(3, 0); }), "[NARABIJYUN]の内容が不正です。");
  EXPECT_EQ(MessageOf([&] { table._fnSort(3); }), "[SISAN_SORT_KUBUN]の内容が不正です。");
}

// Codes order by their CP932 bytes, as the platform they come from compares them: full-width
// letters (0x82...) before kanji (0x88...) before half-width katakana (0xB1...), which UTF-8
// orders otherwise.
TEST_F(ShougakuSisanTest, CodesSortByTheirCp932Bytes) {
  // Inserted in the reverse of the CP932 order, so the sort has to move every record.
  for (const char* code : {"ｱ001", "亜001", "Ａ001"}) {
    table.Insert(code, "");
    table.GetData(code)->SyutokuNengappi.YMD = 20070101;
  }
  const std::vector<std::string> cp932Order = {"Ａ001", "亜001", "ｱ001"};
  table.DataSort(1, 0);
  EXPECT_EQ(Codes(), cp932Order);
  // All three share one date, so the date sort falls back to code order and gives the same result.
  table.DataSort(2, 0);  // one date: by code
  EXPECT_EQ(Codes(), cp932Order);
}

TEST_F(ShougakuSisanTest, EditsAndWideningsKeepSisanCodeInStep) {
  Store("A001", "7");
  table.Read(nullptr);
  // An existing code is refused with 0 and the record is left as it was; deleting a code that is
  // not there also returns 0.
  EXPECT_EQ(table.Insert("A00107", "x"), 0);
  EXPECT_EQ(table.Delete("ZZZ"), 0);

  struct Case {
    int kind, newLength, position;
    const char* code;
    const char* sisanCode;
  };
  // Traced for the first case: with kind 2 at position 1, the code part "A001" becomes "A" + "00"
  // + "001" = "A00001", and the sub-number "07" follows. Kind 1 appends the zeros ("A00100"), and
  // kind 0 puts them in front ("0A001" at length 5).
  const Case cases[] = {
      {2, 6, 1, "A0000107", "A00001"},
      {1, 6, 0, "A0010007", "A00100"},
      {0, 5, 0, "0A00107", "0A001"},
      {2, 6, 3, "A0010007", "A00100"},  // the last position of the old code appends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StrFormat("kind %d to %d at %d", c.kind, c.newLength, c.position));
    // Each case reads a fresh table from the store, so widenings do not build on one another.
    CJVShougakuSisan t;
    SetUpTable(t);
    t.Read(nullptr);
    // A result of 1 means the code was widened. SisanCode follows Code, the length changes, and
    // IsExist finds the new code.
    EXPECT_EQ(t.ChangeCDLength(4, c.newLength, c.kind, c.position), 1);
    const ShougakuSisanData& d = *t.GetDataFromIndex(0);
    EXPECT_EQ(d.Code, c.code);
    EXPECT_EQ(d.SisanCode, c.sisanCode);
    EXPECT_EQ(t.GetCodeLength(), c.newLength);
    EXPECT_TRUE(t.IsExist(c.code));
  }

  // "A0010" has a five-character code part, so it does not fit the four-character length that
  // AddCDLengthMid expects.
  EXPECT_EQ(table.Insert("A0010", "new"), 1);
  EXPECT_EQ(table.GetData("A0010")->Name, "new");
  // The error names the code that could not be widened. The table is not widened after the first
  // record, but that record stays widened.
  EXPECT_EQ(MessageOf([&] { table.AddCDLengthMid(4, 6, 1); }), "MAKE CODE ERROR [A0010][A0010]");
  EXPECT_EQ(table.Delete("A0010"), 1);
  EXPECT_EQ(Codes(), std::vector<std::string>{"A0000107"});  // widened before the failure
}

}  // namespace
