/*
 * Tests CJVHoujinzei, which holds a conditions record (HoujinzeiJyouken) and one form block per
 * code, read from the JvHoujinzei table of a test data set. The fixture wires in a DB and a client
 * whose business-year end drives the default captions. PutRow replaces the client's single row
 * with chosen SQL values, and ReadAnew builds a fresh object so that each read starts from
 * construction. Read turns stored zeros and missing rows into defaults, cuts captions on character
 * boundaries, and reports failures as CJVException with a trace of the methods it passed through.
 */
#include "schedules/settings/JVHoujinzei.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/JVData.h"
#include "data/client/JVKanyosaki.h"
#include "data/store/JVDB.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProcessingMsg.h"
#include "support/TestDataSet.h"
#include "support/Thrown.h"

namespace {

// The column suffixes of the fifteen forms, in the order the settings hold them.
const char* const kSuffixes[] = {"1601",    "1602",    "1605",    "1606",    "1601H18",
                                 "1602H18", "1605H18", "1606H18", "1607H18", "1601H19",
                                 "1602H19", "1604H19", "1606H19", "1607H19", "1608H19"};

// The output cases that a stored 0 (or no row) reads as.
const std::vector<int> kCasesOfZero = {0, 0, 0, 0, 1, 1, 2, 2, 2, 0, 0, 0, 0, 0, 0};

// The year numeral goes into the fixed caption pattern; an empty year gives the pattern with
// nothing in that place.
std::string Caption(const char* year) { return StrFormat("平%s・四・一以後終了事業年度分", year); }

// Each trace entry is class::method in recorded order, so comparing whole vectors checks exactly
// which methods added a frame.
std::vector<std::string> Trace(const CJVException& e) {
  std::vector<std::string> trace;
  for (int i = 0; i < e.GetTraceCount(); ++i) {
    trace.push_back(e.GetTraceAt(i).className + "::" + e.GetTraceAt(i).method);
  }
  return trace;
}

// A client whose business year ends on 2008-03-31 (Heisei 20).
class JVHoujinzeiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The year end must be in place before any read, because default captions are computed from
    // it.
    YearEnd({20080331, 4, 20, 3, 31});
    houjinzei_.SetDB(set_.DB());
    houjinzei_.SetKanyosaki(&kanyosaki_);
  }

  void YearEnd(WarekiYMD end) { kanyosaki_.GetData()->JigyonendoTo = end; }

  // Replaces the client's row by one with these column values (SQL texts).
  void PutRow(const std::map<std::string, std::string>& values) {
    // The table then holds only this client's row, under data key 1.
    set_.Exec("DELETE FROM JvHoujinzei");
    // Values are spliced in as SQL literals, so texts must carry their own quotes (for example
    // "'2008-03-31'"); the map sorts the names, but each name stays paired with its value.
    std::string names = "Q7DataKey", list = "1";
    for (const auto& [name, value] : values) {
      names += "," + name;
      list += "," + value;
    }
    set_.Exec("INSERT INTO JvHoujinzei (" + names + ") VALUES (" + list + ")");
  }
  // The same value in the column of every form.
  static std::map<std::string, std::string> EveryForm(const std::string& prefix,
                                                      const std::string& value) {
    std::map<std::string, std::string> values;
    // Index i of kSuffixes matches kBeppyouKubunOrder[i], which EveryColumnFillsItsField relies
    // on.
    for (const char* suffix : kSuffixes) values[prefix + suffix] = value;
    return values;
  }

  // A fresh settings object read from the data set.
  CJVHoujinzei& ReadAnew() {
    // Replacing reread_ destroys the previous object, so a reference returned earlier is valid
    // only until the next ReadAnew.
    reread_ = std::make_unique<CJVHoujinzei>();
    reread_->SetDB(set_.DB());
    reread_->SetKanyosaki(&kanyosaki_);
    reread_->Read();
    return *reread_;
  }

  std::vector<int> Cases(CJVHoujinzei& h) {
    std::vector<int> cases;
    // Cases come out in kBeppyouKubunOrder so that they line up with kCasesOfZero.
    for (int code : kBeppyouKubunOrder) cases.push_back(h.GetBlock(code)->OutputCase);
    return cases;
  }

  TestDataSetSession set_;
  CJVKanyosaki kanyosaki_;
  CJVHoujinzei houjinzei_;
  std::unique_ptr<CJVHoujinzei> reread_;
};

TEST_F(JVHoujinzeiTest, OutputCasesOfZeroTakeTheDefaultsOfTheH18Edition) {
  struct Case {
    const char* what;
    bool row;
    std::map<std::string, std::string> values;
  };
  const Case cases[] = {
      {"every case 0", true, EveryForm("OutputCase", "0")},
      {"every column empty", true, {}},
      {"no row of the client", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // PutRow deletes too, but the no-row case never calls it.
    set_.Exec("DELETE FROM JvHoujinzei");
    if (c.row) PutRow(c.values);
    // Reading zeros or a missing row must not raise any message box.
    ScopedRecordingMessageBoxes boxes;
    CJVHoujinzei& h = ReadAnew();
    EXPECT_TRUE(boxes.boxes.empty());
    // Only the H18 forms get nonzero defaults: 1601H18 and 1602H18 get 1, and 1605H18, 1606H18 and
    // 1607H18 get 2.
    EXPECT_EQ(Cases(h), kCasesOfZero);
    EXPECT_EQ(h.GetJyouken()->KeisanSiteibi, WarekiYMD{});
    EXPECT_EQ(h.GetJyouken()->OutputSisanSyurui, 0);
    for (int code : kBeppyouKubunOrder) {
      SCOPED_TRACE(code);
      EXPECT_EQ(h.GetBlock(code)->ReadFlag, 1);
      // Every block's caption comes from the fixture's year end of 2008-03-31.
      EXPECT_EQ(h.GetBlock(code)->NendoString, Caption("十九"));
    }
    // A defaulted H18 block has the rows of its case; a block left at 0 has none.
    EXPECT_EQ(h.GetBlockA(BK_1601H18)->OptionB[0], 1);
    EXPECT_EQ(h.GetBlockB(BK_1605H18)->OptionA[1][0], 1);
    // 1601H19 stays at case 0, so nothing fills its rows.
    EXPECT_EQ(h.GetBlockA(BK_1601H19)->OptionA, OptionRow{});
  }
}

TEST_F(JVHoujinzeiTest, EveryColumnFillsItsField) {
  std::map<std::string, std::string> values = {{"KeisanSiteibi", "'2008-03-31'"},
                                               {"OutputSisanSyurui", "1"},
                                               {"CalcKessannKubun", "2"},
                                               {"PRShougakuBikouKubun", "1"}};
  for (int i = 0; i < 15; ++i) {
    // The values 10 to 24 are outside 1 to 5, so they are kept as stored rather than defaulted,
    // and a column mapped to the wrong form would show up.
    values[std::string("OutputCase") + kSuffixes[i]] = std::to_string(10 + i);
    values[std::string("NendoString") + kSuffixes[i]] = StrFormat("'年度%d'", i);
  }
  PutRow(values);
  CJVHoujinzei& h = ReadAnew();
  const HoujinzeiJyouken& j = *h.GetJyouken();
  // The date text is read into every WarekiYMD field, not only YMD.
  EXPECT_EQ(j.KeisanSiteibi, (WarekiYMD{20080331, 4, 20, 3, 31}));
  EXPECT_EQ(j.OutputSisanSyurui, 1);
  EXPECT_EQ(j.CalcKessannKubun, 2);
  EXPECT_EQ(j.PRShougakuBikouKubun, 1);
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(kSuffixes[i]);
    const BepInfoBlock* block = h.GetBlock(kBeppyouKubunOrder[i]);
    EXPECT_EQ(block->OutputCase, 10 + i);
    EXPECT_EQ(block->NendoString, StrFormat("年度%d", i));
    if (const BepInfoBlockA* a = h.GetBlockA(kBeppyouKubunOrder[i])) {
      // The single OutputSisanSyurui column is copied into every A and B block.
      EXPECT_EQ(a->OutputSisanSyurui, 1);
    }
    if (const BepInfoBlockB* b = h.GetBlockB(kBeppyouKubunOrder[i])) {
      EXPECT_EQ(b->OutputSisanSyurui, 1);
    }
  }
}

TEST_F(JVHoujinzeiTest, CaptionsAreKeptCutOrDefaulted) {
  // Twenty-five double-byte characters make 50 CP932 bytes. Each one takes three bytes in this
  // source, hence the substr(0, n * 3) counts.
  const std::string a25 = [] {
    std::string s;
    for (int i = 0; i < 25; ++i) s += "あ";
    return s;
  }();
  struct Case {
    const char* what;
    WarekiYMD yearEnd;
    std::string stored;  // SQL
    std::string expected;
  };
  const Case cases[] = {
      {"empty, year ending in March", {20080331, 4, 20, 3, 31}, "''", Caption("十九")},
      {"none, year ending in March", {20080331, 4, 20, 3, 31}, "NULL", Caption("十九")},
      {"empty, year ending in April", {20080430, 4, 20, 4, 30}, "''", Caption("二十")},
      {"given", {20080430, 4, 20, 4, 30}, "'平成十九年度分'", "平成十九年度分"},
      {"given as plain text", {20080331, 4, 20, 3, 31}, "'100%s%d'", "100%s%d"},
      // 50 bytes: the 43rd byte is the first half of the 22nd character.
      {"50 bytes of double-byte characters",
       {20080331, 4, 20, 3, 31},
       "'" + a25 + "'",
       a25.substr(0, 21 * 3)},
      {"50 bytes ending on a character boundary at 43",
       {20080331, 4, 20, 3, 31},
       "'A" + a25.substr(0, 24 * 3) + "B'",
       "A" + a25.substr(0, 21 * 3)},
  };
  // Together, the two 50-byte cases show a cut that keeps at most 43 bytes: 21 characters (42
  // bytes) survive, because a 22nd would end at byte 44. "A" plus 21 characters fills exactly 43
  // bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    YearEnd(c.yearEnd);
    PutRow(EveryForm("NendoString", c.stored));
    CJVHoujinzei& h = ReadAnew();
    for (int code : kBeppyouKubunOrder) {
      EXPECT_EQ(h.GetBlock(code)->NendoString, c.expected) << code;
      EXPECT_LE(Cp932Length(h.GetBlock(code)->NendoString), kNendoStringBytes);
    }
  }
}

TEST_F(JVHoujinzeiTest, DefaultCaptionNamesTheAprilBeforeTheYearEnd) {
  struct Case {
    WarekiYMD yearEnd;
    const char* year;
  };
  const Case cases[] = {
      {{19890430, 4, 1, 4, 30}, "一"},
      {{19900331, 4, 2, 3, 31}, "一"},
      {{19980331, 4, 10, 3, 31}, "九"},
      {{19980430, 4, 10, 4, 30}, "十"},
      {{19991231, 4, 11, 12, 31}, "十一"},
      {{20070331, 4, 19, 3, 31}, "十八"},
      {{20070430, 4, 19, 4, 30}, "十九"},
      {{20080331, 4, 20, 3, 31}, "十九"},
      {{20080430, 4, 20, 4, 30}, "二十"},
      {{20090401, 4, 21, 4, 1}, "二十一"},
      {{20190430, 4, 31, 4, 30}, "三十一"},
      {{20200331, 4, 32, 3, 31}, "三十一"},
      {{20080101, 4, 20, 1, 1}, "十九"},
      {{19890331, 4, 1, 3, 31}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yearEnd.YMD);
    YearEnd(c.yearEnd);
    // The fixture object reads the client directly, so changing YearEnd alone changes the caption
    // without rereading. The year is the era year of the April that starts the business year: a
    // year ending 2008-03-31 starts in April 2007 (十九), while one ending 2008-04-30 starts in
    // April 2008 (二十); 1989-03-31 and an empty date give an empty year.
    EXPECT_EQ(houjinzei_._GetNendoString(), Caption(c.year));
  }
  // Without SetKanyosaki there is no year end, and the call throws with exactly one frame.
  CJVHoujinzei unwired;
  CJVException e = Thrown([&] { unwired._GetNendoString(); });
  EXPECT_EQ(Trace(e), std::vector<std::string>{"CJVHoujinzei::_GetNendoString()"});
}

TEST_F(JVHoujinzeiTest, OutputCaseNoOfTheCaptions) {
  struct Case {
    const char* caption;
    int no;
  };
  const Case cases[] = {
      {"資産種類ごとの合計表", 1},
      {"全資産の明細", 2},
      {"特別償却の明細", 3},
      {"期中取得資産の明細", 4},
      {"期中除却資産の明細", 5},
      {"全資産の明細 ", 0},
      {" 全資産の明細", 0},
      {"全資産の明細　", 0},
      {"", 0},
      {"全資産", 0},
  };
  // Only an exact caption matches: a leading or trailing ASCII or full-width space, an empty text
  // or a prefix gives 0.
  for (const Case& c : cases)
    EXPECT_EQ(CJVHoujinzei::GetOutputCaseNo(c.caption), c.no) << c.caption;
}

TEST_F(JVHoujinzeiTest, GetDataPtrByScheduleCode) {
  for (int code : kBeppyouKubunOrder) {
    SCOPED_TRACE(code);
    ASSERT_NE(houjinzei_.GetBepInfo(code), nullptr);
    EXPECT_EQ(houjinzei_.GetBepInfo(code)->GetKubun(), code);
    BepInfoBlock* block = houjinzei_.GetBepInfo(code)->GetData();
    // GetDataPtr, GetBlock and the bep info's GetData all reach the same block.
    EXPECT_EQ(houjinzei_.GetDataPtr(code), block);
    EXPECT_EQ(houjinzei_.GetBlock(code), block);
    const char family = houjinzei_.GetBepInfo(code)->GetFamily();
    EXPECT_EQ(houjinzei_.GetBlockA(code) != nullptr, family == 'A');
    EXPECT_EQ(houjinzei_.GetBlockB(code) != nullptr, family == 'B');
  }
  // 900000 reaches the conditions record through GetDataPtr, but it is not a form block.
  EXPECT_EQ(houjinzei_.GetDataPtr(900000), houjinzei_.GetJyouken());
  EXPECT_EQ(houjinzei_.GetBlock(900000), nullptr);
  for (int code : {123456, 0, 160300, 160110}) {
    EXPECT_EQ(houjinzei_.GetDataPtr(code), nullptr) << code;
    EXPECT_EQ(houjinzei_.GetBlock(code), nullptr) << code;
    EXPECT_EQ(houjinzei_.GetBepInfo(code), nullptr) << code;
  }
  // 160000 throws rather than returning null, and so does GetBlockA with that code.
  CJVException e = Thrown([&] { houjinzei_.GetDataPtr(160000); });
  EXPECT_EQ(e.GetMessage(), "BEPPYOU_KUBUN ERROR[ BK_16XXALL ]");
  EXPECT_EQ(Trace(e), std::vector<std::string>{"CJVHoujinzei::GetDataPtr()"});
  e = Thrown([&] { houjinzei_.GetBlockA(160000); });
  EXPECT_EQ(e.GetMessage(), "BEPPYOU_KUBUN ERROR[ BK_16XXALL ]");
}

TEST_F(JVHoujinzeiTest, ConditionsPageChangesGoThroughCalcJyouken) {
  // 1601 in detail case 2 with the switch at 0 should read with word 5 of its first row at 0.
  PutRow({{"OutputSisanSyurui", "0"}, {"OutputCase1601", "2"}, {"OutputCase1602H19", "2"}});
  houjinzei_.Read();
  EXPECT_EQ(houjinzei_.GetBlockA(BK_1601)->OptionA[5], 0);

  // A copy is edited and passed in; CalcJyouken stores it and recomputes every block's rows.
  HoujinzeiJyouken jyouken = *houjinzei_.GetJyouken();
  jyouken.OutputSisanSyurui = 1;
  jyouken.KeisanSiteibi = {20080331, 4, 20, 3, 31};
  // This direct block edit, made before CalcJyouken, is picked up too, as the OptionB check below
  // shows.
  houjinzei_.GetBlock(BK_1602H19)->OutputCase = 1;
  houjinzei_.CalcJyouken(jyouken);
  EXPECT_EQ(*houjinzei_.GetJyouken(), jyouken);
  EXPECT_EQ(houjinzei_.GetBlockA(BK_1601)->OptionA[5], 1);
  for (int code : kBeppyouKubunOrder) {
    if (BepInfoBlockA* a = houjinzei_.GetBlockA(code)) {
      EXPECT_EQ(a->OutputSisanSyurui, 1) << code;
    }
    if (BepInfoBlockB* b = houjinzei_.GetBlockB(code)) {
      EXPECT_EQ(b->OutputSisanSyurui, 1) << code;
    }
  }
  // The summary of 16(2) H19 now has its rows: no blank rows in front of the method totals.
  EXPECT_EQ(houjinzei_.GetBlockA(BK_1602H19)->OptionB[0], 1);
  // Word 15 is 0 in the 1602H19 table but 2 in the 1601 table, so this shows the rows came from
  // 1602H19's own table.
  EXPECT_EQ(houjinzei_.GetBlockA(BK_1602H19)->OptionA[15], 0);

  jyouken.OutputSisanSyurui = 0;
  *houjinzei_.GetJyouken() = jyouken;
  // The overload with no argument recomputes from the record already stored in the object.
  houjinzei_.CalcJyouken();
  EXPECT_EQ(houjinzei_.GetBlockA(BK_1601)->OptionA[5], 0);
  EXPECT_EQ(houjinzei_.GetBlockB(BK_1606H19)->OutputSisanSyurui, 0);
}

TEST_F(JVHoujinzeiTest, ASelectThatCannotBeOpenedEndsTheRead) {
  // Without the table the select cannot be opened, and Read throws with only its own frame.
  set_.Exec("DROP TABLE JvHoujinzei");
  CJVException e = Thrown([&] { houjinzei_.Read(); });
  EXPECT_EQ(e.GetMessage(), "[JvHoujinzei] READ ERROR");
  EXPECT_EQ(Trace(e), std::vector<std::string>{"CJVHoujinzei::Read()"});

  // With the session released the message changes, and Read stays the last frame of the trace.
  set_.DB()->ReleaseSession();
  e = Thrown([&] { houjinzei_.Read(); });
  EXPECT_EQ(e.GetMessage(), "LPTRAXDBA_SESSION NULL POINTER ERROR");
  EXPECT_EQ(Trace(e).back(), "CJVHoujinzei::Read()");
  CJVHoujinzei unwired;
  // An object that was never given a DB fails the same way as one whose session is gone.
  e = Thrown([&] { unwired.Read(); });
  EXPECT_EQ(e.GetMessage(), "LPTRAXDBA_SESSION NULL POINTER ERROR");
}

// The load pass reads the settings as its last step, with or without the client's row.
TEST(JVHoujinzeiLoad, TheLoadReadsTheSettings) {
  for (bool row : {false, true}) {
    SCOPED_TRACE(row ? "with a row" : "without a row");
    TestDataSetSession set;
    set.Exec(
        "INSERT INTO JvKanyosaki (Q7DataKey, SisanSyuruiLength, SisanLength, IkkatuSisanLength,"
        " HonsitenLength, BumonLength, GensonGroupLength, TiikiLength, HasuuSyoukyaku,"
        " HasuuZanzon) VALUES (1, 2, 4, 4, 4, 2, 2, 2, 1, 1)");
    if (row) {
      set.Exec(
          "INSERT INTO JvHoujinzei (Q7DataKey, KeisanSiteibi, OutputCase1601H19) VALUES"
          " (1, '2008-03-31', 4)");
    }
    RecordingProcessingMsg window;
    ScopedRecordingMessageBoxes boxes;
    auto data = std::make_unique<CJVData>();
    data->CreateClass();
    data->GetDB()->SetDataKey(1);
    data->GetDB()->SetDBInfo("(local)", "DB", "data1");
    // ReadData loads the data set for key 1, and the settings are read as its last step.
    data->ReadData(1);
    // The lock taken by the load is released before the checks.
    data->GetDB()->ReleaseLock();
    EXPECT_TRUE(boxes.boxes.empty());
    CJVHoujinzei* h = data->GetHoujinzei();
    // Without the row, the date stays at zero and 1601H19 keeps case 0; with it, they take the
    // stored values.
    EXPECT_EQ(h->GetJyouken()->KeisanSiteibi.YMD, row ? 20080331 : 0);
    EXPECT_EQ(h->GetBlock(BK_1601H19)->OutputCase, row ? 4 : 0);
    // 1605H18 gets its default of 2 whether or not a row exists.
    EXPECT_EQ(h->GetBlock(BK_1605H18)->OutputCase, 2);
    // The caption comes from the business year the load copied in (2007-04-01 to 2008-03-31).
    EXPECT_EQ(h->GetBlock(BK_1608H19)->NendoString, Caption("十九"));
    // The defaulted 1601H18 block already has the option rows of its case.
    EXPECT_EQ(h->GetBlockA(BK_1601H18)->OptionB[0], 1);
  }
}

}  // namespace
