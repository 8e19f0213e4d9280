// Opening a dialog: build it, lay it out and draw it, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "app/samples/SampleDialogs.h"
#include "platform/ui/qt/KdDialogView.h"

namespace {

template <class Dialog, class... Args>
void OpenAndGrab(benchmark::State& state, Args... args) {
  for (auto _ : state) {
    Dialog dialog(args...);
    KdDialogView view(dialog);
    view.Flush();
    QPixmap shot = view.grab();
    benchmark::DoNotOptimize(shot);
  }
}

void BM_OpenTabDialog(benchmark::State& state) { OpenAndGrab<SampleTabDialog>(state); }
BENCHMARK(BM_OpenTabDialog)->Unit(benchmark::kMillisecond);

void BM_OpenListOf1000Rows(benchmark::State& state) { OpenAndGrab<SampleListDialog>(state, 1000); }
BENCHMARK(BM_OpenListOf1000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
