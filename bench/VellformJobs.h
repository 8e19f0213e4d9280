#pragma once
// The print jobs of the form-library benchmarks: their definitions, written from UTF-8 text
// into a folder of the process's own as the format stores them (CP932, CR LF), and a round
// of one job with its figures.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "formlib/job/CPCCust.h"
#include "platform/files/TempFile.h"
#include "platform/print/PrnOutput.h"
#include "platform/text/Cp932.h"

// A temporary folder named after the bench and the process, made on first use and removed
// when the program ends.
inline std::filesystem::path BenchFolder(const std::string& name) {
  struct Folder {
    std::filesystem::path path;
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder{TempFolder() /
                             ("bench-vellform-" + name + "-" + std::to_string(::getpid()))};
  std::filesystem::create_directories(folder.path);
  return folder.path;
}

// Writes the definition text, one line per "\n", as CP932 lines ending in CR LF.
inline void WriteDefinition(const std::filesystem::path& file, std::string_view text) {
  std::string bytes;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    bytes += Utf8ToCp932(std::string(text.substr(start, end - start))) + "\r\n";
    start = end + 1;
  }
  std::ofstream(file, std::ios::binary) << bytes;
}

// The peak resident memory of the process so far, in MB.
inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One job a round on `name`.TPT of the folder: StartPcust in the print type (the PDF or the
// data file beside the definition), `fill(job)`, EndPcust. Reports the pages of the last job
// and the peak resident memory, which must not grow with the page count where pages print.
template <class Fill>
void RunJobs(benchmark::State& state, const std::filesystem::path& folder, const std::string& name,
             int printType, Fill&& fill) {
  const std::filesystem::path def = folder / (name + ".TPT");
  SetPdfOutputPath(folder / (name + ".pdf"));
  int printed = 0;
  for (auto _ : state) {
    CPCCust job;
    job.SetOutFilePath((folder / (name + ".ini")).c_str());
    job.StartPcust(def.c_str(), name.c_str(), printType, 1, -1, 1, "", -99, 0, nullptr);
    fill(job);
    if (job.EndPcust(&printed) != 1) state.SkipWithError("the job failed");
  }
  state.counters["pages"] = printed;
  state.counters["peak_rss_mb"] = PeakMegabytes();
}
