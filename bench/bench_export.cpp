// The export on a large client: the Finish road's BuildNotExportedNotes (the first check, which
// builds all fifteen forms) and DoExport (the driver's own check on the page data the first one
// built, the walk, the writing and the fsync into a file of the temporary folder), on
// SAMPLE_LARGE with 10,000 and 100,000 fixed assets loaded once outside the timing. Wall and
// processor seconds of each part; the processor's stay fair on a shared machine.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/ProcessFigures.h"
#include "bench/SampleHomes.h"
#include "export/ExportFinish.h"
#include "export/JVTagExport.h"

namespace {

void BM_Export(benchmark::State& state) {
  CJVData data;
  if (!LoadLarge(state, &data)) return;
  data.GetDB()->ReleaseLock();
  const double loadedMB = StatusMB("VmRSS");
  const std::filesystem::path target =
      std::filesystem::temp_directory_path() / ("quenby-bench-export-" + std::to_string(getpid()));
  CJVTagExport driver;
  driver.SetFunctionId(1);
  driver.SetExportFlags(ExportSelection::AllChosen());
  driver.SetDataSource(&data);
  CExportRun run(1, target.string(), &data, driver);
  double check = 0, export_ = 0, checkCpu = 0, exportCpu = 0;
  for (auto _ : state) {
    std::string notes;
    Clock first;
    run.BuildNotExportedNotes(notes);
    first.AddTo(check, checkCpu);
    Clock written;
    if (run.DoExport() != 1) {
      state.SkipWithError(driver.ErrorDescription.c_str());
      break;
    }
    written.AddTo(export_, exportCpu);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["check_s"] = check / n;
  state.counters["export_s"] = export_ / n;
  state.counters["cpu_check_s"] = checkCpu / n;
  state.counters["cpu_export_s"] = exportCpu / n;
  state.counters["cpu_total_s"] = (checkCpu + exportCpu) / n;
  state.counters["written_MB"] = std::filesystem::file_size(target) / 1e6;
  state.counters["rss_after_load_MB"] = loadedMB;
  state.counters["peak_rss_MB"] = StatusMB("VmHWM");
  std::filesystem::remove(target);
}
BENCHMARK(BM_Export)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
