// The check of an export file against the run's inputs, over an existing file: a home as made
// (Arg 0), and one whose server folder holds links to itself, to its parent and to "/" (Arg 1).
// No folder is walked, so both take the same few system calls.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "SampleHomes.h"
#include "export/OutputGuard.h"
#include "platform/sys/RunInputs.h"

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
  const std::filesystem::path output = home / "export" / "out.xml";
  std::ofstream(output) << "an earlier export";
  for (auto _ : state) {
    ClearRunInputs();
    DeclareExportInputs();
    benchmark::DoNotOptimize(OutputOverInput(output));
  }
}

}  // namespace

BENCHMARK(BM_ExportFileCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
