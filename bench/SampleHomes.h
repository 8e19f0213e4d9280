#pragma once
// Sample homes with SAMPLE_LARGE for the benchmarks, made by quenby-sample (built beside the
// benchmarks: <build>/tools/quenby-sample) once per size and removed when the program ends.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/JVData.h"
#include "data/assets/JVSisan.h"
#include "data/store/JVDB.h"
#include "platform/datamanager/Catalog.h"

class SampleHomes {
 public:
  ~SampleHomes() {
    std::error_code ec;
    for (const auto& [assets, folder] : folders_) std::filesystem::remove_all(folder, ec);
  }

  // A home with SAMPLE_LARGE of the given size; empty when it cannot be made.
  std::filesystem::path With(long assets) {
    auto found = folders_.find(assets);
    if (found != folders_.end()) return found->second / "home";
    std::string pattern = (std::filesystem::temp_directory_path() / "quenby-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    folders_[assets] = pattern;
    const std::filesystem::path home = std::filesystem::path(pattern) / "home";
    const std::filesystem::path tool =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
        "quenby-sample";
    // Built by appending: GCC 12 warns falsely on "text" + std::string temporaries.
    std::string command = "'";
    command += tool.string();
    command += "' --home '";
    command += home.string();
    command += "' --assets ";
    command += std::to_string(assets);
    command += " >/dev/null";
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return home;
  }

 private:
  std::map<long, std::filesystem::path> folders_;
};

inline SampleHomes& Homes() {
  static SampleHomes homes;
  return homes;
}

// The catalogue entry of SAMPLE_LARGE in a home of the benchmark's size (state.range(0)),
// with QUENBY_HOME pointing at the home; false (and the benchmark skipped) when there is none.
inline bool FindLarge(benchmark::State& state, CatalogDataSet* large) {
  const std::filesystem::path home = Homes().With(state.range(0));
  if (home.empty()) {
    state.SkipWithError("cannot create the sample home");
    return false;
  }
  setenv("QUENBY_HOME", home.c_str(), 1);
  for (const CatalogDataSet& dataSet : Catalog::ListDataSets(home / "server")) {
    if (dataSet.DatabaseName == "SAMPLE_LARGE") *large = dataSet;
  }
  if (large->DataKey == 0) {
    state.SkipWithError("no SAMPLE_LARGE");
    return false;
  }
  return true;
}

// SAMPLE_LARGE loaded through the load pass (its lock held until the caller releases it).
inline bool LoadLarge(benchmark::State& state, CJVData* data) {
  CatalogDataSet large;
  if (!FindLarge(state, &large)) return false;
  data->CreateClass();
  data->GetDB()->SetDataKey(large.DataKey);
  data->GetDB()->SetDBInfo("(local)", large.DatabaseName, large.DataName);
  data->ReadData(1);
  if (data->GetSisan()->GetDataCount() != state.range(0)) {
    state.SkipWithError("the load did not read every asset");
    return false;
  }
  return true;
}
