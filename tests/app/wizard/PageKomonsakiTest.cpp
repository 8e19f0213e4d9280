/*
 * Tests the client page by standing in for the data-list window. PickingWindows opens a named
 * sample data set as if Enter were pressed on its row, and OneRowList answers the page's questions
 * about that single row. The fixture builds a sample home once per suite, points QUENBY_HOME at
 * it, installs the windows before the sheet exists and presses Next to reach the page. The tests
 * cover loading and unlocking, the remembered database, cancel, a repeated pick, Next without a
 * client, failing loads, damaged catalogue entries and the business-year text.
 */
#include "app/wizard/PageKomonsaki.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FakeTagExportDriver.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/era/WarekiYMD.h"
#include "platform/datamanager/DataManager.h"
#include "platform/ui/DataListDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProcessingMsg.h"
#include "support/SampleHome.h"
#include "support/TestCatalog.h"

namespace {

// A list that has one row selected (none for key 0) in one database of the local server.
class OneRowList : public IDataList {
 public:
  OneRowList(std::string database, long key) : database_(std::move(database)), key_(key) {}
  void GetConnect(std::string* server, std::string* database) override {
    *server = "(local)";
    *database = database_;
  }
  // home must be set before this overload runs, because it is dereferenced to look up the data
  // set's name.
  void GetConnect(std::string* server, std::string* database, std::string* dataName) override {
    GetConnect(server, database);
    *dataName = SampleDataSet(*home, database_).DataName;
  }
  int GetSelectedDataKey(long* key) override {
    *key = key_;
    // Key 0 reports no selection; any other key reports one.
    return key_ != 0 ? 1 : 0;
  }
  int GetItemByDataKey(long) override { return 0; }
  int IsLockedPassword(int) override { return 0; }
  void RedrawDataList(int) override {}
  CTraxDTMDataListFilter& GetListFilter() override { return filter_; }

  // Not owned; the windows copy their own pointer here before attaching the list.
  const std::filesystem::path* home = nullptr;

 private:
  std::string database_;
  long key_;
  CTraxDTMDataListFilter filter_;
};

// Opens the named data set as the user would press Enter on its row, or cancels when no
// name is given.
class PickingWindows : public IDataListWindows {
 public:
  int DoModal(const DataListSetup& setup, IDataListHooks& hooks) override {
    // runs and seen record every call, cancelled ones included, for the tests to inspect.
    ++runs;
    seen = setup;
    if (pick.empty()) return IDCANCEL;
    // The list carries the sample data set's own key, so the page finds that row selected.
    OneRowList list(pick, SampleDataSet(*home, pick).DataKey);
    list.home = home;
    hooks.Attach(&list);
    int answer = hooks.EnterEvent() == 1 ? IDOK : IDCANCEL;
    // Detached before returning, since the list is local and the pointer would dangle afterwards.
    hooks.Attach(nullptr);
    // The window tells the drop-down's database when a data set was opened.
    if (answer == IDOK && remember && setup.rememberDatabase) setup.rememberDatabase(*remember);
    return answer;
  }
  std::optional<std::string> remember;
  const std::filesystem::path* home = nullptr;
  std::string pick;
  int runs = 0;
  DataListSetup seen;
};

class PageKomonsakiTest : public ::testing::Test {
 protected:
  // One sample home serves the whole suite; it stays on the heap until TearDownTestSuite.
  static void SetUpTestSuite() { home_ = new std::filesystem::path(MakeSampleHome()); }
  static void TearDownTestSuite() { delete home_; }

  void SetUp() override {
    ASSERT_FALSE(home_->empty());
    // Overwrites any inherited QUENBY_HOME so that each test reads the sample home.
    setenv("QUENBY_HOME", home_->c_str(), 1);
    windows_.home = home_;
    // Installed before the sheet is built, so every browse goes to windows_.
    SetDataListWindows(&windows_);
    sheet_ = std::make_unique<CJvHjPropSheet>(std::make_unique<FakeTagExportDriver>());
    sheet_->SetupPages(1, "", 2);
    sheet_->Start();
    // Next moves from the intro page to this page, where every test starts.
    sheet_->PressNext();
  }
  void TearDown() override {
    // The sheet goes first, while windows_ is still installed; the windows are removed after it.
    sheet_.reset();
    SetDataListWindows(nullptr);
  }

  CPageKomonsaki& Page() { return sheet_->PageKomonsaki; }
  // Code, name and business year, in the order of kSakura.
  std::vector<std::string> Edits() {
    return {Page().GetDlgItemText(CPageKomonsaki::IDC_CODE),
            Page().GetDlgItemText(CPageKomonsaki::IDC_NAME),
            Page().GetDlgItemText(CPageKomonsaki::IDC_NENDO)};
  }

  static std::filesystem::path* home_;
  PickingWindows windows_;
  RecordingProcessingMsg processing_;
  ScopedRecordingMessageBoxes boxes_;
  std::unique_ptr<CJvHjPropSheet> sheet_;
};
std::filesystem::path* PageKomonsakiTest::home_ = nullptr;

const std::vector<std::string> kSakura = {"1001", "株式会社さくら精機",
                                          "平成19年04月01日～平成20年03月31日"};
const std::vector<std::string> kNone = {"", "", ""};

TEST_F(PageKomonsakiTest, ChoosesTheCorporationAndReleasesItsLockAfterTheLoad) {
  windows_.pick = "SAMPLE_HOUJIN";
  // The browse id goes through OnCommand, the same path as a button click.
  Page().OnCommand(CPageKomonsaki::IDC_BROWSE);
  EXPECT_TRUE(boxes_.boxes.empty());
  EXPECT_EQ(Edits(), kSakura);
  EXPECT_EQ(sheet_->IsClientDataLoaded(), 1);
  // The data set is unlocked again once the load is done.
  EXPECT_TRUE(IsDataSetFree(SampleDataSet(*home_, "SAMPLE_HOUJIN").DataKey, "SAMPLE_HOUJIN"));
  EXPECT_EQ(windows_.seen.caption, "開く");
  // The list is filtered to HojinKojinKubun = 1 and opened with no list name; with no help key,
  // the first key is the one checked.
  EXPECT_EQ(windows_.seen.filter.GetFilterString(), "HojinKojinKubun = 1");
  EXPECT_EQ(windows_.seen.listName, "");
  EXPECT_EQ(windows_.seen.keys.front().label, "参照") << "no help key";

  sheet_->PressNext();
  EXPECT_EQ(sheet_->GetActivePage(), &sheet_->PageJouken);
  // Next hands the client code and the business-year text to the sheet and moves on to PageJouken.
  EXPECT_EQ(sheet_->ClientCodeText, "1001");
  EXPECT_EQ(sheet_->BusinessYearText, kSakura[2]);
}

TEST_F(PageKomonsakiTest, DatabaseChosenInTheDropDownIsWhereTheNextOpeningStarts) {
  windows_.pick = "SAMPLE_HOUJIN";
  windows_.remember = "SAMPLE_HOUJIN";
  // The first browse stores SAMPLE_HOUJIN through the callback, so the second starts there; the
  // third stores the empty entry, so the fourth starts from it.
  Page().OnBrowse();
  ASSERT_EQ(Edits(), kSakura);
  Page().OnBrowse();
  EXPECT_EQ(windows_.seen.database, "SAMPLE_HOUJIN");
  windows_.remember = "";  // the entry of all databases
  Page().OnBrowse();
  Page().OnBrowse();
  EXPECT_EQ(windows_.seen.database, "");
  EXPECT_EQ(windows_.runs, 4);
}

TEST_F(PageKomonsakiTest, BrowseThenCancelLeavesNoClient) {
  windows_.pick = "SAMPLE_HOUJIN";
  Page().OnBrowse();
  ASSERT_EQ(Edits(), kSakura);
  windows_.pick.clear();
  // Cancelling a later browse drops the loaded client: the edits are emptied and no client data
  // remains.
  Page().OnBrowse();
  EXPECT_EQ(Edits(), kNone);
  EXPECT_EQ(sheet_->IsClientDataLoaded(), 0);
  EXPECT_EQ(sheet_->GetClientData(), nullptr);
}

TEST_F(PageKomonsakiTest, SameDataSetTwiceInARow) {
  windows_.pick = "SAMPLE_HOUJIN";
  Page().OnBrowse();
  // Opening the data set that is already loaded gives no box and keeps it loaded.
  Page().OnBrowse();
  EXPECT_TRUE(boxes_.boxes.empty());
  EXPECT_EQ(Edits(), kSakura);
  EXPECT_EQ(sheet_->IsClientDataLoaded(), 1);
}

TEST_F(PageKomonsakiTest, NextWithoutClientAsksAndOpensTheList) {
  windows_.pick = "SAMPLE_HOUJIN";
  // Next without a client shows kNoClientText and opens the list once; the loaded client fills the
  // edits, but the page does not move on.
  sheet_->PressNext();
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].text, kNoClientText);
  EXPECT_EQ(windows_.runs, 1);
  EXPECT_EQ(Edits(), kSakura);
  EXPECT_EQ(sheet_->GetActivePage(), &sheet_->PageKomonsaki) << "the page stays";
}

TEST_F(PageKomonsakiTest, LoadThatThrowsLeavesNoContainerAndNoLock) {
  CatalogDataSet broken = TestDataSet(77, "BROKEN", "broken77");
  // Registers a data set with key 77 whose load fails; the assertion requires a non-empty result
  // from AddDataSet.
  ASSERT_FALSE(Catalog::AddDataSet(*home_ / "server", broken).empty());
  windows_.pick = "BROKEN";
  Page().OnBrowse();
  ASSERT_FALSE(boxes_.boxes.empty());
  // MB_ICONMASK keeps only the icon bits, so the stop icon is checked whatever the buttons are.
  EXPECT_EQ(boxes_.boxes.back().type & MB_ICONMASK, MB_ICONSTOP);
  EXPECT_EQ(Edits(), kNone);
  EXPECT_EQ(sheet_->GetClientData(), nullptr);
  EXPECT_EQ(sheet_->IsClientDataLoaded(), 0);
  // Even a throwing load leaves key 77 unlocked and no container on the sheet.
  EXPECT_TRUE(IsDataSetFree(77, "BROKEN"));
}

// A catalogue entry whose business year or kind the load refuses makes one box: the
// catalogue is damaged and cannot be read, its file, and the value refused; not the box of an
// internal error, nor the data set's file, which holds nothing wrong.
TEST_F(PageKomonsakiTest, ADamagedCatalogueEntryIsNamedAsADamagedCatalogue) {
  const struct {
    long key;
    const char* name;
    const char* from;
    const char* to;
    long kind;
    const char* said;
  } cases[] = {
      {81, "FEB30", "2012-02-30", "2013-03-31", 1, "JigyonendoFrom = '2012-02-30': "},
      {82, "MONTH13", "2012-04-01", "2013-13-31", 1, "JigyonendoTo = '2013-13-31': "},
      {83, "KIND3", "2012-04-01", "2013-03-31", 3, "HojinKojinKubun = 3: "},
  };
  const std::filesystem::path server = *home_ / "server";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case adds its own key and name with exactly one refused field.
    CatalogDataSet damaged = TestDataSet(c.key, c.name, std::string("damaged") + c.name);
    damaged.JigyonendoFrom = c.from;
    damaged.JigyonendoTo = c.to;
    damaged.HojinKojinKubun = c.kind;
    ASSERT_FALSE(Catalog::AddDataSet(server, damaged).empty());
    // Cleared so that each case sees only its own box.
    boxes_.boxes.clear();
    windows_.pick = c.name;
    Page().OnBrowse();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].type & MB_ICONMASK, MB_ICONSTOP);
    const std::string& text = boxes_.boxes[0].text;
    // The expected start is the fixed text, then the catalogue file under server, then the cause
    // naming the entry and the refused value; it is compared as a prefix because the text goes on.
    const std::string named = "データセットのカタログが破損しているため、読み込めませんでした。\n" +
                              (server / "catalog.sqlite").string() +
                              "\n\n原因\n    [JvDataManage] READ ERROR: catalogue entry of "
                              "data set " +
                              c.name + ", " + c.said;
    EXPECT_EQ(text.substr(0, named.size()), named) << text;
    EXPECT_EQ(text.find("内部的なエラー"), std::string::npos) << text;
    EXPECT_EQ(Edits(), kNone);
    EXPECT_EQ(sheet_->GetClientData(), nullptr);
    EXPECT_TRUE(IsDataSetFree(c.key, c.name));
  }
}

TEST(BusinessYearText, DaysNotSetLeaveTheirSideEmpty) {
  // none is value-initialized and gives an empty side; the separator stays even when both sides
  // are empty.
  WarekiYMD from{20070401, 4, 19, 4, 1}, to{20080331, 4, 20, 3, 31}, none{};
  EXPECT_EQ(BusinessYearText(from, to), "平成19年04月01日～平成20年03月31日");
  EXPECT_EQ(BusinessYearText(from, none), "平成19年04月01日～");
  EXPECT_EQ(BusinessYearText(none, none), "～");
}

}  // namespace
