/*
 * Tests CJVTagExportData on a schedule set with one asset. The fixture loads the data, sets
 * function id 1 and sizes the whole export once. Each test then swaps its own lines into one table
 * through TestLines and reads tag texts through GetItemData. The tests cover line counts,
 * attributes chosen by a block's output case, data errors and their trace, date parts, PutData
 * formatting, lump-sum positions, the months of the period and the header texts. TestLines puts
 * the built lines back when its scope ends, so each braced block or loop pass starts from the
 * built forms.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "data/assets/IkkatuGoukeiData.h"
#include "data/assets/ShougakuSisanData.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "export/ExportTestLines.h"
#include "export/JVTagExportData.h"
#include "schedules/ScheduleDataSet.h"
#include "support/TestHome.h"

namespace {

class ExportData : public ::testing::Test {
 protected:
  void SetUp() override {
    set_.Kind("01", "建物");
    set_.Asset("A1", "01", 1, 10, "2000-04-01", 1000000);
    set_.Settings(2);
    data_ = set_.Load();
    export_.SetDataSource(data_.get());
    export_.SetFunctionId(1);
    // This sizes every table before any test reads a table's lines. CountsLinesOfFormsWithContent
    // checks that a second call leaves each table's count unchanged.
    export_.GetDataSize();
  }
  // This writes the block's stored OutputCase directly, and the next GetItemData sees it without
  // resizing. ZokuseiOfEachSelectorFamily relies on that when it switches cases between reads.
  void SetOutputCase(int block, int outputCase) {
    data_->GetHoujinzei()->GetBlock(block)->OutputCase = outputCase;
  }
  // This is a thin wrapper; a CJVException or std::invalid_argument from GetItemData reaches the
  // test unchanged.
  std::string Item(int table, const std::string& tag, int line) {
    return export_.GetItemData(table, tag, line);
  }

  ScheduleDataSet set_;
  std::unique_ptr<CJVData> data_;
  CJVTagExportData export_;
};

TEST_F(ExportData, CountsLinesOfFormsWithContent) {
  struct Case {
    int table;
    std::vector<std::pair<int, int>> kinds;  // LineKubun, Line2Kubun
    int count;
  };
  // Only lines with content count. In table 13 a kind-1 line followed by four kind-4 lines counts
  // 5, while two kind-4 lines alone, or no lines, count 0. Tables 16 and 17 count all three kind-4
  // lines whose Line2Kubun values are 4, 2 and 4.
  const Case cases[] = {
      {13, {{1, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}}, 5},
      {13, {{4, 0}, {4, 0}}, 0},
      {13, {}, 0},
      {16, {{4, 4}, {4, 2}, {4, 4}}, 3},
      {17, {{4, 4}, {4, 2}, {4, 4}}, 3},
  };
  for (const Case& c : cases) {
    // The TestLines lives for one loop pass, so each case sees only its own lines and the built
    // lines return before the next case.
    TestLines lines(export_, c.table);
    for (auto [kind, kind2] : c.kinds) lines.Add(kind, 0, kind2);
    EXPECT_EQ(export_.GetDataSize(c.table), c.count) << c.table;
  }
  // Table numbers outside 0 to 20, on either side, give 0 rather than throwing.
  EXPECT_EQ(export_.GetDataSize(21), 0);
  EXPECT_EQ(export_.GetDataSize(-1), 0);
  std::vector<int> before;
  // These counts come from the restored built lines; at least one must be non-zero so that the
  // comparison after the second sizing is not empty.
  for (int table = 0; table < 21; ++table) before.push_back(export_.GetDataSize(table));
  EXPECT_GT(*std::max_element(before.begin(), before.end()), 0);
  export_.GetDataSize();
  for (int table = 0; table < 21; ++table) EXPECT_EQ(export_.GetDataSize(table), before[table]);
}

// Detail, total, method total, blank, and a total as the last line; then the same under
// output case 1, where a detail line is a data error.
TEST_F(ExportData, ZokuseiOfEachSelectorFamily) {
  struct Case {
    int table;
    int block;
    const char* tag;
    std::vector<std::tuple<int, int, int, int>> lines;  // kind, GoukeiFlag, Line2, Line2Space
    std::vector<std::string> otherCases;                // "!" for DATA ERROR
    std::vector<std::string> case1;
  };
  // Under case 2 a detail reads "1", a plain total "3", a total with GoukeiFlag 1 "5", a blank "1"
  // and a total on the last line "4". Under case 1 the detail throws and the plain total reads
  // "2". Tables 16 and 17 share block 160609 but differ on the second line, the one with
  // Line2SpaceFlag 1: it reads "1" in table 16 and "2" in table 17.
  const Case cases[] = {
      {13,
       160109,
       "TEIGAKU_MEISAI_19_ZOKUSEI",
       {{1, 0, 0, 0}, {2, 0, 0, 0}, {2, 1, 0, 0}, {4, 0, 0, 0}, {2, 0, 0, 0}},
       {"1", "3", "5", "1", "4"},
       {"!", "2", "5", "1", "4"}},
      {1,
       160200,
       "TEIRITU_MEISAI_ZOKUSEI",
       {{1, 0, 0, 0}, {2, 1, 0, 0}, {4, 0, 0, 0}, {2, 0, 0, 0}},
       {"1", "3", "1", "4"},
       {"!", "2", "1", "4"}},
      // The second line became a total only through the second list.
      {16,
       160609,
       "KINTOUSHOUKYAKU_MEISAI_ZOKUSEI",
       {{1, 0, 1, 0}, {2, 0, 2, 1}, {2, 0, 2, 0}, {4, 0, 4, 0}, {2, 0, 2, 0}},
       {"1", "1", "2", "1", "2"},
       {"!", "1", "1", "1", "2"}},
      {17,
       160609,
       "ICHIJISHOUKYAKU_MEISAI_ZOKUSEI",
       {{1, 0, 1, 0}, {2, 0, 2, 1}, {2, 0, 2, 0}, {4, 0, 4, 0}, {2, 0, 2, 0}},
       {"1", "2", "2", "1", "2"},
       {"!", "1", "1", "1", "2"}},
  };
  for (const Case& c : cases) {
    TestLines lines(export_, c.table);
    for (auto [kind, flag, kind2, space] : c.lines) lines.Add(kind, flag, kind2, space);
    // Case 2 runs first, then case 1, against the same lines; the block keeps case 1 after the
    // loop pass.
    for (int outputCase : {2, 1}) {
      SetOutputCase(c.block, outputCase);
      const auto& expected = outputCase == 1 ? c.case1 : c.otherCases;
      for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(testing::Message() << c.table << " case " << outputCase << " line " << k);
        // "!" marks a line where GetItemData must throw a CJVException instead of returning text.
        if (expected[k] == "!") {
          EXPECT_THROW(Item(c.table, c.tag, static_cast<int>(k)), CJVException);
        } else {
          EXPECT_EQ(Item(c.table, c.tag, static_cast<int>(k)), expected[k]);
        }
      }
    }
  }
}

// A detail line under output case 1 throws "DATA ERROR ". The exception's trace lists the methods
// it passed through, innermost first: the attribute selector, the item-data function, then
// GetItemData.
TEST_F(ExportData, DataErrorCarriesTheTrace) {
  SetOutputCase(160109, 1);
  TestLines lines(export_, 13);
  lines.Add(LineData::kMeisai);
  try {
    Item(13, "TEIGAKU_MEISAI_19_0100", 0);
    FAIL();
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage(), "DATA ERROR ");
    ASSERT_EQ(e.GetTraceCount(), 3);
    EXPECT_EQ(e.GetTraceAt(0).method, "_Get1601JVZokuseiH19()");
    EXPECT_EQ(e.GetTraceAt(1).method, "_Bep1601ItemDataH19()");
    EXPECT_EQ(e.GetTraceAt(2).method, "GetItemData()");
  }
  EXPECT_THROW(Item(13, "TEIGAKU_MEISAI_19_0100", 1), std::invalid_argument);
  EXPECT_EQ(Item(21, "TEIGAKU_MEISAI_19_0100", 0), "");
  // Back on case 2 a detail line is valid, so an unknown tag falls through to an empty text.
  SetOutputCase(160109, 2);
  EXPECT_EQ(Item(13, "NO_SUCH_TAG", 0), "");
}

TEST_F(ExportData, TagRules) {
  SisanData young, old, none;
  // Dates are given as a number, an era index, a year in the era, a month and a day; the era index
  // picks the era name checked at the end of this test.
  young.SyutokuNengappi = {19950510, 4, 7, 5, 10};
  young.KeikasotiKubun = 1;
  young.Keikasoti = 1;
  old.SyutokuNengappi = {18800101, 1, 0, 1, 1};
  ShougakuSisanData small;
  small.SyutokuNengappi = {0, 3, 0, 6, 1};
  IkkatuGoukeiData year;
  year.NendoFrom = {20070401, 4, 19, 4, 1};
  year.NendoTo = {20080331, 4, 20, 3, 31};
  {
    TestLines lines(export_, 14);
    lines.Add(LineData::kMeisai).pSisanData = &young;
    lines.Add(LineData::kMeisai).pSisanData = &none;
    lines.Add(LineData::kGoukei);
    // The marker reads "1" for an asset whose Keikasoti fields are 1, "0" for a default asset and
    // "" for a total line.
    EXPECT_EQ(Item(14, "TEIRITU_MEISAI_19_0450", 0), "1");
    EXPECT_EQ(Item(14, "TEIRITU_MEISAI_19_0450", 1), "0");
    EXPECT_EQ(Item(14, "TEIRITU_MEISAI_19_0450", 2), "");
  }
  {
    TestLines lines(export_, 16);
    lines.Add(LineData::kMeisai, 0, 1).pSisanData = &young;
    lines.Add(LineData::kMeisai, 0, 1).pSisanData = &old;
    EXPECT_EQ(Item(16, "KINTOUSHOUKYAKU_MEISAI_0210", 0), "平成");
    EXPECT_EQ(Item(16, "KINTOUSHOUKYAKU_MEISAI_0220", 0), "7");
    EXPECT_EQ(Item(16, "KINTOUSHOUKYAKU_MEISAI_0230", 0), "5");
    // The asset in year 0 of era 1 shows neither era nor year in table 16, only its month "1". The
    // small asset in year 0 of era 3 does show "昭和" and "0" in table 18.
    EXPECT_EQ(Item(16, "KINTOUSHOUKYAKU_MEISAI_0210", 1), "");
    EXPECT_EQ(Item(16, "KINTOUSHOUKYAKU_MEISAI_0220", 1), "");
    EXPECT_EQ(Item(16, "KINTOUSHOUKYAKU_MEISAI_0230", 1), "1");
  }
  {
    TestLines lines(export_, 18);
    lines.Add(LineData::kMeisai).pShougakuSisan = &small;
    lines.Add(LineData::kSpace);
    EXPECT_EQ(Item(18, "SHOUGAKU_MEISAI_0410", 0), "昭和");
    EXPECT_EQ(Item(18, "SHOUGAKU_MEISAI_0420", 0), "0");
    EXPECT_EQ(Item(18, "SHOUGAKU_MEISAI_0430", 0), "6");
    EXPECT_EQ(Item(18, "SHOUGAKU_MEISAI_0420", 1), "");
  }
  {
    // The six lump-sum date tags give era year, month and day of NendoFrom, then of NendoTo: 19 4
    // 1, then 20 3 31, with no era name.
    TestLines lines(export_, 19);
    lines.Add(LineData::kMeisai).pIkkatuGoukei = &year;
    const char* expected[] = {"19", "4", "1", "20", "3", "31"};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Item(19, StrFormat("IKKATU_MEISAI_01%d0", i + 1), 0), expected[i]);
    }
  }
  // Era indexes 0 and 5 have no name; part 3 is the day, and a total line gives "" for any part.
  for (int era = 0; era <= 5; ++era) {
    SisanData asset;
    asset.SyutokuNengappi = {0, era, 3, 4, 5};
    LineData line;
    line.LineKubun = LineData::kMeisai;
    line.pSisanData = &asset;
    const char* names[] = {"", "明治", "大正", "昭和", "平成", ""};
    EXPECT_EQ(CJVTagExportData::_GetSyutokuYMDPart(line, 0), names[era]);
    EXPECT_EQ(CJVTagExportData::_GetSyutokuYMDPart(line, 3), "5");
    line.LineKubun = LineData::kGoukei;
    EXPECT_EQ(CJVTagExportData::_GetSyutokuYMDPart(line, 1), "");
  }
}

TEST_F(ExportData, TextPartAndPutData) {
  // From "A12B 3C", part 1 is "12" and part 0 is "3". Without the space, with the longer tail "CD"
  // or with doubled spaces the result is empty.
  EXPECT_EQ(CJVTagExportData::_GetTextPart("A12B 3C", 1), "12");
  EXPECT_EQ(CJVTagExportData::_GetTextPart("A12B 3C", 0), "3");
  EXPECT_EQ(CJVTagExportData::_GetTextPart("A12B3C", 1), "");
  EXPECT_EQ(CJVTagExportData::_GetTextPart("A12B 3CD", 1), "");
  EXPECT_EQ(CJVTagExportData::_GetTextPart("A  B  C", 0), "");

  // Doubles are rounded to whole numbers, so 1234567.6 gives "1234568", and -0.0 keeps its sign as
  // "-0". A mark item and an unknown kind 9 give "". A text-map item reads the line's pTextMap by
  // item code, giving "text" for 5 and "" for the missing 6.
  const double amount = 1234567.6, negativeZero = -0.0;
  const int32_t number = -7;
  LineData line;
  line.pTextMap = std::make_unique<std::unordered_map<int32_t, std::string>>();
  (*line.pTextMap)[5] = "text";
  struct Case {
    PRItem item;
    const char* text;
  };
  const Case cases[] = {
      {{PRItem::kText, 1, "abc"}, "abc"},          {{PRItem::kDouble, 2, &amount}, "1234568"},
      {{PRItem::kDouble, 2, &negativeZero}, "-0"}, {{PRItem::kInt, 3, &number}, "-7"},
      {{PRItem::kMark, 4, nullptr}, ""},           {{PRItem::kTextMap, 5, nullptr}, "text"},
      {{PRItem::kTextMap, 6, nullptr}, ""},        {{9, 7, nullptr}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(export_.PutData(line, c.item), c.text);
}

// The own items carry the same "(1,234)" under each tag's code. Tag 2510 drops the parentheses and
// keeps the comma, 2610 also drops the comma, 0540 gives the asset's ShoukyakuTukisuu of 7, and
// 0550 gives 12.
TEST_F(ExportData, ValuesAfterTheLookup) {
  const std::string cost = "(1,234)";
  TestLines lines(export_, 14);
  SisanData asset;
  asset.ShoukyakuTukisuu = 7;
  LineData& line = lines.Add(LineData::kMeisai);
  line.pSisanData = &asset;
  line.pOwnItems = std::make_unique<std::vector<PRItem>>();
  // The code comes from column 0 of a fresh table's row, so each own item carries the code the
  // export looks up for that tag.
  auto code = [&](const char* tag) {
    return std::stoi(CJVTagExportTable().Lookup(14, tag)->ItemCode[0]);
  };
  for (const char* tag : {"TEIRITU_MEISAI_19_2510", "TEIRITU_MEISAI_19_2610",
                          "TEIRITU_MEISAI_19_0540", "TEIRITU_MEISAI_19_0550"}) {
    line.pOwnItems->push_back({PRItem::kText, code(tag), cost.c_str()});
  }
  EXPECT_EQ(Item(14, "TEIRITU_MEISAI_19_2510", 0), "1,234");
  EXPECT_EQ(Item(14, "TEIRITU_MEISAI_19_2610", 0), "1234");
  EXPECT_EQ(Item(14, "TEIRITU_MEISAI_19_0540", 0), "7");
  EXPECT_EQ(Item(14, "TEIRITU_MEISAI_19_0550", 0), "12");
}

TEST_F(ExportData, MonthsOfThePeriod) {
  // With CalcKessannKubun 2 and an interim period ending 2007-09-30, a company founded 2007-07-01
  // has 3 months (July to September). One founded in 2000 has the full 6 months from 2007-04-01.
  EXPECT_EQ(export_.GetShougakuValue(), 12);
  KanyosakiData& client = *data_->GetKanyosaki()->GetData();
  data_->GetHoujinzei()->GetJyouken()->CalcKessannKubun = 2;
  client.CyukanCalcKubun = 1;
  client.CyuukannYMD = {20070930, 4, 19, 9, 30};
  client.SeturituYMD = {20070701, 4, 19, 7, 1};
  EXPECT_EQ(export_.GetShougakuValue(), 3);
  client.SeturituYMD = {20000701, 4, 12, 7, 1};
  EXPECT_EQ(export_.GetShougakuValue(), 6);
}

// Past-year lines, blank lines, then the current-year lines.
TEST_F(ExportData, LumpSumPositions) {
  IkkatuGoukeiData past, current;
  past.NendoTo = {20070331, 4, 19, 3, 31};
  // The current lines end on the client's own year end; the past lines end a year earlier, on
  // 2007-03-31.
  current.NendoTo = data_->GetKanyosaki()->GetData()->JigyonendoTo;
  struct Case {
    int past, blank, current;
    int start, end, toukiIndex;
  };
  const Case cases[] = {
      {7, 4, 1, 2, 6, 11},
      {5, 0, 3, 0, 4, 5},
      {0, 0, 1, 0, -1, 0},
      {3, 0, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    TestLines lines(export_, 19);
    for (int i = 0; i < c.past; ++i) lines.Add(LineData::kMeisai).pIkkatuGoukei = &past;
    for (int i = 0; i < c.blank; ++i) lines.Add(LineData::kSpace);
    for (int i = 0; i < c.current; ++i) lines.Add(LineData::kMeisai).pIkkatuGoukei = &current;
    SCOPED_TRACE(c.past);
    EXPECT_EQ(export_.GetToukiData1608H19(), c.current);
    EXPECT_EQ(export_.GetStartIndex1608H19(), c.start);
    EXPECT_EQ(export_.GetEndIndex1608H19(), c.end);
    EXPECT_EQ(export_.GetToukiIndex1608H19(), c.toukiIndex);
  }
}

// The year texts come from the schedule set's default year of 2007-04-01 to 2008-03-31; the
// function id is written as given.
TEST_F(ExportData, HeaderTexts) {
  export_.SetFunctionId(7);
  const TagHeaderRecord header = export_.GetBaseData();
  EXPECT_EQ(header.GyoumuPrefix, "KQXX");
  EXPECT_EQ(header.Version, "1");
  EXPECT_EQ(header.FunctionId, "7");
  EXPECT_EQ(header.ConnectedProgramVer, QUENBY_VERSION);
  EXPECT_EQ(header.JigyouNendoFrom, "20070401");
  EXPECT_EQ(header.JigyouNendoTo, "20080331");

  // Function id 0 makes GetBaseData throw before it builds any text.
  export_.SetFunctionId(0);
  try {
    export_.GetBaseData();
    FAIL();
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage(), "FUNCTION ID ERROR");
  }
  // No data source is set here, so even a valid function id gives the null pointer error.
  CJVTagExportData empty;
  empty.SetFunctionId(1);
  try {
    empty.GetBaseData();
    FAIL();
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage(), "CJVDATA NULL POINTER ERROR");
  }
}

// Without a program folder no file is asked, not even one in the current folder.
TEST_F(ExportData, NoProgramFolderNoProgramVersion) {
  const std::filesystem::path folder = FreshTestHome() / "cwd";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "VI13.EXE.version") << "9.9.9\n";
  const std::filesystem::path before = std::filesystem::current_path();
  // The working folder is moved into the planted folder and restored right after the one call,
  // before any expectation.
  std::filesystem::current_path(folder);
  const TagHeaderRecord header = export_.GetBaseData();
  std::filesystem::current_path(before);
  EXPECT_EQ(header.ProgramVer, "");
}

}  // namespace
