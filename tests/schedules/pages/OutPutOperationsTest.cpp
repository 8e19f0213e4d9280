/*
 * Checks page-level operations of the output objects: page counting, page-break shaping, screen
 * texts per page, freeing of lines, and the messages of thrown program exceptions. HandLines
 * pushes lines straight into m_LineData from words such as "1*" (kind 1 with a page-change mark)
 * and reads them back the same way. Each shaping case therefore compares word lists before and
 * after one operation. Item tests store values through CJVOutPutBaseB60::MakePRItemB160X and read
 * them back with FindItem or GetGamenData.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "schedules/pages/JVOutPutB60S6XXX.h"
#include "schedules/pages/JVOutPutBase.h"

namespace {

// A page object over hand-made lines, each written as its kind with "*" for a page-change
// mark ("1*", "4").
class HandLines : public CJVOutPutB60S6XXX {
 public:
  explicit HandLines(int linesPerPage = 5) : CJVOutPutB60S6XXX(linesPerPage) {}
  LineData* Add(int kind, bool mark = false) {
    auto* line = new LineData;
    line->LineKubun = kind;
    line->PageChangeFlag = mark ? 1 : 0;
    m_LineData.push_back(line);
    return line;
  }
  void Put(const std::vector<std::string>& words) {
    // stoi reads only the leading digits, so "1*" yields kind 1, and the trailing '*' sets the
    // mark.
    for (const std::string& w : words) Add(std::stoi(w), w.back() == '*');
  }
  std::vector<std::string> Words() const {
    std::vector<std::string> out;
    for (const LineData* line : m_LineData) {
      out.push_back(std::to_string(line->LineKubun) + (line->PageChangeFlag == 1 ? "*" : ""));
    }
    return out;
  }
};

using Words = std::vector<std::string>;

TEST(PageOperations, PageCount) {
  struct Case {
    int lines, perPage, pages;
  };
  // Expected pages are lines divided by lines-per-page rounded up, but never below 1. Zero lines
  // give 1 page, 6 of 5 give 2, 3 at 1 per page give 3, and 14 of 15 give 1.
  for (const Case& c : {Case{0, 5, 1}, Case{5, 5, 1}, Case{6, 5, 2}, Case{10, 5, 2}, Case{3, 1, 3},
                        Case{14, 15, 1}}) {
    HandLines page(c.perPage);
    for (int i = 0; i < c.lines; ++i) page.Add(1);
    EXPECT_EQ(page.GetPageCount(), c.pages) << c.lines << " lines of " << c.perPage;
  }
}

TEST(PageOperations, ChangePageSiftAndSpaces) {
  struct Case {
    const char* what;
    int perPage;
    Words in;
    std::function<void(HandLines&)> op;
    Words out;
  };
  auto change = [](HandLines& p) { p.ChangePage(); };
  auto sift = [](HandLines& p) { p.SiftChangePageFlag(); };
  auto space = [](HandLines& p) { p.AddSpacsLineData(); };
  // ChangePage drops a blank that opens a page. It pads the rest of a marked line's page with
  // blanks, so "1*" then three "1" at 3 per page becomes 1*,4,4,1,1,1. SiftChangePageFlag moves
  // each mark up one line and drops one that lands on the first line. AddSpacsLineData puts one
  // blank before the first kind-7 line that is not the first line.
  const Case cases[] = {
      {"a blank line opening a page goes", 3, {"4", "1", "4"}, change, {"1", "4"}},
      {"a marked line fills its page with blanks",
       3,
       {"1*", "1", "1", "1"},
       change,
       {"1*", "4", "4", "1", "1", "1"}},
      {"a blank after the filled page goes too", 2, {"1*", "4", "1"}, change, {"1*", "4", "1"}},
      {"a marked line ending a page adds nothing",
       3,
       {"1", "1", "1*", "1"},
       change,
       {"1", "1", "1*", "1"}},
      {"a mark moves one line up", 5, {"1", "1", "1*"}, sift, {"1", "1*", "1"}},
      {"a mark moved onto the first line goes", 5, {"1", "1*", "1*"}, sift, {"1", "1*", "1"}},
      {"a mark on the first line only goes", 5, {"1*", "1", "1"}, sift, {"1", "1", "1"}},
      {"no lines stay none", 5, {}, sift, {}},
      {"a blank before the first kind-7 line after the first",
       5,
       {"7", "1", "7", "7"},
       space,
       {"7", "1", "4", "7", "7"}},
      {"a kind-7 line that is first gets none", 5, {"7", "1"}, space, {"7", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HandLines page(c.perPage);
    page.Put(c.in);
    c.op(page);
    EXPECT_EQ(page.Words(), c.out);
  }
}

// The message of the program exception an operation throws, or "" for none.
std::string MessageOf(const std::function<void()>& op) {
  try {
    op();
  } catch (const CJVException& e) {
    return e.GetMessage();
  }
  return "";
}

TEST(PageOperations, Messages) {
  CJVOutPutBaseB60 base;
  // A data type that none of the item branches accepts, to reach the [ITEM] message.
  const int32_t badType = 6;
  struct Case {
    const char* message;
    std::function<void()> op;
  };
  // The two missing-source cases differ: one is an item read from a text map on a line with no
  // map, the other a kTextMap item stored with a null value.
  const Case cases[] = {
      {"範囲外のページが設定されました。",
       [] {
         HandLines page;
         page.Add(1);
         page.GetGamenData(2);
       }},
      {"無効なデータ区分が設定されています。[ITEM]",
       [&] {
         HandLines page;
         page.AddItem(10005000, 1, 1, 1, 0, 1);
         base.MakePRItemB160X(page.Add(1), 10005000, badType, nullptr, 1);
         page.GetGamenData(1);
       }},
      {"無効なデータ区分が設定されています。[LINE]",
       [] {
         HandLines page;
         page.Add(12);
         page.GetGamenData(1);
       }},
      {"編集元参照データエリアが存在しません。",
       [] {
         HandLines page;
         page.AddItem(10005000, 1, 1, 1, 1, 1);
         page.Add(LineData::kTextOnly);
         page.GetGamenData(1);
       }},
      {"編集元参照データエリアが存在しません。",
       [&] {
         HandLines page;
         page.AddItem(10005000, 1, 1, 1, 0, 1);
         base.MakePRItemB160X(page.Add(1), 10005000, PRItem::kTextMap, nullptr, 1);
         page.GetGamenData(1);
       }},
      {"無効なデータ区分が設定されています。",
       [] {
         LineData line;
         line.LineKubun = 12;
         CJVOutPut page;
         page.GetLineDataArray().push_back(&line);
         page.ClearPrintData();
       }},
      {"指定のインデックスが不正です。", [&] { base.GetLineDataPtr(0); }},
      {"MakePrintData() ERROR", [] { HandLines().MakePrintData(); }},
      {"LINESPERPAGE ERROR", [] { HandLines().SetLinesPerPage(0); }},
  };
  // An operation that throws nothing returns "", so the comparison with the expected message
  // fails.
  for (const Case& c : cases) EXPECT_EQ(MessageOf(c.op), c.message);
}

// Only one trace entry is expected: the failing MakePrintData of the class that threw.
TEST(PageOperations, AFailedFormBuildCarriesItsTrace) {
  try {
    HandLines().MakePrintData();
    FAIL();
  } catch (const CJVException& e) {
    ASSERT_EQ(e.GetTraceCount(), 1);
    EXPECT_EQ(e.GetTraceAt(0).className, "CJVOutPutB60S6XXX");
    EXPECT_EQ(e.GetTraceAt(0).method, "MakePrintData()");
  }
}

// Per the item comments, AddItem's second argument decides display on totals, the third whether
// the item shows at all, and the fifth whether its text comes from the line's text map.
TEST(PageOperations, ScreenTextsOfAPage) {
  CJVOutPutBaseB60 base;
  HandLines page(3);
  page.AddItem(10005000, 1, 1, 1, 0, 1);  // a text
  page.AddItem(10009000, 1, 1, 1, 0, 1);  // a double shown on totals
  page.AddItem(10010000, 0, 1, 1, 0, 1);  // a double not shown on totals
  page.AddItem(10019000, 1, 1, 1, 0, 1);  // an int
  page.AddItem(10020000, 1, 1, 1, 0, 1);  // a mark
  page.AddItem(10030000, 1, 1, 1, 1, 1);  // from the text map
  page.AddItem(10040000, 1, 0, 1, 0, 1);  // not shown
  const char* name = "名称";
  const double amount = 1234.4, zero = 0.0;
  const int32_t years = 7;
  // The same items go on a detail and a total line, so the screens differ only by the per-kind
  // rules.
  for (int kind : {LineData::kMeisai, LineData::kGoukei}) {
    LineData* line = page.Add(kind);
    base.MakePRItemB160X(line, 10005000, PRItem::kText, name, 0);
    base.MakePRItemB160X(line, 10009000, PRItem::kDouble, &amount, 0);
    // The zero is stored with keep set, so it shows "0" instead of an empty text.
    base.MakePRItemB160X(line, 10010000, PRItem::kDouble, &zero, 1);
    base.MakePRItemB160X(line, 10019000, PRItem::kInt, &years, 0);
    base.MakePRItemB160X(line, 10020000, PRItem::kMark, nullptr, 0);
    base.MakePRItemB160X(line, 10040000, PRItem::kText, name, 0);
    // Only total lines take 10030000 from the map: the detail shows "" while the total shows the
    // mapped text.
    line->pTextMap = std::make_unique<std::unordered_map<int32_t, std::string>>();
    (*line->pTextMap)[10030000] = "別記";
  }
  page.Add(LineData::kSpace);
  page.Add(LineData::kMeisai);  // page 2, without items

  using Screen = std::unordered_map<int32_t, std::string>;
  // 1234.4 shows as "1234", the mark as "1", and 10040000 is absent because its item is not shown.
  const Screen detail = {{10005000, name}, {10009000, "1234"}, {10010000, "0"},
                         {10019000, "7"},  {10020000, "1"},    {10030000, ""}};
  Screen total = detail;
  total[10010000] = "";
  total[10030000] = "別記";
  const Screen blank = {{10005000, ""}, {10009000, ""}, {10010000, ""},
                        {10019000, ""}, {10020000, ""}, {10030000, ""}};
  const auto& first = page.GetGamenData(1);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0], detail);
  EXPECT_EQ(first[1], total);
  EXPECT_EQ(first[2], blank);
  // The last page is short: the maps of the lines it lacks are emptied.
  const auto& second = page.GetGamenData(2);
  EXPECT_EQ(second[0], blank);
  EXPECT_EQ(second[1], blank);
  EXPECT_EQ(second[2], blank);
}

// With no data behind the base, four lines per page yields exactly one page of blank lines.
TEST(PageOperations, TheGenericBuildPadsTheBaseLinesToWholePages) {
  CJVOutPutBaseB60 base;
  CJVOutPut page(4);
  page.SetOutPutBase(&base);
  page.MakePrintData();
  ASSERT_EQ(page.GetLineDataArray().size(), 4u);
  for (const LineData* line : page.GetLineDataArray()) EXPECT_EQ(line->LineKubun, 4);
  page.ClearPrintData();
  EXPECT_TRUE(page.GetLineDataArray().empty());
}

// Only the owned line (OwnFlag 1) and the blank may be freed; the stack line must survive
// untouched.
TEST(PageOperations, TheGenericClearFreesOnlyWhatThePageOwns) {
  LineData shared;
  shared.LineKubun = 1;
  CJVOutPutBaseB60 base;
  CJVOutPut page;
  page.SetOutPutBase(&base);
  auto* owned = new LineData;
  owned->LineKubun = 2;
  owned->OwnFlag = 1;
  auto* blank = new LineData;
  blank->LineKubun = 4;
  page.GetLineDataArray() = {&shared, owned, blank};
  page.ClearPrintData();  // the sanitizer sees a double or missing free
  EXPECT_TRUE(page.GetLineDataArray().empty());
  EXPECT_EQ(shared.LineKubun, 1);
}

TEST(PageOperations, KeepZeroOfStoredItems) {
  const double zero = 0.0, nan = std::numeric_limits<double>::quiet_NaN(), five = 5.0;
  const int32_t none = 0, one = 1;
  struct Case {
    int32_t type;
    const void* value;
    bool keep;
    int32_t stored;
  };
  // A zero without keep is stored as an empty text. A kept zero, NaN or nonzero value stays in its
  // type and points at the caller's value, which must therefore outlive the line.
  const Case cases[] = {
      {PRItem::kDouble, &zero, false, PRItem::kText},
      {PRItem::kDouble, &zero, true, PRItem::kDouble},
      {PRItem::kDouble, &nan, false, PRItem::kDouble},
      {PRItem::kDouble, &five, false, PRItem::kDouble},
      {PRItem::kInt, &none, false, PRItem::kText},
      {PRItem::kInt, &none, true, PRItem::kInt},
      {PRItem::kInt, &one, false, PRItem::kInt},
  };
  CJVOutPutBaseB60 base;
  for (const Case& c : cases) {
    LineData line;
    base.MakePRItemB160X(&line, 10009000, c.type, c.value, c.keep ? 1 : 0);
    // Storing the same code twice must replace the first item rather than add a second.
    base.MakePRItemB160X(&line, 10009000, c.type, c.value, c.keep ? 1 : 0);  // replaces
    ASSERT_EQ(line.pOwnItems->size(), 1u);
    const PRItem item = *line.FindItem(10009000);
    EXPECT_EQ(item.DataType, c.stored) << c.type << " keep " << c.keep;
    EXPECT_EQ(item.pValue == c.value, c.stored != PRItem::kText);
    if (c.stored == PRItem::kText) {
      EXPECT_STREQ(static_cast<const char*>(item.pValue), "");
    }
  }
  // A line with no items returns an empty optional for any code.
  EXPECT_FALSE(LineData().FindItem(10009000).has_value());
}

}  // namespace
