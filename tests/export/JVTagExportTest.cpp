#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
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

  EXPECT_EQ(driver_.MakeTagData((folder_ / "missing" / "x.xml").string()), 0);
  EXPECT_EQ(driver_.ErrorDescription, "No such file or directory");

  // A child process under a file-size limit of a few bytes.
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    const int result = driver_.MakeTagData(target_.string());
    const bool reported =
        driver_.ErrorDescription.rfind("ファイルの書き込みに失敗しました。\n", 0) == 0;
    _exit(result == 0 && reported ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_EQ(FileBytes(target_), "old");
  EXPECT_EQ(FilesInFolder(), 1);
}

// A FIFO of the target's name keeps its reader: nothing is written, the system says why.
TEST_F(Export, AFifoTargetIsRefused) {
  LoadBuildings({{2, "2000-04-01"}});
  ASSERT_EQ(mkfifo(target_.c_str(), 0600), 0);
  EXPECT_EQ(driver_.MakeTagData(target_.string()), 0);
  EXPECT_EQ(driver_.ErrorDescription, "Invalid argument");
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

}  // namespace
