#pragma once
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/JVData.h"
#include "data/store/JVDB.h"
#include "platform/datamanager/Catalog.h"
#include "support/TestHome.h"

// A sample home made by the real quenby-sample (built beside the test programs), with
// QUENBY_HOME pointing at it. Empty on failure (the test has failed then).
inline std::filesystem::path MakeSampleHome(const std::string& arguments = "") {
  const std::filesystem::path tool =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
      "quenby-sample";
  const std::filesystem::path home = FreshTestHome() / "home";
  const std::string command =
      "'" + tool.string() + "' --home '" + home.string() + "' " + arguments + " >/dev/null 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return {};
  }
  const int status = pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "failed: " << command;
    return {};
  }
  setenv("QUENBY_HOME", home.c_str(), 1);
  return home;
}

// The catalogue entry of a sample data set by its database name.
inline CatalogDataSet SampleDataSet(const std::filesystem::path& home, const std::string& name) {
  for (const CatalogDataSet& dataSet : Catalog::ListDataSets(home / "server")) {
    if (dataSet.DatabaseName == name) return dataSet;
  }
  ADD_FAILURE() << "no data set " << name;
  return {};
}

// A sample data set of a home loaded by the real load pass, which computes every asset of its
// year; its lock is released.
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
