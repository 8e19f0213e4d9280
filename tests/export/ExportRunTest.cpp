#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "data/client/JVKanyosaki.h"
#include "export/ExportFinish.h"
#include "export/JVTagExport.h"
#include "export/OutputGuard.h"
#include "platform/datamanager/ServerFolder.h"
#include "platform/files/AtomicFile.h"
#include "platform/ui/MessageBox.h"
#include "schedules/ScheduleDataSet.h"
#include "support/FailingFolderSync.h"
#include "support/FailingRemoval.h"
#include "support/FileBytes.h"
#include "support/TestHome.h"

namespace {

class ExportRun : public ::testing::Test {
 protected:
  void SetUp() override {
    set_.Kind("01", "建物");
    set_.Asset("0001", "01", 2, 10, "2000-04-01", 1000000);
    set_.Settings(2);
    data_ = set_.Load();
    driver_.SetFunctionId(1);
    driver_.SetExportFlags(ExportSelection::AllChosen());
    target_ = set_.set_.Server().parent_path() / "export.xml";
  }
  FinishResult Finish(bool ok) {
    CExportRun run(1, target_.string(), data_.get(), driver_);
    FinishResult result = run.Finish([&](const std::string& message) {
      asked_ = message;
      return ok;
    });
    exportResult_ = run.ExportResult;
    return result;
  }

  ScheduleDataSet set_;
  std::unique_ptr<CJVData> data_;
  CJVTagExport driver_;
  std::filesystem::path target_;
  std::string asked_;
  int exportResult_ = 0;
  ScopedRecordingMessageBoxes boxes_;
};

// Every H19 form chosen, and only 16(1) has rows: the notes name the others.
TEST_F(ExportRun, NotesThenExportOrCancel) {
  FinishResult cancelled = Finish(false);
  EXPECT_EQ(cancelled.Outcome, FinishOutcome::kCancelled);
  EXPECT_NE(cancelled.Notes.find("・十六(八)は、データが存在しないためエクスポートされません。\n"),
            std::string::npos);
  EXPECT_EQ(asked_.rfind(std::string(kNotesQuestion) + "\n・", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(target_));
  EXPECT_EQ(exportResult_, 0);

  FinishResult exported = Finish(true);
  EXPECT_EQ(exported.Outcome, FinishOutcome::kExported);
  EXPECT_EQ(exported.Text, kExportedText);
  EXPECT_TRUE(std::filesystem::exists(target_));
  EXPECT_EQ(exportResult_, 1);
  EXPECT_EQ(Catalog::ReadAccessLog(set_.set_.Server()).size(), 2u);
}

TEST_F(ExportRun, OutcomesThatWriteNothing) {
  ExportSelection before18;
  before18[0] = 1;
  driver_.SetExportFlags(before18);
  FinishResult nothing = Finish(true);
  EXPECT_EQ(nothing.Outcome, FinishOutcome::kNothingToExport);
  EXPECT_EQ(nothing.Text, NothingToExportText(1));

  driver_.SetExportFlags(ExportSelection::AllChosen());
  target_ = set_.set_.Server().parent_path() / "missing" / "export.xml";
  FinishResult failed = Finish(true);
  EXPECT_EQ(failed.Outcome, FinishOutcome::kExportFailed);
  EXPECT_EQ(failed.Text, "ファイルの書き込みに失敗しました。\n" + target_.string() +
                            "\nNo such file or directory");
  EXPECT_EQ(exportResult_, 2);

  data_->GetDB()->SetDBInfo("ELSEWHERE", "DB", "data1");
  EXPECT_EQ(Finish(true).Outcome, FinishOutcome::kAccessLogRefused);
  EXPECT_EQ(Catalog::ReadAccessLog(set_.set_.Server()).size(), 2u);
}

// The file is in place, so the run is a success; the folder's failed sync is said below it.
TEST_F(ExportRun, AFolderThatCannotBeSyncedIsSaidBelowTheSuccess) {
  const FailingFolderSync failing;
  const FinishResult exported = Finish(true);
  EXPECT_EQ(exported.Outcome, FinishOutcome::kExported);
  EXPECT_EQ(exported.Text, std::string(kExportedText) + "\n\n" + kFolderNotSyncedText + "\n" +
                               target_.string() + "\nInput/output error");
  EXPECT_TRUE(std::filesystem::exists(target_));
}

// The file is in place, so the run is a success; the earlier file that could not be removed
// is named below it, where it is left, with the system's reason.
TEST_F(ExportRun, AnEarlierFileThatCannotBeRemovedIsSaidBelowTheSuccess) {
  std::ofstream(target_) << "old";
  const FailingRemoval failing;
  const FinishResult exported = Finish(true);
  EXPECT_EQ(exported.Outcome, FinishOutcome::kExported);
  std::vector<std::filesystem::path> hidden;
  for (const auto& entry : std::filesystem::directory_iterator(target_.parent_path())) {
    if (entry.path().filename().string().starts_with(".export.xml.")) hidden.push_back(entry);
  }
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(FileBytes(hidden[0]), "old");
  EXPECT_EQ(exported.Text, std::string(kExportedText) + "\n\n" + kEarlierFileLeftText + "\n" +
                               hidden[0].string() + "\nInput/output error");
  EXPECT_EQ(FileBytes(target_).rfind("<?xml", 0), 0u);
}

std::filesystem::path g_folder, g_dataFolder;

// Puts a link to the data sets' folder where the export file's folder was.
void SwapForTheDataFolder(AtomicFile::Stage stage, const std::filesystem::path&) {
  if (stage != AtomicFile::Stage::kOpening) return;
  std::filesystem::rename(g_folder, g_folder.string() + ".old");
  std::filesystem::create_directory_symlink(g_dataFolder, g_folder);
}

// The export file's folder swapped for a link to the data sets' folder after Finish checked
// the name and before the file is written: the writer checks the folder it opens, so the data
// set keeps its bytes and the run fails with the refusal.
TEST_F(ExportRun, AFolderSwappedBetweenTheCheckAndTheWriteLeavesTheDataSet) {
  std::string server, database, dataName;
  data_->GetDB()->GetDBInfo(&server, &database, &dataName);
  const std::filesystem::path dataSet = DataSetPath(set_.set_.Server(), dataName);
  const std::string bytes = FileBytes(dataSet);
  g_folder = set_.set_.Server().parent_path() / "w" / "d";
  g_dataFolder = dataSet.parent_path();
  std::filesystem::create_directories(g_folder);
  target_ = g_folder / dataSet.filename();
  AtomicFile::SetStageHook(SwapForTheDataFolder);
  const FinishResult result = Finish(true);
  AtomicFile::SetStageHook(nullptr);
  EXPECT_EQ(result.Outcome, FinishOutcome::kExportFailed);
  EXPECT_EQ(result.Text, RefusedExportFileText(target_, dataSet)) << result.Text;
  EXPECT_TRUE(FileBytes(dataSet) == bytes);
  EXPECT_EQ(exportResult_, 2);
}

// The edition year: the Heisei year of the year end (or of the interim date with kind 2),
// less one before April 1; a date of another era, or none, gives -1.
TEST_F(ExportRun, EditionYear) {
  struct Case {
    WarekiYMD end, interim;
    int kind, year;
  };
  const Case cases[] = {
      {{20070331, 4, 19, 3, 31}, {}, 1, 18},
      {{20070401, 4, 19, 4, 1}, {}, 1, 19},
      {{20080331, 4, 20, 3, 31}, {20070930, 4, 19, 9, 30}, 2, 19},
      {{20080331, 4, 20, 3, 31}, {20070930, 4, 19, 9, 30}, 1, 19},
      {{}, {}, 1, -1},
      {{19880331, 3, 63, 3, 31}, {}, 1, -1},
  };
  CExportRun run(1, target_.string(), data_.get(), driver_);
  KanyosakiData& client = *data_->GetKanyosaki()->GetData();
  for (const Case& c : cases) {
    client.JigyonendoTo = c.end;
    client.CyuukannYMD = c.interim;
    EXPECT_EQ(run.GetHeiseiNendo(c.kind), c.year) << c.end.YMD;
  }
}

}  // namespace
