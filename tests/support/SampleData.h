#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "data/JVData.h"
#include "data/store/JVDB.h"
#include "support/SampleHome.h"

// A sample data set of a sample home, loaded as the client page loads it.
inline std::unique_ptr<CJVData> LoadSampleDataSet(const std::filesystem::path& home,
                                                  const std::string& name) {
  const CatalogDataSet dataSet = SampleDataSet(home, name);
  auto data = std::make_unique<CJVData>();
  data->CreateClass();
  data->GetDB()->SetDataKey(dataSet.DataKey);
  data->GetDB()->SetDBInfo("(local)", dataSet.DatabaseName, dataSet.DataName);
  data->ReadData(1);
  data->GetDB()->ReleaseLock();
  return data;
}
