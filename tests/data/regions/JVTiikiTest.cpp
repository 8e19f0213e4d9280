/*
 * Tests CJVTiiki, the region table, against a SQLite test data set. Fixture rows are stored
 * through FixtureRows, a table is built on the session with RegionTable, Read loads the rows of
 * the session's data key, and Write stores them back. The tests cover the read order and lookups,
 * the code length the read derives, how byte columns are held as texts and written back, how the
 * tax-rate option splits into two settings, inserts, updates and deletes, the write-then-read
 * round trip, text cuts at column width, and a failed write that must leave the stored rows
 * unchanged.
 */
#include <gtest/gtest.h>

#include "TiikiFixture.h"
#include "data/regions/TiikiColumns.h"
#include "platform/text/Format.h"
#include "platform/ui/ProcessingMsg.h"

namespace {

using namespace tiiki_test;

// Lists the held codes in index order, which after Read is DataCounter order, as the first test
// shows.
std::vector<std::string> Codes(const CJVTiiki& table) {
  std::vector<std::string> codes;
  for (int i = 0; i < table.GetDataCount(); ++i) codes.push_back(table.GetDataFromIndex(i)->Code);
  return codes;
}

// Gives an eight-digit zero-padded inner code, so 3 gives "00000003", the width the fixture rows
// use.
std::string Naibu(size_t n) { return StrFormat("%08zu", n); }

// The rows are stored out of counter order, and one row belongs to data key 2. The read must take
// only key 1's three rows, put them in counter order 0, 1, 2, and hold "012  " trimmed as "012".
TEST(JVTiiki, ReadsTheDataSetsRegionsInDataCounterOrder) {
  TestDataSetSession s;
  FixtureRows(s)
      .Region(2, "00000003", "03")
      .Region(0, "00000001", "01")
      .Region(1, "00000002", "012  ")
      .Key(2)
      .Region(0, "00000009", "99");
  // The checks below read from recording what the read reported through window.
  RecordingProcessingMsg recording;
  CTraxWndProcessingMsg window;
  auto table = RegionTable(s, 1);
  table->Read(&window);
  EXPECT_EQ(Codes(*table), (std::vector<std::string>{"01", "012", "03"}));
  EXPECT_EQ(table->GetData("012")->NaibuCode, "00000002");
  EXPECT_EQ(table->GetDataFromNaibuCD("00000003")->Name, "地域03");
  EXPECT_EQ(table->GetCodeLength(), 2);  // the last row read
  // There are three steps for the three rows read, while four messages are shown: the region read
  // and three reads for the old forms that flag 1 selects.
  EXPECT_EQ(recording.Steps(), 3);
  EXPECT_EQ(recording.events,
            (std::vector<std::string>{"message 申告先地域情報を読込んでいます。",
                                      "message 税務代理権限証書情報を読込んでいます。",
                                      "message 税理士法第33条の2第1項情報を読込んでいます。",
                                      "message 税理士法第33条の2第2項情報を読込んでいます。"}));
}

// The length after Read is the CP932 byte length of the last code read, once its trailing blanks
// are trimmed. For example, "12345" then "012  " gives 3. "123456" is 6 bytes, above HIGH 5, so
// Read throws and the length set beforehand stays 4.
TEST(JVTiiki, CodeLengthFollowsTheLastCodeRead) {
  struct Case {
    std::vector<std::string> codes;  // in DataCounter order
    const char* error;               // "" when the read succeeds
    int length;                      // the code length then
  };
  const Case cases[] = {{{"12345", "012  "}, "", 3},
                        {{"01"}, "", 2},
                        {{"１"}, "", 2},  // counted in CP932 bytes
                        {{}, "", 4},      // no rows: the length the load set stays
                        {{"01", "123456"}, "CODE LENGTH ERROR([6])<<HIGH[5] LOW[2]>>", 4}};
  // Each case is a data set of its own, told apart by its data key.
  TestDataSetSession s;
  {
    // The rows are stored when rows goes out of scope at the closing brace, before any table reads
    // them.
    FixtureRows rows(s);
    for (size_t k = 0; k < std::size(cases); ++k) {
      // Case k uses data key k + 1, so key 1 holds case 0.
      rows.Key(k + 1);
      for (size_t i = 0; i < cases[k].codes.size(); ++i)
        rows.Region(i, Naibu(i + 1), cases[k].codes[i]);
    }
  }
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    // The data key decides which case's rows the next Read sees.
    s.DB()->SetDataKey(k + 1);
    auto table = RegionTable(s, 0);
    table->SetCodeLength(4);  // as the load sets it from the client settings
    EXPECT_EQ(MessageOf([&] { table->Read(nullptr); }), c.error) << k;
    EXPECT_EQ(table->GetCodeLength(), c.length) << k;
    EXPECT_EQ(table->GetDataCount(), static_cast<int>(c.codes.size())) << k;  // what was read stays
  }
}

// Byte columns of the filing form are held as texts. A stored 0 becomes "" for some columns and
// "0" for others, and a year may be padded to two digits ("05") or not ("5").
TEST(JVTiiki, HoldsByteColumnsAsTheirTexts) {
  struct Case {
    const char* column;
    long long stored;
    // Points to the SinkokushoData member that holds this column's text.
    std::string SinkokushoData::*field;
    const char* held;
  };
  const Case cases[] = {
      {"TeisyutuGengou", 0, &SinkokushoData::TeisyutuGengou, ""},
      {"TeisyutuGengou", 4, &SinkokushoData::TeisyutuGengou, "4"},
      {"TeisyutuYY", 5, &SinkokushoData::TeisyutuYY, "05"},
      {"TeisyutuMM", 0, &SinkokushoData::TeisyutuMM, ""},
      {"TeisyutuDD", 31, &SinkokushoData::TeisyutuDD, "31"},
      {"JigyoukaisiGengou", 0, &SinkokushoData::JigyoukaisiGengou, ""},
      {"JigyoukaisiYY", 5, &SinkokushoData::JigyoukaisiYY, "5"},
      {"JigyoukaisiDD", 0, &SinkokushoData::JigyoukaisiDD, ""},
      {"AoiroUmu", 0, &SinkokushoData::AoiroUmu, "0"},
      {"SyoyuuKubun", 2, &SinkokushoData::SyoyuuKubun, "2"},
      {"HonKubun", 0, &SinkokushoData::HonKubun, "0"},
  };
  TestDataSetSession s;
  {
    FixtureRows rows(s);
    for (size_t i = 0; i < std::size(cases); ++i) {
      // Region i gets code i + 1 in two digits and only its own case column, so
      // GetDataFromIndex(i) is case i.
      rows.Region(i, Naibu(i + 1), StrFormat("%02zu", i + 1), {{cases[i].column, cases[i].stored}});
    }
  }
  auto table = RegionTable(s, 0);
  table->Read(nullptr);
  ASSERT_EQ(table->GetDataCount(), static_cast<int>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(table->GetDataFromIndex(i)->Sinkokusho.*c.field, c.held)
        << c.column << " " << c.stored;
  }
  // Written back, the empty text and "0" both give 0, and "05" gives 5.
  table->Write(nullptr);
  // The count covers every region but the one stored with era 4.
  EXPECT_EQ(s.Count("SELECT COUNT(*) FROM JvTiiki WHERE TeisyutuGengou = 0 AND TeisyutuMM = 0 "
                    "AND JigyoukaisiDD = 0 AND AoiroUmu = 0 AND HonKubun = 0"),
            static_cast<long>(std::size(cases)) - 1);  // all but the region in era 4
  // Code '03' is case 2. Its TeisyutuYY is held as "05" and stored again as the number 5.
  EXPECT_EQ(s.Count("SELECT TeisyutuYY FROM JvTiiki WHERE Code = '03'"), 5);
}

// The stored MeisaiKazeiRitu is read into two settings and joined again on write. 0 gives 0/0, 1
// gives 1/0 and 2 gives 1/1. Any other value, such as 3, reads as 1/0 and so is written back as 1.
TEST(JVTiiki, SplitsAndJoinsTheTaxRateOption) {
  struct Case {
    long long stored;
    int ritu, rituKubun;
    long long written;
  };
  const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 1, 1, 2}, {3, 1, 0, 1}};
  TestDataSetSession s;
  {
    FixtureRows rows(s);
    for (size_t i = 0; i < std::size(cases); ++i) {
      rows.Region(i, Naibu(i + 1), StrFormat("%02zu", i + 1),
                  {{"MeisaiKazeiRitu", cases[i].stored}});
    }
  }
  auto table = RegionTable(s, 0);
  table->Read(nullptr);
  table->Write(nullptr);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TiikiPrintSettings& print = table->GetDataFromIndex(i)->PrintSettings;
    EXPECT_EQ(print.MeisaiKazeiRitu, cases[i].ritu) << cases[i].stored;
    EXPECT_EQ(print.MeisaiKazeiRituKubun, cases[i].rituKubun) << cases[i].stored;
    // DataCounter i is region i because Write numbers the rows in table order.
    EXPECT_EQ(s.Count(StrFormat("SELECT MeisaiKazeiRitu FROM JvTiiki WHERE DataCounter = %zu", i)),
              cases[i].written);
  }
}

// Insert returns 0 for a code already held and 1 when it adds one. The new region takes the inner
// code one past the highest held, so 00000007 gives 00000008, and it gets the defaults checked
// below.
TEST(JVTiiki, InsertsUpdatesAndDeletesRegions) {
  TestDataSetSession s;
  FixtureRows(s).Region(0, "00000007", "01");
  auto table = RegionTable(s, 1);
  table->Read(nullptr);
  EXPECT_EQ(table->Insert("01", "again"), 0);
  EXPECT_EQ(table->Insert("02", "新宿区"), 1);
  const TiikiData* added = table->GetData("02");
  EXPECT_EQ(added->NaibuCode, "00000008");
  EXPECT_EQ(added->Name, "新宿区");
  EXPECT_EQ(added->Sinkokusho.TeisyutuGengou, "4");
  EXPECT_EQ(added->Sinkokusho.HonKubun, "1");
  EXPECT_EQ(added->Sinkokusho.XoENEA_Simei1, "");
  EXPECT_EQ(added->PrintSettings.MeisaiZanzonrituHyouji, 2);
  EXPECT_EQ(added->PrintSettings.KazeiGoukeiZero, 0);
  EXPECT_EQ(added->PrintSettings.MeisaiTekiyou, 1);
  // A new region has none of the old-form flags set.
  EXPECT_FALSE(added->ZeimuShoushoOld || added->ZeiHou3321Old || added->ZeiHou3322Old);
  EXPECT_EQ(table->GetDataFromNaibuCD("00000008"), added);

  // Update changes the code but keeps the inner code, so lookups by the new code find 00000008.
  EXPECT_EQ(table->Update("02", "03", "渋谷区"), 1);
  EXPECT_EQ(table->GetData("03")->NaibuCode, "00000008");
  // Delete returns 0 for a code that is no longer held, here 02 after the rename.
  EXPECT_EQ(table->Delete("02"), 0);
  EXPECT_EQ(table->Delete("03"), 1);
  EXPECT_FALSE(table->IsExist("03"));
  EXPECT_FALSE(table->IsExistFromNaibuCode("00000008"));
  EXPECT_EQ(Codes(*table), std::vector<std::string>{"01"});
}

// Every field of a region as one text, to compare regions whole.
std::string RegionText(const TiikiData& r) {
  // Joins the keys and name, the PR flags and the owner code. It then adds every filing-form
  // column and every print setting in the order their column lists give, and ends with the two
  // tax-rate settings.
  std::string text = r.Code + "|" + r.NaibuCode + "|" + r.Name + "|";
  for (int flag : r.PRFlag) text += std::to_string(flag) + ",";
  text += r.Sinkokusho.SyoyuusyaCode + "|";
  for (const SinkokushoColumn& column : SinkokushoColumns()) {
    text += r.Sinkokusho.*column.field + "|";
  }
  for (const auto* list :
       {&KazeiColumns(), &MeisaiColumnsBeforeRate(), &MeisaiColumnsAfterRate()}) {
    for (const PrintSettingColumn& column : *list) {
      text += std::to_string(r.PrintSettings.*column.field) + ",";
    }
  }
  return text + std::to_string(r.PrintSettings.MeisaiKazeiRitu) +
         std::to_string(r.PrintSettings.MeisaiKazeiRituKubun);
}

// Two regions have many set columns, one text holds a quote and %s that must come back unchanged,
// and a key 2 row must be left alone by key 1's write.
TEST(JVTiiki, WriteThenReadGivesTheSameRegions) {
  TestDataSetSession s;
  FixtureRows(s)
      .Region(4, "00000002", "13111",
              {{"PRFlag3", 1LL},
               {"PRFlag11", 7LL},
               {"KazeiGoukeiZero", 1LL},
               {"SyoyuusyaCode", "A-1"},
               {"MeisaiKazeiRitu", 2LL},
               {"MeisaiTekiyou", 0LL},
               {"TeisyutuGengou", 4LL},
               {"TeisyutuYY", 20LL},
               {"TeisyutuMM", 1LL},
               {"XoENEA_Simei1", "株式会社さくら精機"},
               {"XoENEA_Address1", "東京都大田区"},
               {"JigyoukaisiYY", 60LL},
               {"AoiroUmu", 1LL},
               {"HonKubun", 2LL},
               {"DaiYakusyoku", "代表取締役"}})
      .Region(9, "00000001", "13112", {{"Bikou6", "備考'%s"}, {"XoENEA_DaiTel3", "0123"}})
      .Key(2)
      .Region(0, "00000009", "99");
  auto table = RegionTable(s, 1);
  table->Read(nullptr);
  ASSERT_EQ(table->Insert("13113", "目黒区"), 1);
  RecordingProcessingMsg recording;
  CTraxWndProcessingMsg window;
  table->Write(&window);
  EXPECT_EQ(recording.events, std::vector<std::string>{"message 申告先地域を保存しています。"});
  EXPECT_EQ(recording.Steps(), 3);
  // The key 2 row is still there after key 1 is written.
  EXPECT_EQ(s.Count("SELECT COUNT(*) FROM JvTiiki WHERE Q7DataKey = 2"), 1);
  // Each key 1 row must have a DataCounter equal to the number of key 1 rows stored before it. All
  // three match, so the rows are stored in table order and numbered from 0.
  EXPECT_EQ(s.Count("SELECT COUNT(*) FROM JvTiiki WHERE Q7DataKey = 1 AND "
                    "DataCounter = (SELECT COUNT(*) FROM JvTiiki t WHERE t.Q7DataKey = 1 AND "
                    "t.rowid < JvTiiki.rowid)"),
            3);  // numbered 0, 1, 2 in table order

  auto again = RegionTable(s, 1);
  again->Read(nullptr);
  ASSERT_EQ(again->GetDataCount(), 3);
  // Only the two regions that were read are compared whole. The inserted one comes back with "0"
  // in place of its empty yes/no texts, as checked below.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(RegionText(*again->GetDataFromIndex(i)), RegionText(*table->GetDataFromIndex(i)));
  }
  EXPECT_EQ(again->GetData("13111")->Sinkokusho.TeisyutuYY, "20");
  EXPECT_EQ(again->GetData("13112")->Sinkokusho.Bikou6, "備考'%s");
  // The new region's empty yes/no texts come back as "0", like every stored zero.
  const TiikiData* added = again->GetData("13113");
  EXPECT_EQ(added->NaibuCode, "00000003");
  EXPECT_EQ(added->Sinkokusho.TeisyutuGengou, "4");
  EXPECT_EQ(added->Sinkokusho.HonKubun, "1");
  EXPECT_EQ(added->Sinkokusho.AoiroUmu, "0");
  EXPECT_EQ(added->PrintSettings.MeisaiZanzonrituHyouji, 2);
}

// Texts are cut to 255 CP932 bytes. The 254 'a' plus the two-byte 名 would end mid-character at
// 255, so the whole character goes and 254 bytes remain. The 256 single-byte characters are cut to
// 255.
TEST(JVTiiki, CutsTextsLongerThanTheirColumnsAtACharacterBoundary) {
  TestDataSetSession s;
  auto table = RegionTable(s, 1);
  table->Insert("01", std::string(254, 'a') + "名前");  // the cut at 255 falls inside 名
  table->GetData("01")->Sinkokusho.XoENEA_Address1 = std::string(255, 'b') + "c";
  table->Write(nullptr);
  auto again = RegionTable(s, 1);
  again->Read(nullptr);
  EXPECT_EQ(again->GetData("01")->Name, std::string(254, 'a'));
  EXPECT_EQ(again->GetData("01")->Sinkokusho.XoENEA_Address1, std::string(255, 'b'));
}

TEST(JVTiiki, AFailedWriteLeavesTheStoredRowsAsTheyWere) {
  TestDataSetSession s;
  FixtureRows(s).Region(0, "00000001", "01").Region(1, "00000002", "02");
  // The trigger aborts any insert of a row named BAD, so Write fails after part of its work. The
  // snapshot taken before must still match, so nothing of the failed write stays.
  s.Exec(
      "CREATE TRIGGER forced BEFORE INSERT ON JvTiiki WHEN NEW.Name = 'BAD' "
      "BEGIN SELECT RAISE(ABORT, 'forced'); END");
  const std::string before = TableText(s, "JvTiiki");
  auto table = RegionTable(s, 1);
  table->Read(nullptr);
  table->Insert("03", "good");
  table->Update("02", "02", "BAD");
  // The failure reaches the caller as a CJVException with this message.
  EXPECT_EQ(MessageOf([&] { table->Write(nullptr); }), "[JvTiiki] WRITE ERROR");
  EXPECT_EQ(TableText(s, "JvTiiki"), before);
  // The session is usable again afterwards.
  table->Update("02", "02", "fine");
  table->Write(nullptr);
  EXPECT_EQ(s.Count("SELECT COUNT(*) FROM JvTiiki"), 3);
}

}  // namespace
