// Starting the wizard, on the offscreen platform: the sheet with its export driver (and the
// driver's tag tables), the data manager's settings and the pages read from the sample home's
// registry, and the intro page shown and painted.
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <cstdlib>

#include "app/wizard/JvHjPropSheet.h"
#include "bench/SampleHomes.h"
#include "platform/ui/qt/WizardSheetView.h"

namespace {

void BM_StartWizard(benchmark::State& state) {
  const std::filesystem::path home = Homes().With(10);
  if (home.empty()) {
    state.SkipWithError("cannot create the sample home");
    return;
  }
  setenv("QUENBY_HOME", home.c_str(), 1);
  for (auto _ : state) {
    CJvHjPropSheet sheet;
    sheet.SetupDataSource();
    sheet.SetupPages(1, "", 1);
    WizardSheetView view(sheet);
    view.show();
    QPixmap shot = view.grab();
    benchmark::DoNotOptimize(shot);
    view.hide();
  }
}
BENCHMARK(BM_StartWizard)->Unit(benchmark::kMillisecond);

}  // namespace
