#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <optional>

#include "data/base/JVException.h"
#include "export/JVTagExport.h"
#include "schedules/ScheduleDataSet.h"
#include "schedules/settings/JVHoujinzei.h"
#include "support/FailingFolderSync.h"
#include "support/FileBytes.h"
#include "support/TestHome.h"

namespace {

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string Element(const std::string& tag, const std::string& text) {
  return text.empty() ? "<" + tag + "/>" : "<" + tag + ">" + text + "</" + tag + ">";
}

// A client and a driver as the wizard starts it: every form chosen, function id 1.
class Export : public ::testing::Test {
 protected:
  void Load() {
    data_ = set_.Load();
    driver_.SetFunctionId(1);
    driver_.SetExportFlags(ExportSelection::AllChosen());
    driver_.SetDataSource(data_.get());
    folder_ = FreshTestHome() / "out";
    std::filesystem::create_directories(folder_);
    target_ = folder_ / "export.xml";
  }
  // Buildings of a kind "01" with a ten-year life and a cost of 1,000,000, each of a method
  // (2 straight-line, 1 declining-balance) and an acquisition date; output case 2.
  void LoadBuildings(std::initializer_list<std::pair<int, const char*>> assets) {
    set_.Kind("01", "建物");
    int code = 0;
    for (const auto& [method, acquired] : assets) {
      set_.Asset("000" + std::to_string(++code), "01", method, 10, acquired, 1000000);
    }
    set_.Settings(2);
    Load();
  }
  // Makes the file and answers its bytes ("" when MakeTagData answered 0).
  std::string Make() {
    return driver_.MakeTagData(target_.string()) == 1 ? FileBytes(target_) : std::string();
  }
  void Choose(std::initializer_list<int> words) {
    ExportSelection selection;
    for (int word : words) selection[word] = 1;
    driver_.SetExportFlags(selection);
  }
  int FilesInFolder() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder_), {}));
  }

  ScheduleDataSet set_;
  std::unique_ptr<CJVData> data_;
  CJVTagExport driver_;
  std::filesystem::path folder_, target_;
};

TEST_F(Export, WritesTheChosenFormsOfTheDataEdition) {
  LoadBuildings({{2, "2000-04-01"}, {2, "2007-09-10"}});
  const std::string file = Make();
  ASSERT_FALSE(file.empty()) << driver_.ErrorDescription;
  EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<REPORT>\r\n", 0), 0u);
  EXPECT_EQ(CountOf(file, "<?xml"), 1);
  EXPECT_EQ(CountOf(file, "\n"), CountOf(file, "\r\n"));
  EXPECT_EQ(file.substr(file.size() - 11), "</REPORT>\r\n");
  EXPECT_NE(file.find(Element("GYOUMUPREFIX", "KQ25")), std::string::npos);
  EXPECT_EQ(CountOf(file, "<HJK160119>"), 1);
  // 16(4) has only blank lines: not written.
  EXPECT_EQ(CountOf(file, "<HJK160419>"), 0);
  EXPECT_EQ(CountOf(file, "<HJK1601"), 1);
  // The months rule: a full year gives both elements empty, seven months "7" and "12".
  EXPECT_NE(file.find(Element("TEIGAKU_MEISAI_19_0540", "") + "\r\n\t\t\t\t" +
                      Element("TEIGAKU_MEISAI_19_0550", "")),
            std::string::npos);
  EXPECT_NE(file.find(Element("TEIGAKU_MEISAI_19_0540", "7") + "\r\n\t\t\t\t" +
                      Element("TEIGAKU_MEISAI_19_0550", "12")),
            std::string::npos);
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(Export, CheckFillsOnlyTheWordsOfTheDataEdition) {
  LoadBuildings({{2, "2000-04-01"}});
  Choose({0, 1, 2, 3, 9, 10, 11, 12, 13});
  EXPECT_EQ(driver_.CheckTagData(), 0);
  EXPECT_EQ(driver_.GetExportData().GetOutPutOfTable(13), nullptr);
  EXPECT_EQ(driver_.MakeTagData(target_.string()), 0);
  EXPECT_EQ(
      driver_.ErrorDescription,
      "エクスポートするデータが存在しません。\nエクスポートを実行することができませんでした。");
  EXPECT_FALSE(std::filesystem::exists(target_));

  ExportSelection selection;
  selection[20] = 1;
  selection[8] = 5;
  selection[19] = 6;
  selection[32] = 7;
  driver_.SetExportFlags(selection);
  EXPECT_EQ(driver_.CheckTagData(), 1);
  const ExportSelection after = driver_.GetExportFlags();
  EXPECT_EQ(after[8], 5);
  EXPECT_EQ(after[19], 6);
  EXPECT_EQ(after[32], 0);
  EXPECT_GT(after[26], 0);
}

// A business year before H18 with a small-amount asset: the prefix of the record and the
// remark with the total.
TEST_F(Export, RemarkGroupBeforeH18) {
  set_.Year("2005-04-01", "2006-03-31");
  set_.Kind("01", "建物");
  set_.Asset("0001", "01", 2, 10, "2000-04-01", 1000000);
  set_.SmallAsset("0002", "01", "2005-12-10", 1234567);
  set_.Settings(2);
  Load();
  Choose({0});
  for (int kubun : {1, 0}) {
    data_->GetHoujinzei()->GetJyouken()->PRShougakuBikouKubun = kubun;
    const std::string file = Make();
    ASSERT_FALSE(file.empty()) << driver_.ErrorDescription;
    EXPECT_NE(file.find(Element("GYOUMUPREFIX", "KQXX")), std::string::npos);
    EXPECT_EQ(CountOf(file, "<TEIGAKU_OTHER Page=\"1\">"), kubun);
    EXPECT_EQ(CountOf(file, "1,234,567"), kubun);
  }
}

TEST_F(Export, FailuresLeaveTheTargetAlone) {
  LoadBuildings({{2, "2000-04-01"}});
  std::ofstream(target_) << "old";

  // The text names what failed and the file, then the system's reason.
  const struct {
    std::string path;
    const char* reason;
  } refused[] = {{(folder_ / "missing" / "x.xml").string(), "No such file or directory"},
                 {folder_.string(), "Is a directory"},
                 {"", "Is a directory"},
                 {(folder_ / std::string(300, 'x')).string(), "File name too long"}};
  for (const auto& c : refused) {
    EXPECT_EQ(driver_.MakeTagData(c.path), 0);
    EXPECT_EQ(driver_.ErrorDescription,
              "ファイルの書き込みに失敗しました。\n" + c.path + "\n" + c.reason);
  }

  // A child process under a file-size limit of a few bytes.
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    const int result = driver_.MakeTagData(target_.string());
    const bool reported = driver_.ErrorDescription == "ファイルの書き込みに失敗しました。\n" +
                                                          target_.string() + "\nFile too large";
    _exit(result == 0 && reported ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_EQ(FileBytes(target_), "old");
  EXPECT_EQ(FilesInFolder(), 1);
}

// A FIFO of the target's name keeps its reader: nothing is written, the message says why.
TEST_F(Export, AFifoTargetIsRefused) {
  LoadBuildings({{2, "2000-04-01"}});
  ASSERT_EQ(mkfifo(target_.c_str(), 0600), 0);
  EXPECT_EQ(driver_.MakeTagData(target_.string()), 0);
  EXPECT_EQ(driver_.ErrorDescription, "ファイルの書き込みに失敗しました。\n" + target_.string() +
                                          "\nit is a FIFO, not a regular file");
  EXPECT_TRUE(std::filesystem::is_fifo(target_));
  EXPECT_EQ(FilesInFolder(), 1);
}

// The file has replaced its target when the folder's sync fails: it is written, and the
// driver tells the sync's failure apart.
TEST_F(Export, AFolderThatCannotBeSyncedStillCountsAsWritten) {
  LoadBuildings({{2, "2000-04-01"}});
  std::ofstream(target_) << "old";
  std::optional<FailingFolderSync> failing(std::in_place);
  ASSERT_EQ(driver_.MakeTagData(target_.string()), 1) << driver_.ErrorDescription;
  EXPECT_EQ(driver_.GetFolderSyncError(), EIO);
  EXPECT_NE(FileBytes(target_).find("<HJK160119>"), std::string::npos);
  EXPECT_EQ(FilesInFolder(), 1);

  failing.reset();
  ASSERT_EQ(driver_.MakeTagData(target_.string()), 1);
  EXPECT_EQ(driver_.GetFolderSyncError(), 0);
}

// A detail line that its output case cannot hold, met after 16(1) H19 was written: the
// exception passes with its trace, the target keeps its bytes and nothing else is left.
TEST_F(Export, DataErrorInTheWalkLeavesTheTargetAlone) {
  LoadBuildings({{2, "2000-04-01"}, {1, "2000-04-01"}});
  std::ofstream(target_) << "old";
  driver_.GetExportData().SetRebuiltHook(
      [&] { data_->GetHoujinzei()->GetBlock(160209)->OutputCase = 1; });
  try {
    driver_.MakeTagData(target_.string());
    FAIL() << "no exception";
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage(), "DATA ERROR ");
    std::vector<std::string> trace;
    for (int i = 0; i < e.GetTraceCount(); ++i) trace.push_back(e.GetTraceAt(i).method);
    EXPECT_EQ(trace, (std::vector<std::string>{"_Get1602JVZokuseiH19()", "_Get1602HJZokuseiH19()",
                                               "_Bep1602ItemDataH19()", "GetItemData()",
                                               "MakeTagData()"}));
  }
  EXPECT_EQ(FileBytes(target_), "old");
  EXPECT_EQ(FilesInFolder(), 1);
}

// A text the file cannot hold is reported against the record its element came from: the
// asset of the list, named by its full code, sub-number included, or the asset kind for a
// text of the kind; nothing is written.
TEST(ExportRefusal, AnUnconvertibleTextNamesTheRecordOfItsElement) {
  struct Case {
    const char* what;
    std::function<void(ScheduleDataSet&)> data;
    const char* named;
    int outputCase = 2;
  };
  const Case cases[] = {
      {"second list of 16(6) H19",
       [](ScheduleDataSet& s) {
         s.Kind("B0", "繰延資産", 0, 4);
         s.Asset("1901", "B0", 3, 60, "2007-04-01", 600000);
         s.Asset("1903", "B0", 6, 0, "2007-05-01", 300000);
         s.Name("1903", "𠮷野開業費");
       },
       "資産コード 1903-00"},
      {"small-amount asset of 16(7) H19",
       [](ScheduleDataSet& s) {
         s.Kind("01", "器具備品");
         s.SmallAsset("S001", "01", "2007-12-10", 200000);
         s.Sql("UPDATE JvShougakuSisan SET Kouzou='𠮷' WHERE SisanCode='S001'");
       },
       "少額資産コード S001-00"},
      {"asset with a sub-number on 16(1) H19",
       [](ScheduleDataSet& s) {
         s.Kind("01", "建物");
         s.Asset("1001", "01", 2, 10, "2000-04-01", 1000000);
         s.Sql("UPDATE JvSisan SET SisanBukatuCode='01', Kouzou='𠮷' WHERE SisanCode='1001'");
       },
       "資産コード 1001-01"},
      // A text of the kind is the kind's, wherever it stands: the kind column of a detail
      // row, the caption of a summary line or of a subtotal.
      {"kind's name on the detail rows of 16(1) H19",
       [](ScheduleDataSet& s) {
         s.Kind("00", "𠮷建物");
         s.Asset("1001", "00", 2, 10, "2000-04-01", 1000000);
       },
       "資産種類 00 𠮷建物"},
      {"kind's name on a summary line of 16(1) H19",
       [](ScheduleDataSet& s) {
         s.Kind("00", "𠮷建物");
         s.Asset("1001", "00", 2, 10, "2000-04-01", 1000000);
       },
       "資産種類 00 𠮷建物", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScheduleDataSet set;
    c.data(set);
    set.Settings(c.outputCase);
    const std::unique_ptr<CJVData> data = set.Load();
    CJVTagExport driver;
    driver.SetFunctionId(1);
    driver.SetExportFlags(ExportSelection::AllChosen());
    driver.SetDataSource(data.get());
    const std::filesystem::path target = FreshTestHome() / "export.xml";
    EXPECT_EQ(driver.MakeTagData(target.string()), 0);
    const std::string start = std::string("ファイルの書き込みに失敗しました。\n") + c.named + " ";
    EXPECT_EQ(driver.ErrorDescription.substr(0, start.size()), start) << driver.ErrorDescription;
    EXPECT_FALSE(std::filesystem::exists(target));
  }
}

// A lump-sum element is named by its year row, whose texts the program makes itself.
TEST_F(Export, ALumpSumElementIsNamedByItsYearRow) {
  // An earlier year of group 1; each group's latest row is its current year.
  set_.LumpYear(1, "2006-04-01", "2007-03-31");
  set_.LumpAsset("L106", 1, "2006-06-01", 100000);
  for (int group : {1, 2}) {
    set_.LumpYear(group, "2007-04-01", "2008-03-31");
    set_.LumpAsset(StrFormat("L%d07", group), group, "2007-06-01", 50000);
  }
  set_.Settings(2);
  Load();
  ASSERT_EQ(driver_.CheckTagData(), 1);
  constexpr int kLumpSumH19 = 19;  // IKKATU_MEISAI of 16(8) H19
  EXPECT_EQ(driver_.GetExportData().LineSource(kLumpSumH19, 0),
            "一括償却資産 償却方式1 20060401-20070331");
}

}  // namespace
