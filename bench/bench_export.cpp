// The export on a large client: the Finish road's BuildNotExportedNotes (the first check, which
// builds all fifteen forms) and DoExport (the driver's own check, the walk, the writing and the
// fsync into a file of the temporary folder), on SAMPLE_LARGE with 10,000 and 100,000 fixed
// assets loaded once outside the timing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/SampleHomes.h"
#include "export/ExportFinish.h"
#include "export/JVTagExport.h"

namespace {

// A "VmRSS"-style line of /proc/self/status in MB.
double StatusMB(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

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
  double check = 0, secondCheck = 0, export_ = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::string notes;
    run.BuildNotExportedNotes(notes);
    check += Seconds(start);
    start = std::chrono::steady_clock::now();
    if (run.DoExport() != 1) {
      state.SkipWithError(driver.ErrorDescription.c_str());
      break;
    }
    export_ += Seconds(start);
    // The driver's own check alone, outside the timing, to split the export's time.
    state.PauseTiming();
    start = std::chrono::steady_clock::now();
    driver.CheckTagData();
    secondCheck += Seconds(start);
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["check_s"] = check / n;
  state.counters["second_check_s"] = secondCheck / n;
  state.counters["walk_write_s"] = (export_ - secondCheck) / n;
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
