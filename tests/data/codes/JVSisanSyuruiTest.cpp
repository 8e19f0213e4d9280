/*
 * Checks CJVSisanSyurui against a test database and in memory. AddKind writes rows straight into
 * JvSisanSyurui. Read loads the rows of data key 1, trims and cuts texts to their fields, sorts by
 * code as text, and takes the code length from the last code read. Write and CopyData replace the
 * stored rows of that key in one transaction. The in-memory tests cover upper-casing of codes, the
 * text sort and the value lists of each kind. While a RecordingProcessingMsg is alive and a
 * CTraxWndProcessingMsg is passed, the messages and steps shown are checked through the recording.
 */
#include "data/codes/JVSisanSyurui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Format.h"
#include "platform/ui/ProcessingMsg.h"
#include "support/TestDataSet.h"
#include "support/Thrown.h"

namespace {

std::vector<std::string> Trace(const CJVException& e) {
  std::vector<std::string> entries;
  for (int i = 0; i < e.GetTraceCount(); ++i) {
    entries.push_back(e.GetTraceAt(i).className + "::" + e.GetTraceAt(i).method);
  }
  return entries;
}

std::vector<std::string> Codes(const CJVSisanSyurui& table) {
  std::vector<std::string> codes;
  for (int i = 0; i < table.GetDataCount(); ++i) codes.push_back(table.GetDataFromIndex(i)->Code);
  return codes;
}

// A stored kind with the given counter and code; the other columns are those of a building.
void AddKind(TestDataSetSession& data, long key, int counter, const std::string& code,
             const std::string& naibu, const std::string& ratio = "000100.00") {
  // Only the key, counter, internal code, code and HanbaikanrihiBunsi vary. The name is 名 plus the
  // code, PRFlag1 is 3, PRFlag11 is 9, ZanzonWariai is 10 and KanouGendogaku is 95. These are the
  // values the field checks in ReadSortsByCodeAsText expect.
  data.Exec(StrFormat(
      "INSERT INTO JvSisanSyurui (Q7DataKey, DataCounter, SisanSyuruiNaibuCode, Code, Name, "
      "PRFlag1, PRFlag11, BunriuKubun, Shoukyakukubun, ShoukyakuHouhou, JhokyakuHouhou, "
      "ZanzonWariai, KanouGendogaku, ShoukyakuSisanSyurui, SeizougenkaBunsi, SeizougenkaBunbo, "
      "HanbaikanrihiBunsi, HanbaikanrihiBunbo, EigyougaihiyouBunsi, EigyougaihiyouBunbo, "
      "SeibutuKubun) VALUES (%ld, %d, '%s', '%s', '名%s', 3, 9, 1, 1, 2, 1, 10, 95, 6, "
      "'000000.00', '000100.00', '%s', '000100.00', '000000.00', '000100.00', 1)",
      key, counter, naibu.c_str(), code.c_str(), code.c_str(), ratio.c_str()));
}

TEST(JVSisanSyurui, ReadSortsByCodeAsText) {
  TestDataSetSession data;
  AddKind(data, 1, 0, "B0", "00000001", "000100.001");    // longer than the field: cut
  AddKind(data, 1, 1, "00  ", "00000002", "１２３４５");  // 10 CP932 bytes: cut to 8
  // The only row under data key 2, so 99 never appears in the table.
  AddKind(data, 2, 0, "99", "00000009");
  AddKind(data, 1, 2, "A0", "00000003");
  RecordingProcessingMsg recording;
  CTraxWndProcessingMsg window;
  CJVSisanSyurui table;
  table.SetDB(data.DB());
  // "00  " comes back as 00 without its trailing spaces. Three rows of key 1 give three progress
  // steps.
  table.Read(&window);

  EXPECT_EQ(Codes(table), (std::vector<std::string>{"00", "A0", "B0"}));
  EXPECT_EQ(table.GetCodeLength(), 2);
  EXPECT_EQ(recording.events.back(), "message 資産種類情報を読込んでいます。");
  EXPECT_EQ(recording.Steps(), 3);
  // The lookup by internal code still finds B0 after the sort moved it to the end.
  const SisanSyuruiData* b0 = table.GetDataFromNaibuCD("00000001");
  EXPECT_EQ(b0->Code, "B0");
  EXPECT_EQ(b0->Name, "名B0");
  EXPECT_EQ(b0->PRFlag1, 3);
  EXPECT_EQ(b0->PRFlag11, 9);
  EXPECT_EQ(b0->BunriuKubun, 1);
  EXPECT_EQ(b0->Shoukyakukubun, 1);
  EXPECT_EQ(b0->ShoukyakuHouhou, 2);
  EXPECT_EQ(b0->JhokyakuHouhou, 1);
  EXPECT_EQ(b0->ZanzonWariai, 10);
  EXPECT_EQ(b0->KanouGendogaku, 95);
  EXPECT_EQ(b0->ShoukyakuSisanSyurui, 6);
  EXPECT_EQ(b0->SeizougenkaBunsi, "000000.00");
  EXPECT_EQ(b0->SeizougenkaBunbo, "000100.00");
  EXPECT_EQ(b0->HanbaikanrihiBunsi, "000100.00");
  EXPECT_EQ(b0->EigyougaihiyouBunbo, "000100.00");
  EXPECT_EQ(b0->SeibutuKubun, 1);
  EXPECT_EQ(table.GetData("00")->HanbaikanrihiBunsi, "１２３４");
}

TEST(JVSisanSyurui, CodeLengthAfterRead) {
  TestDataSetSession data;
  CJVSisanSyurui empty;
  empty.SetDB(data.DB());
  empty.SetCodeLength(3);
  // An empty read keeps the length set before it, and Read accepts a null window.
  empty.Read(nullptr);
  EXPECT_EQ(empty.GetDataCount(), 0);
  EXPECT_EQ(empty.GetCodeLength(), 3);

  // A last code of five characters stops the read: the rows stay as read, unsorted and
  // not found by code.
  AddKind(data, 1, 0, "20", "00000001");
  AddKind(data, 1, 1, "10000", "00000002");
  CJVSisanSyurui table;
  table.SetDB(data.DB());
  CJVException e = Thrown([&] { table.Read(nullptr); });
  EXPECT_EQ(e.GetMessage(), "CODE LENGTH ERROR([5])<<HIGH[4] LOW[2]>>");
  EXPECT_EQ(Trace(e), (std::vector<std::string>{"CJVSisanSyurui::SetCodeLength()",
                                                "CJVSisanSyurui::Read()"}));
  EXPECT_EQ(Codes(table), (std::vector<std::string>{"20", "10000"}));
  EXPECT_FALSE(table.IsExist("20"));
}

TEST(JVSisanSyurui, SortOrdersCodesAsText) {
  CJVSisanSyurui table;
  for (const char* code : {"10", "9", "A0", "09", "00", "0A"}) table.Insert(code, "");
  table.SortGaibuCode();
  // Codes compare as byte strings, so digits come before letters and 9 lands between 10 and A0.
  // Before the sort, 9 was inserted second.
  EXPECT_EQ(Codes(table), (std::vector<std::string>{"00", "09", "0A", "10", "9", "A0"}));
  EXPECT_EQ(table.GetData("9")->NaibuCode, "00000002");  // the maps still point right
}

// Codes are taken in upper case by every editing operation.
TEST(JVSisanSyurui, EditingTakesCodesInUpperCase) {
  CJVSisanSyurui table;
  struct Step {
    const char* what;
    std::function<int()> call;
    int answer;
    std::vector<std::string> codes;
  };
  const std::vector<Step> steps = {
      {"insert a1", [&] { return table.Insert("a1", "一"); }, 1, {"A1"}},
      {"insert A1 again", [&] { return table.Insert("A1", "x"); }, 0, {"A1"}},
      {"insert B0", [&] { return table.Insert("B0", "繰延"); }, 1, {"A1", "B0"}},
      {"update onto B0", [&] { return table.Update("A1", "b0", "x"); }, 0, {"A1", "B0"}},
      {"update a1 to a2", [&] { return table.Update("a1", "a2", "二"); }, 1, {"A2", "B0"}},
      {"rename only", [&] { return table.Update("A2", "a2", "弐"); }, 1, {"A2", "B0"}},
      {"update missing", [&] { return table.Update("C0", "C1", "x"); }, 0, {"A2", "B0"}},
      {"delete b0", [&] { return table.Delete("b0"); }, 1, {"A2"}},
      {"delete missing", [&] { return table.Delete("b0"); }, 0, {"A2"}},
      {"insert a3", [&] { return table.Insert("a3", "三"); }, 1, {"A2", "A3"}},
  };
  // The steps share one table and run in order, so each expected list depends on every step before
  // it. For example, "update onto B0" fails because b0 becomes B0, which is already held.
  for (const Step& step : steps) {
    EXPECT_EQ(step.call(), step.answer) << step.what;
    EXPECT_EQ(Codes(table), step.codes) << step.what;
  }
  EXPECT_EQ(table.GetData("A2")->Name, "弐");
  EXPECT_EQ(table.GetData("A2")->NaibuCode, "00000001");
  EXPECT_FALSE(table.IsExist("A1"));
  EXPECT_EQ(table.GetData("A3")->NaibuCode, "00000002");  // one more than the greatest held
}

TEST(JVSisanSyurui, ValueLists) {
  CJVSisanSyurui table;
  table.Insert("00", "建物");
  table.Insert("10", "附属");
  // Blank and empty values are dropped, and trailing white space is trimmed, so "事務所 " and "事務所"
  // are one value. A kind that is not held takes nothing.
  table.AddListValue("   ", 0, "00");
  table.AddListValue("", 0, "00");
  table.AddListValue("事務所 ", 0, "00");
  table.AddListValue("事務所", 0, "00");
  table.AddListValue("倉庫", 0, "99");  // no such kind
  table.AddListValue("倉庫", 0, "00");
  // InsertListValue puts a value at the front and AddListValue at the back. A value already in the
  // list is not added again, so list 1 ends as Q, P, R.
  table.InsertListValue("P", 1, "00");
  table.InsertListValue("Q\t", 1, "00");
  table.InsertListValue("P", 1, "00");
  table.AddListValue("R", 1, "00");
  const SisanSyuruiData* kind = table.GetData("00");
  EXPECT_EQ(kind->ValueLists[0], (std::deque<std::string>{"事務所", "倉庫"}));
  EXPECT_EQ(kind->ValueLists[1], (std::deque<std::string>{"Q", "P", "R"}));
  EXPECT_TRUE(table.GetData("10")->ValueLists[0].empty());

  struct Case {
    const char* value;
    int list;
    const char* kind;
    int exists;
  };
  // IsExistListValue trims the asked value the same way and matches only within the named list and
  // kind. It answers 0 for an empty value or a kind not held.
  const Case cases[] = {{"事務所", 0, "00", 1}, {"事務所  ", 0, "00", 1}, {"事務所", 1, "00", 0},
                        {"事務所", 0, "10", 0}, {"事務所", 0, "99", 0},   {"", 0, "00", 0},
                        {"Q", 1, "00", 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.IsExistListValue(c.value, c.list, c.kind), c.exists)
        << c.value << " " << c.list << " " << c.kind;
  }
}

TEST(JVSisanSyurui, WriteRoundTripInOneTransaction) {
  TestDataSetSession data;
  AddKind(data, 1, 0, "10", "00000001");
  AddKind(data, 1, 1, "00", "00000002");
  AddKind(data, 2, 0, "10", "00000001");
  CJVSisanSyurui table;
  table.SetDB(data.DB());
  table.Read(nullptr);
  // Stored as A0 and appended after the sorted 00 and 10. It is therefore written with DataCounter
  // 2, its array position.
  table.Insert("a0", "無形");
  SisanSyuruiData* a0 = table.GetData("A0");
  a0->BunriuKubun = 2;
  a0->ShoukyakuSisanSyurui = 256 + 4;  // a byte column keeps the low byte
  a0->ZanzonWariai = 100000;           // a long column keeps it all
  a0->SeibutuKubun = 1;
  a0->SeizougenkaBunbo = "000100.00";
  a0->PRFlag5 = 5;

  RecordingProcessingMsg recording;
  CTraxWndProcessingMsg window;
  // CopyData shows its save message and one step per record. Only rows of data key 1 are
  // rewritten; the key 2 row stays.
  table.CopyData(&window);
  EXPECT_EQ(recording.events.back(), "message 資産種類情報を保存しています。");
  EXPECT_EQ(recording.Steps(), 3);
  EXPECT_EQ(data.Count("SELECT DataCounter FROM JvSisanSyurui WHERE Q7DataKey=1 AND Code='A0'"), 2);
  EXPECT_EQ(data.Count("SELECT COUNT(*) FROM JvSisanSyurui WHERE Q7DataKey=2"), 1);

  CJVSisanSyurui again;
  again.SetDB(data.DB());
  again.Read(nullptr);
  EXPECT_EQ(Codes(again), (std::vector<std::string>{"00", "10", "A0"}));
  // Internal codes, names and fields survive the write and a fresh read for the two read rows and
  // the inserted one.
  for (const std::string& code : Codes(table)) {
    const SisanSyuruiData& was = *table.GetData(code);
    const SisanSyuruiData& now = *again.GetData(code);
    EXPECT_EQ(now.NaibuCode, was.NaibuCode) << code;
    EXPECT_EQ(now.Name, was.Name) << code;
    EXPECT_EQ(now.BunriuKubun, was.BunriuKubun) << code;
    EXPECT_EQ(now.KanouGendogaku, was.KanouGendogaku) << code;
    EXPECT_EQ(now.HanbaikanrihiBunsi, was.HanbaikanrihiBunsi) << code;
    EXPECT_EQ(now.PRFlag11, was.PRFlag11) << code;
  }
  const SisanSyuruiData& stored = *again.GetData("A0");
  EXPECT_EQ(stored.ShoukyakuSisanSyurui, 4);
  EXPECT_EQ(stored.ZanzonWariai, 100000);
  EXPECT_EQ(stored.SeibutuKubun, 1);
  EXPECT_EQ(stored.SeizougenkaBunbo, "000100.00");
  // A0 never had SeizougenkaBunsi set, so an empty text is stored and read back.
  EXPECT_EQ(stored.SeizougenkaBunsi, "");
  EXPECT_EQ(stored.PRFlag5, 5);

  // A failure after the delete leaves the stored rows as they were.
  again.Update("00", "00", "changed");  // would show if the rows before BAD stayed
  again.Insert("BAD", "x");
  data.Exec(
      "CREATE TRIGGER t BEFORE INSERT ON JvSisanSyurui WHEN NEW.Code='BAD' BEGIN "
      "SELECT RAISE(ABORT,'forced'); END");
  // The insert trigger aborts at BAD, which comes after the delete and after the rows before it
  // are written.
  CJVException insert = Thrown([&] { again.Write(nullptr); });
  EXPECT_EQ(insert.GetMessage(), "[JvSisanSyurui] WRITE ERROR");
  EXPECT_EQ(Trace(insert), std::vector<std::string>{"CJVSisanSyurui::Write()"});
  data.Exec(
      "CREATE TRIGGER d BEFORE DELETE ON JvSisanSyurui BEGIN SELECT RAISE(ABORT,'forced'); END");
  CJVException remove = Thrown([&] { again.Write(nullptr); });
  EXPECT_EQ(remove.GetMessage(), "DELETE ERROR [JvSisanSyurui]");
  // After both failures, key 1 still holds its three rows, with no BAD and no changed name.
  EXPECT_EQ(data.Count("SELECT COUNT(*) FROM JvSisanSyurui WHERE Q7DataKey=1"), 3);
  EXPECT_EQ(data.Count("SELECT COUNT(*) FROM JvSisanSyurui WHERE Code='BAD'"), 0);
  EXPECT_EQ(data.Count("SELECT COUNT(*) FROM JvSisanSyurui WHERE Name='changed'"), 0);
}

}  // namespace
