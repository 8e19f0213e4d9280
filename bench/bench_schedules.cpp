// The schedule builders on a large client: all fifteen builders, every edition's, in the order
// the data set creates them, from an empty store of shared copies, on 10,000 and 100,000
// fixed assets; then the page data of all fifteen forms with their builders, from an empty
// store and from a store filled by an earlier build (as the export's build after its check).
// The data set is loaded once, outside the timing. Last, the sort alone: the rows of 16(1)
// H19, kinds in their keys, in a fixed shuffled order, each key made once and the rows sorted.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <random>

#include "bench/SampleHomes.h"
#include "data/JVData.h"
#include "data/store/JVDB.h"
#include "schedules/BeppyouOrder.h"
#include "schedules/JVBeppyou.h"
#include "schedules/builders/SisanCopyStore.h"
#include "schedules/builders/SortKeys.h"
#include "schedules/pages/JVOutPutSet.h"

namespace {

double Milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// Page faults and kernel time (mostly fresh memory being zeroed) since the start, a build's
// average, and the peak memory of the process.
void ReportUsage(benchmark::State& state, const rusage& before) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["page_faults"] = benchmark::Counter(
      static_cast<double>(usage.ru_minflt - before.ru_minflt), benchmark::Counter::kAvgIterations);
  state.counters["sys_ms"] =
      benchmark::Counter(Milliseconds(usage.ru_stime) - Milliseconds(before.ru_stime),
                         benchmark::Counter::kAvgIterations);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_BuildSchedules(benchmark::State& state) {
  CJVData data;
  if (!LoadLarge(state, &data)) return;
  const std::vector<CJVBeppyou*> builders = AllBeppyou(data);
  std::size_t rows = 0;
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  for (auto _ : state) {
    data.GetSisanCopyStore()->Clear();
    rows = 0;
    for (CJVBeppyou* builder : builders) {
      builder->ReCalcData();
      rows += builder->GetMeisaiArray(0).size() + builder->GetMeisaiArray(1).size();
    }
  }
  state.counters["rows"] = static_cast<double>(rows);
  ReportUsage(state, before);
  data.GetDB()->ReleaseLock();
}
BENCHMARK(BM_BuildSchedules)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The page data of all fifteen forms; the store of shared copies emptied before each build
// unless it is kept filled.
void BuildAllForms(benchmark::State& state, bool filledStore) {
  CJVData data;
  if (!LoadLarge(state, &data)) return;
  CJVOutPutSet set;
  set.SetDataSource(&data);
  if (filledStore) set.CreateData();
  std::size_t lines = 0;
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  for (auto _ : state) {
    if (!filledStore) data.GetSisanCopyStore()->Clear();
    set.CreateData();
    lines = 0;
    for (int i = 0; i < CJVOutPutSet::kForms; ++i) {
      lines += set.GetOutPut(i)->GetLineDataArray().size();
    }
  }
  state.counters["lines"] = static_cast<double>(lines);
  ReportUsage(state, before);
  set.DeleteData();
  data.GetDB()->ReleaseLock();
}

void BM_BuildAllForms(benchmark::State& state) { BuildAllForms(state, false); }
BENCHMARK(BM_BuildAllForms)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RebuildAllForms(benchmark::State& state) { BuildAllForms(state, true); }
BENCHMARK(BM_RebuildAllForms)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SortRows(benchmark::State& state) {
  CJVData data;
  if (!LoadLarge(state, &data)) return;
  CJVBeppyou1601H19* builder = data.GetBeppyou1601H19();
  builder->ReCalcData();
  std::vector<BeppyouItem*> shuffled;
  for (BeppyouItem* row : builder->GetMeisaiArray(0)) {
    if (row->ItemKubun == BeppyouItem::kMeisai) shuffled.push_back(row);
  }
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1));
  for (auto _ : state) {
    std::vector<BeppyouItem*> rows = shuffled;
    SortRowsByKey(rows, [&](const BeppyouItem* row) { return builder->MakeSortKey(row); });
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["rows"] = static_cast<double>(shuffled.size());
  data.GetDB()->ReleaseLock();
}
BENCHMARK(BM_SortRows)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
