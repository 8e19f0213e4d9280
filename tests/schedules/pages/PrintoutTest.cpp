// The print path of the page data, driven through real print jobs: in print type 3 the job's
// data file records every put (file members and block members, one occurrence per put).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/era/JVYMDCalc.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "schedules/ScheduleDataSet.h"
#include "schedules/pages/JVOutPutB60S6XXX.h"
#include "schedules/pages/JVOutPutSet.h"
#include "support/TestHome.h"
#include "support/Thrown.h"
#include "vellform/CPCCust.h"

namespace fs = std::filesystem;

namespace {

constexpr char kRemarkUp[] =
    "取得価額30万円未満の減価償却資産について措置法67の8の規定を適用している。"
    "また、適用した減価償却資産";
constexpr char kRemarkDown[] = "の取得価額の合計額は250,000円であり、その明細は別途保管している。";
constexpr char kDefinitionMessage[] = "印刷定義ファイルがみつからないか内容が不正です。";

// Values the hand-made lines point at.
const char kKind[] = "建物";
const char kKind2[] = "器具";
const double kCost = 1234567.0;
const int32_t kYears = 15;

fs::path Fixture(const std::string& name) { return fs::path(QUENBY_FIXTURES) / "schedules" / name; }

// A definition written for one test (ASCII, so no conversion is needed).
fs::path WriteDefinition(const std::string& text) {
  const fs::path path = FreshTestHome() / "form.TPT";
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A page-data object with hand-made lines over a loaded client.
class Probe : public CJVOutPutB60S6XXX {
 public:
  explicit Probe(int linesPerPage = 5) : CJVOutPutB60S6XXX(linesPerPage) {}
  // A printed definition of a code in a block.
  void Define(int32_t code, int blockNo = 1, int textMap = 0) {
    AddItem(code, 1, 1, 1, textMap, blockNo);
  }
  LineData& Add(int kind, std::vector<PRItem> items = {}) {
    auto* line = new LineData;
    line->LineKubun = kind;
    if (!items.empty()) line->pOwnItems = std::make_unique<std::vector<PRItem>>(std::move(items));
    m_LineData.push_back(line);
    return *line;
  }
  void Blanks(int count) {
    for (int i = 0; i < count; ++i) Add(LineData::kSpace);
  }
};

PRItem Text(int32_t code, const char* text) { return {PRItem::kText, code, text}; }

// The data file of a print-type-3 job: its entries in file order, without the quotes.
class DataFile {
 public:
  explicit DataFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::istringstream lines(Cp932ToUtf8(bytes.str()));
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const auto equals = line.find('=');
      if (equals == std::string::npos) continue;
      entries_.emplace_back(line.substr(0, equals),
                            line.substr(equals + 2, line.size() - equals - 3));
    }
  }
  // The value of a key, or none.
  std::optional<std::string> operator[](const std::string& key) const {
    for (const auto& [k, v] : entries_) {
      if (k == key) return v;
    }
    return std::nullopt;
  }
  // The number of entries whose key starts with the text.
  int Count(const std::string& prefix) const {
    int count = 0;
    for (const auto& entry : entries_) count += entry.first.starts_with(prefix) ? 1 : 0;
    return count;
  }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

// A client whose year (H17-10 to H18-09) holds a small-amount asset bought before 2006-04-01,
// which the remark reports, and one bought after, which the small-amount forms list; it asks
// for the remark.
class PagePrint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    set_ = new ScheduleDataSet;
    set_->Year("2005-10-01", "2006-09-30");
    set_->Kind("01", "器具");
    set_->SmallAsset("S1", "01", "2005-12-01", 250000);
    set_->SmallAsset("S2", "01", "2006-06-01", 120000);
    set_->Settings(2);
    set_->Sql("UPDATE JvHoujinzei SET PRShougakuBikouKubun=1");
    data_ = set_->Load().release();
    forms_ = new CJVOutPutSet;
    forms_->SetDataSource(data_);
    forms_->CreateData();
  }
  static void TearDownTestSuite() {
    delete forms_;
    delete data_;
    delete set_;
  }

  std::unique_ptr<Probe> Form(int linesPerPage = 5) {
    auto form = std::make_unique<Probe>(linesPerPage);
    form->SetDataSource(data_);
    form->SetOutPutBase(forms_->GetOutPutBase());
    return form;
  }
  // Prints pages first to last of the form as FormNo through a print-type-3 job of the
  // definition: the status of EndPcust and the data file.
  static DataFile Print(Probe& form, int formNo, const fs::path& definition, int first = 1,
                        int last = 1, int* status = nullptr) {
    const fs::path ini = FreshTestHome() / "print.ini";
    CPCCust job;
    job.SetOutFilePath(ini.c_str());
    EXPECT_EQ(job.StartPcust(definition.c_str(), "", 3, 1, -1, 1, "", -99, 0, nullptr), 1);
    form.SetFormNo(formNo);
    form.SetStartPage(first);
    form.SetEndPage(last);
    form.Printout(&job);
    const int ended = job.EndPcust(nullptr);
    if (status != nullptr) {
      *status = ended;
    } else {
      EXPECT_EQ(ended, 1);
    }
    return DataFile(ini);
  }

  static ScheduleDataSet* set_;
  static CJVData* data_;
  static CJVOutPutSet* forms_;
};
ScheduleDataSet* PagePrint::set_ = nullptr;
CJVData* PagePrint::data_ = nullptr;
CJVOutPutSet* PagePrint::forms_ = nullptr;

// The members every page shares, the months on 16(1) and 16(2) H19, and the remark on page 1
// only (page 2 puts empty texts) of the forms that carry it.
TEST_F(PagePrint, FileMembersByForm) {
  struct Case {
    int formNo;
    int kubun;  // whose settings caption the form prints; 0 for none
    const char* remark;
    bool months;
  };
  const Case cases[] = {
      {6119, BK_1601H19, "10051000", true},
      {6118, BK_1601H18, "10051000", false},
      {6110, BK_1601, "10051000", false},
      {6219, BK_1602H19, "10054000", true},
      {6210, BK_1602, "10054000", false},
      {6419, BK_1604H19, nullptr, false},
      {6999, 0, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formNo);
    auto form = Form();
    form->Define(10005000);
    for (int i = 0; i < 10; ++i) form->Add(1, {Text(10005000, kKind)});
    const DataFile file = Print(*form, c.formNo, Fixture("list5.TPT"), 1, 2);
    EXPECT_EQ(file["10003000[1]"], "株式会社テスト");
    const std::string caption =
        c.kubun != 0 ? data_->GetHoujinzei()->GetBlock(c.kubun)->NendoString : "";
    if (c.kubun != 0) ASSERT_FALSE(caption.empty());
    EXPECT_EQ(file["10004200[1]"], caption);
    EXPECT_EQ(file["10001200[1]"], "平成");
    EXPECT_EQ(file["10001400[1]"], "17");
    EXPECT_EQ(file["10001600[1]"], "10");
    EXPECT_EQ(file["10001800[1]"], "1");
    EXPECT_EQ(file["10002200[1]"], "平成");
    EXPECT_EQ(file["10002400[1]"], "18");
    EXPECT_EQ(file["10002600[1]"], "9");
    EXPECT_EQ(file["10002800[1]"], "30");
    EXPECT_EQ(file["10067000[1]"], c.months ? std::optional<std::string>("12") : std::nullopt);
    EXPECT_EQ(file.Count("BL_01["), 10);
    const std::string other =
        c.remark != nullptr && std::string(c.remark) == "10051000" ? "10054000" : "10051000";
    EXPECT_EQ(file.Count(other), 0);
    if (c.remark == nullptr) {
      EXPECT_EQ(file.Count("10051000") + file.Count("10054000"), 0);
      continue;
    }
    const std::string up = c.remark;
    const std::string down = StrFormat("%d", std::stoi(up) + 1000);
    EXPECT_EQ(file[up + "[1]"], kRemarkUp);
    EXPECT_EQ(file[down + "[1]"], kRemarkDown);
    EXPECT_EQ(file[up + "[2]"], "");
    EXPECT_EQ(file[down + "[2]"], "");
  }
}

// The months of 16(1) and 16(2) H19: the period's in a final settlement; in an interim one up
// to the interim date, from the establishment when that falls in the year before it.
TEST_F(PagePrint, MonthsOfThePeriod) {
  const WarekiYMD start{20051001, 4, 17, 10, 1}, end{20060930, 4, 18, 9, 30};
  const WarekiYMD interim{20060331, 4, 18, 3, 31}, established{20051201, 4, 17, 12, 1};
  const struct {
    int kessann;
    WarekiYMD seturitu;
    const char* months;
  } cases[] = {{1, {}, "12"}, {2, {}, "6"}, {2, established, "4"}};
  CJVYMDCalc& calc = *data_->GetYMDCalc();
  HoujinzeiJyouken& jyouken = *data_->GetHoujinzei()->GetJyouken();
  const CJVYMDCalc loaded = calc;
  const int kessann = jyouken.CalcKessannKubun;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.months);
    calc.SetNendoData(start, end, c.seturitu, interim);
    jyouken.CalcKessannKubun = c.kessann;
    auto form = Form();
    form->Blanks(5);
    const DataFile file = Print(*form, 6219, Fixture("list5.TPT"));
    EXPECT_EQ(file["10067000[1]"], c.months);
  }
  calc = loaded;
  jyouken.CalcKessannKubun = kessann;
}

TEST_F(PagePrint, WithoutTheRemarkSettingTheRemarkMembersAreEmpty) {
  HoujinzeiJyouken& jyouken = *data_->GetHoujinzei()->GetJyouken();
  jyouken.PRShougakuBikouKubun = 0;
  auto form = Form();
  form->Blanks(5);
  const DataFile file = Print(*form, 6119, Fixture("list5.TPT"));
  jyouken.PRShougakuBikouKubun = 1;
  EXPECT_EQ(file["10051000[1]"], "");
  EXPECT_EQ(file["10052000[1]"], "");
}

// The small-amount forms put their builder's total on page 1 only.
TEST_F(PagePrint, SmallAmountTotalOnPageOne) {
  const struct {
    int formNo;
    double total;
  } cases[] = {{6618, data_->GetBeppyou1606H18()->GetShougakuGoukei()},
               {6719, data_->GetBeppyou1607H19()->GetShougakuGoukei()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formNo);
    ASSERT_NE(c.total, 0.0);
    auto form = Form();
    form->Blanks(10);
    const DataFile file = Print(*form, c.formNo, Fixture("list5.TPT"), 1, 2);
    EXPECT_EQ(file["10018000[1]"], StrFormat("%f", c.total));
    EXPECT_EQ(file["10018000[2]"], "");
  }
}

// Each printed item of a line by its type, in the block its definition names; items without
// a printed definition stay out.
TEST_F(PagePrint, LineItemsByType) {
  auto form = Form();
  form->Define(10005000);
  form->Define(10009000);
  form->Define(10019000);
  form->Define(10030000);
  form->Define(10031000);
  form->Define(10020000, 2);
  form->AddItem(10021000, 1, 1, 0, 0, 1);  // shown, not printed
  form->Define(10040000, 1, 1);            // a text-map item
  LineData& detail = form->Add(
      1, {Text(10005000, kKind), PRItem{PRItem::kDouble, 10009000, &kCost},
          PRItem{PRItem::kInt, 10019000, &kYears}, PRItem{PRItem::kMark, 10030000, nullptr},
          PRItem{PRItem::kTextMap, 10031000, nullptr}, Text(10020000, kKind2),
          Text(10021000, kKind2), Text(10022000, kKind2)});
  detail.pTextMap = std::make_unique<std::unordered_map<int32_t, std::string>>();
  (*detail.pTextMap)[10031000] = "定額法";
  form->Add(2, {Text(10005000, "合計")});
  LineData& texts = form->Add(LineData::kTextOnly);
  texts.pTextMap = std::make_unique<std::unordered_map<int32_t, std::string>>();
  (*texts.pTextMap)[10040000] = "（内訳）";
  (*texts.pTextMap)[10005000] = "not a text-map item";
  form->Add(7, {Text(10005000, "前期分")});
  form->Add(LineData::kSpace);
  const DataFile file = Print(*form, 6119, Fixture("list5.TPT"));
  EXPECT_EQ(file["BL_01[1].10005000"], kKind);
  EXPECT_EQ(file["BL_01[1].10009000"], "1234567.000000");
  EXPECT_EQ(file["BL_01[1].10019000"], "15");
  EXPECT_EQ(file["BL_01[1].10030000"], "1");
  EXPECT_EQ(file["BL_01[1].10031000"], "定額法");
  EXPECT_EQ(file.Count("BL_01[1]."), 5);
  EXPECT_EQ(file["BL_01[2].10005000"], "合計");
  EXPECT_EQ(file["BL_01[3].10040000"], "（内訳）");
  EXPECT_EQ(file.Count("BL_01[3]."), 1);
  EXPECT_EQ(file["BL_01[4].10005000"], "前期分");
  EXPECT_EQ(file.Count("BL_01[5]."), 0);
  EXPECT_EQ(file.Count("BL_02"), 0);
}

// Blank lines of the lump-sum form before H18: the current year's caption on the sixth line
// of a page, the two placeholder dates on the other five; other forms leave them empty.
TEST_F(PagePrint, LumpSumBlankLines) {
  for (int formNo : {6610, 6819}) {
    SCOPED_TRACE(formNo);
    auto form = Form(6);
    form->Blanks(12);
    const DataFile file = Print(*form, formNo, Fixture("lumpsum6.TPT"), 1, 2);
    if (formNo != 6610) {
      EXPECT_EQ(file.Count("BL_01"), 0);
      continue;
    }
    for (int n = 1; n <= 12; ++n) {
      SCOPED_TRACE(n);
      const std::string block = StrFormat("BL_01[%d].", n);
      if (n % 6 == 0) {
        EXPECT_EQ(file[block + "10007000"], "（当期分）");
        EXPECT_EQ(file.Count(block), 1);
      } else {
        EXPECT_EQ(file[block + "10006200"], "平  ・  ・  ");
        EXPECT_EQ(file[block + "10008200"], "平  ・  ・  ");
        EXPECT_EQ(file.Count(block), 2);
      }
    }
  }
}

// The two-list forms print the second list's items as BL_02, a page's blocks after BL_01's;
// a blank line opens its block and puts nothing. Each list prints by its own row's kind: a
// detail beside a blank second-list row puts nothing into BL_02 (its zero amounts would print
// as "0"), and a line that only carries the second list's total puts nothing into BL_01.
TEST_F(PagePrint, SecondListOnTheTwoListForms) {
  for (int formNo : {6510, 6518, 6619, 6610}) {
    SCOPED_TRACE(formNo);
    auto form = Form();
    form->Define(10005000);
    form->Define(10020000, 2);
    form->Add(1, {Text(10005000, "A1"), Text(10020000, "B1")}).Line2Kubun = 1;
    form->Add(LineData::kSpace).Line2Kubun = LineData::kSpace;
    form->Add(2, {Text(10005000, "A3"), Text(10020000, "B3")}).Line2Kubun = 2;
    form->Add(1, {Text(10005000, "A4"), Text(10020000, "0")}).Line2Kubun = LineData::kSpace;
    LineData& filler = form->Add(2, {Text(10005000, "0"), Text(10020000, "B5")});
    filler.Line2Kubun = 2;
    filler.Line2SpaceFlag = 1;
    const DataFile file = Print(*form, formNo, Fixture("twolists5.TPT"));
    EXPECT_EQ(file["BL_01[1].10005000"], "A1");
    EXPECT_EQ(file["BL_01[3].10005000"], "A3");
    EXPECT_EQ(file.Count("BL_01[1].10020000"), 0);
    if (formNo == 6610) {
      EXPECT_EQ(file.Count("BL_02"), 0);
      continue;
    }
    EXPECT_EQ(file["BL_02[1].10020000"], "B1");
    EXPECT_EQ(file.Count("BL_02[2]."), 0);
    EXPECT_EQ(file["BL_02[3].10020000"], "B3");
    EXPECT_EQ(file.Count("BL_02[1].10005000"), 0);
    EXPECT_EQ(file["BL_01[4].10005000"], "A4");
    EXPECT_EQ(file.Count("BL_02[4]."), 0);
    EXPECT_EQ(file.Count("BL_01[5]."), 0);
    EXPECT_EQ(file["BL_02[5].10020000"], "B5");
  }
}

// A job that cannot open the block ends Printout without an exception and without a block.
// The block the print path then ends was never opened; the job still answers its first
// failure at its end: the definition's, or 13 for the block the form lacks.
TEST_F(PagePrint, ABlockThatCannotStartEndsThePrintQuietly) {
  const std::string head = "/MACROINF\r\n/END\r\n/USERINF\r\n/END\r\n/FILEINF\r\n";
  const struct {
    const char* what;
    fs::path definition;
    int ended;
  } cases[] = {
      {"no definition file", FreshTestHome() / "none.TPT", 14},
      {"no form", WriteDefinition(head + "FILECNT=0\r\n/END\r\n"), 15},
      {"no block BL_01",
       WriteDefinition(head +
                       "FILECNT=1\r\n1=F\r\n/END\r\n/PAGEINF F\r\nFORMATKIND=SPREAD\r\n&FIX\r\n"
                       "&END\r\n&BLOCK OTHER\r\nREP_X=5,1\r\nREP_Y=1,1\r\n!x\r\nATR=1\r\n"
                       "START=0,0\r\nWIDTH=1,1\r\n!END\r\n&END\r\n/END\r\n"),
       13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto form = Form();
    form->Define(10005000);
    form->Add(1, {Text(10005000, kKind)});
    form->Blanks(4);
    CPCCust job;
    ASSERT_EQ(job.StartPcust(c.definition.c_str(), "", 3, 1, -1, 1, "", -99, 0, nullptr), 1);
    form->SetFormNo(6119);
    form->SetStartPage(1);
    form->SetEndPage(1);
    EXPECT_NO_THROW(form->Printout(&job));
    EXPECT_EQ(job.EndPcust(nullptr), c.ended);
  }
}

// A put the job refuses (its document aborted) throws with the job's status and the trace of
// the print path.
TEST_F(PagePrint, APutTheJobRefusesThrows) {
  auto form = Form();
  form->Define(10005000);
  form->Add(1, {Text(10005000, kKind)});
  CPCCust job;
  ASSERT_EQ(job.StartPcust(Fixture("list5.TPT").c_str(), "", 2, 1, -1, 1, "", -99, 0, nullptr), 1);
  job.Abort();
  form->SetFormNo(6119);
  const CJVException e = Thrown([&] { form->BlockPrint(&job, 1, 0); });
  EXPECT_EQ(e.GetMessage(), "印刷中にエラーが発生しました。[3]");
  std::vector<std::string> methods;
  for (int i = 0; i < e.GetTraceCount(); ++i) methods.push_back(e.GetTraceAt(i).method);
  EXPECT_EQ(methods, (std::vector<std::string>{"PrintErrorCheck()", "PutData()", "BlockPrint()"}));
  job.EndPcust(nullptr);
}

// Lines the print path cannot print: the message and the methods it passed through.
TEST_F(PagePrint, FailuresCarryTheirMethods) {
  const struct {
    const char* what;
    int kind;
    PRItem item;
    int pages;
    std::string message;
    std::string innermost;
  } cases[] = {
      {"a line kind of no print", 5, Text(10005000, kKind), 1,
       "無効なデータ区分が設定されています。[LINE]", "BlockPrint()"},
      {"an item type of no print", 1, PRItem{9, 10005000, kKind}, 1,
       "無効なデータ区分が設定されています。[ITEM]", "PutData()"},
      {"a text-map item without its text", 1, PRItem{PRItem::kTextMap, 10005000, nullptr}, 1,
       "編集元参照データエリアが存在しません。", "PutData()"},
      {"a page past the lines", 1, Text(10005000, kKind), 2, "無効なインデックスが指定されました。",
       "BlockPrint()"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto form = Form();
    form->Define(10005000);
    form->Add(c.kind, {c.item});
    form->Blanks(4);
    CPCCust job;
    job.SetOutFilePath((FreshTestHome() / "print.ini").c_str());
    ASSERT_EQ(job.StartPcust(Fixture("list5.TPT").c_str(), "", 3, 1, -1, 1, "", -99, 0, nullptr),
              1);
    form->SetFormNo(6119);
    form->SetStartPage(1);
    form->SetEndPage(c.pages);
    const CJVException e = Thrown([&] { form->Printout(&job); });
    EXPECT_EQ(e.GetMessage(), c.message);
    ASSERT_GE(e.GetTraceCount(), 2);
    EXPECT_EQ(e.GetTraceAt(0).method, c.innermost);
    EXPECT_EQ(e.GetTraceAt(e.GetTraceCount() - 1).method, "Printout()");
  }
}

TEST(PrintErrorCheck, StatusesAndTheirMessages) {
  const struct {
    int status;
    const char* message;
  } cases[] = {{14, kDefinitionMessage},
               {15, kDefinitionMessage},
               {3, "印刷中にエラーが発生しました。[3]"},
               {20, "印刷中にエラーが発生しました。[20]"}};
  Probe form;
  EXPECT_NO_THROW(form.PrintErrorCheck(1));
  for (const auto& c : cases) {
    const CJVException e = Thrown([&] { form.PrintErrorCheck(c.status); });
    EXPECT_EQ(e.GetMessage(), c.message) << c.status;
    ASSERT_EQ(e.GetTraceCount(), 1);
    EXPECT_EQ(e.GetTraceAt(0).method, "PrintErrorCheck()");
  }
}

}  // namespace
