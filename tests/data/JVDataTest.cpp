/*
 * Tests that CJVData loads each sample data set, refuses one that is in use, and creates and
 * clears its member objects. OpenSample prepares an instance from the sample's catalogue entry but
 * reads nothing; ReadData(1) does the load. During the load, progress goes to a recording window
 * and message boxes are captured, so the tests can check both. The load closes its session but
 * keeps the lock, so each loaded instance calls ReleaseLock itself.
 */
#include <gtest/gtest.h>

#include "data/JVData.h"
#include "data/assets/JVIkkatuMeisai.h"
#include "data/assets/JVRireki.h"
#include "data/assets/JVShougakuSisan.h"
#include "data/assets/JVSisan.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/codes/JVBumon.h"
#include "data/codes/JVGensonGroup.h"
#include "data/codes/JVHonsiten.h"
#include "data/codes/JVSisanSyurui.h"
#include "data/regions/JVTiiki.h"
#include "data/store/JVDB.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProcessingMsg.h"
#include "support/SampleHome.h"

namespace {

// CreateClass must come first, because GetDB returns null before it; then the data key and
// database names from the catalogue entry are set, ready for ReadData.
std::unique_ptr<CJVData> OpenSample(const std::filesystem::path& home, const std::string& name) {
  CatalogDataSet dataSet = SampleDataSet(home, name);
  auto data = std::make_unique<CJVData>();
  data->CreateClass();
  data->GetDB()->SetDataKey(dataSet.DataKey);
  data->GetDB()->SetDBInfo("(local)", dataSet.DatabaseName, dataSet.DataName);
  return data;
}

TEST(JVData, LoadsEverySampleDataSet) {
  std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  for (const char* name : {"SAMPLE_HOUJIN", "SAMPLE_KOJIN", "SAMPLE_HOUJIN_H24", "SAMPLE_HOUJIN_H18"}) {
    SCOPED_TRACE(name);
    RecordingProcessingMsg window;
    ScopedRecordingMessageBoxes boxes;
    std::unique_ptr<CJVData> data = OpenSample(home, name);
    data->ReadData(1);
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text;
    // The lower bounds only hold for the shipped samples: each has more than five assets, at least
    // 14 asset kinds and exactly one region.
    EXPECT_GT(data->GetSisan()->GetDataCount(), 5);
    EXPECT_GE(data->GetSisanSyurui()->GetDataCount(), 14);
    EXPECT_GT(data->GetShougakuSisan()->GetDataCount(), 0);
    EXPECT_EQ(data->GetTiiki()->GetDataCount(), 1);
    // The progress protocol: caption, range of the counted rows, one step per row.
    const int counted = data->GetHonsiten()->GetDataCount() + data->GetBumon()->GetDataCount() +
                        data->GetGensonGroup()->GetDataCount() + data->GetTiiki()->GetDataCount() +
                        data->GetSisanSyurui()->GetDataCount() +
                        data->GetIkkatuMeisai()->GetDataCount() + data->GetSisan()->GetDataCount() +
                        data->GetShougakuSisan()->GetDataCount();
    // The start event comes first, the range equals the sum of the eight counts above, and Steps
    // must equal that same sum, one step per counted row.
    EXPECT_EQ(window.events[0], "start 2 17 0");
    EXPECT_NE(
        std::find(window.events.begin(), window.events.end(), "range 0 " + std::to_string(counted)),
        window.events.end());
    EXPECT_EQ(window.Steps(), counted);
    EXPECT_EQ(window.events.back(), "end");
    // The history starts with the built-in units and holds the assets' names.
    EXPECT_EQ(data->GetRireki()->GetList(5).front(), "個");
    EXPECT_FALSE(data->GetRireki()->GetList(0).empty());
    // The session is closed after the load; the lock stays until the caller releases it.
    EXPECT_THROW(data->GetDB()->GetSession(), CJVException);
    EXPECT_NE(data->GetDB()->GetAccessObject(), nullptr);
    data->GetDB()->ReleaseLock();
  }
}

TEST(JVData, ADataSetInUseStopsTheLoad) {
  std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  std::unique_ptr<CJVData> holder = OpenSample(home, "SAMPLE_HOUJIN");
  // The holder takes the lock here and never releases it, so the second instance below finds the
  // data set in use.
  ASSERT_EQ(holder->GetDB()->LockCheck(holder->GetDB()->GetDataKey()), 1);

  ScopedRecordingMessageBoxes boxes;
  std::unique_ptr<CJVData> data = OpenSample(home, "SAMPLE_HOUJIN");
  try {
    data->ReadData(1);
    FAIL() << "the load went on";
  } catch (CJVException& e) {
    EXPECT_EQ(e.GetMessage(), "選択したデータは現在使用中のため、読み込みを中止しました。");
  }
  // The in-use notice is the only box shown; the exception then carries its own text about the
  // stopped load.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "選択したデータは現在使用中です。");
  // A refused load reads nothing, so no assets are filled.
  EXPECT_EQ(data->GetSisan()->GetDataCount(), 0);
}

TEST(JVData, CreateAndDeleteClass) {
  CJVData data;
  // Getters return null before CreateClass, and again after DeleteClass.
  EXPECT_EQ(data.GetSisan(), nullptr);
  data.CreateClass();
  EXPECT_NE(data.GetBeppyou1608H19(), nullptr);
  EXPECT_NE(data.GetHoujinzei(), nullptr);
  data.DeleteClass();
  EXPECT_EQ(data.GetDB(), nullptr);
  EXPECT_EQ(data.GetShougakuSisan(), nullptr);
}

}  // namespace
