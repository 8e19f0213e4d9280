// The schedule builders on a large client: all fifteen builders, every edition's, in the order
// the data set creates them, from an empty store of shared copies, on 10,000 and 100,000
// fixed assets. The data set is loaded once, outside the timing.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/SampleHomes.h"
#include "data/JVData.h"
#include "data/store/JVDB.h"
#include "schedules/BeppyouOrder.h"
#include "schedules/JVBeppyou.h"
#include "schedules/builders/SisanCopyStore.h"

namespace {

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
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["page_faults"] = benchmark::Counter(
      static_cast<double>(usage.ru_minflt - before.ru_minflt), benchmark::Counter::kAvgIterations);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  data.GetDB()->ReleaseLock();
}
BENCHMARK(BM_BuildSchedules)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
