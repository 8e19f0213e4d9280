#include <gtest/gtest.h>

#include "data/base/JVException.h"
#include "export/ExportFinish.h"
#include "export/JVTagExport.h"
#include "schedules/settings/JVHoujinzei.h"
#include "support/FileBytes.h"
#include "support/SampleHome.h"
#include "support/Thrown.h"

// The shortcuts of the export against the long way, on the sample data sets.

namespace {

// The blocks whose output case the attribute selectors read.
constexpr int kCaseBlocks[] = {160100, 160200, 160500, 160108, 160208,
                               160508, 160109, 160209, 160409, 160609};

class ExportSamples : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = new std::filesystem::path(MakeSampleHome("--assets 2000"));
  }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  static std::filesystem::path* home_;
};
std::filesystem::path* ExportSamples::home_ = nullptr;

// Every row of every line of the fifteen forms, under the stored output cases and under each
// case on every block: the plan's text is GetItemData's, and a line whose attribute the plan
// refuses is one where GetItemData throws "DATA ERROR ".
TEST_F(ExportSamples, PlanGivesTheTextsOfGetItemData) {
  struct Case {
    const char* dataSet;
    std::vector<int> outputCases;  // 0: as stored
  };
  const Case cases[] = {
      {"SAMPLE_HOUJIN", {0, 1, 2, 3, 4, 5}},
      {"SAMPLE_HOUJIN_H24", {0, 1, 2, 3, 4, 5}},
      {"SAMPLE_HOUJIN_H18", {0, 1, 2, 3, 4, 5}},
      {"SAMPLE_LARGE", {0}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CJVData> data = LoadSampleDataSet(*home_, c.dataSet);
    CJVTagExportData export_;
    export_.SetDataSource(data.get());
    for (int outputCase : c.outputCases) {
      for (int block : kCaseBlocks) {
        if (outputCase != 0) data->GetHoujinzei()->GetBlock(block)->OutputCase = outputCase;
      }
      export_.GetDataSize();
      int compared = 0, refused = 0;
      std::string text;
      for (int table = 0; table < CJVTagExportTable::kTableCount; ++table) {
        const auto plan = export_.MakePlan(table);
        const int lines =
            static_cast<int>(export_.GetOutPutOfTable(table)->GetLineDataArray().size());
        for (int k = 0; k < lines; ++k) {
          const int attribute = export_.LineAttribute(table, k);
          if (attribute < 0) {
            ++refused;
            EXPECT_EQ(Thrown([&] {
                        export_.GetItemData(table, std::string(plan[0].Tag), k);
                      }).GetMessage(),
                      "DATA ERROR ")
                << c.dataSet << " table " << table << " line " << k;
            continue;
          }
          for (const CJVTagExportData::PlanRow& row : plan) {
            export_.PlanItemData(table, row, k, attribute, text);
            const std::string expected = export_.GetItemData(table, std::string(row.Tag), k);
            if (text != expected) {
              ADD_FAILURE() << c.dataSet << " case " << outputCase << " table " << table << " line "
                            << k << " " << row.Tag << ": \"" << text << "\", not \"" << expected
                            << "\"";
              return;
            }
            compared += !text.empty();
          }
        }
      }
      EXPECT_GT(compared, 0) << c.dataSet << " case " << outputCase;
      if (outputCase != 1) {
        EXPECT_EQ(refused, 0) << c.dataSet << " case " << outputCase;
      }
    }
  }
}

// The Finish road exports from the page data of its check; the file and the check's words
// are those of a check and an export that each build all forms.
TEST_F(ExportSamples, ExportFromTheCheckedBuildGivesTheRebuiltFile) {
  for (const char* dataSet : {"SAMPLE_HOUJIN", "SAMPLE_LARGE"}) {
    std::unique_ptr<CJVData> data = LoadSampleDataSet(*home_, dataSet);
    const std::filesystem::path reused = *home_ / "reused.xml", rebuilt = *home_ / "rebuilt.xml";
    int builds = 0;
    CJVTagExport finish;
    finish.SetFunctionId(1);
    finish.SetExportFlags(ExportSelection::AllChosen());
    finish.GetExportData().SetRebuiltHook([&] { ++builds; });
    CExportRun run(1, reused.string(), data.get(), finish);
    finish.SetDataSource(data.get());
    std::string notes;
    EXPECT_NE(run.BuildNotExportedNotes(notes), 1) << dataSet;
    ASSERT_EQ(run.DoExport(), 1) << finish.ErrorDescription;
    EXPECT_EQ(builds, 1) << dataSet;

    CJVTagExport full;
    full.SetFunctionId(1);
    full.SetExportFlags(ExportSelection::AllChosen());
    full.SetDataSource(data.get());
    EXPECT_EQ(full.CheckTagData(), 1);
    ASSERT_EQ(full.MakeTagData(rebuilt.string()), 1) << full.ErrorDescription;

    EXPECT_TRUE(FileBytes(reused) == FileBytes(rebuilt)) << dataSet;
    EXPECT_GT(FileBytes(reused).size(), 10000u) << dataSet;
    EXPECT_EQ(finish.GetExportFlags(), full.GetExportFlags()) << dataSet;

    // An export without a check of its own run builds again.
    ASSERT_EQ(run.DoExport(), 1) << finish.ErrorDescription;
    EXPECT_EQ(builds, 2) << dataSet;
    EXPECT_TRUE(FileBytes(reused) == FileBytes(rebuilt)) << dataSet;
  }
}

}  // namespace
