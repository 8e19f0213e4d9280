// The check of an export file against the run's inputs, over an existing file: a home as made
// (Arg 0), one whose server folder holds links to itself, to its parent and to "/" (Arg 1),
// and one whose data sets' folder holds 20,000 stray files (Arg 2). No folder is walked or
// listed, so all take the same few system calls.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SampleHomes.h"
#include "export/OutputGuard.h"
#include "platform/files/RunInputs.h"

namespace {

void BM_ExportFileCheck(benchmark::State& state) {
  const std::filesystem::path home = Homes().With(10);
  if (home.empty()) {
    state.SkipWithError("no sample home");
    return;
  }
  setenv("QUENBY_HOME", home.c_str(), 1);
  const std::filesystem::path archive = home / "server" / "archive";
  std::error_code ec;
  if (state.range(0) == 1 && !std::filesystem::exists(archive, ec)) {
    std::filesystem::create_directories(archive);
    std::filesystem::create_directory_symlink(".", archive / "a");
    std::filesystem::create_directory_symlink(".", archive / "b");
    std::filesystem::create_directory_symlink("/", home / "server" / "root-link");
    std::filesystem::create_directory_symlink("..", home / "server" / "loop");
  }
  const std::filesystem::path stray = home / "server" / "data" / "stray-19999";
  if (state.range(0) == 2 && !std::filesystem::exists(stray, ec)) {
    for (int i = 0; i < 20000; ++i) {
      std::ofstream(home / "server" / "data" / ("stray-" + std::to_string(i)));
    }
  }
  const std::filesystem::path output = home / "export" / "out.xml";
  std::ofstream(output) << "an earlier export";
  for (auto _ : state) {
    ClearRunInputs();
    DeclareExportInputs();
    benchmark::DoNotOptimize(OutputOverInput(output));
  }
}

}  // namespace

BENCHMARK(BM_ExportFileCheck)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
