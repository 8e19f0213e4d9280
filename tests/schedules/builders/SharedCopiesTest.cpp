#include <gtest/gtest.h>

#include "data/JVData.h"
#include "data/SameFieldBits.h"
#include "data/assets/JVSisan.h"
#include "data/assets/SisanFields.h"
#include "data/store/JVDB.h"
#include "platform/text/Format.h"
#include "schedules/BeppyouOrder.h"
#include "schedules/JVBeppyou.h"
#include "schedules/builders/SisanCopyStore.h"
#include "schedules/pages/JVOutPutSet.h"
#include "schedules/settings/JVHoujinzei.h"
#include "support/SampleHome.h"

namespace {

// Every field of every row of every built form, one text a row.
std::vector<std::string> Rows(const CJVData& data) {
  std::vector<std::string> out;
  for (CJVBeppyou* builder : AllBeppyou(data)) {
    if (!builder->IsBuilt()) continue;
    builder->ReCalcData();
    for (int list = 0; list < builder->GetListCount(); ++list) {
      for (const BeppyouItem* row : builder->GetMeisaiArray(list)) {
        std::string text =
            StrFormat("%d/%d %d %d %d %s", builder->GetBeppyouKubun(), list, row->ItemKubun,
                      row->KaiPageFlag, row->TanitsuFlag, builder->GetSourceText(*row).c_str());
        for (std::size_t t = 0; t < row->Texts.size(); ++t)
          text += "|" + std::string(row->Texts[t]);
        for (double a : row->Amounts) text += StrFormat("|%.17g", a);
        for (int32_t i : row->Ints) text += StrFormat("|%d", i);
        for (const WarekiYMD& d : row->Dates) text += StrFormat("|%d", d.YMD);
        out.push_back(std::move(text));
      }
    }
  }
  return out;
}

// One copy per asset and set-up, shared by every form, list and rebuild, gives the rows that
// a fresh copy per row, recalculated as each builder did on its own, gives.
TEST(SharedCopies, EveryRowEqualsTheRowOfPrivateCopies) {
  const std::filesystem::path home = MakeSampleHome("--assets 10000");
  ASSERT_FALSE(home.empty());
  for (const CatalogDataSet& dataSet : Catalog::ListDataSets(home / "server")) {
    SCOPED_TRACE(dataSet.DatabaseName);
    CJVData data;
    data.CreateClass();
    data.GetDB()->SetDataKey(dataSet.DataKey);
    data.GetDB()->SetDBInfo("(local)", dataSet.DatabaseName, dataSet.DataName);
    data.ReadData(1);
    const std::vector<std::string> shared = Rows(data);
    EXPECT_GT(data.GetSisanCopyStore()->Size(), 0u);
    data.GetSisanCopyStore()->SetPrivateCopies(true);
    const std::vector<std::string> privateRows = Rows(data);
    ASSERT_EQ(shared.size(), privateRows.size());
    for (std::size_t i = 0; i < shared.size(); ++i) ASSERT_EQ(shared[i], privateRows[i]);
    data.GetDB()->ReleaseLock();
  }
}

// Rows may read the loaded records themselves: building every form of every sample leaves
// each loaded fixed asset as it was, field for field.
TEST(SharedCopies, BuildingLeavesTheLoadedRecordsAsTheyWere) {
  const std::filesystem::path home = MakeSampleHome("--assets 2000");
  ASSERT_FALSE(home.empty());
  for (const CatalogDataSet& dataSet : Catalog::ListDataSets(home / "server")) {
    SCOPED_TRACE(dataSet.DatabaseName);
    const std::unique_ptr<CJVData> data = LoadSampleDataSet(home, dataSet.DatabaseName);
    CJVSisan* table = data->GetSisan();
    std::vector<SisanData> before;
    for (int i = 0; i < table->GetDataCount(); ++i)
      before.push_back(table->GetDataFromIndex(i)->Data);
    CJVOutPutSet set;
    set.SetDataSource(data.get());
    set.CreateData();
    set.CreateData();
    for (int i = 0; i < table->GetDataCount(); ++i) {
      ASSERT_TRUE(SameFieldBits(table->GetDataFromIndex(i)->Data, before[i])) << i;
    }
    set.DeleteData();
  }
}

// A new calculation date drops the copies of the old one; rows built under it keep theirs.
TEST(SharedCopies, AnotherSetUpDropsTheOldCopies) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const CatalogDataSet dataSet = SampleDataSet(home, "SAMPLE_HOUJIN");
  CJVData data;
  data.CreateClass();
  data.GetDB()->SetDataKey(dataSet.DataKey);
  data.GetDB()->SetDBInfo("(local)", dataSet.DatabaseName, dataSet.DataName);
  data.ReadData(1);
  CJVBeppyou1601H19* builder = data.GetBeppyou1601H19();
  CJVBeppyou1601* older = data.GetBeppyou1601();
  // The older edition lists every asset too (the sample shows its summary).
  data.GetHoujinzei()->GetBlockA(BK_1601)->OutputCase = 2;
  data.GetHoujinzei()->CalcJyouken();
  int& calcDate = data.GetHoujinzei()->GetJyouken()->KeisanSiteibi.YMD;
  const int yearEnd = calcDate;
  calcDate -= 10000;  // a year earlier: the figures differ from the loaded ones
  builder->ReCalcData();
  const std::size_t copies = data.GetSisanCopyStore()->Size();
  ASSERT_GT(copies, 0u);
  // The older edition under the same set-up takes the same copies.
  older->ReCalcData();
  EXPECT_GE(data.GetSisanCopyStore()->Size(), copies);
  const BeppyouItem* front = builder->GetMeisaiArray(0).front();
  const SisanData* loaded = &static_cast<const SisanRecord*>(front->MotoData)->Data;
  std::shared_ptr<SisanData> held = front->Sisan;
  EXPECT_NE(held.get(), loaded);
  EXPECT_EQ(older->GetMeisaiArray(0).front()->Sisan, held);
  calcDate = yearEnd;
  builder->ReCalcData();
  // At the year end the figures are the loaded ones: the row reads the loaded record.
  const BeppyouItem* fresh = builder->GetMeisaiArray(0).front();
  EXPECT_EQ(fresh->Sisan.get(), &static_cast<const SisanRecord*>(fresh->MotoData)->Data);
  // The store and this builder let go of the old copy; the older edition's rows, built
  // under the old date, still hold theirs.
  EXPECT_EQ(held.use_count(), 2);
  older->ReCalcData();
  EXPECT_EQ(held.use_count(), 1);
  data.GetDB()->ReleaseLock();
}

}  // namespace
