// The wizard's Finish on a large client: the confirm page's OnWizardFinish with the recording
// message boxes (the access-log entry, the check with its notes, the export with its own check
// and the success box), into a file of the temporary folder, on SAMPLE_LARGE with 100,000
// fixed assets loaded once outside the timing and carried through the conditions page as a
// user would. Wall and processor seconds per Finish, and the peak memory with the data loaded.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/wizard/JvHjPropSheet.h"
#include "bench/ProcessFigures.h"
#include "bench/SampleHomes.h"
#include "platform/ui/MessageBox.h"

namespace {

void BM_Finish(benchmark::State& state) {
  auto data = std::make_unique<CJVData>();
  if (!LoadLarge(state, data.get())) return;
  data->GetDB()->ReleaseLock();
  const double loadedMB = StatusMB("VmRSS");
  const std::filesystem::path target =
      std::filesystem::temp_directory_path() / ("quenby-bench-finish-" + std::to_string(getpid()));
  ScopedRecordingMessageBoxes boxes;
  CJvHjPropSheet sheet;
  sheet.ClientData = std::move(data);
  sheet.SetClientDataLoaded();
  sheet.SetupPages(1, "", 1);
  sheet.Start();
  sheet.PressNext();
  sheet.PageKomonsaki.SetDlgItemText(CPageKomonsaki::IDC_CODE, "LARGE");
  sheet.PressNext();  // the conditions as restored
  sheet.PressNext();
  sheet.ExportPath = target.string();
  sheet.PageFile.SetDlgItemText(CPageFile::IDC_FILE_PATH, sheet.ExportPath);
  sheet.PressNext();
  if (sheet.GetActivePage() != &sheet.PageConfirm) {
    state.SkipWithError("the wizard did not reach the confirm page");
    return;
  }
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    boxes.boxes.clear();
    Clock finish;
    const int closed = sheet.PageConfirm.OnWizardFinish();
    finish.AddTo(wall, cpu);
    if (closed == 0) {
      state.SkipWithError(boxes.boxes.empty() ? "Finish stayed" : boxes.boxes.back().text.c_str());
      break;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["finish_s"] = wall / n;
  state.counters["cpu_finish_s"] = cpu / n;
  state.counters["boxes"] = static_cast<double>(boxes.boxes.size());
  state.counters["rss_after_load_MB"] = loadedMB;
  state.counters["peak_rss_MB"] = StatusMB("VmHWM");
  std::filesystem::remove(target);
}
BENCHMARK(BM_Finish)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
