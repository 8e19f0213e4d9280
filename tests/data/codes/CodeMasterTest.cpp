/*
 * Runs the same checks over three code masters, each described by a Master entry: its table,
 * internal-code column, factory, read order, code-length bounds and progress texts. The cases
 * cover read order, trimmed codes, rows of other clients, code-length rules, Insert and Delete
 * with internal codes, Reset, a Write and Read round trip, and failed writes that leave the stored
 * rows and leave no transaction open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/codes/JVBumon.h"
#include "data/codes/JVGensonGroup.h"
#include "data/codes/JVHonsiten.h"
#include "platform/text/Format.h"
#include "platform/ui/ProcessingMsg.h"
#include "support/TestDataSet.h"
#include "support/Thrown.h"

namespace {

// What the three code masters have of their own.
struct Master {
  const char* table;
  const char* naibuColumn;
  // Builds a new, unwired master, so each case starts from an empty one.
  std::function<std::unique_ptr<CJVCodeMaster>()> make;
  bool ordered;  // read in DataCounter order, else in the store's order
  // The shortest and longest code lengths allowed; both appear in the length error, and the
  // shortest is what a read of no rows leaves in a table that holds records.
  int lower;
  int upper;
  // Progress texts expected as the last message shown while reading and while saving.
  const char* reading;
  const char* saving;
};

const std::vector<Master>& Masters() {
  static const std::vector<Master> kMasters = {
      {"JvBumon", "BumonNaibuCode", [] { return std::make_unique<CJVBumon>(); }, true, 2, 5,
       "部門情報を読込んでいます。", "部門情報を保存しています。"},
      {"JvHonsiten", "HonsitenNaibuCode", [] { return std::make_unique<CJVHonsiten>(); }, true, 4,
       8, "本支店情報を読込んでいます。", "本支店情報を保存しています。"},
      {"JvGensonGroup", "GensonGroupNaibuCode", [] { return std::make_unique<CJVGensonGroup>(); },
       false, 2, 5, "減損グループ情報を読込んでいます。", "減損グループ情報を保存しています。"},
  };
  return kMasters;
}

std::vector<std::string> Trace(const CJVException& e) {
  std::vector<std::string> entries;
  for (int i = 0; i < e.GetTraceCount(); ++i) {
    entries.push_back(e.GetTraceAt(i).className + "::" + e.GetTraceAt(i).method);
  }
  return entries;
}

// Codes in the master's array order, which is the order the tests compare.
std::vector<std::string> Codes(const CJVCodeData& table) {
  std::vector<std::string> codes;
  for (int i = 0; i < table.GetDataCount(); ++i)
    codes.push_back(table.GetDataPtrFromIndex(i)->Code);
  return codes;
}

// A stored row: counter, code (as stored, blanks and all), internal code, name, PRFlag2.
void AddRow(TestDataSetSession& data, const Master& m, long key, int counter,
            const std::string& code, const std::string& naibu, const std::string& name,
            int flag2 = 0) {
  // PRFlag1 is always 1 and PRFlag11 always 11 so reads can be checked. Texts go into the SQL
  // unescaped, so they must hold no single quote.
  data.Exec(StrFormat(
      "INSERT INTO %s (Q7DataKey, DataCounter, Code, %s, Name, PRFlag1, PRFlag2, "
      "PRFlag11) VALUES (%ld, %d, '%s', '%s', '%s', 1, %d, 11)",
      m.table, m.naibuColumn, key, counter, code.c_str(), naibu.c_str(), name.c_str(), flag2));
}

// Departments and offices come in DataCounter order, impairment groups in the store's; codes
// lose their trailing blanks; rows of other clients stay out.
TEST(CodeMaster, ReadOrderCodesAndProgress) {
  TestDataSetSession data;  // the three tables are apart: one data set serves them all
  for (const Master& m : Masters()) {
    SCOPED_TRACE(m.table);
    // Counter 1 is inserted before counter 0, so DataCounter order differs from the store's order.
    // The client 2 row must stay out, and the padded "0001  " must lose its trailing blanks.
    AddRow(data, m, 1, 1, "0002", "00000002", "第二", 7);
    AddRow(data, m, 2, 0, "9999", "00000009", "他社");
    AddRow(data, m, 1, 0, "0001  ", "00000001", "第一");
    // Records what the window is asked to show; two steps match the two rows of client 1.
    RecordingProcessingMsg recording;
    CTraxWndProcessingMsg window;
    auto table = m.make();
    table->SetDB(data.DB());
    table->Read(&window);

    std::vector<std::string> expected = m.ordered ? std::vector<std::string>{"0001", "0002"}
                                                  : std::vector<std::string>{"0002", "0001"};
    EXPECT_EQ(Codes(*table), expected);
    EXPECT_EQ(table->GetCodeLength(), 4);
    EXPECT_TRUE(table->IsExist("0001"));
    // The stored blanks are gone, so the padded form is not found.
    EXPECT_FALSE(table->IsExist("0001  "));
    const CodeMasterData* second = table->GetDataFromNaibuCD("00000002");
    EXPECT_EQ(second->Code, "0002");
    EXPECT_EQ(second->Name, "第二");
    EXPECT_EQ(second->PRFlag1, 1);
    EXPECT_EQ(second->PRFlag2, 7);
    EXPECT_EQ(second->PRFlag11, 11);
    EXPECT_EQ(recording.events.back(), std::string("message ") + m.reading);
    EXPECT_EQ(recording.Steps(), 2);
  }
}

TEST(CodeMaster, CodeLengthAfterRead) {
  TestDataSetSession data;
  for (const Master& m : Masters()) {
    SCOPED_TRACE(m.table);
    // No rows: the length set before the read stays.
    {
      // Key 2 has no rows in any of the tables at this point.
      data.DB()->SetDataKey(2);
      auto table = m.make();
      table->SetDB(data.DB());
      table->SetCodeLength(m.upper);
      table->Read(nullptr);
      EXPECT_EQ(table->GetDataCount(), 0);
      EXPECT_EQ(table->GetCodeLength(), m.upper);
      // No rows read into a table that holds records: the shortest length allowed.
      table->Insert("1234", "held");
      table->Read(nullptr);
      EXPECT_EQ(table->GetCodeLength(), m.lower);
    }
    // The last code read sets the length; one too long stops the read, keeping the records.
    data.DB()->SetDataKey(1);
    std::string tooLong(m.upper + 1, '1');
    AddRow(data, m, 1, 0, "1234", "00000001", "a");
    // Counter 1 makes the too-long code the last one read, after "1234" has set a length of 4.
    AddRow(data, m, 1, 1, tooLong, "00000002", "b");
    auto table = m.make();
    table->SetDB(data.DB());
    CJVException e = Thrown([&] { table->Read(nullptr); });
    EXPECT_EQ(e.GetMessage(), StrFormat("CODE LENGTH ERROR([%d])<<HIGH[%d] LOW[%d]>>", m.upper + 1,
                                        m.upper, m.lower));
    std::string name = table->GetRuntimeClassName();
    EXPECT_EQ(Trace(e), (std::vector<std::string>{name + "::SetCodeLength()", name + "::Read()"}));
    // Both rows stay in the master, the too-long one included, even though the read threw.
    EXPECT_EQ(table->GetDataCount(), 2);
  }
}

TEST(CodeMaster, InsertDeleteAndInternalCodes) {
  for (const Master& m : Masters()) {
    SCOPED_TRACE(m.table);
    auto table = m.make();
    EXPECT_EQ(table->Insert("0010", "十"), 1);
    EXPECT_EQ(table->Insert("0005", "五"), 1);
    EXPECT_EQ(table->Insert("0010", "again"), 0);
    // Internal codes are numbered in insertion order, eight digits wide.
    EXPECT_EQ(table->GetData("0010")->NaibuCode, "00000001");
    EXPECT_EQ(table->GetData("0005")->NaibuCode, "00000002");
    EXPECT_EQ(table->GetData("0005")->PRFlag1, 0);
    EXPECT_EQ(table->Delete("0005"), 1);
    EXPECT_EQ(table->Delete("0005"), 0);
    EXPECT_FALSE(table->IsExistFromNaibuCode("00000002"));
    EXPECT_EQ(table->Insert("0003", "三"), 1);
    // The internal code freed by the Delete is given again.
    EXPECT_EQ(table->GetData("0003")->NaibuCode, "00000002");
    EXPECT_EQ(Codes(*table), (std::vector<std::string>{"0010", "0003"}));  // not re-sorted
    // A master that was neither read nor given a length reports 0.
    EXPECT_EQ(table->GetCodeLength(), 0);
  }
}

TEST(CodeMaster, ResetEmptiesOnlyImpairmentGroups) {
  for (const Master& m : Masters()) {
    SCOPED_TRACE(m.table);
    auto table = m.make();
    table->SetCodeLength(m.upper);
    table->Insert("1234", "a");
    table->Reset();
    bool empties = std::string(m.table) == "JvGensonGroup";
    EXPECT_EQ(table->GetDataCount(), empties ? 0 : 1);
    // The impairment group master also falls back to length 2 on Reset; the others keep both their
    // record and their length.
    EXPECT_EQ(table->GetCodeLength(), empties ? 2 : m.upper);
  }
}

// Write then Read gives the same records; DataCounter follows the array; other clients' rows
// stay; a flag beyond a byte keeps its low byte.
TEST(CodeMaster, WriteRoundTrip) {
  TestDataSetSession data;
  for (const Master& m : Masters()) {
    SCOPED_TRACE(m.table);
    AddRow(data, m, 1, 0, "0009", "00000001", "old");
    AddRow(data, m, 2, 0, "0009", "00000001", "other client");
    auto table = m.make();
    table->SetDB(data.DB());
    table->Read(nullptr);
    // Two records are added to the one read, making three for Write.
    table->Insert("0003", "");
    table->Insert("0001", "本社");
    table->GetData("0001")->PRFlag3 = 257;
    table->GetData("0001")->PRFlag11 = 4;
    RecordingProcessingMsg recording;
    CTraxWndProcessingMsg window;
    table->Write(&window);
    EXPECT_EQ(recording.events.back(), std::string("message ") + m.saving);
    EXPECT_EQ(recording.Steps(), 3);
    // Client 1's rows are replaced by the three records, while client 2's row is untouched.
    EXPECT_EQ(data.Count(StrFormat("SELECT COUNT(*) FROM %s WHERE Q7DataKey=1", m.table)), 3);
    EXPECT_EQ(data.Count(StrFormat("SELECT COUNT(*) FROM %s WHERE Q7DataKey=2", m.table)), 1);
    // Count returns the first value of the query's result. DataCounter 2 is the position of "0001"
    // in the array, counting from 0.
    EXPECT_EQ(data.Count(StrFormat("SELECT DataCounter FROM %s WHERE Q7DataKey=1 AND Code='0001'",
                                   m.table)),
              2);

    auto again = m.make();
    again->SetDB(data.DB());
    again->Read(nullptr);
    // The impairment group master reads in the store's order, which here is the order Write
    // inserted the rows.
    std::vector<std::string> expected =
        m.ordered ? Codes(*table) : std::vector<std::string>{"0009", "0003", "0001"};
    EXPECT_EQ(Codes(*again), expected);
    for (const std::string& code : Codes(*table)) {
      const CodeMasterData* was = table->GetData(code);
      const CodeMasterData* now = again->GetData(code);
      EXPECT_EQ(now->NaibuCode, was->NaibuCode);
      EXPECT_EQ(now->Name, was->Name);
      EXPECT_EQ(now->PRFlag1, was->PRFlag1);
    }
    // 257 keeps only its low byte, 1.
    EXPECT_EQ(again->GetData("0001")->PRFlag3, 1);
    EXPECT_EQ(again->GetData("0001")->PRFlag11, 4);

    // CopyData writes the same rows without touching the window.
    RecordingProcessingMsg quiet;
    CTraxWndProcessingMsg other;
    again->Delete("0009");
    again->CopyData(&other);
    EXPECT_TRUE(quiet.events.empty());
    // After the Delete, CopyData again replaces client 1's rows with the master's two records.
    EXPECT_EQ(data.Count(StrFormat("SELECT COUNT(*) FROM %s WHERE Q7DataKey=1", m.table)), 2);
  }
}

// A write that fails part-way, or whose delete fails, leaves the stored rows as they were.
TEST(CodeMaster, FailedWriteLeavesTheRows) {
  TestDataSetSession data;
  for (const Master& m : Masters()) {
    SCOPED_TRACE(m.table);
    AddRow(data, m, 1, 0, "0001", "00000001", "kept");
    AddRow(data, m, 1, 1, "0002", "00000002", "kept too");
    auto table = m.make();
    table->SetDB(data.DB());
    table->Read(nullptr);
    // The changed name would show in the stored rows if rows written before the failing one
    // stayed.
    table->Update("0001", "0001", "changed");  // would show if the rows before BAD stayed
    table->Insert("BAD", "x");
    std::string name = table->GetRuntimeClassName();

    // The trigger aborts only the insert of "BAD", so Write fails partway through its rows.
    data.Exec(
        StrFormat("CREATE TRIGGER t BEFORE INSERT ON %s WHEN NEW.Code='BAD' BEGIN "
                  "SELECT RAISE(ABORT,'forced'); END",
                  m.table));
    CJVException insert = Thrown([&] { table->Write(nullptr); });
    EXPECT_EQ(insert.GetMessage(), StrFormat("[%s] WRITE ERROR", m.table));
    // The failure is raised in Write itself.
    EXPECT_EQ(Trace(insert), std::vector<std::string>{name + "::Write()"});
    data.Exec("DROP TRIGGER t");  // one name will do: each table drops it before the next

    // This trigger makes every delete fail, so CopyData fails before it writes any row.
    data.Exec(
        StrFormat("CREATE TRIGGER d_%s BEFORE DELETE ON %s BEGIN "
                  "SELECT RAISE(ABORT,'forced'); END",
                  m.table, m.table));
    CJVException remove = Thrown([&] { table->CopyData(nullptr); });
    EXPECT_EQ(remove.GetMessage(), StrFormat("DELETE ERROR [%s]", m.table));
    // The trace lists Write before CopyData, the innermost method first.
    EXPECT_EQ(Trace(remove), (std::vector<std::string>{name + "::Write()", name + "::CopyData()"}));

    EXPECT_EQ(data.Count(StrFormat("SELECT COUNT(*) FROM %s WHERE Q7DataKey=1", m.table)), 2);
    // In StrFormat, %% gives the literal % of the LIKE pattern.
    EXPECT_EQ(data.Count(StrFormat("SELECT COUNT(*) FROM %s WHERE Name LIKE 'kept%%'", m.table)),
              2);
    // No transaction is left open after either failure.
    EXPECT_EQ(data.DB()->GetSession()->TransactionDepth(), 0);
  }
}

}  // namespace
