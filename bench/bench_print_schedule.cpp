// Printing 16(1) H19 of a large client: SAMPLE_LARGE with 10,000 and 100,000 fixed assets is
// loaded and its page data built once outside the timing; each round is one print job of the
// form's definition (build/forms/6119.TPT) to a PDF in the temporary folder, Printout and
// EndPcust timed. Pages, pages a second, MB written and the process's memory: resident after
// the page data was built, and the peak, so that what the print adds can be told apart.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/ProcessFigures.h"
#include "bench/SampleHomes.h"
#include "platform/print/PrnOutput.h"
#include "schedules/pages/JVOutPutB60S6XXX.h"
#include "schedules/pages/JVOutPutSet.h"
#include "schedules/settings/BepInfoBlock.h"
#include "vellform/CPCCust.h"

namespace {

namespace fs = std::filesystem;

void BM_PrintSchedule16_1(benchmark::State& state) {
  CJVData data;
  if (!LoadLarge(state, &data)) return;
  data.GetDB()->ReleaseLock();
  CJVOutPutSet set;
  set.SetDataSource(&data);
  set.CreateData();
  CJVOutPutB60S6XXX* form = set.FindOutPut(BK_1601H19);
  if (form == nullptr || form->GetPageCount() == 0) {
    state.SkipWithError("no 16(1) H19 page data");
    return;
  }
  const double builtMB = StatusMB("VmRSS");
  const fs::path definition =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "forms" / "6119.TPT";
  const fs::path pdf =
      fs::temp_directory_path() / ("quenby-bench-16-1-" + std::to_string(getpid()) + ".pdf");
  SetPdfOutputPath(pdf);
  double wall = 0, cpu = 0;
  int pages = 0;
  for (auto _ : state) {
    CPCCust job;
    if (job.StartPcust(definition.c_str(), "別表十六（一）", 2, 1, -1, 1, "", -99, 0, nullptr) !=
        1) {
      state.SkipWithError("the definition cannot be read");
      break;
    }
    form->SetStartPage(1);
    form->SetEndPage(form->GetPageCount());
    form->SetFormNo(6119);
    Clock print;
    form->Printout(&job);
    const int ended = job.EndPcust(&pages);
    print.AddTo(wall, cpu);
    if (ended != 1) {
      state.SkipWithError("the print job failed");
      break;
    }
  }
  SetPdfOutputPath({});
  const double n = static_cast<double>(state.iterations());
  state.counters["pages"] = pages;
  state.counters["print_s"] = wall / n;
  state.counters["cpu_print_s"] = cpu / n;
  state.counters["pages_per_s"] = pages / (wall / n);
  std::error_code ec;
  state.counters["written_MB"] = static_cast<double>(fs::file_size(pdf, ec)) / 1e6;
  state.counters["rss_built_MB"] = builtMB;
  state.counters["peak_rss_MB"] = StatusMB("VmHWM");
  fs::remove(pdf, ec);
}
BENCHMARK(BM_PrintSchedule16_1)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
