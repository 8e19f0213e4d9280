/*
 * Checks how CJVSisan, the fixed-asset table, reads the current client's JvSisan rows into
 * records. This covers codes, links to the code tables, corrections of stored values and text
 * widths. The tests also cover how a read stops on a missing kind, how the sorts order records by
 * CP932 bytes, how code widenings carry SisanCode along, and how Write stores, numbers and rolls
 * back rows. The fixture fills the code tables and attaches them to each table under test; AddRow
 * inserts raw rows, and Rows reads the stored rows back as text through a connection of its own.
 * Column lists come from SisanColumns.h, so every column is exercised without each one being named
 * here.
 */
#include "data/assets/JVSisan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/assets/SisanColumns.h"
#include "data/codes/JVBumon.h"
#include "data/codes/JVGensonGroup.h"
#include "data/codes/JVHonsiten.h"
#include "data/codes/JVSisanSyurui.h"
#include "data/regions/JVTiiki.h"
#include "platform/text/Cp932.h"
#include "platform/ui/ProcessingMsg.h"
#include "support/TestDataSet.h"

namespace {

// Column name to SQL literal.
using Row = std::map<std::string, std::string>;

// Adds no escaping, so a text passed here must not hold a single quote.
std::string Quote(const std::string& text) { return "'" + text + "'"; }

// Returns the message of a CJVException thrown by the action, or "" when nothing is thrown; other
// exceptions pass through.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (CJVException& e) {
    return e.GetMessage();
  }
  return "";
}

// A data set with two offices, departments, impairment groups, regions and asset kinds, and a
// fixed-asset table linked to them.
class JVSisanTest : public ::testing::Test {
 protected:
  // The code tables get the database before their rows are inserted. Rows refer to these records
  // by their NaibuCode, read back through KindNaibu and TiikiNaibu rather than written as fixed
  // strings.
  void SetUp() override {
    for (CJVCodeData* table :
         std::vector<CJVCodeData*>{&honsiten_, &bumon_, &gensonGroup_, &tiiki_, &sisanSyurui_}) {
      table->SetDB(session_.DB());
    }
    honsiten_.Insert("0001", "本社");
    honsiten_.Insert("0002", "支店");
    bumon_.Insert("01", "総務");
    bumon_.Insert("02", "営業");
    gensonGroup_.Insert("01", "G1");
    tiiki_.Insert("01", "札幌市");
    tiiki_.Insert("02", "函館市");
    sisanSyurui_.Insert("10", "建物");
    sisanSyurui_.Insert("20", "機械");
    Attach(&sisan_);
  }

  // Every CJVSisan under test needs the database and all five code tables, because Read resolves
  // links through them.
  void Attach(CJVSisan* table) {
    table->SetDB(session_.DB());
    table->SetHonsiten(&honsiten_);
    table->SetBumon(&bumon_);
    table->SetGensonGroup(&gensonGroup_);
    table->SetTiiki(&tiiki_);
    table->SetSisanSyurui(&sisanSyurui_);
  }

  std::string KindNaibu(const std::string& code) { return sisanSyurui_.GetData(code)->NaibuCode; }
  std::string TiikiNaibu(const std::string& code) { return tiiki_.GetData(code)->NaibuCode; }

  // Adds a row of the client: asset kind "10" unless the row names another.
  void AddRow(Row row, long dataKey = 1) {
    // emplace does not overwrite, so a row that names its own Q7DataKey or kind keeps it; for
    // example, "NULL" for the kind is kept.
    row.emplace("Q7DataKey", std::to_string(dataKey));
    row.emplace("SisanSyuruiNaibuCode", Quote(KindNaibu("10")));
    std::string names, values;
    // Names and values are built in the same pass over the map, so they stay paired, with columns
    // in name order.
    for (const auto& [name, value] : row) {
      names += (names.empty() ? "" : ", ") + name;
      values += (values.empty() ? "" : ", ") + value;
    }
    session_.Exec("INSERT INTO JvSisan (" + names + ") VALUES (" + values + ")");
  }

  // Every row of a query, each column as text ("NULL" for NULL).
  std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    // A connection of its own to the session's file, so the rows seen are the ones in the file.
    std::shared_ptr<sqlite3> db = OpenSqliteFile(session_.File().string(), false);
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* stmt = nullptr;
    // If preparing fails, the test fails and stmt stays null, so the loop is skipped;
    // sqlite3_finalize accepts a null statement.
    EXPECT_EQ(sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        const unsigned char* text = sqlite3_column_text(stmt, i);
        // sqlite3_column_text gives a null pointer for a NULL column, which shows up here as the
        // text "NULL".
        row.push_back(text != nullptr ? reinterpret_cast<const char*>(text) : "NULL");
      }
      rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    return rows;
  }

  std::vector<std::string> Codes(const CJVSisan& table) {
    std::vector<std::string> codes;
    for (int i = 0; i < table.GetDataCount(); ++i) codes.push_back(table.GetDataFromIndex(i)->Code);
    return codes;
  }

  TestDataSetSession session_;
  CJVHonsiten honsiten_;
  CJVBumon bumon_;
  CJVGensonGroup gensonGroup_;
  CJVTiiki tiiki_;
  CJVSisanSyurui sisanSyurui_;
  CJVSisan sisan_;
};

TEST_F(JVSisanTest, CodeIsSisanCodeAndTwoDigitSubNumber) {
  struct Case {
    const char* sisanCode;
    const char* bukatu;  // null: NULL in the store
    const char* heldSisanCode;
    const char* code;
  };
  // Traced: "12  " is trimmed to "12" and "1" pads to "01", giving "1201". A NULL or empty
  // sub-number gives "00", "7 " gives "07", "ab" gives "00", and "12" stays "12".
  const Case cases[] = {
      {"12  ", "1", "12", "1201"},      {"1234", nullptr, "1234", "123400"},
      {"1235", "", "1235", "123500"},   {"1236", "7 ", "1236", "123607"},
      {"1237", "ab", "1237", "123700"}, {"1238", "12", "1238", "123812"},
  };
  // Gives each row a distinct internal code, 1 to 6.
  int n = 0;
  for (const Case& c : cases) {
    Row row{{"SisanNaibuCode", Quote(std::to_string(++n))}, {"SisanCode", Quote(c.sisanCode)}};
    if (c.bukatu != nullptr) row["SisanBukatuCode"] = Quote(c.bukatu);
    AddRow(row);
  }
  sisan_.Read(nullptr);
  ASSERT_EQ(sisan_.GetDataCount(), 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(sisan_.IsExist(c.code));
    const SisanRecord* record = sisan_.GetData(c.code);
    EXPECT_EQ(record->Data.SisanCode, c.heldSisanCode);
    EXPECT_EQ(record->Name, "");
  }
  // The code length is that of the first asset read, "12" trimmed.
  EXPECT_EQ(sisan_.GetCodeLength(), 2);
}

TEST_F(JVSisanTest, ReadSortsByCodeAndKeepsTheLengthOfTheFirstRow) {
  // Store order is 20010, 1001, 1002, 1001. The read sorts by code, keeps both records of code
  // 1001, and takes its length, 5, from "20010", the first row stored.
  for (const char* code : {"20010", "1001", "1002", "1001"}) {
    AddRow({{"SisanNaibuCode", Quote(std::string("N") + code)}, {"SisanCode", Quote(code)}});
  }
  // Records what the processing window shows. The window lives only for the inner block, so the
  // events are checked after it ends.
  RecordingProcessingMsg recording;
  {
    CTraxWndProcessingMsg window;
    sisan_.Read(&window);
  }
  EXPECT_EQ(Codes(sisan_), (std::vector<std::string>{"100100", "100100", "100200", "2001000"}));
  EXPECT_EQ(sisan_.GetCodeLength(), 5);
  EXPECT_EQ(recording.events.front(), "message 資産情報を読込んでいます。");
  // One step for each row read.
  EXPECT_EQ(recording.Steps(), 4);

  CJVSisan empty;
  Attach(&empty);
  AddRow({{"SisanCode", "'9999'"}}, 2);  // another client
  empty.SetCodeLength(6);
  // With data key 3, none of the stored rows (keys 1 and 2) belongs to the client being read, so
  // nothing is read and the length set before stays 6.
  session_.DB()->SetDataKey(3);
  empty.Read(nullptr);
  EXPECT_EQ(empty.GetDataCount(), 0);
  EXPECT_EQ(empty.GetCodeLength(), 6);
}

TEST_F(JVSisanTest, AnEmptyRowWithAKindReadsAsANewBlankAsset) {
  // Only the data key and kind "10" are stored. The NULL asset code gives the code "00", and all
  // other values read as for a blank asset.
  AddRow({});
  sisan_.Read(nullptr);
  ASSERT_EQ(sisan_.GetDataCount(), 1);
  const SisanRecord* record = sisan_.GetDataFromIndex(0);
  const SisanData& d = record->Data;
  EXPECT_EQ(record->Code, "00");
  EXPECT_EQ(d.SisanCode, "");
  for (const auto& column : SisanDateColumns()) EXPECT_EQ(d.*column.field, WarekiYMD{});
  EXPECT_EQ(d.HonsitenPtr, nullptr);
  EXPECT_EQ(d.TiikiPtr, nullptr);
  EXPECT_EQ(d.TiikiCode, "");
  EXPECT_EQ(d.SisanSyuruiPtr, sisanSyurui_.GetData("10"));
  // The reason columns are not stored, yet each reads as 1.
  EXPECT_EQ(d.Zoukajiyuu, 1);
  EXPECT_EQ(d.Genshoujiyuu, 1);
  EXPECT_EQ(d.Genshoukubun, 1);
  EXPECT_EQ(d.KeisanKisogaku, 0);  // calculated fields stay 0
}

TEST_F(JVSisanTest, LinksResolveByInternalCode) {
  // The office internal code carries trailing blanks and still links. The department code matches
  // no record.
  AddRow({{"SisanCode", "'1001'"},
          {"HonsitenNaibuCode", Quote(honsiten_.GetData("0002")->NaibuCode + "  ")},
          {"BumonNaibuCode", "'99999999'"},
          {"GensonGroupNaibuCode", Quote(gensonGroup_.GetData("01")->NaibuCode)},
          {"TiikiNaibuCode", Quote(TiikiNaibu("01"))},
          {"TiikiNaibuCodeZenkai", Quote(TiikiNaibu("02"))},
          {"IdouUmu", "1"},
          {"SisanSyuruiNaibuCode", Quote(KindNaibu("20"))}});
  sisan_.Read(nullptr);
  const SisanData& d = sisan_.GetDataFromIndex(0)->Data;
  EXPECT_EQ(d.HonsitenPtr, honsiten_.GetData("0002"));
  EXPECT_EQ(d.HonsitenCode, "0002");
  EXPECT_EQ(d.HonsitenNaibuCode, honsiten_.GetData("0002")->NaibuCode);
  // An unknown department empties the pointer and both of its codes.
  EXPECT_EQ(d.BumonPtr, nullptr);  // names no department
  EXPECT_EQ(d.BumonCode, "");
  EXPECT_EQ(d.BumonNaibuCode, "");
  EXPECT_EQ(d.GensonGroupCode, "01");
  EXPECT_EQ(d.TiikiPtr, tiiki_.GetData("01"));
  EXPECT_EQ(d.TiikiPtrZenkai, tiiki_.GetData("02"));  // moved: the previous region stays
  EXPECT_EQ(d.TiikiCodeZenkai, "02");
  EXPECT_EQ(d.TiikiNaibuCodeZenkai, TiikiNaibu("02"));
  EXPECT_EQ(d.SisanSyuruiPtr, sisanSyurui_.GetData("20"));
}

// Each case: the columns of one row and what the read makes of them.
struct CorrectionCase {
  const char* name;
  Row row;
  std::function<void(const SisanData&)> check;
};

TEST_F(JVSisanTest, ReadCorrectsTheStoredValues) {
  const std::string t1 = Quote(TiikiNaibu("01"));
  const std::string t2 = Quote(TiikiNaibu("02"));
  // Each case is stored alone in an emptied table and read by a fresh table, so one case's
  // corrections cannot reach another.
  const std::vector<CorrectionCase> cases = {
      {"not moved: the previous region is the current one",
       {{"IdouUmu", "0"}, {"TiikiNaibuCode", t1}, {"TiikiNaibuCodeZenkai", t2}},
       [&](const SisanData& d) {
         EXPECT_EQ(d.TiikiPtrZenkai, tiiki_.GetData("01"));
         EXPECT_EQ(d.TiikiCodeZenkai, "01");
         EXPECT_EQ(d.TiikiNaibuCodeZenkai, TiikiNaibu("01"));
       }},
      {"retired in the period without a kind: kind 1",
       {{"JyokyakuKubun", "1"}, {"ZenkiJyokyakuKubun", "0"}, {"JyokyakuSyurui", "0"}},
       [](const SisanData& d) { EXPECT_EQ(d.JyokyakuSyurui, 1); }},
      {"retired in an earlier period: date, method, kind, proceeds and opening value cleared",
       {{"JyokyakuKubun", "1"},
        {"ZenkiJyokyakuKubun", "1"},
        {"JyokyakuNengappiGengou", "4"},
        {"JyokyakuNengappiYY", "20"},
        {"JyokyakuNengappiMM", "5"},
        {"JyokyakuNengappiDD", "1"},
        {"JyokyakuKeisanhouhou", "2"},
        {"JyokyakuSyurui", "3"},
        {"JyobaikyakuKakaku", "5000"},
        {"Kisyuchoubokakaku", "120000"}},
       [](const SisanData& d) {
         // The retired flag stays 1 while everything else about the earlier retirement is cleared.
         EXPECT_EQ(d.JyokyakuKubun, 1);
         EXPECT_EQ(d.JyokyakuNengappi, WarekiYMD{});
         EXPECT_EQ(d.JyokyakuKeisanhouhou, 0);
         EXPECT_EQ(d.JyokyakuSyurui, 0);
         EXPECT_EQ(d.JyobaikyakuKakaku, 0);
         EXPECT_EQ(d.Kisyuchoubokakaku, 0);
       }},
      {"earlier retirement without the retired flag keeps the opening value",
       {{"ZenkiJyokyakuKubun", "1"}, {"Kisyuchoubokakaku", "120000"}},
       [](const SisanData& d) { EXPECT_EQ(d.Kisyuchoubokakaku, 120000); }},
      {"not depreciated: retirement method and kind cleared",
       {{"Shoukyakukubun", "2"}, {"JyokyakuKeisanhouhou", "2"}, {"JyokyakuSyurui", "2"}},
       [](const SisanData& d) {
         EXPECT_EQ(d.JyokyakuKeisanhouhou, 0);
         EXPECT_EQ(d.JyokyakuSyurui, 0);
       }},
      {"retired in place without a method: method 2",
       {{"YuushiUmn", "1"}, {"YuushiKeisanhouhou", "0"}, {"HyoukasonTouki", "10"}},
       [](const SisanData& d) {
         EXPECT_EQ(d.YuushiKeisanhouhou, 2);
         EXPECT_EQ(d.HyoukasonTouki, 10);
       }},
      {"retired in place by method 1: inputs and retirement cleared",
       {{"YuushiUmn", "1"},
        {"YuushiKeisanhouhou", "1"},
        {"JyokyakuKubun", "1"},
        {"JyokyakuSyurui", "2"},
        {"AssyukuTorikuzushigaku", "1"},
        {"ShoukyakuTukisuuInputKubun", "1"},
        {"ShoukyakuTukisuuInput", "6"},
        {"NinniShoukyakuInputKubun", "1"},
        {"NinniShoukyakuInput", "100"},
        {"HyoukasonTouki", "10"}},
       [](const SisanData& d) {
         EXPECT_EQ(d.YuushiUmn, 1);
         // Retirement in place by method 1 clears the ordinary retirement as well as the inputs
         // and the loss.
         EXPECT_EQ(d.JyokyakuKubun, 0);
         EXPECT_EQ(d.JyokyakuSyurui, 0);
         EXPECT_EQ(d.AssyukuTorikuzushigaku, 0);
         EXPECT_EQ(d.ShoukyakuTukisuuInputKubun, 0);
         EXPECT_EQ(d.ShoukyakuTukisuuInput, 0);
         EXPECT_EQ(d.NinniShoukyakuInputKubun, 0);
         EXPECT_EQ(d.NinniShoukyakuInput, 0);
         EXPECT_EQ(d.HyoukasonTouki, 0);
       }},
      {"retired by method 1: inputs cleared, retirement kept",
       {{"JyokyakuKubun", "1"},
        {"JyokyakuKeisanhouhou", "1"},
        {"JyokyakuSyurui", "2"},
        {"NinniShoukyakuInput", "100"},
        {"HyoukasonTouki", "10"}},
       [](const SisanData& d) {
         // Method 1 without retirement in place keeps the retirement but still clears the inputs
         // and the loss.
         EXPECT_EQ(d.JyokyakuKubun, 1);
         EXPECT_EQ(d.JyokyakuSyurui, 2);
         EXPECT_EQ(d.NinniShoukyakuInput, 0);
         EXPECT_EQ(d.HyoukasonTouki, 0);
       }},
      {"both tax-base parts -1: no special ratio",
       {{"KazeiHyoujyunBunsi", "-1"}, {"KazeiHyoujyunBunbo", "-1"}},
       [](const SisanData& d) {
         // Both parts -1 read as 0 with the flag set; with one part -1, both values stay as
         // stored.
         EXPECT_EQ(d.KazeiHyoujyunBunsi, 0);
         EXPECT_EQ(d.KazeiHyoujyunBunbo, 0);
         EXPECT_EQ(d.KazeiHyoujyunNashiFlag, 1);
       }},
      {"one tax-base part -1 stays",
       {{"KazeiHyoujyunBunsi", "-1"}, {"KazeiHyoujyunBunbo", "5"}},
       [](const SisanData& d) {
         EXPECT_EQ(d.KazeiHyoujyunBunsi, -1);
         EXPECT_EQ(d.KazeiHyoujyunBunbo, 5);
         EXPECT_EQ(d.KazeiHyoujyunNashiFlag, 0);
       }},
      {"reasons 0 become 1, others stay",
       {{"Zoukajiyuu", "0"}, {"Genshoujiyuu", "3"}, {"Genshoukubun", "2"}},
       [](const SisanData& d) {
         EXPECT_EQ(d.Zoukajiyuu, 1);
         EXPECT_EQ(d.Genshoujiyuu, 3);
         EXPECT_EQ(d.Genshoukubun, 2);
       }},
      {"method 5: retirement kept, retirement in place and regions cleared",
       {{"ShoukyakuHouhou", "5"},
        {"JyokyakuKubun", "1"},
        {"JyokyakuSyurui", "2"},
        {"JyokyakuNengappiGengou", "4"},
        {"YuushiUmn", "1"},
        {"YuushiKeisanhouhou", "2"},
        {"YuushiJyokyakuGengou", "4"},
        {"YuushiShobunUmn", "1"},
        {"YuushiShobunkagaku", "300"},
        {"IdouUmu", "1"},
        {"TiikiNaibuCode", t1},
        {"TiikiNaibuCodeZenkai", t2}},
       [](const SisanData& d) {
         // Method 5 keeps a retirement in this period, but clears retirement in place and both
         // regions, and sets IdouUmu to 0.
         EXPECT_EQ(d.JyokyakuKubun, 1);
         EXPECT_EQ(d.JyokyakuSyurui, 2);
         EXPECT_EQ(d.JyokyakuNengappi.Gengou, 4);
         EXPECT_EQ(d.YuushiUmn, 0);
         EXPECT_EQ(d.YuushiKeisanhouhou, 0);
         EXPECT_EQ(d.YuushiJyokyaku, WarekiYMD{});
         EXPECT_EQ(d.YuushiShobunUmn, 0);
         EXPECT_EQ(d.YuushiShobunkagaku, 0);
         EXPECT_EQ(d.IdouUmu, 0);
         EXPECT_EQ(d.TiikiPtr, nullptr);
         EXPECT_EQ(d.TiikiPtrZenkai, nullptr);
         EXPECT_EQ(d.TiikiCode, "");
         EXPECT_EQ(d.TiikiNaibuCodeZenkai, "");
       }},
      {"method 5 retired earlier: the whole retirement cleared",
       {{"ShoukyakuHouhou", "5"},
        {"JyokyakuKubun", "1"},
        {"ZenkiJyokyakuKubun", "1"},
        {"JyokyakuSyurui", "2"}},
       [](const SisanData& d) {
         // With method 5, a retirement in an earlier period clears even the retired flags.
         EXPECT_EQ(d.JyokyakuKubun, 0);
         EXPECT_EQ(d.ZenkiJyokyakuKubun, 0);
         EXPECT_EQ(d.JyokyakuSyurui, 0);
       }},
      {"impairment methods count only with their impairment",
       {{"GensonToukiFlag", "0"},
        {"GensonThouhou", "2"},
        {"GensonKanendoFlag", "1"},
        {"GensonKhouhou", "2"},
        {"GensonTSonsitu", "700"}},
       [](const SisanData& d) {
         // This period's method is cleared because its flag is 0. The earlier-years method stays
         // because its flag is 1, and the loss amount is kept.
         EXPECT_EQ(d.GensonThouhou, 0);
         EXPECT_EQ(d.GensonKhouhou, 2);
         EXPECT_EQ(d.GensonTSonsitu, 700);
       }},
      {"dates, long years and cut texts",
       {{"SyutokuNengappiGengou", "3"},
        {"SyutokuNengappiYY", "63"},
        {"SyutokuNengappiMM", "12"},
        {"SyutokuNengappiDD", "31"},
        {"TokureiTekiyouSyuryouNen", "2012"},
        {"SisanMeishou", "'一二三四五六七八九十一二三四五六七'"},
        {"Kouzou", "'A一二三四五六七八九'"}},
       [](const SisanData& d) {
         EXPECT_EQ(d.SyutokuNengappi, (WarekiYMD{0, 3, 63, 12, 31}));
         EXPECT_EQ(d.TokureiTekiyouSyuryouNen, 2012);
         // Seventeen double-byte characters stored, sixteen kept.
         EXPECT_EQ(d.SisanMeishou, "一二三四五六七八九十一二三四五六");  // 32 bytes
         // "A" plus nine kanji is 19 bytes. A cut at 16 would split the eighth kanji (bytes 16 and
         // 17), so only seven kanji remain.
         EXPECT_EQ(d.Kouzou, "A一二三四五六七");                         // 15 of 16 bytes
       }},
  };
  for (const CorrectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Exec("DELETE FROM JvSisan");
    CJVSisan table;
    Attach(&table);
    Row row = c.row;
    row.emplace("SisanCode", "'1001'");
    AddRow(row);
    table.Read(nullptr);
    ASSERT_EQ(table.GetDataCount(), 1);
    c.check(table.GetDataFromIndex(0)->Data);
  }
}

// A value of its own for a long column: a share of a whole stays within 0..100.
int LongValue(const std::string& column, int n) {
  // For example, n = 205 gives a share of 3, or 1205 for any other long column.
  return IsSisanShareColumn(column) ? n % 101 : 1000 + n;
}

// The read binds the columns once and reads every row by index: each number column lands in
// its own field, each text is cut to its field's width without splitting a character (the
// codes trimmed), each date takes its own four columns.
TEST_F(JVSisanTest, EveryColumnLandsInItsFieldCutToItsWidth) {
  Row row{{"SisanNaibuCode", "'7'"}};
  // n runs on across all column groups, so every column gets a value of its own. The checks reset
  // n to 0 and replay the same order.
  int n = 0;
  for (const auto& column : SisanLongColumns()) {
    row[column.name] = std::to_string(LongValue(column.name, ++n));
  }
  for (const auto& column : SisanDoubleColumns()) row[column.name] = std::to_string(++n) + ".25";
  // Each part cycles through what a stored date may hold: the eras 1 to 4, a year, a month
  // and a day of every month.
  auto datePart = [](int part, int value) {
    const int modulus[] = {4, 60, 12, 28};
    // For value 7: era 1 + 7 % 4 = 4, year 7 % 60 = 7, month 1 + 7 % 12 = 8, day 1 + 7 % 28 = 8.
    return part == 1 ? value % 60 : 1 + value % modulus[part];
  };
  for (const auto& column : SisanDateColumns()) {
    for (int part = 0; part < 4; ++part) {
      row[column.parts[part]] = std::to_string(datePart(part, ++n));
    }
  }
  // Texts wider than their fields, a double-byte character across each cut.
  auto text = [](int i) {
    // "a", the number, then four times a run of five double-byte characters (40 bytes), then two
    // blanks, so cuts fall between and inside characters.
    return "a" + std::to_string(i) + "平成年月日平成年月日平成年月日平成年月日  ";
  };
  for (const auto& column : SisanTextColumns()) row[column.name] = Quote(text(++n));
  // The asset code is checked whole and refused beyond 8 bytes: it gets a code that fits.
  row["SisanCode"] = Quote("A1  ");
  AddRow(row);
  sisan_.Read(nullptr);
  ASSERT_EQ(sisan_.GetDataCount(), 1);
  const SisanData& d = sisan_.GetDataFromIndex(0)->Data;
  n = 0;
  for (const auto& column : SisanLongColumns()) {
    EXPECT_EQ(d.*column.field, LongValue(column.name, ++n)) << column.name;
  }
  for (const auto& column : SisanDoubleColumns()) {
    EXPECT_EQ(d.*column.field, ++n + 0.25) << column.name;
  }
  for (const auto& column : SisanDateColumns()) {
    const WarekiYMD& date = d.*column.field;
    const int parts[] = {date.Gengou, date.YY, date.MM, date.DD};
    for (int part = 0; part < 4; ++part) {
      EXPECT_EQ(parts[part], datePart(part, ++n)) << column.name;
    }
  }
  for (const auto& column : SisanTextColumns()) {
    // SisanCode is expected as stored ("A1"), and n is still advanced so the following columns
    // stay in step with the fill loop.
    std::string expected = column.name == "SisanCode" ? "A1" : Cp932Cut(text(++n), column.width);
    if (column.name == "SisanCode") ++n;
    if (column.name == "SisanCode" || column.name == "SisanBukatuCode") {
      // The two code texts also lose trailing blanks after the cut.
      expected.erase(expected.find_last_not_of(' ') + 1);
    }
    EXPECT_EQ(d.*column.field, expected) << column.name;
  }
  // The internal code is kept as stored, with no padding.
  EXPECT_EQ(sisan_.GetDataFromIndex(0)->NaibuCode, "7");
}

TEST_F(JVSisanTest, AnAssetWithoutItsKindStopsTheReadNamingIt) {
  AddRow({{"SisanCode", "'1001'"}});
  // Store order is 1001, 1002, 1000, so the read stops on the second row: 1001 has already been
  // read and 1000 never is.
  AddRow({{"SisanCode", "'1002'"},
          {"SisanBukatuCode", "'3'"},
          {"SisanSyuruiNaibuCode", "'00000099'"}});
  AddRow({{"SisanCode", "'1000'"}});
  sisan_.SetCodeLength(5);
  CJVException error;
  try {
    sisan_.Read(nullptr);
    FAIL() << "the read went on";
  } catch (CJVException& e) {
    error = e;
  }
  // The message gives the record's code built from the sub-number ("100203") and the kind's
  // internal code as stored.
  EXPECT_EQ(error.GetMessage(), "固定資産[100203]の資産種類[00000099]が存在しません。");
  // The last trace entry names the method and class where the read stopped.
  EXPECT_EQ(error.GetTraceAt(error.GetTraceCount() - 1).method, "Read()");
  EXPECT_EQ(error.GetTraceAt(error.GetTraceCount() - 1).className, "CJVSisan");
  // What was read before stays; the length, order and maps stay as they were.
  EXPECT_EQ(Codes(sisan_), std::vector<std::string>{"100100"});
  EXPECT_EQ(sisan_.GetCodeLength(), 5);
  // The lookup maps were not built, so even the record that was read is not found by its code.
  EXPECT_FALSE(sisan_.IsExist("100100"));

  session_.Exec("DELETE FROM JvSisan");
  AddRow({{"SisanCode", "'2001'"}, {"SisanSyuruiNaibuCode", "NULL"}});
  CJVSisan table;
  Attach(&table);
  // A NULL kind shows as empty in the message, and no record is kept, since this row was the first
  // one.
  EXPECT_EQ(MessageOf([&] { table.Read(nullptr); }),
            "固定資産[200100]の資産種類[]が存在しません。");
  EXPECT_EQ(table.GetDataCount(), 0);
}

// Records made by Insert with the given codes, kinds and acquisition dates.
struct SortAsset {
  const char* code;
  const char* kind;  // null: none
  int acquired;
};

TEST_F(JVSisanTest, SortKindsAreStableAndOrderAsTheScreensAsk) {
  // Internal codes 1..6 in this order; "B" and "b" are given the same code below.
  const SortAsset assets[] = {
      {"3000", "20", 20080401}, {"1000", "20", 20050101}, {"2000", "10", 20080401},
      {"B", "10", 20050101},    {"b", nullptr, 20100101}, {"0500", nullptr, 20050101},
  };
  for (const SortAsset& a : assets) {
    sisan_.Insert(a.code, "");
    SisanRecord* record = sisan_.GetData(a.code);
    record->Data.SyutokuNengappi.YMD = a.acquired;
    record->Data.SisanSyuruiPtr = a.kind != nullptr ? sisanSyurui_.GetData(a.kind) : nullptr;
  }
  // The record keeps internal code 00000005 under the code "B", so ties between two "B" records
  // show whether a sort is stable.
  sisan_.GetData("b")->Code = "B";  // two assets of one code
  struct Case {
    int narabijyun, byKind;
    std::vector<std::string> naibu;
  };
  // Traced for (2, 0), newest first: b (2010) is 5. Then 2000 and 3000 (both 20080401, in code
  // order) are 3 and 1. Then 0500, 1000 and B (20050101) are 6, 2 and 4. With byKind 1, kinds "10"
  // and "20" come first and records without a kind come last.
  const Case cases[] = {
      {1, 0, {"00000006", "00000002", "00000003", "00000001", "00000004", "00000005"}},
      {2, 0, {"00000005", "00000003", "00000001", "00000006", "00000002", "00000004"}},
      {1, 1, {"00000003", "00000004", "00000002", "00000001", "00000006", "00000005"}},
      {2, 1, {"00000003", "00000004", "00000001", "00000002", "00000005", "00000006"}},
      {1, 2, {"00000006", "00000002", "00000003", "00000001", "00000004", "00000005"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.narabijyun << " " << c.byKind);
    // Each case starts from code order, so the results do not depend on the case before.
    sisan_.SortGaibuCode();
    sisan_.DataSort(c.narabijyun, c.byKind);
    std::vector<std::string> naibu;
    for (int i = 0; i < sisan_.GetDataCount(); ++i) {
      naibu.push_back(sisan_.GetDataFromIndex(i)->NaibuCode);
    }
    EXPECT_EQ(naibu, c.naibu);
  }
  // The comparison the sort uses: 1 when the first must come after the second.
  sisan_.DataSort(1, 0);
  // Indices refer to the current order after DataSort(1, 0): index 3 is "3000" and index 2 is
  // "2000".
  EXPECT_EQ(sisan_._fnSortCompara(3, 2, 1), 1);
  EXPECT_EQ(sisan_._fnSortCompara(2, 3, 1), 0);
  EXPECT_EQ(sisan_._fnSortCompara(4, 5, 1), 0);  // equal codes
  EXPECT_EQ(sisan_._fnSortCompara(5, 4, 1), 0);
  // Indices 1 ("1000") and 0 ("0500") share 20050101, so the code decides, giving 1.
  EXPECT_EQ(sisan_._fnSortCompara(1, 0, 2), 1);  // same date: by code
  EXPECT_EQ(MessageOf([&] { sisan_.DataSort(3, 0); }), "[NARABIJYUN]の内容が不正です。");
  // Sort kinds beyond 4 are refused.
  EXPECT_EQ(MessageOf([&] { sisan_._fnSort(5); }), "[SISAN_SORT_KUBUN]の内容が不正です。");
}

// The sorts order codes by their CP932 bytes, which differ from the UTF-8 order for half-width
// katakana, circled digits and the extended kanji: every kind orders as a stable sort that
// compares the texts in CP932 does, from any order the assets come in.
TEST_F(JVSisanTest, SortsCompareTheCodesInCp932) {
  // Codes where CP932 and UTF-8 order differ. "ｱ1" and "①1" each appear twice with different kinds
  // or dates.
  const SortAsset assets[] = {
      {"髙1", "20", 20080401}, {"ｱ1", "10", 20050101}, {"①1", nullptr, 20080401},
      {"ア1", "20", 20050101}, {"A1", "10", 20100101}, {"ｱ1", "20", 20080401},
      {"髙", "10", 20050101},  {"①1", "10", 20080401},
  };
  int n = 0;
  for (const SortAsset& a : assets) {
    // Inserted as x1 to x8 so that each Insert succeeds; the codes are then set directly, repeats
    // included.
    sisan_.Insert("x" + std::to_string(++n), "");
    SisanRecord* record = sisan_.GetDataFromIndex(n - 1);
    record->Code = a.code;  // codes held twice, as a read may bring them
    record->Data.SyutokuNengappi.YMD = a.acquired;
    record->Data.SisanSyuruiPtr = a.kind != nullptr ? sisanSyurui_.GetData(a.kind) : nullptr;
  }
  // The reference order: kinds 3 and 4 group by kind first (kind codes in CP932, records without a
  // kind last), kinds 2 and 4 put newer dates first, and the CP932 code decides the rest.
  auto before = [](const SisanRecord* a, const SisanRecord* b, int kind) {
    const SisanData& x = a->Data;
    const SisanData& y = b->Data;
    if (kind >= 3 && (x.SisanSyuruiPtr == nullptr) != (y.SisanSyuruiPtr == nullptr)) {
      return y.SisanSyuruiPtr == nullptr;
    }
    if (kind >= 3 && x.SisanSyuruiPtr != nullptr) {
      const int order = Cp932Compare(x.SisanSyuruiPtr->Code, y.SisanSyuruiPtr->Code);
      if (order != 0) return order < 0;
    }
    if ((kind == 2 || kind == 4) && x.SyutokuNengappi.YMD != y.SyutokuNengappi.YMD) {
      return x.SyutokuNengappi.YMD > y.SyutokuNengappi.YMD;
    }
    return Cp932Compare(a->Code, b->Code) < 0;
  };
  auto order = [&] {
    std::vector<const SisanRecord*> records;
    for (int i = 0; i < sisan_.GetDataCount(); ++i) records.push_back(sisan_.GetDataFromIndex(i));
    return records;
  };
  for (int kind = 1; kind <= 4; ++kind) {
    // Start order 2 or 3 sorts another way first, so each kind is checked starting from several
    // different orders.
    for (int startKind : {0, 2, 3}) {  // 0: as the sorts before left them
      SCOPED_TRACE(testing::Message() << kind << " from " << startKind);
      if (startKind != 0) sisan_._fnSort(startKind);
      std::vector<const SisanRecord*> expected = order();
      std::stable_sort(expected.begin(), expected.end(),
                       [&](const auto* a, const auto* b) { return before(a, b, kind); });
      sisan_._fnSort(kind);
      EXPECT_EQ(order(), expected);
      // A second sort of sorted records must not swap equal ones.
      sisan_._fnSort(kind);  // in order already: left as it is
      EXPECT_EQ(order(), expected);
    }
  }
}

TEST_F(JVSisanTest, WideningsWidenSisanCodeToo) {
  struct Case {
    int newLength, kind, position;
    const char* code;
    const char* sisanCode;
  };
  // Traced: "AB12" at position 2 becomes "AB" + "00" + "12", followed by sub-number "01". At
  // length 5, kind 2 at position 0 gives the same as kind 0: one zero in front.
  const Case cases[] = {
      {6, 2, 2, "AB001201", "AB0012"}, {5, 1, 0, "AB12001", "AB120"},
      {5, 0, 0, "0AB1201", "0AB12"},   {5, 2, 0, "0AB1201", "0AB12"},
      {6, 2, 3, "AB120001", "AB1200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CJVSisan table;
    // The table has no database or code tables; Insert and the widening work in memory only.
    table.Insert("AB1201", "");
    SisanData& d = table.GetData("AB1201")->Data;
    d.SisanCode = "AB12";
    d.SisanBukatuCode = "1";
    table.SetCodeLength(4);
    EXPECT_EQ(table.ChangeCDLength(4, c.newLength, c.kind, c.position), 1);
    ASSERT_TRUE(table.IsExist(c.code));
    EXPECT_EQ(table.GetData(c.code)->Data.SisanCode, c.sisanCode);
    EXPECT_EQ(table.GetCodeLength(), c.newLength);
  }
  CJVSisan mixed;
  mixed.Insert("AB1201", "");
  mixed.Insert("ABC1201", "");
  mixed.SetCodeLength(4);
  // "ABC1201" has a five-character code part, which does not fit length 4. The error leaves the
  // length at 4.
  EXPECT_EQ(MessageOf([&] { mixed.ChangeCDLength(4, 6, 2, 2); }),
            "MAKE CODE ERROR [ABC1201][ABC1201]");
  EXPECT_EQ(mixed.GetCodeLength(), 4);
  EXPECT_EQ(mixed.GetDataFromIndex(0)->Code, "AB001201");  // widened before the failure
  EXPECT_TRUE(mixed.IsExist("AB1201"));                    // the maps were not rebuilt
}

TEST_F(JVSisanTest, InsertDeleteAndUpdate) {
  AddRow({{"SisanNaibuCode", "'00000007'"}, {"SisanCode", "'1001'"}, {"SisanBukatuCode", "'1'"}});
  sisan_.Read(nullptr);
  // An existing code is refused. A new record takes the next internal code after "00000007".
  EXPECT_EQ(sisan_.Insert("100101", "x"), 0);
  EXPECT_EQ(sisan_.Insert("200100", "新規"), 1);
  const SisanRecord* added = sisan_.GetData("200100");
  EXPECT_EQ(added->NaibuCode, "00000008");
  EXPECT_EQ(added->Name, "新規");
  EXPECT_EQ(added->Data.SyutokuNengappi, (WarekiYMD{0, 4, 0, 0, 0}));
  EXPECT_EQ(added->Data.Shoukyakukubun, 1);
  EXPECT_EQ(added->Data.CyutoKeisanKubun, 1);
  // Insert leaves the reason at 0, whereas Read turns a stored 0 into 1.
  EXPECT_EQ(added->Data.Zoukajiyuu, 0);
  EXPECT_EQ(added->Data.SisanSyuruiPtr, nullptr);
  // A null data pointer is refused with an exception.
  EXPECT_EQ(MessageOf([&] { sisan_.SetSisanDataDEF(nullptr); }), "STRUCT POINTER ERROR[ SISAN ]");

  // The new asset has no kind: Write leaves it out.
  sisan_.Write(nullptr);
  EXPECT_EQ(session_.Count("SELECT COUNT(*) FROM JvSisan"), 1);

  EXPECT_EQ(sisan_.Update("100101", "100102", "名前"), 1);
  // Update changes only the code: SisanCode and the sub-number keep their old values.
  EXPECT_EQ(sisan_.GetData("100102")->Data.SisanCode, "1001");
  EXPECT_EQ(sisan_.GetData("100102")->Data.SisanBukatuCode, "1");
  EXPECT_EQ(sisan_.Delete("999900"), 0);
  EXPECT_EQ(sisan_.Delete("100102"), 1);
  EXPECT_EQ(Codes(sisan_), std::vector<std::string>{"200100"});
  // After the delete, the internal code is no longer known either.
  EXPECT_FALSE(sisan_.IsExistFromNaibuCode("00000007"));
}

// Every stored column set to a value of its own, chosen so that no read correction applies.
Row FullRow(const std::string& naibu, const std::string& code, int seed) {
  Row row;
  int n = seed;
  // Byte columns get 2 to 201.
  for (const auto& c : SisanByteColumns()) row[c.name] = std::to_string(2 + (n++ % 200));
  for (const auto& c : SisanLongColumns()) row[c.name] = std::to_string(LongValue(c.name, n++));
  for (const auto& c : SisanDoubleColumns()) row[c.name] = std::to_string(n++) + ".5";
  for (const auto& c : SisanTextColumns())
    row[c.name] = Quote(std::to_string(n++).substr(0, c.width));
  // Each date a day of the calendar in an era (1 to 4), as a stored date must be.
  for (const auto& c : SisanDateColumns()) {
    const int modulus[] = {4, 28, 12, 28};
    for (int part = 0; part < 4; ++part) {
      row[c.parts[part]] = std::to_string(1 + (n++ % modulus[part]));
    }
  }
  // The fixed values keep the row out of the read corrections: not method 5, depreciated, moved
  // with both regions, and both impairment flags set.
  row["ShoukyakuHouhou"] = "2";
  row["Shoukyakukubun"] = "1";
  row["IdouUmu"] = "1";
  row["GensonToukiFlag"] = "1";
  row["GensonKanendoFlag"] = "1";
  row["SisanNaibuCode"] = Quote(naibu);
  row["SisanCode"] = Quote(code);
  row["SisanBukatuCode"] = "'01'";
  return row;
}

TEST_F(JVSisanTest, WriteStoresWhatReadReads) {
  Row first = FullRow("00000001", "1001", 0);
  first["HonsitenNaibuCode"] = Quote(honsiten_.GetData("0001")->NaibuCode);
  first["BumonNaibuCode"] = Quote(bumon_.GetData("02")->NaibuCode);
  first["GensonGroupNaibuCode"] = Quote(gensonGroup_.GetData("01")->NaibuCode);
  first["TiikiNaibuCode"] = Quote(TiikiNaibu("01"));
  first["TiikiNaibuCodeZenkai"] = Quote(TiikiNaibu("02"));
  first["SisanSyuruiNaibuCode"] = Quote(KindNaibu("20"));
  first["DataCounter"] = "0";
  AddRow(first);
  Row second = FullRow("00000002", "1002", 7);
  second["KazeiHyoujyunBunsi"] = "-1";
  second["KazeiHyoujyunBunbo"] = "-1";
  second["IdouUmu"] = "0";  // no regions: a move needs both
  second["DataCounter"] = "1";
  AddRow(second);
  const std::string everyColumn = "SELECT * FROM JvSisan ORDER BY SisanNaibuCode";
  // Taken before Read, so Read followed by Write has to reproduce every column, DataCounter 0 and
  // 1 included.
  const std::vector<std::vector<std::string>> stored = Rows(everyColumn);

  sisan_.Read(nullptr);
  sisan_.Write(nullptr);
  // Row for row, column for column, what was stored is stored again.
  EXPECT_EQ(Rows(everyColumn), stored);

  CJVSisan again;
  Attach(&again);
  again.Read(nullptr);
  ASSERT_EQ(again.GetDataCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const SisanData& a = sisan_.GetDataFromIndex(i)->Data;
    const SisanData& b = again.GetDataFromIndex(i)->Data;
    for (const auto& c : SisanByteColumns()) EXPECT_EQ(a.*c.field, b.*c.field) << c.name;
    for (const auto& c : SisanLongColumns()) EXPECT_EQ(a.*c.field, b.*c.field) << c.name;
    for (const auto& c : SisanDoubleColumns()) EXPECT_EQ(a.*c.field, b.*c.field) << c.name;
    for (const auto& c : SisanTextColumns()) EXPECT_EQ(a.*c.field, b.*c.field) << c.name;
    for (const auto& c : SisanDateColumns()) EXPECT_EQ(a.*c.field, b.*c.field) << c.name;
    EXPECT_EQ(a.KazeiHyoujyunNashiFlag, b.KazeiHyoujyunNashiFlag);
    EXPECT_EQ(a.HonsitenPtr, b.HonsitenPtr);
    EXPECT_EQ(a.BumonPtr, b.BumonPtr);
    EXPECT_EQ(a.GensonGroupPtr, b.GensonGroupPtr);
    EXPECT_EQ(a.TiikiPtr, b.TiikiPtr);
    EXPECT_EQ(a.TiikiPtrZenkai, b.TiikiPtrZenkai);
    EXPECT_EQ(a.SisanSyuruiPtr, b.SisanSyuruiPtr);
  }
  // The -1/-1 ratio of the second row reads as the flag on both reads and is stored back
  // unchanged.
  EXPECT_EQ(again.GetDataFromIndex(1)->Data.KazeiHyoujyunNashiFlag, 1);
}

TEST_F(JVSisanTest, WriteNumbersTheRowsItStores) {
  for (const char* code : {"1001", "1002", "1003", "1004"}) {
    AddRow({{"SisanNaibuCode", Quote(code)},
            {"SisanCode", Quote(code)},
            {"DataCounter", "9"},
            {"IdouUmu", "1"},
            {"TiikiNaibuCode", Quote(TiikiNaibu("01"))},
            {"TiikiNaibuCodeZenkai", Quote(TiikiNaibu("02"))}});
  }
  AddRow({{"SisanCode", "'7777'"}}, 2);  // another client's row stays
  sisan_.Read(nullptr);
  // Each change steers one case. The deleted asset is not stored and gets no number. The asset
  // without a kind takes number 0 but is not stored. 1003 is stored as 1, now not moved, with its
  // current region as its previous one, and 1004 is stored as 2.
  sisan_.GetData("100100")->Data.SakujyoFlag = 1;           // no row, no number
  sisan_.GetData("100200")->Data.SisanSyuruiPtr = nullptr;  // a number, no row
  sisan_.GetData("100300")->Data.TiikiPtrZenkai = nullptr;  // not moved after all
  sisan_.Write(nullptr);
  EXPECT_EQ(Rows("SELECT SisanCode, DataCounter, IdouUmu, TiikiNaibuCodeZenkai "
                 "FROM JvSisan WHERE Q7DataKey = 1 ORDER BY DataCounter"),
            (std::vector<std::vector<std::string>>{{"1003", "1", "0", TiikiNaibu("01")},
                                                   {"1004", "2", "1", TiikiNaibu("02")}}));
  // The "not moved" correction is made on the record in memory as well.
  EXPECT_EQ(sisan_.GetData("100300")->Data.IdouUmu, 0);
  EXPECT_EQ(session_.Count("SELECT COUNT(*) FROM JvSisan WHERE Q7DataKey = 2"), 1);
}

TEST_F(JVSisanTest, AFailedWriteLeavesTheStoredRows) {
  for (const char* code : {"1001", "1002", "1003"}) {
    AddRow({{"SisanNaibuCode", Quote(code)}, {"SisanCode", Quote(code)}});
  }
  const std::string rows = "SELECT SisanNaibuCode, SisanCode FROM JvSisan ORDER BY 1";
  const auto stored = Rows(rows);
  sisan_.Read(nullptr);
  // The trigger aborts only the insert of the row changed to "BAD", so the write fails part-way
  // through.
  session_.Exec(
      "CREATE TRIGGER forced BEFORE INSERT ON JvSisan WHEN NEW.SisanCode = 'BAD' "
      "BEGIN SELECT RAISE(ABORT, 'forced'); END");
  sisan_.GetData("100200")->Data.SisanCode = "BAD";
  EXPECT_EQ(MessageOf([&] { sisan_.Write(nullptr); }), "[JvSisan] WRITE ERROR");
  EXPECT_EQ(Rows(rows), stored);
  // No transaction is left open on the session after the failure.
  EXPECT_EQ(session_.DB()->GetSession()->TransactionDepth(), 0);
}

}  // namespace
