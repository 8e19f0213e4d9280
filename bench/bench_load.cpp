// The load pass on a large client: CreateClass, ReadData(1) (lock, client information, every
// table, the asset calculations) and the release, on SAMPLE_LARGE with 10,000 and 100,000
// fixed assets; beside it the same rows and columns read with bare SQLite calls, the floor
// the load pass is measured against.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/BareRead.h"
#include "bench/SampleHomes.h"
#include "calc/SisanCalc.h"
#include "data/JVData.h"
#include "data/assets/JVSisan.h"
#include "data/assets/SisanData.h"
#include "data/client/JVKanyosaki.h"
#include "data/store/JVDB.h"
#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"

namespace {

// Gives the memory that earlier passes freed back to the system, outside the timing: each
// pass then touches fresh pages as in a new process, and the passes compared pay alike.
void StartFresh(benchmark::State& state) {
  state.PauseTiming();
  malloc_trim(0);
  state.ResumeTiming();
}

// Pages the process has touched for the first time so far: on a virtual machine each costs
// as much as reading several rows, so the benchmarks report them beside the time.
long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// SAMPLE_LARGE as the catalogue of the home lists it; DataKey 0 when it is not there.
CatalogDataSet LargeDataSet(const std::filesystem::path& home) {
  for (const CatalogDataSet& dataSet : Catalog::ListDataSets(home / "server")) {
    if (dataSet.DatabaseName == "SAMPLE_LARGE") return dataSet;
  }
  return {};
}

void BM_LoadPass(benchmark::State& state) {
  const long assets = state.range(0);
  const std::filesystem::path home = Homes().With(assets);
  if (home.empty()) {
    state.SkipWithError("cannot create the sample home");
    return;
  }
  setenv("QUENBY_HOME", home.c_str(), 1);
  const CatalogDataSet large = LargeDataSet(home);
  if (large.DataKey == 0) {
    state.SkipWithError("no SAMPLE_LARGE");
    return;
  }
  const long faults = MinorFaults();
  for (auto _ : state) {
    StartFresh(state);
    CJVData data;
    data.CreateClass();
    data.GetDB()->SetDataKey(large.DataKey);
    data.GetDB()->SetDBInfo("(local)", large.DatabaseName, large.DataName);
    data.ReadData(1);
    if (data.GetSisan()->GetDataCount() != assets) {
      state.SkipWithError("the load did not read every asset");
      return;
    }
    data.GetDB()->ReleaseLock();
    data.DeleteClass();
  }
  state.counters["page_faults"] =
      benchmark::Counter(MinorFaults() - faults, benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * assets);
}
BENCHMARK(BM_LoadPass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The rows and columns the load pass reads, with bare SQLite calls into plain values.
void BM_BareRead(benchmark::State& state) {
  const long assets = state.range(0);
  const std::filesystem::path home = Homes().With(assets);
  if (home.empty()) {
    state.SkipWithError("cannot create the sample home");
    return;
  }
  const CatalogDataSet large = LargeDataSet(home);
  if (large.DataKey == 0) {
    state.SkipWithError("no SAMPLE_LARGE");
    return;
  }
  const std::string path = DataSetPath(home / "server", large.DataName).string();
  const long faults = MinorFaults();
  for (auto _ : state) {
    StartFresh(state);
    std::vector<BareTable> tables = BareReadDataSet(path, large.DataKey);
    const auto sisan = std::find_if(tables.begin(), tables.end(),
                                    [](const BareTable& t) { return t.name == "JvSisan"; });
    if (sisan == tables.end() || static_cast<long>(sisan->rows.size()) != assets) {
      state.SkipWithError("the bare read did not read every asset");
      return;
    }
    benchmark::DoNotOptimize(tables);
  }
  state.counters["page_faults"] =
      benchmark::Counter(MinorFaults() - faults, benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * assets);
}
BENCHMARK(BM_BareRead)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// CalcAll alone over every fixed asset of SAMPLE_LARGE, as the load pass runs it (the
// records are loaded once, outside the timing, and recalculated in place).
void BM_CalcAll(benchmark::State& state) {
  const long assets = state.range(0);
  const std::filesystem::path home = Homes().With(assets);
  if (home.empty()) {
    state.SkipWithError("cannot create the sample home");
    return;
  }
  setenv("QUENBY_HOME", home.c_str(), 1);
  const CatalogDataSet large = LargeDataSet(home);
  CJVData data;
  data.CreateClass();
  data.GetDB()->SetDataKey(large.DataKey);
  data.GetDB()->SetDBInfo("(local)", large.DatabaseName, large.DataName);
  data.ReadData(1);
  data.GetDB()->ReleaseLock();
  const KanyosakiData* client = data.GetKanyosaki()->GetData();
  CSisanCalc calc;
  calc.SetDataSource(&data);
  calc.SetJigyounendoData(client->JigyonendoFrom, client->JigyonendoTo, client->SeturituYMD,
                          client->CyuukannYMD);
  calc.SetKeisanSiteibi(client->JigyonendoTo.YMD, 2, 1);
  CJVSisan* table = data.GetSisan();
  for (auto _ : state) {
    for (int i = 0; i < table->GetDataCount(); ++i) calc.CalcAll(&table->GetDataFromIndex(i)->Data);
  }
  state.SetItemsProcessed(state.iterations() * table->GetDataCount());
}
BENCHMARK(BM_CalcAll)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
