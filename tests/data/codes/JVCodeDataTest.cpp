/*
 * Checks the rules of the shared code-table base through CMemoryTable. CMemoryTable does nothing
 * in Read and Write, so every test runs without storage. Each test builds its own table with code
 * length bounds, edits it, and reads it back through Codes in array order. MessageOf turns a
 * thrown CJVException into its message, so each expected error is checked by its exact wording.
 */
#include <gtest/gtest.h>

#include "data/codes/JVCodeData.h"

namespace {

// A table held in memory only: the shared rules of every code table.
class CMemoryTable : public CJVCodeTable<CodeRecord> {
 public:
  QUENBY_RUNTIME_CLASS(CMemoryTable)
  CMemoryTable(int lower, int upper) : CJVCodeTable("JvMemory", 16, lower, upper) {}
  // A held code returns 0 and changes nothing. AddNaibuCD answers one past what is held without
  // reserving it, so it is called before the append. RemakeMapTable then rebuilds the lookup maps;
  // without it, IsExist and GetData would not find the new code.
  int Insert(const std::string& code, const std::string& name) override {
    if (IsExist(code)) return 0;
    auto record = std::make_unique<CodeRecord>();
    record->Code = code;
    record->NaibuCode = AddNaibuCD();
    record->Name = name;
    AppendRecord(std::move(record));
    RemakeMapTable();
    return 1;
  }
  int Delete(const std::string& code) override {
    if (!IsExist(code)) return 0;
    RemoveRecord(code);
    return 1;
  }
  void Read(CTraxWndProcessingMsg*) override {}
  void Write(CTraxWndProcessingMsg*) override {}

  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (int i = 0; i < GetDataCount(); ++i) codes.push_back(GetDataPtrFromIndex(i)->Code);
    return codes;
  }
};

// Returns an empty string when the action returns normally. Other exception types pass through,
// which is why the negative index is checked with EXPECT_THROW.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (CJVException& e) {
    return e.GetMessage();
  }
  return "";
}

// Internal codes follow insertion order: 10, 9 and 09 get 00000001 to 00000003, so the next is
// 00000004. The sort orders by the number a code reads as; 9 and 09 both read 9 and come out as 9
// then 09. The records keep their internal codes through the sort.
TEST(JVCodeData, InternalCodesAndSort) {
  CMemoryTable table(2, 5);
  EXPECT_EQ(table.AddNaibuCD(), "00000001");
  for (const char* code : {"10", "9", "09"}) table.Insert(code, "n");
  EXPECT_EQ(table.AddNaibuCD(), "00000004");
  table.SortGaibuCode();
  EXPECT_EQ(table.Codes(), (std::vector<std::string>{"9", "09", "10"}));
  EXPECT_EQ(table.GetData("09")->NaibuCode, "00000003");
  EXPECT_EQ(table.GetDataFromNaibuCD("00000001")->Code, "10");
  EXPECT_EQ(MessageOf([&] { table.GetDataPtr("11"); }), "LOOKUP ERROR");
  EXPECT_EQ(MessageOf([&] { table.GetDataPtrFromIndex(3); }), "INDEX ERROR[ ARRAY SIZE OVER ]");
  EXPECT_THROW(table.GetDataPtrFromIndex(-1), std::invalid_argument);
}

// The one-lookup find answers what the test for the internal code and the throwing lookup
// answer together: the record, or null where the test says no.
TEST(JVCodeData, FindFromNaibuCDAnswersAsTheTestAndTheLookup) {
  CMemoryTable table(2, 5);
  for (const char* code : {"10", "9"}) table.Insert(code, "n");
  // After the delete, 00000001 names no record while 00000002 still names 9. The empty text and 2
  // have another form, so the loop covers a deleted key, a held key and two keys of another form.
  table.Delete("10");
  for (const char* naibu : {"00000001", "00000002", "00000003", "", "2"}) {
    SCOPED_TRACE(naibu);
    CodeRecord* found = table.FindFromNaibuCD(naibu);
    ASSERT_EQ(found != nullptr, table.IsExistFromNaibuCode(naibu) == 1);
    if (found != nullptr) EXPECT_EQ(found, table.GetDataPtrFromNaibuCD(naibu));
  }
  EXPECT_EQ(table.FindFromNaibuCD("00000002")->Code, "9");
}

TEST(JVCodeData, CodeLengthRules) {
  CMemoryTable bumon(2, 5);
  CMemoryTable honsiten(4, 8);
  // Length 6 is above bumon's upper bound 5. For honsiten, after-length 2 is below its lower bound
  // 4 and before-length 9 is above its upper bound 8.
  EXPECT_EQ(MessageOf([&] { bumon.SetCodeLength(6); }), "CODE LENGTH ERROR([6])<<HIGH[5] LOW[2]>>");
  EXPECT_EQ(MessageOf([&] { honsiten.ChangeCDLength(4, 2, 0, 0); }), "AFTERCODE LENGTH ERROR");
  EXPECT_EQ(MessageOf([&] { honsiten.ChangeCDLength(9, 4, 0, 0); }), "BEFORECODE LENGTH ERROR");
  EXPECT_EQ(bumon.ChangeCDLength(3, 2, 0, 0), 1);  // empty: the length simply changes
  EXPECT_EQ(bumon.GetCodeLength(), 2);
  bumon.Insert("123", "n");
  EXPECT_EQ(bumon.ChangeCDLength(3, 2, 0, 0), 0);  // codes are never cut
  EXPECT_EQ(bumon.Codes(), std::vector<std::string>{"123"});
  EXPECT_EQ(MessageOf([&] { bumon.ChangeCDLength(3, 4, 3, 0); }), "CODE KUBUN ERROR");
}

TEST(JVCodeData, WideningsPadEveryCode) {
  struct Case {
    int kind, position;
    const char* widened;
  };
  // Kind 0 pads with zeros in front and kind 1 behind. For kind 2, position 1 turns 123 into
  // 10023, while positions 0 and 2 give the codes of kinds 0 and 1.
  const Case cases[] = {
      {0, 0, "00123"}, {1, 0, "12300"}, {2, 1, "10023"}, {2, 2, "12300"}, {2, 0, "00123"}};
  for (const Case& c : cases) {
    CMemoryTable table(2, 5);
    table.Insert("123", "n");
    EXPECT_EQ(table.ChangeCDLength(3, 5, c.kind, c.position), 1);
    EXPECT_EQ(table.Codes(), std::vector<std::string>{c.widened}) << c.kind << " " << c.position;
    EXPECT_EQ(table.GetCodeLength(), 5);
    EXPECT_TRUE(table.IsExist(c.widened));
  }
  CMemoryTable mixed(2, 5);
  mixed.Insert("123", "n");
  mixed.Insert("12", "n");
  // The before-length is 3 but 12 has two characters, so the widening stops with an error.
  EXPECT_EQ(MessageOf([&] { mixed.AddCDLengthMid(3, 5, 1); }), "MAKE CODE ERROR [12][12]");
}

// Each case runs on a fresh table holding 001, 002, A1 and B1 (A1 and B1 both read as 0).
struct UpdateCase {
  const char* name;
  const char* oldCode;
  const char* newCode;
  int result;
  std::vector<std::string> codesAfter;
};

class JVCodeDataUpdate : public testing::TestWithParam<UpdateCase> {};

TEST_P(JVCodeDataUpdate, RefusesOnlyACodeAnotherRecordHolds) {
  const UpdateCase& c = GetParam();
  CMemoryTable table(2, 5);
  for (const char* code : {"001", "002", "A1", "B1"}) table.Insert(code, "n");
  // Taken before the update so the test can check it survives. An absent old code gives an empty
  // string, which is only compared on success.
  const std::string naibuCode = table.IsExist(c.oldCode) ? table.GetData(c.oldCode)->NaibuCode : "";
  EXPECT_EQ(table.Update(c.oldCode, c.newCode, "renamed"), c.result);
  EXPECT_EQ(table.Codes(), c.codesAfter);
  if (c.result == 1) {
    EXPECT_EQ(table.GetData(c.newCode)->Name, "renamed");
    EXPECT_EQ(table.GetData(c.newCode)->NaibuCode, naibuCode);
    if (std::string(c.oldCode) != c.newCode) EXPECT_FALSE(table.IsExist(c.oldCode));
  }
}

// Refusal goes by exact code text, not number: 001 may become 1 or 2 although 002 is held. The
// updated record keeps its array position. Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    JVCodeData, JVCodeDataUpdate,
    testing::Values(UpdateCase{"NameAlone", "001", "001", 1, {"001", "002", "A1", "B1"}},
                    UpdateCase{"SameNumberFreeCode", "001", "1", 1, {"1", "002", "A1", "B1"}},
                    UpdateCase{"NumberOfAnotherCode", "001", "2", 1, {"2", "002", "A1", "B1"}},
                    UpdateCase{"DigitsToLetter", "001", "C1", 1, {"C1", "002", "A1", "B1"}},
                    UpdateCase{"LetterNameAlone", "A1", "A1", 1, {"001", "002", "A1", "B1"}},
                    UpdateCase{"LetterToLetter", "A1", "C1", 1, {"001", "002", "C1", "B1"}},
                    UpdateCase{"LetterToDigits", "A1", "01", 1, {"001", "002", "01", "B1"}},
                    UpdateCase{"DigitsHeld", "001", "002", 0, {"001", "002", "A1", "B1"}},
                    UpdateCase{"LetterHeld", "A1", "B1", 0, {"001", "002", "A1", "B1"}},
                    UpdateCase{"LetterToHeldDigits", "B1", "001", 0, {"001", "002", "A1", "B1"}},
                    UpdateCase{"NoSuchRecord", "005", "006", 0, {"001", "002", "A1", "B1"}}),
    [](const testing::TestParamInfo<UpdateCase>& info) { return info.param.name; });

// Deleting 002 after 001 became 1 shows the lookup maps still match the records after an update.
TEST(JVCodeData, DeleteAfterUpdate) {
  CMemoryTable table(2, 5);
  table.Insert("001", "a");
  table.Insert("002", "b");
  EXPECT_EQ(table.Update("001", "1", "a"), 1);
  EXPECT_EQ(table.Delete("002"), 1);
  EXPECT_EQ(table.Codes(), (std::vector<std::string>{"1"}));
}

}  // namespace
